/*
 * Tests whether a web server answers at an IPv4 address. CheckWebServer validates its arguments,
 * opens a non-blocking socket, runs Connect, SendRequest and ReceiveAnswer in that order and
 * judges the status code. Each stage sets a deadline of its own and waits through WaitFor, so a
 * silent peer holds the caller for about kWait at the stage where it falls silent. Failures are
 * logged where they are found and end as -1.
 */
#include "CommonLog.h"
#include "ExportGuard.h"
#include "HttpAnswer.h"
#include "UniqueFd.h"
#include "ZR_Probe.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using zr::LogCommon;

constexpr std::chrono::milliseconds kWait{2000};
constexpr size_t kMaxAnswer = 1023;
constexpr char kRequest[] = "GET / HTTP/1.0\r\nContent-Length: 0\r\n\r\n";

// Clamped at 0 because poll takes a negative time-out as an endless wait; 0 makes it test once and
// return.
int RemainingMs(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for the event until the deadline: 1 ready, 0 time-out, -1 error (both logged).
int WaitFor(int fd, short event, Clock::time_point deadline)
{
    pollfd entry{fd, event, 0};
    for (;;) {
        const int ready = poll(&entry, 1, RemainingMs(deadline));
        if (ready < 0 && errno == EINTR) {
            // A signal restarts the wait with the time still left, not with a fresh 2 s.
            continue;
        }
        if (ready == 0) {
            LogCommon(ZR_LOG_WARNING, "Time out.");
        } else if (ready < 0) {
            LogCommon(ZR_LOG_WARNING, "select %s", std::strerror(errno));
        }
        return ready > 0 ? 1 : ready;
    }
}

bool Connect(int fd, const sockaddr_in& peer)
{
    // On a non-blocking socket EINPROGRESS means that the connection is still being set up, so it
    // is not a failure yet.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 &&
        errno != EINPROGRESS) {
        LogCommon(ZR_LOG_WARNING, "connet error:%d", errno);
        return false;
    }
    if (WaitFor(fd, POLLOUT, Clock::now() + kWait) != 1) {
        return false;
    }
    int error = 0;
    socklen_t length = sizeof error;
    // Being writable does not prove success: a refused connection wakes poll as well, and SO_ERROR
    // tells the two apart.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        LogCommon(ZR_LOG_WARNING, "connet error:%d", error != 0 ? error : errno);
        return false;
    }
    return true;
}

bool SendRequest(int fd)
{
    // Leaves out the terminating NUL, which is not part of the request.
    const size_t total = sizeof kRequest - 1;
    size_t sent = 0;
    const auto deadline = Clock::now() + kWait;
    while (sent < total) {
        // MSG_NOSIGNAL turns a connection closed by the peer into an error result instead of a
        // SIGPIPE, which by default ends the process. After a short count the loop resumes at the
        // first unsent byte.
        const ssize_t count = send(fd, kRequest + sent, total - sent, MSG_NOSIGNAL);
        if (count >= 0) {
            sent += static_cast<size_t>(count);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (WaitFor(fd, POLLOUT, deadline) != 1) {
                return false;
            }
        } else if (errno != EINTR) {
            LogCommon(ZR_LOG_WARNING, "send socket error %d", errno);
            return false;
        }
    }
    return true;
}

// Reads until the status line is complete, the peer closes, kMaxAnswer bytes or 2 s.
bool ReceiveAnswer(int fd, std::string& answer)
{
    const auto deadline = Clock::now() + kWait;
    char chunk[kMaxAnswer];
    while (answer.size() < kMaxAnswer && answer.find('\n') == std::string::npos) {
        if (WaitFor(fd, POLLIN, deadline) != 1) {
            return false;
        }
        // Asks only for the room left, which keeps both chunk and answer within kMaxAnswer.
        const ssize_t count = recv(fd, chunk, kMaxAnswer - answer.size(), 0);
        if (count == 0) {
            // A close ends the answer even without a line end; the caller deals with an answer
            // that stayed empty.
            break;
        }
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            LogCommon(ZR_LOG_WARNING, "recv socket error %d:", errno);
            return false;
        }
        answer.append(chunk, static_cast<size_t>(count));
    }
    return true;
}

int CheckWebServer(const char* address, int port)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    // inet_pton takes numeric dotted addresses only, so a host name is refused here without a
    // lookup.
    if (address == nullptr || inet_pton(AF_INET, address, &peer.sin_addr) != 1 || port < 1 ||
        port > 65535) {
        LogCommon(ZR_LOG_WARNING, "web server check: not an IPv4 address and port (%s:%d)",
                  address != nullptr ? address : "(null)", port);
        return -1;
    }
    peer.sin_port = htons(static_cast<uint16_t>(port));
    // The guard closes the socket on every return below; SOCK_CLOEXEC keeps it from programs
    // started by exec.
    const zr::UniqueFd socketFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socketFd.Valid()) {
        LogCommon(ZR_LOG_WARNING, "create socket error:%d", errno);
        return -1;
    }
    int nonBlocking = 1;
    if (ioctl(socketFd.Get(), FIONBIO, &nonBlocking) != 0) {
        LogCommon(ZR_LOG_WARNING, "set socket FIONBIO  error:%d", errno);
        return -1;
    }
    std::string answer;
    if (!Connect(socketFd.Get(), peer) || !SendRequest(socketFd.Get()) ||
        !ReceiveAnswer(socketFd.Get(), answer)) {
        return -1;
    }
    if (answer.empty()) {
        LogCommon(ZR_LOG_WARNING, "web server %s:%d closed without an answer", address, port);
        return -1;
    }
    const int status = zr::HttpStatusCode(answer);
    // Redirects count as a working server: 200 to 399 gives 0, while 404 or 500 gives -1.
    const int result = status >= 200 && status < 400 ? 0 : -1;
    // Serves the debug log only and does not affect the result; in "HTTP/1.0 200 OK" the position
    // is 9.
    const size_t okAt = answer.find("200 OK");
    LogCommon(ZR_LOG_DEBUG, "local: %d result: %d ",
              okAt == std::string::npos ? -1 : static_cast<int>(okAt), result);
    if (result != 0) {
        LogCommon(ZR_LOG_WARNING, "web server %s:%d answered \"%s\"", address, port,
                  zr::PrintableFirstLine(answer).c_str());
    }
    return result;
}

} // namespace

extern "C" int ZR_CheckWebServer(const char* address, int port)
{
    return zr::Guarded("ZR_CheckWebServer", -1, [&] { return CheckWebServer(address, port); });
}

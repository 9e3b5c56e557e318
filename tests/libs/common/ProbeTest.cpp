/*
 * Runs the public probe functions against real sockets, network interfaces, volumes and processes
 * of the host. A small server thread on the loopback address plays the web server, and link state
 * and ARP are tried in a child process with network namespaces of its own, so the host's network
 * stays as it is. Results that come back as allocated strings or lists are released with ZR_Free
 * or ZR_Freev. Where the host lacks a privilege, a program or a suitable device, the test is
 * skipped instead of failing.
 */
#include "CommonTestSupport.h"
#include "ZR_Common.h"

#include <QTemporaryDir>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using common_test::FileExists;
using common_test::LogCapture;
using common_test::ReadWholeFile;
using common_test::RunProgram;
using Clock = std::chrono::steady_clock;

// A TCP server on 127.0.0.1 at an ephemeral port that serves one connection: it reads the request
// (up to its blank line, for at most 1 s), then sends the answer in the given pieces and closes.
// With accept off it only listens, so that a client connects and is never answered.
class LoopbackServer
{
public:
    // The port is left at 0 so that the kernel picks a free one, and getsockname then reads it
    // back. If a step fails, Port() stays 0, which callers can check. Listening is complete before
    // the thread starts, so a client may connect as soon as the constructor returns.
    LoopbackServer(std::vector<std::string> pieces, bool accept = true)
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 1) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        m_port = ntohs(address.sin_port);
        if (accept) {
            m_thread = std::thread([this, pieces = std::move(pieces)] { Serve(pieces); });
        }
    }
    // The thread is joined before the listener is closed, because Serve still uses that descriptor
    // and destroying a joinable std::thread ends the program.
    ~LoopbackServer()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
        close(m_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }

    // Joining first makes m_request readable without a lock, since the thread that writes it has
    // finished. Call it after the client's request; with no client it blocks until Serve's 3 s
    // wait runs out.
    std::string Request()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_request;
    }

private:
    void Serve(const std::vector<std::string>& pieces)
    {
        pollfd entry{m_listener, POLLIN, 0};
        if (poll(&entry, 1, 3000) != 1) {
            return;
        }
        const int peer = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            return;
        }
        const auto deadline = Clock::now() + std::chrono::seconds(1);
        char chunk[256];
        // The search covers the whole text received so far, because the blank line may be split
        // between two reads. Polling for 100 ms at a time lets the 1 s deadline be checked even
        // when the client sends nothing more.
        while (m_request.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline) {
            pollfd readable{peer, POLLIN, 0};
            if (poll(&readable, 1, 100) != 1) {
                continue;
            }
            const ssize_t count = recv(peer, chunk, sizeof chunk, 0);
            if (count <= 0) {
                break;
            }
            m_request.append(chunk, static_cast<size_t>(count));
        }
        for (const std::string& piece : pieces) {
            // MSG_NOSIGNAL keeps a client that has already closed from ending the test program
            // with SIGPIPE. The pause after each piece makes it likely that the client receives
            // "HTT" and "P/1.1 204" in separate reads.
            send(peer, piece.data(), piece.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        close(peer);
    }

    int m_listener = -1;
    int m_port = 0;
    std::string m_request;
    std::thread m_thread;
};

class Probe : public common_test::LoggerDefaults
{};

TEST_F(Probe, WebServerCountsOnlySuccessfulHttpAnswers)
{
    struct Case
    {
        std::vector<std::string> pieces;
        int result;
    };
    // Codes 200, 204 and 302 count as success, 404 and 500 do not. The case with an escape
    // sequence checks that the answer's control bytes do not reach the log, and the empty list
    // makes the server close without a word.
    const Case cases[] = {
        {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}, 0},
        {{"HTTP/1.0 302 Redirect\r\nLocation: /x\r\n\r\n"}, 0},
        {{"HTT", "P/1.1 204 No Content\r\n\r\n"}, 0},
        {{"HTTP/1.1 404 Not Found\r\n\r\n"}, -1},
        {{"HTTP/1.1 500 Internal Server Error\r\n\r\n"}, -1},
        {{"SSH-2.0-OpenSSH_9.2\r\n"}, -1},
        {{"\x1b]0;title\x07 200 OK\r\n"}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        const LogCapture capture;
        LoopbackServer server(c.pieces);
        ASSERT_NE(server.Port(), 0);
        EXPECT_EQ(ZR_CheckWebServer("127.0.0.1", server.Port()), c.result)
            << (c.pieces.empty() ? "(no answer)" : c.pieces[0]);
        EXPECT_EQ(server.Request(), "GET / HTTP/1.0\r\nContent-Length: 0\r\n\r\n");
        if (c.result != 0) {
            EXPECT_GE(LogCapture::CountAt(ZR_LOG_WARNING), 1u);
        }
        for (const auto& record : LogCapture::Records()) {
            EXPECT_EQ(record.text.find('\x1b'), std::string::npos) << record.text;
        }
    }
}

TEST_F(Probe, WebServerRefusedOrSilentOrInvalidGivesMinusOne)
{
    const LogCapture capture;
    int closedPort = 0;
    {
        // The inner scope closes the listener, so nothing listens on that port any more and the
        // connection is refused at once instead of running into the time limit.
        const LoopbackServer gone({}, false);
        closedPort = gone.Port();
    }
    const auto start = Clock::now();
    EXPECT_EQ(ZR_CheckWebServer("127.0.0.1", closedPort), -1);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    ASSERT_FALSE(LogCapture::Records().empty());
    EXPECT_NE(LogCapture::Records().back().text.find("connet error:"), std::string::npos);

    // The kernel completes the connection from the listen queue although nobody accepts it, so the
    // client connects and then waits for an answer. The lower bound of 1.9 s shows that it really
    // waited.
    const LoopbackServer silent({}, false);
    const auto waited = Clock::now();
    EXPECT_EQ(ZR_CheckWebServer("127.0.0.1", silent.Port()), -1);
    EXPECT_GE(Clock::now() - waited, std::chrono::milliseconds(1900));
    EXPECT_EQ(LogCapture::Records().back().text, "Time out.");

    // The cast gives the braced list one element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* address : {static_cast<const char*>(nullptr), "localhost", "1.2.3", ""}) {
        EXPECT_EQ(ZR_CheckWebServer(address, 80), -1);
    }
    EXPECT_EQ(ZR_CheckWebServer("127.0.0.1", 0), -1);
    EXPECT_EQ(ZR_CheckWebServer("127.0.0.1", 65536), -1);
}

bool IcmpSocketAvailable()
{
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            close(fd);
            return true;
        }
    }
    return false;
}

TEST_F(Probe, PingRefusesWhatIsNotAHostAddress)
{
    const LogCapture capture;
    for (const char* address :
         {static_cast<const char*>(nullptr), "localhost", "127.0.0", "255.255.255.255", "::1"}) {
        EXPECT_EQ(ZR_PingAddress(address), -1) << (address != nullptr ? address : "(null)");
    }
    EXPECT_EQ(LogCapture::CountAt(ZR_LOG_WARNING), 5u);
}

TEST_F(Probe, PingOfLoopbackIsAnswered)
{
    if (!IcmpSocketAvailable()) {
        GTEST_SKIP() << "no ICMP socket: net.ipv4.ping_group_range excludes this group and "
                        "raw sockets need CAP_NET_RAW";
    }
    EXPECT_EQ(ZR_PingAddress("127.0.0.1"), 0);
}

TEST_F(Probe, HardwareAddressOfAddressesWithoutNeighbourIsNull)
{
    const LogCapture capture;
    const auto start = Clock::now();
    for (const char* address : {static_cast<const char*>(nullptr), "not an address", "127.0.0.1",
                                "127.1.2.3", "0.0.0.0", "255.255.255.255", "224.0.0.1"}) {
        EXPECT_EQ(ZR_NetProbeHwAddrByIPv4(address), nullptr)
            << (address != nullptr ? address : "(null)");
    }
    // These addresses have no neighbour to ask, so the answer must come without waiting for an ARP
    // reply: seven refusals in under half a second, with one warning counted for each.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(LogCapture::CountAt(ZR_LOG_WARNING), 7u);
    EXPECT_EQ(ZR_NetProbeHwAddrByIPv6("::1"), nullptr);
    EXPECT_EQ(ZR_NetProbeHwAddrByIPv4W(nullptr), nullptr);
    EXPECT_EQ(ZR_NetProbeHwAddrByIPv4W(u"0127.000.000.001"), nullptr);
}

// The host's own address answers with its interface's hardware address, read here from /sys.
TEST_F(Probe, HardwareAddressOfAnOwnInterface)
{
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    std::string address;
    std::string expected;
    for (const ifaddrs* entry = list; entry != nullptr && expected.empty();
         entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            (entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        std::string sysAddress =
            ReadWholeFile(std::string("/sys/class/net/") + entry->ifa_name + "/address");
        // Six pairs of digits and five colons make 17 characters; cutting there also removes the
        // newline that ends the /sys file. An all-zero address is passed over because it names no
        // hardware.
        if (sysAddress.size() < 17 || sysAddress.substr(0, 17) == "00:00:00:00:00:00") {
            continue;
        }
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text,
                  sizeof text);
        address = text;
        expected = sysAddress.substr(0, 17);
        std::transform(expected.begin(), expected.end(), expected.begin(), ::toupper);
    }
    freeifaddrs(list);
    if (expected.empty()) {
        GTEST_SKIP() << "the host has no IPv4 interface with a hardware address";
    }
    char* found = ZR_NetProbeHwAddrByIPv4(address.c_str());
    ASSERT_NE(found, nullptr) << address;
    EXPECT_EQ(std::string(found), expected);
    ZR_Free(found);

    const std::u16string wideAddress(address.begin(), address.end());
    char16_t* wide = ZR_NetProbeHwAddrByIPv4W(wideAddress.c_str());
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide), std::u16string(expected.begin(), expected.end()));
    ZR_Free(wide);
}

// The link's target, of the form net:[number], is the same for two processes exactly when they
// share a network namespace. readlink adds no closing zero, so one byte of the zeroed buffer is
// kept back for it.
std::string NetNamespaceOf(pid_t pid)
{
    char target[256] = {};
    const std::string link = "/proc/" + std::to_string(pid) + "/ns/net";
    return readlink(link.c_str(), target, sizeof target - 1) > 0 ? target : "";
}

// In a network namespace of its own, the child builds a veth pair to a second namespace held by
// a short-lived "sleep": link state with and without a default route, and a real ARP resolution.
enum NamespaceResult
{
    // The child returns these numbers as its result, and the failure message of the test below
    // spells them out, so a change here has to be made there too.
    kNamespaceOk = 0,
    kLinkStateWithoutRoute = 1,
    kLinkStateWithRoute = 2,
    kArpOfPeer = 3,
    kArpOfAbsentNeighbour = 4,
    kArpOffLink = 5,
};

// unshare moves the caller into a new network namespace for good, so this must run in a child and
// not in the test program. Missing privileges or failing setup commands give kChildSkipped, while
// a wrong probe result gives the number of its check.
int RunInNetworkNamespaces()
{
    using common_test::kChildSkipped;
    if (unshare(CLONE_NEWNET) != 0) {
        return kChildSkipped;
    }
    if (ZR_NetProbeLinkState() != 0) {
        return kLinkStateWithoutRoute;
    }
    std::vector<char*> argv;
    const std::vector<std::string> peerCommand = {"unshare", "-n", "sleep", "10"};
    for (const std::string& argument : peerCommand) {
        // The pointers refer to the strings in peerCommand, which therefore has to outlive the
        // spawn; posix_spawnp wants non-const pointers and a null at the end.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t peer = -1;
    if (posix_spawnp(&peer, "unshare", nullptr, nullptr, argv.data(), environ) != 0) {
        return kChildSkipped;
    }
    const std::string own = NetNamespaceOf(getpid());
    // Waits up to 200 * 10 ms = 2 s for the peer to leave this namespace. Going on too early would
    // put both ends of the veth pair into the same one. unshare then becomes sleep under the same
    // process id, so peer stays valid for nsenter.
    for (int i = 0; i < 200 && NetNamespaceOf(peer) == own; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string peerPid = std::to_string(peer);
    const std::vector<std::vector<std::string>> setup = {
        {"ip", "link", "add", "v0", "type", "veth", "peer", "name", "v1", "address",
         "02:00:00:00:00:02", "netns", peerPid},
        {"ip", "addr", "add", "10.9.0.1/24", "dev", "v0"},
        {"ip", "link", "set", "v0", "up"},
        {"nsenter", "-t", peerPid, "-n", "ip", "addr", "add", "10.9.0.2/24", "dev", "v1"},
        {"nsenter", "-t", peerPid, "-n", "ip", "link", "set", "v1", "up"},
        {"ip", "route", "add", "default", "via", "10.9.0.2"},
    };
    int result = kNamespaceOk;
    for (const auto& command : setup) {
        if (RunProgram(command) != 0) {
            result = kChildSkipped;
            break;
        }
    }
    if (result == kNamespaceOk) {
        int linked = 0;
        for (int i = 0; i < 200 && (linked = ZR_NetProbeLinkState()) != 1; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        char* hardware = ZR_NetProbeHwAddrByIPv4("10.9.0.2");
        const bool resolved = hardware != nullptr && std::string(hardware) == "02:00:00:00:00:02";
        ZR_Free(hardware);
        if (linked != 1) {
            result = kLinkStateWithRoute;
        } else if (!resolved) {
            result = kArpOfPeer;
        } else if (ZR_NetProbeHwAddrByIPv4("10.9.0.77") != nullptr) {
            result = kArpOfAbsentNeighbour;
        } else if (ZR_NetProbeHwAddrByIPv4("10.20.0.1") != nullptr) {
            result = kArpOffLink;
        }
    }
    // The peer would sleep for 10 s; killing and reaping it ends its namespace, and its end of the
    // veth pair goes with it.
    kill(peer, SIGKILL);
    waitpid(peer, nullptr, 0);
    return result;
}

TEST_F(Probe, LinkStateAndArpInNamespacesOfTheTestsOwn)
{
    for (const char* program : {"ip", "unshare", "nsenter"}) {
        if (!common_test::ProgramAvailable(program)) {
            GTEST_SKIP() << program << " is needed to build the test's network namespaces";
        }
    }
    const int result = common_test::RunInChild([] {
        ZR_LogSetCallback(nullptr);
        return RunInNetworkNamespaces();
    });
    if (result == common_test::kChildSkipped) {
        GTEST_SKIP() << "network namespaces and veth pairs cannot be made here";
    }
    EXPECT_EQ(result, kNamespaceOk)
        << "1: link state without a route, 2: with a route, 3: ARP of the peer, 4: ARP of an "
           "absent neighbour, 5: ARP of an off-link address";
}

TEST_F(Probe, SpaceOfTheVolumeHoldingAPath)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    uint64_t capacity = 0;
    uint64_t freeBytes = 0;
    uint64_t available = 0;
    ASSERT_EQ(ZR_FileSystemGetSpaceInfoA(path.c_str(), &capacity, &freeBytes, &available), 0);
    EXPECT_GT(capacity, 0u);
    EXPECT_LE(freeBytes, capacity);
    EXPECT_LE(available, freeBytes);

    uint64_t laterCapacity = 0;
    // Nothing exists below the temporary folder, so the equal capacity shows that the volume is
    // found through an existing parent. Only capacities are compared, because free space may
    // change between two calls.
    const std::string notYet = path + "/not/yet/there.bin";
    EXPECT_EQ(ZR_GetFileSystemSpaceInfoU8(notYet.c_str(), &laterCapacity, nullptr, nullptr), 0);
    EXPECT_EQ(laterCapacity, capacity);

    const std::u16string wide = dir.path().toStdU16String();
    uint64_t wideCapacity = 0;
    EXPECT_EQ(ZR_FileSystemGetSpaceInfoW(wide.c_str(), &wideCapacity, nullptr, nullptr), 0);
    EXPECT_EQ(wideCapacity, capacity);
    EXPECT_EQ(ZR_GetFileSystemSpaceInfoW(wide.c_str(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ZR_FileSystemGetSpaceInfoU8(path.c_str(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ZR_GetFileSystemSpaceInfoA(path.c_str(), nullptr, nullptr, nullptr), 0);
}

TEST_F(Probe, SpaceOfAPathWithoutRootIsRefusedWithZeroes)
{
    const LogCapture capture;
    // A lone surrogate has no UTF-8 form, so this path is refused although it begins with '/'.
    const char16_t lone[] = {u'/', 0xD800, 0};
    struct Case
    {
        const char* narrow;
        const char16_t* wide;
    };
    for (const Case c : {Case{nullptr, nullptr}, Case{"folder", u"folder"},
                         Case{"relative/path", u"relative/path"}, Case{"", lone}}) {
        // The 123s make sure that the zeroes are written by the failing call and were not there
        // before. Four cases with two calls each give the eight warnings counted at the end.
        uint64_t capacity = 123;
        uint64_t freeBytes = 123;
        uint64_t available = 123;
        EXPECT_EQ(ZR_FileSystemGetSpaceInfoA(c.narrow, &capacity, &freeBytes, &available), -1);
        EXPECT_EQ(capacity + freeBytes + available, 0u);
        capacity = freeBytes = available = 123;
        EXPECT_EQ(ZR_FileSystemGetSpaceInfoW(c.wide, &capacity, &freeBytes, &available), -1);
        EXPECT_EQ(capacity + freeBytes + available, 0u);
    }
    EXPECT_EQ(LogCapture::CountAt(ZR_LOG_WARNING), 8u);
}

// Takes over a null-terminated list: the strings are copied first and the list is then released,
// so callers must not use the pointer again. A null list gives an empty vector.
template <class Char>
std::vector<std::basic_string<Char>> Collect(Char** list)
{
    std::vector<std::basic_string<Char>> items;
    for (Char** item = list; item != nullptr && *item != nullptr; ++item) {
        items.emplace_back(*item);
    }
    ZR_Freev(list);
    return items;
}

TEST_F(Probe, ProcessListHoldsThisProgramInBothForms)
{
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string name = std::string(self).substr(std::string(self).find_last_of('/') + 1);

    const auto narrow = Collect(ZR_SYS_GetAllProcesses());
    ASSERT_FALSE(narrow.empty());
    EXPECT_NE(std::find(narrow.begin(), narrow.end(), name), narrow.end()) << name;
    // No entry may be an empty string, such as one left by a process whose name could not be read.
    EXPECT_EQ(std::count(narrow.begin(), narrow.end(), std::string()), 0);

    const auto wide = Collect(ZR_SYS_GetAllProcessesW());
    const std::u16string wideName(name.begin(), name.end());
    EXPECT_NE(std::find(wide.begin(), wide.end(), wideName), wide.end());
}

TEST_F(Probe, MountPointsAreExistingFoldersOfBlockDevices)
{
    const auto narrow = Collect(ZR_SYS_GetAllMountPoints());
    const auto wide = Collect(ZR_SYS_GetAllMountPointsW());
    EXPECT_EQ(narrow.size(), wide.size());
    for (const std::string& path : narrow) {
        struct stat status = {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << path;
        EXPECT_EQ(path[0], '/');
    }
    // With an empty list the loop above checks nothing, so the test reports itself as skipped
    // rather than passed.
    if (narrow.empty()) {
        GTEST_SKIP() << "no file system of this host sits on a fixed block device";
    }
}

} // namespace

/*
 * Sends one ICMP echo request to an IPv4 address and waits up to a second for the matching reply.
 * ZR_PingAddress wraps Ping, which opens the socket, builds the packet, sends it and then reads
 * packets until one passes IsOurReply or time runs out. The kind of socket obtained decides how a
 * received packet is parsed, so the raw flag travels from OpenIcmpSocket to IsOurReply. The result
 * is 0 for a reply and -1 otherwise, with a log line giving the reason.
 */
#include "CommonLog.h"
#include "ExportGuard.h"
#include "UniqueFd.h"
#include "ZR_Probe.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;
using zr::LogCommon;

constexpr std::chrono::milliseconds kWait{1000};
constexpr size_t kDataSize = 32;
constexpr char kData[] = "Data Buffer";

// Adds the bytes as big-endian 16-bit words, an odd last byte counting as a high half, folds the
// carries back in and inverts. A sum of 0x1FFFE folds to 0xFFFE + 1 = 0xFFFF and gives 0.
uint16_t Checksum(const uint8_t* bytes, size_t count)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < count; i += 2) {
        sum += static_cast<uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    }
    if (count % 2 != 0) {
        sum += static_cast<uint32_t>(bytes[count - 1] << 8);
    }
    while (sum >> 16 != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<uint16_t>(~sum);
}

// Unprivileged ICMP sockets when net.ipv4.ping_group_range allows them, else raw ICMP.
int OpenIcmpSocket(bool& raw)
{
    raw = false;
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        raw = true;
        fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    }
    return fd;
}

// An echo reply to our request in a received packet; raw sockets deliver the IP header too and
// every ICMP packet of the host, so the identifier is checked there.
bool IsOurReply(const uint8_t* packet, size_t length, bool raw, uint16_t id, uint16_t sequence)
{
    size_t offset = 0;
    if (raw) {
        if (length < 20) {
            return false;
        }
        // The low four bits give the header length in 32-bit words: 5 means 20 bytes, 15 means 60
        // with options. Smaller values are malformed.
        offset = static_cast<size_t>(packet[0] & 0x0F) * 4;
        if (offset < 20) {
            return false;
        }
    }
    if (length < offset + 8) {
        return false;
    }
    const uint8_t* icmp = packet + offset;
    const uint16_t replyId = static_cast<uint16_t>(icmp[4] << 8 | icmp[5]);
    const uint16_t replySequence = static_cast<uint16_t>(icmp[6] << 8 | icmp[7]);
    // On an unprivileged socket the kernel puts in an identifier of its own and delivers only
    // replies to it, so comparing with id there would reject good replies.
    return icmp[0] == ICMP_ECHOREPLY && icmp[1] == 0 && replySequence == sequence &&
           (!raw || replyId == id);
}

int Ping(const char* address)
{
    in_addr target{};
    // inet_pton takes only dotted addresses, so host names are refused, not resolved.
    if (address == nullptr || inet_pton(AF_INET, address, &target) != 1 ||
        target.s_addr == INADDR_BROADCAST) {
        LogCommon(ZR_LOG_WARNING, "ping: not a host's IPv4 address (%s)",
                  address != nullptr ? address : "(null)");
        return -1;
    }
    bool raw = false;
    const zr::UniqueFd fd(OpenIcmpSocket(raw));
    if (!fd.Valid()) {
        LogCommon(ZR_LOG_WARNING, "ping: unable to open an ICMP socket (%s)", std::strerror(errno));
        return -1;
    }
    // Shared by all threads, so concurrent pings of one process, which have the same identifier,
    // differ in their sequence; it wraps from 65535 to 0.
    static std::atomic<uint16_t> counter{0};
    const uint16_t sequence = counter.fetch_add(1);
    const uint16_t id = static_cast<uint16_t>(getpid() ^ 0x5A5A);

    uint8_t request[8 + kDataSize] = {};
    request[0] = ICMP_ECHO;
    request[4] = static_cast<uint8_t>(id >> 8);
    request[5] = static_cast<uint8_t>(id);
    request[6] = static_cast<uint8_t>(sequence >> 8);
    request[7] = static_cast<uint8_t>(sequence);
    // Copies 11 characters without the terminator; the other 21 data bytes stay zero.
    std::memcpy(request + 8, kData, sizeof kData - 1);
    // Must be computed while bytes 2 and 3 are still zero, and after all other fields are set.
    const uint16_t checksum = Checksum(request, sizeof request);
    request[2] = static_cast<uint8_t>(checksum >> 8);
    request[3] = static_cast<uint8_t>(checksum);

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr = target;
    if (sendto(fd.Get(), request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&peer),
               sizeof peer) != static_cast<ssize_t>(sizeof request)) {
        LogCommon(ZR_LOG_WARNING, "ping: unable to send to %s (%s)", address, std::strerror(errno));
        return -1;
    }
    // A fixed deadline on the steady clock keeps signals and foreign packets from extending the
    // wait.
    const auto deadline = Clock::now() + kWait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            break;
        }
        pollfd entry{fd.Get(), POLLIN, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;
        }
        uint8_t reply[1500];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        // Poll can report a packet that is gone by the time it is read; without MSG_DONTWAIT the
        // call could then block past the deadline.
        const ssize_t count = recvfrom(fd.Get(), reply, sizeof reply, MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (count > 0 && from.sin_addr.s_addr == target.s_addr &&
            IsOurReply(reply, static_cast<size_t>(count), raw, id, sequence)) {
            return 0;
        }
    }
    LogCommon(ZR_LOG_NOTICE, "ping: no echo reply from %s within 1000 ms", address);
    return -1;
}

} // namespace

extern "C" int ZR_PingAddress(const char* address)
{
    return zr::Guarded("ZR_PingAddress", -1, [&] { return Ping(address); });
}

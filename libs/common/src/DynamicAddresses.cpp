/*
 * Asks the kernel over a netlink socket for its IPv4 address table and keeps the addresses of one
 * interface that are not permanent. ReadDynamicAddresses4 sends one dump request and reads
 * messages until the end marker, while AddressOf filters them by interface and extracts address
 * and flags. The list is returned only when the end marker arrives, so a table cut short is not
 * mistaken for a whole one.
 */
#include "DynamicAddresses.h"

#include "UniqueFd.h"

#include <arpa/inet.h>
#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace zr {
namespace {

constexpr int kMaxReads = 1024;

struct AddressRequest
{
    nlmsghdr header;
    ifaddrmsg body;
};

// The address and the flags of one RTM_NEWADDR message of the interface, when it is one.
std::optional<std::pair<uint32_t, uint32_t>> AddressOf(const nlmsghdr* message, unsigned index)
{
    if (message->nlmsg_type != RTM_NEWADDR ||
        message->nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg))) {
        return std::nullopt;
    }
    const auto* body = static_cast<const ifaddrmsg*>(NLMSG_DATA(message));
    if (body->ifa_family != AF_INET || body->ifa_index != index) {
        return std::nullopt;
    }
    // The header field has 8 bits; an IFA_FLAGS attribute, when present, carries all 32 and
    // replaces it.
    uint32_t flags = body->ifa_flags;
    std::optional<uint32_t> local;
    std::optional<uint32_t> peer;
    int length = static_cast<int>(IFA_PAYLOAD(message));
    for (const rtattr* attribute = IFA_RTA(body); RTA_OK(attribute, length);
         attribute = RTA_NEXT(attribute, length)) {
        uint32_t value = 0;
        if (RTA_PAYLOAD(attribute) != sizeof value) {
            continue;
        }
        std::memcpy(&value, RTA_DATA(attribute), sizeof value);
        if (attribute->rta_type == IFA_LOCAL) {
            local = ntohl(value);
        } else if (attribute->rta_type == IFA_ADDRESS) {
            peer = ntohl(value);
        } else if (attribute->rta_type == IFA_FLAGS) {
            // Flags come in the host's byte order, unlike the addresses.
            flags = value;
        }
    }
    // On a point-to-point link IFA_ADDRESS is the far end and IFA_LOCAL the interface's own
    // address, so local wins whichever came first.
    const auto address = local ? local : peer;
    if (!address) {
        return std::nullopt;
    }
    return std::make_pair(*address, flags);
}

} // namespace

std::optional<std::vector<uint32_t>> ReadDynamicAddresses4(unsigned interfaceIndex)
{
    const UniqueFd fd(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (!fd.Valid()) {
        return std::nullopt;
    }
    // Each receive waits at most one second; running out gives -1 and ends in nullopt below.
    const timeval limit{1, 0};
    setsockopt(fd.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    constexpr uint32_t kSequence = 1;
    AddressRequest request{};
    // The struct goes out as it lies in memory: 16 bytes of header and 8 of body, 24 in all.
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETADDR;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = kSequence;
    request.body.ifa_family = AF_INET;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(fd.Get(), &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel),
               sizeof kernel) != static_cast<ssize_t>(sizeof request)) {
        return std::nullopt;
    }
    std::vector<uint32_t> dynamic;
    std::vector<char> buffer(64 * 1024);
    for (int read = 0; read < kMaxReads; ++read) {
        sockaddr_nl sender{};
        socklen_t senderLength = sizeof sender;
        // With MSG_TRUNC the count is the message's real length even if the buffer was too small,
        // which lets the check below notice a cut message.
        const ssize_t count = recvfrom(fd.Get(), buffer.data(), buffer.size(), MSG_TRUNC,
                                       reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A message cut by the buffer, or one that is not the kernel's, ends the read.
        if (count <= 0 || static_cast<size_t>(count) > buffer.size() || sender.nl_pid != 0) {
            return std::nullopt;
        }
        int length = static_cast<int>(count);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer.data());
             NLMSG_OK(message, length); message = NLMSG_NEXT(message, length)) {
            if (message->nlmsg_seq != kSequence) {
                continue;
            }
            if (message->nlmsg_type == NLMSG_DONE) {
                return dynamic;
            }
            if (message->nlmsg_type == NLMSG_ERROR) {
                return std::nullopt;
            }
            const auto address = AddressOf(message, interfaceIndex);
            if (address && (address->second & IFA_F_PERMANENT) == 0) {
                dynamic.push_back(address->first);
            }
        }
    }
    // Reached when kMaxReads receives, interrupted ones included, brought no end marker.
    return std::nullopt;
}

} // namespace zr

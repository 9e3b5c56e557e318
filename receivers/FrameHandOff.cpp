/*
 * Builds and checks the messages by which two processes share video frames through common memory.
 * Parsing copies the raw bytes into a plain structure and then tests its fields against the
 * limits. The structures travel as their in-memory bytes, so both ends need the same layout and
 * byte order. The other helpers make and check socket names, turn a name into an address and send
 * the ring's setup with its memory descriptor.
 */
#include "FrameHandOff.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <random>

namespace handoff {

const char* RefusalText(NoticeRefusal refusal)
{
    switch (refusal) {
    case NoticeRefusal::None:
        return "accepted";
    case NoticeRefusal::WrongSize:
        return "not one notice long";
    case NoticeRefusal::WrongTag:
        return "a tag other than 1";
    case NoticeRefusal::SlotOutOfRange:
        return "a slot out of range";
    case NoticeRefusal::NotWidthHeight3:
        return "a byte count that is not width x height x 3";
    case NoticeRefusal::AboveSlot:
        return "a byte count above the slot";
    case NoticeRefusal::AboveCap:
        return "a byte count above the cap";
    }
    return "unknown";
}

// The first check that fails decides the refusal. Except for a wrong size, the notice is filled in
// even when refused, so a caller can still report its fields.
ParsedNotice ParseNotice(std::span<const std::uint8_t> message, std::uint32_t slotCount,
                         std::uint32_t slotBytes, std::uint64_t cap)
{
    ParsedNotice parsed;
    if (message.size() != kNoticeBytes) {
        parsed.refusal = NoticeRefusal::WrongSize;
        return parsed;
    }
    std::memcpy(&parsed.notice, message.data(), kNoticeBytes);
    const FrameNotice& n = parsed.notice;
    // A 1920 x 1080 frame expects 6220800 bytes; a notice that names another count is refused.
    const std::uint64_t expected = std::uint64_t{n.width} * n.height * 3;
    if (n.tag != kFrameTag) {
        parsed.refusal = NoticeRefusal::WrongTag;
    } else if (n.slot >= slotCount) {
        parsed.refusal = NoticeRefusal::SlotOutOfRange;
    } else if (n.bytes == 0 || n.bytes != expected) {
        // Zero has its own test because a frame of width 0 expects 0 bytes and would otherwise
        // match.
        parsed.refusal = NoticeRefusal::NotWidthHeight3;
    } else if (n.bytes > slotBytes) {
        parsed.refusal = NoticeRefusal::AboveSlot;
    } else if (n.bytes > cap) {
        parsed.refusal = NoticeRefusal::AboveCap;
    }
    return parsed;
}

std::array<std::uint8_t, kNoticeBytes> EncodeNotice(const FrameNotice& notice)
{
    std::array<std::uint8_t, kNoticeBytes> bytes{};
    std::memcpy(bytes.data(), &notice, kNoticeBytes);
    return bytes;
}

std::optional<RingSetup> ParseSetup(std::span<const std::uint8_t> message)
{
    if (message.size() != kSetupBytes) {
        return std::nullopt;
    }
    RingSetup setup;
    std::memcpy(&setup, message.data(), kSetupBytes);
    // Within these bounds the whole ring is at most 8 x 24883200 = 199065600 bytes, which fits in
    // 32 bits.
    if (setup.magic != RingSetup::kMagic || setup.version != RingSetup::kVersion ||
        setup.slotCount < 1 || setup.slotCount > 8 || setup.slotBytes < 1 ||
        setup.slotBytes > kMaxSlotBytes) {
        return std::nullopt;
    }
    return setup;
}

std::string MakeSocketName()
{
    std::random_device device;
    const std::uint64_t random = (std::uint64_t{device()} << 32) ^ device();
    char text[64];
    // Even a process id of 20 characters gives only 46 in all, within this buffer and the limit of
    // IsValidSocketName.
    std::snprintf(text, sizeof text, "muraline-%ld-%016llx", long(::getpid()),
                  static_cast<unsigned long long>(random));
    return text;
}

bool IsValidSocketName(std::string_view name)
{
    // With the leading zero byte, 100 characters take 101 of the 108 bytes that Linux gives
    // sun_path, so AbstractAddress can copy without a further check.
    if (name.empty() || name.size() > 100) {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool AbstractAddress(std::string_view name, void* address, socklen_t* length)
{
    if (!IsValidSocketName(name)) {
        return false;
    }
    sockaddr_un un{};
    un.sun_family = AF_UNIX;
    std::memcpy(un.sun_path + 1, name.data(), name.size());
    // The caller's buffer must hold a full sockaddr_un, although the reported length covers only
    // the used part. Abstract names count every byte, so trailing zeros within the length would
    // make a different name.
    std::memcpy(address, &un, sizeof un);
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

ssize_t SendSetup(int socket, const RingSetup& setup, int memfd)
{
    iovec io{const_cast<RingSetup*>(&setup), sizeof setup};
    // Aligned because the header is written in place.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))]{};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &memfd, sizeof(int));
    // MSG_NOSIGNAL makes a vanished peer an EPIPE error instead of a SIGPIPE that could end the
    // process. The peer receives its own descriptor; the caller still has to close memfd.
    return ::sendmsg(socket, &message, MSG_NOSIGNAL);
}

} // namespace handoff

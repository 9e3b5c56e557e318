#pragma once

// The frame hand-off between a receiver (wallfeed, streamtap) and the main program. The main
// program listens on an abstract AF_UNIX sequenced-packet socket named "muraline-<pid>-<random>"
// and passes that name on the receiver's command line. The receiver connects, passes once
// (SCM_RIGHTS) an unnamed memfd holding a ring of frame slots, then sends one small notice per
// frame: slot, tag 1, width, height, byte count. The main program shows the slot and answers with
// the slot it freed. Abstract names and memfds leave no file behind, whichever side crashes. Pixels
// are B,G,R, rows top to bottom, width x 3 bytes a row.

#include <sys/socket.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace handoff {

// The video-frame tag, the only tag a notice may carry.
inline constexpr std::uint32_t kFrameTag = 1;
// The ring's slot count: the receiver writes one, keeps one finished frame waiting and has at
// most two with the main program.
inline constexpr std::uint32_t kRingSlots = 4;
// The largest slot either side accepts: one 3840 x 2160 frame of 3-byte pixels.
inline constexpr std::uint32_t kMaxSlotBytes = 3840u * 2160u * 3u;
// The fixed name a receiver started by hand with -debug looks for.
inline constexpr std::string_view kDebugSocketName = "MessageReceiver";

// Sent once, with the memfd as SCM_RIGHTS.
struct RingSetup
{
    static constexpr std::uint32_t kMagic = 0x524c524d; // "MRLR"
    static constexpr std::uint32_t kVersion = 1;
    std::uint32_t magic = kMagic;
    std::uint32_t version = kVersion;
    std::uint32_t slotCount = kRingSlots;
    std::uint32_t slotBytes = 0;
};

// One finished frame: its tag and byte count, the slot that holds the pixels and the frame's
// size, so that the main program checks the count against the size it is told.
struct FrameNotice
{
    std::uint32_t slot = 0;
    std::uint32_t tag = kFrameTag;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bytes = 0;
};

inline constexpr std::size_t kSetupBytes = sizeof(RingSetup);
inline constexpr std::size_t kNoticeBytes = sizeof(FrameNotice);
inline constexpr std::size_t kAnswerBytes = sizeof(std::uint32_t);

enum class NoticeRefusal
{
    None,
    WrongSize, // the message is not one notice long
    WrongTag,  // a tag other than 1
    SlotOutOfRange,
    NotWidthHeight3, // byte count is not width x height x 3
    AboveSlot,       // byte count larger than a slot
    AboveCap,        // larger than the main program accepts
};

const char* RefusalText(NoticeRefusal refusal);

struct ParsedNotice
{
    FrameNotice notice;
    NoticeRefusal refusal = NoticeRefusal::None;
    bool Ok() const { return refusal == NoticeRefusal::None; }
};

// Reads one notice message against the ring the peer set up and the cap of the consumer.
ParsedNotice ParseNotice(std::span<const std::uint8_t> message, std::uint32_t slotCount,
                         std::uint32_t slotBytes, std::uint64_t cap);
std::array<std::uint8_t, kNoticeBytes> EncodeNotice(const FrameNotice& notice);

// Whether a ring setup may be mapped: right magic and version, 1 to 8 slots, slot bytes 1 to
// kMaxSlotBytes.
std::optional<RingSetup> ParseSetup(std::span<const std::uint8_t> message);

// A socket name of the main program: "muraline-<pid>-<16 hex digits of random>".
std::string MakeSocketName();
// Names a receiver accepts: 1 to 100 characters of letters, digits, '-', '_' and '.'.
bool IsValidSocketName(std::string_view name);
// The abstract-namespace address of name (a leading zero byte, no file); its length in *length.
bool AbstractAddress(std::string_view name, void* address, socklen_t* length);
// Sends setup on the connected socket with memfd passed beside it (SCM_RIGHTS); the byte count
// sent, or -1 with errno.
ssize_t SendSetup(int socket, const RingSetup& setup, int memfd);

} // namespace handoff

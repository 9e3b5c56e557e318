#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The pieces of the MPEG-2 program stream (ISO/IEC 13818-1) that the packer writes, in the form
// the camera decoders expect: pack headers with a running counter, a program stream map with its
// private descriptors, and PES packets whose last stuffing byte marks the role of the piece.
namespace zr::player {

// Every piece is built in a buffer of this many bytes.
inline constexpr std::size_t kPieceBufferSize = 5120;
inline constexpr std::size_t kPackHeaderSize = 20;
inline constexpr std::size_t kProgramStreamMapSize = 96;
// The largest payloads whose PES, stuffing included, still fits the piece buffer.
inline constexpr std::size_t kMaxPayloadWithPts = 5104;
inline constexpr std::size_t kMaxPayloadWithoutPts = 5109;

// PES kinds: the stream id, flags byte and last stuffing byte of a piece's role. 0 and 1 are whole
// parameter sets and key slices, 2-4 first pieces, 5 audio, 6 middle pieces, 7 and 8 last pieces
// of a slice and a JPEG picture.
enum class PesKind
{
    Kind0,
    Kind1,
    Kind2,
    Kind3,
    Kind4,
    Audio,
    Middle,
    LastOfSlice,
    LastOfPicture
};

// Stream types of the map.
inline constexpr std::uint8_t kStreamTypeH264 = 0x1B;
inline constexpr std::uint8_t kStreamTypeJpeg = 0xB1;
inline constexpr std::uint8_t kStreamTypeAlaw = 0x90;
inline constexpr std::uint8_t kStreamTypeUlaw = 0x91;

// The local time written into the map's first descriptor.
struct MapTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct MapContent
{
    std::uint8_t videoStreamType = kStreamTypeH264;
    std::uint8_t audioStreamType = kStreamTypeAlaw;
    std::uint16_t width = 1920;
    std::uint16_t height = 1080;
    std::uint16_t frameRate = 25;
    MapTime time;
};

// A 90 kHz time stamp (33 bits) from microseconds, through whole milliseconds; negative is 0.
std::uint64_t TimeStamp90kHz(std::int64_t microseconds);

// Writes the 20-byte pack header with system clock reference scr and the counter value.
void WritePackHeader(std::uint8_t* out, std::uint64_t scr, std::uint32_t counter);

// Writes the 96-byte program stream map.
void WriteProgramStreamMap(std::uint8_t* out, const MapContent& content);

// The size of the PES packet for a payload, stuffing included.
std::size_t PesSize(std::size_t payload, bool withPts);

// Writes a PES packet of the kind with the payload into out, which holds capacity bytes; its size,
// or 0 (nothing written) when it would not fit.
std::size_t WritePes(std::uint8_t* out, std::size_t capacity, PesKind kind,
                     std::optional<std::uint64_t> pts, const std::uint8_t* payload,
                     std::size_t length);

} // namespace zr::player

/*
 * Builds the pieces of an MPEG-2 program stream in buffers the caller owns. Times go through
 * TimeStamp90kHz to become the scr and pts values that the pack header and PES writers spread over
 * their bit fields. PesSize and WritePes share StuffingBytes, so a size asked for in advance
 * equals the size written. Only WritePes checks the capacity; the pack header and map writers need
 * room for their full fixed size. No state is kept between calls.
 */
#include "ProgramStreamWriter.h"

#include <array>
#include <cstring>

namespace zr::player {

namespace {

// Time stamps have 33 bits and wrap to 0 beyond that.
constexpr std::uint64_t kTimeStampMask = (std::uint64_t{1} << 33) - 1;
// Start code, stream id, length, two flag bytes and the header data length.
constexpr std::size_t kPesFixedHeader = 9;
constexpr std::size_t kPtsBytes = 5;
constexpr std::uint8_t kFlagsWithPts = 0x8C;

struct KindBytes
{
    std::uint8_t streamId;
    std::uint8_t flags;
    std::uint8_t marker;
};

// Indexed by the PesKind value, so the rows must stay in the order of the enum. The flags column
// applies only to packets without a time stamp; the others use kFlagsWithPts.
constexpr std::array<KindBytes, 9> kKinds = {{
    {0xE0, 0x8C, 0xFC},
    {0xE0, 0x8C, 0xFC},
    {0xE0, 0x8C, 0xFD},
    {0xE0, 0x8C, 0xFD},
    {0xE0, 0x8C, 0xFD},
    {0xC0, 0x8C, 0xFC},
    {0xE0, 0x88, 0xFF},
    {0xE0, 0x88, 0xFA},
    {0xE0, 0x88, 0xFE},
}};

// The fixed part of the map; the time, picture size, frame time and stream types are filled in.
constexpr std::array<std::uint8_t, kProgramStreamMapSize> kMapTemplate = {
    0x00, 0x00, 0x01, 0xBC, 0x00, 0x5A, 0xE0, 0xFF, 0x00, 0x24, 0x40, 0x0E, 0x48, 0x4B, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x12, 0x48, 0x4B, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C,
    0x1B, 0xE0, 0x00, 0x10, 0x42, 0x0E, 0x00, 0x00, 0xA0, 0x21, 0x00, 0x00, 0x00, 0x00, 0x12, 0x1F,
    0xFF, 0x00, 0x00, 0x00, 0x90, 0xC0, 0x00, 0x0C, 0x43, 0x0A, 0x00, 0x00, 0xFE, 0x00, 0x7D, 0x03,
    0x03, 0xE8, 0x03, 0xFF, 0xBD, 0xBD, 0x00, 0x00, 0xBF, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Keeps the low 16 bits only, which PutBigEndian32 relies on for its second half.
void PutBigEndian16(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value);
}

void PutBigEndian32(std::uint8_t* out, std::uint32_t value)
{
    PutBigEndian16(out, value >> 16);
    PutBigEndian16(out + 2, value);
}

// Pads the packet to a multiple of 4 with 2 to 5 bytes, so there is always a last one for the
// marker. A payload of 100 with a time stamp makes 114, gets 2 and ends at 116.
std::size_t StuffingBytes(std::size_t payload, bool withPts)
{
    const std::size_t c = (payload + (withPts ? 14 : 9)) % 4;
    return 4 - c > 1 ? 4 - c : 8 - c;
}

} // namespace

std::uint64_t TimeStamp90kHz(std::int64_t microseconds)
{
    if (microseconds < 0) {
        return 0;
    }
    // Divides first, so parts of a millisecond are dropped: 1234567 becomes 1234 ms and then
    // 111060.
    return (static_cast<std::uint64_t>(microseconds / 1000) * 90) & kTimeStampMask;
}

void WritePackHeader(std::uint8_t* out, std::uint64_t scr, std::uint32_t counter)
{
    out[0] = 0x00;
    out[1] = 0x00;
    out[2] = 0x01;
    out[3] = 0xBA;
    // The clock is cut into 3, 15 and 15 bits, each followed by a marker bit, here the 0x04 in
    // bytes 4, 6 and 8.
    out[4] = static_cast<std::uint8_t>(0x44 | (((scr >> 30) & 0x07) << 3) | ((scr >> 28) & 0x03));
    out[5] = static_cast<std::uint8_t>(scr >> 20);
    out[6] = static_cast<std::uint8_t>((((scr >> 15) & 0x1F) << 3) | 0x04 | ((scr >> 13) & 0x03));
    out[7] = static_cast<std::uint8_t>(scr >> 5);
    out[8] = static_cast<std::uint8_t>(((scr & 0x1F) << 3) | 0x04);
    out[9] = 0x01;
    out[10] = 0x00;
    out[11] = 0x00;
    out[12] = 0x03;
    // The low three bits announce 6 stuffing bytes: the two 0xFF and the four of the counter.
    out[13] = 0xFE;
    out[14] = 0xFF;
    out[15] = 0xFF;
    PutBigEndian32(out + 16, counter);
}

void WriteProgramStreamMap(std::uint8_t* out, const MapContent& content)
{
    std::memcpy(out, kMapTemplate.data(), kMapTemplate.size());
    const MapTime& t = content.time;
    // Only the low byte is kept: a full year such as 2024 gives 2072, stored as 24.
    out[16] = static_cast<std::uint8_t>(t.year + 48);
    // Month, day, hour, minute and second take 4, 5, 5, 6 and 6 bits from the top; the masks keep
    // a field from spilling into its neighbour.
    const auto word = (static_cast<std::uint32_t>(t.month & 0x0F) << 28) |
                      (static_cast<std::uint32_t>(t.day & 0x1F) << 23) |
                      (static_cast<std::uint32_t>(t.hour & 0x1F) << 18) |
                      (static_cast<std::uint32_t>(t.minute & 0x3F) << 12) |
                      (static_cast<std::uint32_t>(t.second & 0x3F) << 6) | 0x20u;
    PutBigEndian32(out + 17, word);
    out[48] = content.videoStreamType;
    PutBigEndian16(out + 58, content.width);
    PutBigEndian16(out + 60, content.height);
    // A rate of 0 falls back to 25, which also avoids dividing by zero; 25 yields 7201.
    const std::uint32_t rate = content.frameRate > 0 ? content.frameRate : 25;
    PutBigEndian16(out + 66, 180000 / rate + 1);
    out[68] = content.audioStreamType;
}

std::size_t PesSize(std::size_t payload, bool withPts)
{
    return kPesFixedHeader + (withPts ? kPtsBytes : 0) + StuffingBytes(payload, withPts) + payload;
}

std::size_t WritePes(std::uint8_t* out, std::size_t capacity, PesKind kind,
                     std::optional<std::uint64_t> pts, const std::uint8_t* payload,
                     std::size_t length)
{
    const bool withPts = pts.has_value();
    const std::size_t size = PesSize(length, withPts);
    // Checked before the first byte is written, so a refusal leaves out untouched. A null payload
    // is accepted when length is 0.
    if (size > capacity || (payload == nullptr && length > 0)) {
        return 0;
    }
    const KindBytes& bytes = kKinds[static_cast<std::size_t>(kind)];
    const std::size_t stuffing = StuffingBytes(length, withPts);
    out[0] = 0x00;
    out[1] = 0x00;
    out[2] = 0x01;
    out[3] = bytes.streamId;
    // The length field leaves out the 6 bytes up to its own end: a packet of 116 bytes stores 110.
    PutBigEndian16(out + 4, static_cast<std::uint32_t>(size - 6));
    out[6] = withPts ? kFlagsWithPts : bytes.flags;
    out[7] = withPts ? 0x80 : 0x00;
    out[8] = static_cast<std::uint8_t>((withPts ? kPtsBytes : 0) + stuffing);
    std::size_t at = kPesFixedHeader;
    if (withPts) {
        // The stamp is split into 3, 15 and 15 bits, each closed by a marker bit of 1.
        const std::uint64_t value = *pts & kTimeStampMask;
        out[at] = static_cast<std::uint8_t>(0x21 | (((value >> 30) & 0x07) << 1));
        PutBigEndian16(out + at + 1,
                       static_cast<std::uint32_t>((((value >> 15) & 0x7FFF) << 1) | 1));
        PutBigEndian16(out + at + 3, static_cast<std::uint32_t>(((value & 0x7FFF) << 1) | 1));
        at += kPtsBytes;
    }
    // The last stuffing byte is held back for the marker of the piece's role.
    std::memset(out + at, 0xFF, stuffing - 1);
    out[at + stuffing - 1] = bytes.marker;
    at += stuffing;
    if (length > 0) {
        std::memcpy(out + at, payload, length);
    }
    return size;
}

} // namespace zr::player

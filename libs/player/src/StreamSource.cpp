/*
 * Packs H.264, JPEG and G.711 blocks into a program stream and hands the finished pieces to the
 * registered consumers. Push chooses the packer by codec; the packers cut the data to the size of
 * a PES and build it in m_buffer through EmitPackHeader and EmitPes, and Deliver passes the buffer
 * on. m_map, m_buffer and the pack counter carry over from block to block and are used under
 * m_packingLock, while m_consumerLock guards the consumers.
 */
#include "StreamSource.h"

#include "JpegProbe.h"
#include "PlayerLog.h"

#include <ctime>

namespace zr::player {

namespace {

// Units of an access unit before the first slice; room for them is kept between blocks.
constexpr std::size_t kPreallocatedUnits = 7;

bool IsKeyFrame(const ZR_StreamBlock& block)
{
    return (block.flags & ZR_STREAM_BLOCK_FLAG_KEY_FRAME) != 0;
}

} // namespace

StreamSource::StreamSource(Clock clock, const std::string& dumpPath)
    : m_clock(std::move(clock)), m_dump(nullptr, &std::fclose)
{
    m_units.reserve(kPreallocatedUnits);
    if (!dumpPath.empty()) {
        m_dump.reset(std::fopen(dumpPath.c_str(), "wb"));
        // The dump is an ordinary consumer with the open file as its user pointer; if the file
        // cannot be opened, streaming goes on without it.
        if (m_dump) {
            AddConsumer(&StreamSource::WriteToDump, m_dump.get());
        }
    }
}

StreamSource::~StreamSource() = default;

MapTime StreamSource::LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MapTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

int StreamSource::AddConsumer(StreamConsumer consumer, void* user)
{
    if (consumer == nullptr || user == nullptr) {
        return 0;
    }
    const std::lock_guard<std::mutex> lock(m_consumerLock);
    return m_consumers.emplace(consumer, user).second ? 1 : 0;
}

int StreamSource::Push(const ZR_StreamBlock& block)
{
    const std::lock_guard<std::mutex> lock(m_packingLock);
    if (block.data == nullptr && block.length > 0) {
        return 0;
    }
    // Nothing goes out until a JPEG or a block flagged as a key frame arrives, because other H.264
    // pictures cannot be decoded without an earlier one. Audio without that flag is dropped as
    // well until then.
    if (!m_started) {
        if (!IsKeyFrame(block) && block.codec != ZR_CODEC_JPEG) {
            return 0;
        }
        m_started = true;
    }
    const std::uint64_t stamp = TimeStamp90kHz(block.pts);
    bool packed = false;
    switch (block.codec) {
    case ZR_CODEC_H264:
        m_map.videoStreamType = kStreamTypeH264;
        packed = PackH264(block, stamp);
        break;
    case ZR_CODEC_G711_ALAW:
    case ZR_CODEC_G711_ULAW:
        m_map.audioStreamType =
            block.codec == ZR_CODEC_G711_ALAW ? kStreamTypeAlaw : kStreamTypeUlaw;
        packed = PackAudio(block, stamp);
        break;
    case ZR_CODEC_JPEG:
        m_map.videoStreamType = kStreamTypeJpeg;
        packed = PackJpeg(block, stamp);
        break;
    default:
        break;
    }
    return packed ? 1 : 0;
}

bool StreamSource::PackH264(const ZR_StreamBlock& block, std::uint64_t stamp)
{
    SplitAccessUnit(block.data, block.length, IsKeyFrame(block), m_units);
    // kind is used for a slice that fits in one PES: Kind3 when no parameter set came before it,
    // Kind0 straight after an SPS and Kind1 once a PPS has followed.
    PesKind kind = PesKind::Kind3;
    bool packed = false;
    bool slicePacked = false;
    for (const NalUnit& unit : m_units) {
        switch (unit.kind) {
        case NalClass::Sps: {
            SpsValues values;
            // The size goes into m_map before EmitPackHeader writes the map, so the map describes
            // the pictures that follow. A set that does not parse leaves the former values.
            if (ParseSpsUnits(unit.data, unit.length, m_sps, values)) {
                m_map.width = values.width;
                m_map.height = values.height;
                m_map.frameRate = values.frameRate;
            }
            EmitPackHeader(stamp, true);
            // The time stamp goes on the SPS; the PPS and the key slices that follow carry none.
            packed |= PackWhole(unit, PesKind::Kind1, stamp);
            kind = PesKind::Kind0;
            break;
        }
        case NalClass::Pps:
            packed |= PackWhole(unit, PesKind::Kind1, std::nullopt);
            kind = PesKind::Kind1;
            break;
        case NalClass::KeySlice:
            PackPieces(unit.data, unit.length, kind, PesKind::Kind2, PesKind::LastOfSlice,
                       std::nullopt);
            packed = slicePacked = true;
            break;
        case NalClass::NonKeySlice:
            // The first slice opens the picture with a pack header and its time stamp; the other
            // slices of the access unit follow it as a key slice does.
            if (!slicePacked) {
                EmitPackHeader(stamp, false);
                PackPieces(unit.data, unit.length, kind, PesKind::Kind3, PesKind::LastOfSlice,
                           stamp);
            } else {
                PackPieces(unit.data, unit.length, kind, PesKind::Kind2, PesKind::LastOfSlice,
                           std::nullopt);
            }
            packed = slicePacked = true;
            break;
        case NalClass::Other:
            break;
        }
    }
    return packed;
}

bool StreamSource::PackJpeg(const ZR_StreamBlock& block, std::uint64_t stamp)
{
    if (block.length == 0) {
        return false;
    }
    // If the probe finds no size, the map keeps the last one known.
    if (const auto size = ProbeJpegSize(block.data, block.length)) {
        m_map.width = size->width;
        m_map.height = size->height;
    }
    m_map.frameRate = kJpegFrameRate;
    EmitPackHeader(stamp, true);
    PackPieces(block.data, block.length, PesKind::Kind4, PesKind::Kind4, PesKind::LastOfPicture,
               stamp);
    return true;
}

bool StreamSource::PackAudio(const ZR_StreamBlock& block, std::uint64_t stamp)
{
    if (block.length == 0) {
        return false;
    }
    // A block longer than one PES continues in further audio packets without a time stamp.
    std::size_t at = 0;
    std::optional<std::uint64_t> pts = stamp;
    while (at < block.length) {
        // The room depends on whether the packet carries a time stamp, which only the first one
        // does.
        const std::size_t room = pts ? kMaxPayloadWithPts : kMaxPayloadWithoutPts;
        const std::size_t count = std::min<std::size_t>(room, block.length - at);
        EmitPes(PesKind::Audio, pts, block.data + at, count);
        at += count;
        pts.reset();
    }
    return true;
}

// Parameter sets are not split over packets: one that is too long is refused, and PackH264 goes on
// with the next unit.
bool StreamSource::PackWhole(const NalUnit& unit, PesKind kind, std::optional<std::uint64_t> pts)
{
    const std::size_t room = pts ? kMaxPayloadWithPts : kMaxPayloadWithoutPts;
    if (unit.length > room) {
        LogPlayer(ZR_LOG_WARNING, "Parameter set of %zu bytes refused: more than one PES holds.",
                  unit.length);
        return false;
    }
    EmitPes(kind, pts, unit.data, unit.length);
    return true;
}

void StreamSource::PackPieces(const std::uint8_t* data, std::size_t length, PesKind whole,
                              PesKind firstKind, PesKind lastKind, std::optional<std::uint64_t> pts)
{
    const std::size_t firstRoom = pts ? kMaxPayloadWithPts : kMaxPayloadWithoutPts;
    if (length <= firstRoom) {
        EmitPes(whole, pts, data, length);
        return;
    }
    EmitPes(firstKind, pts, data, firstRoom);
    std::size_t at = firstRoom;
    // The strict comparison keeps a full last piece out of the loop: with exactly two full pieces
    // left, one goes out as Middle and the other as lastKind, so the last packet is never empty.
    while (length - at > kMaxPayloadWithoutPts) {
        EmitPes(PesKind::Middle, std::nullopt, data + at, kMaxPayloadWithoutPts);
        at += kMaxPayloadWithoutPts;
    }
    EmitPes(lastKind, std::nullopt, data + at, length - at);
}

void StreamSource::EmitPackHeader(std::uint64_t stamp, bool withMap)
{
    WritePackHeader(m_buffer.data(), stamp, ++m_packCounter);
    std::size_t count = kPackHeaderSize;
    // The map directly follows its pack header in m_buffer, and both reach the consumers in one
    // call. Without a clock the map gets a default MapTime.
    if (withMap) {
        m_map.time = m_clock ? m_clock() : MapTime{};
        WriteProgramStreamMap(m_buffer.data() + count, m_map);
        count += kProgramStreamMapSize;
    }
    Deliver(count);
}

void StreamSource::EmitPes(PesKind kind, std::optional<std::uint64_t> pts,
                           const std::uint8_t* payload, std::size_t length)
{
    const std::size_t count =
        WritePes(m_buffer.data(), m_buffer.size(), kind, pts, payload, length);
    if (count > 0) {
        Deliver(count);
    }
}

void StreamSource::Deliver(std::size_t count)
{
    // Consumers run on the pushing thread with both locks held, so they must not call Push or
    // AddConsumer, which would wait for a lock this thread already owns. m_buffer is written again
    // for the next piece, so they must copy what they want to keep.
    const std::lock_guard<std::mutex> lock(m_consumerLock);
    for (const auto& [consumer, user] : m_consumers) {
        consumer(m_buffer.data(), static_cast<unsigned>(count), user);
    }
}

void StreamSource::WriteToDump(const std::uint8_t* bytes, unsigned count, void* user)
{
    std::fwrite(bytes, 1, count, static_cast<std::FILE*>(user));
}

} // namespace zr::player

#pragma once

#include "NalUnits.h"
#include "ProgramStreamWriter.h"
#include "SequenceParameterSet.h"
#include "ZR_StreamBlock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zr::player {

// Receives every piece of a source's program stream; the bytes are valid during the call only.
using StreamConsumer = void (*)(const std::uint8_t* bytes, unsigned count, void* user);

// Turns pushed stream blocks (H.264 access units, JPEG pictures, G.711 audio) into a program
// stream and hands each piece (a pack header with or without its map, one PES packet) to every
// consumer once. Each piece is built in one 5120-byte buffer; whatever does not fit a PES packet
// is cut into pieces or, for a parameter set, refused.
class StreamSource
{
public:
    using Clock = std::function<MapTime()>;

    // clock gives the local time of each map; a dump path, when not empty, receives a copy of the
    // stream (a file that cannot be created is not used).
    explicit StreamSource(Clock clock, const std::string& dumpPath = {});
    ~StreamSource();
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;

    // 1 when both are given and the pair was added, else 0.
    int AddConsumer(StreamConsumer consumer, void* user);

    // 1 when the block went into the stream, 0 when it was skipped: before the first key frame or
    // JPEG picture, for a codec the stream does not carry, or when nothing of it could be packed.
    int Push(const ZR_StreamBlock& block);

    // The local time of this machine, for the map.
    static MapTime LocalTime();

private:
    bool PackH264(const ZR_StreamBlock& block, std::uint64_t stamp);
    bool PackJpeg(const ZR_StreamBlock& block, std::uint64_t stamp);
    bool PackAudio(const ZR_StreamBlock& block, std::uint64_t stamp);
    // A whole unit as one PES; false (logged) when it does not fit one.
    bool PackWhole(const NalUnit& unit, PesKind kind, std::optional<std::uint64_t> pts);
    // A slice as one PES when it fits, else in pieces: the first of firstKind (with pts when
    // given), middle pieces, and a last piece of lastKind.
    void PackPieces(const std::uint8_t* data, std::size_t length, PesKind whole, PesKind firstKind,
                    PesKind lastKind, std::optional<std::uint64_t> pts);
    void EmitPackHeader(std::uint64_t stamp, bool withMap);
    void EmitPes(PesKind kind, std::optional<std::uint64_t> pts, const std::uint8_t* payload,
                 std::size_t length);
    void Deliver(std::size_t count);
    static void WriteToDump(const std::uint8_t* bytes, unsigned count, void* user);

    Clock m_clock;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_dump;
    std::mutex m_packingLock;
    std::mutex m_consumerLock;
    std::set<std::pair<StreamConsumer, void*>> m_consumers;
    std::array<std::uint8_t, kPieceBufferSize> m_buffer{};
    bool m_started = false;
    std::uint32_t m_packCounter = 0;
    MapContent m_map;
    std::vector<NalUnit> m_units;
    SpsRecord m_sps;
};

} // namespace zr::player

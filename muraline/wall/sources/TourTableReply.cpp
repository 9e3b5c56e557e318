/*
 * Joins the numbered blocks of a tour table into one byte buffer and decodes the finished buffer
 * into loops or groups. Take accepts block 0 at any time and after it only the block in m_next,
 * telling the caller whether to ask for another. Once it reports Complete, the bytes from Table()
 * can go to ReadLayoutLoops or ReadSourceGroups. Both check their fixed header and leave the
 * variable part to ReadTours, which tests each length before reading.
 */
#include "wall/sources/TourTableReply.h"

#include "link/protocol/ByteReader.h"

#include <algorithm>

namespace {

// Header (EA, unit, command, length, sub-command, block, count) and tail (sum, 0D 0A).
constexpr std::size_t kBlockHeader = 10;
constexpr std::size_t kBlockOverhead = kBlockHeader + 3;

// Each tour begins with two bytes the device fills with a mark and its number, then its step
// count.
constexpr std::size_t kTourHead = 3;
// A loop step is the user mode and four time bytes; a group step has card and input in place of
// the mode, hence one byte more.
constexpr std::size_t kLoopStepSize = 5;
constexpr std::size_t kGroupStepSize = 6;

// Reads tours from pos: each its head and count steps of stepSize bytes, handed to readStep.
// False when a tour runs past the table.
template <class Step, class ReadStep>
bool ReadTours(std::span<const std::uint8_t> table, std::size_t pos, std::size_t tours,
               std::size_t stepSize, ReadStep readStep, std::vector<std::vector<Step>>& out)
{
    for (std::size_t t = 0; t < tours; ++t) {
        if (pos + kTourHead > table.size()) {
            return false;
        }
        const std::size_t steps = table[pos + 2];
        pos += kTourHead;
        // The test above keeps pos within the table, so this subtraction cannot wrap. Ten loop
        // steps, for example, need 50 bytes after the head.
        if (steps * stepSize > table.size() - pos) {
            return false;
        }
        std::vector<Step>& tour = out.emplace_back();
        for (std::size_t s = 0; s < steps; ++s, pos += stepSize) {
            tour.push_back(readStep(table.subspan(pos, stepSize)));
        }
    }
    return true;
}

} // namespace

TourTableReceiver::Result TourTableReceiver::Take(const ByteReader& frame)
{
    const std::optional<std::uint16_t> length = frame.U16(3);
    const std::optional<std::uint16_t> block = frame.U16(6);
    const std::optional<std::uint16_t> count = frame.U16(8);
    // The lower bound keeps the subtraction for the data size from wrapping: a length of 13 means
    // a block with no data.
    if (!length || !block || !count || *length < kBlockOverhead || *length > frame.Size()) {
        return {};
    }
    // Resetting both members before the order check lets block 0 restart a table even in the
    // middle of another.
    if (*block == 0) {
        m_bytes.clear();
        m_next = 0;
    }
    const std::optional<std::span<const std::uint8_t>> data =
        frame.Span(kBlockHeader, *length - kBlockOverhead);
    // The buffer stays within kCapacity because of this test, so the difference cannot wrap
    // either.
    if (*block != m_next || !data || data->size() > kCapacity - m_bytes.size()) {
        GiveUp();
        return {};
    }
    m_bytes.insert(m_bytes.end(), data->begin(), data->end());
    // Blocks count from 0: with a count of 3, blocks 0 and 1 ask for the next and block 2
    // completes the table.
    if (*block + 1 < *count) {
        m_next = *block + 1;
        return {Outcome::AskNext, *block, *count};
    }
    // The bytes stay readable through Table(), while -1 turns away further blocks until a new
    // block 0.
    m_next = -1;
    return {Outcome::Complete, *block, *count};
}

void TourTableReceiver::GiveUp()
{
    m_bytes.clear();
    // A 16-bit block number cannot equal -1, so nothing but a block 0 gets past the order check
    // from here.
    m_next = -1;
}

namespace TourTableReply {

std::optional<LayoutLoopTable> ReadLayoutLoops(std::span<const std::uint8_t> table)
{
    constexpr std::size_t kHeader = 5;
    if (table.size() < kHeader) {
        return std::nullopt;
    }
    LayoutLoopTable read;
    read.running = table[0] != 0;
    read.mode = table[1];
    read.active = table[2];
    // A count above the limit is cut, and the bytes of the surplus tours are left unread.
    const std::size_t loops = ClampCount(table[4], kLayoutLoopCount);
    const auto step = [](std::span<const std::uint8_t> bytes) {
        return LayoutModeInfo{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]};
    };
    if (!ReadTours(table, kHeader, loops, kLoopStepSize, step, read.loops)) {
        return std::nullopt;
    }
    return read;
}

std::optional<SourceGroupTable> ReadSourceGroups(std::span<const std::uint8_t> table)
{
    constexpr std::size_t kHeader = 3;
    if (table.size() < kHeader) {
        return std::nullopt;
    }
    SourceGroupTable read;
    read.running = table[0] != 0;
    const std::size_t groups = ClampCount(table[2], kSourceGroupCount);
    const auto step = [](std::span<const std::uint8_t> bytes) {
        // The bytes name the source by card and input only; the leading -1 stands for its unknown
        // place in a source list.
        return SourceTimeInfo{-1, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]};
    };
    if (!ReadTours(table, kHeader, groups, kGroupStepSize, step, read.groups)) {
        return std::nullopt;
    }
    return read;
}

} // namespace TourTableReply

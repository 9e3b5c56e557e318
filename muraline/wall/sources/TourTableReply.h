#pragma once

#include "link/frames/TourRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ByteReader;

// Collects the blocks of one tour table that the device sends (commands AE and AF, sub-commands
// A5 to A7): block d of c carries bytes 10 up to the sum of its frame. Block 0 starts the table
// anew; every further block must be the next one, else the table is given up until a block 0
// comes. The table is bounded: a frame shorter than its 13 bytes of header and tail, or longer
// than what was received, gives nothing, and a table outgrowing kCapacity is given up. UI thread
// only.
class TourTableReceiver
{
public:
    // Far more than the largest table the console itself sends (32 groups of 255 steps).
    static constexpr std::size_t kCapacity = 64u * 1024u;

    enum class Outcome
    {
        Dropped,  // no block of a table in progress: nothing changed
        AskNext,  // a block taken, more to come: the next one is to be asked for
        Complete, // the last block taken: Table() holds the whole table
    };
    struct Result
    {
        Outcome outcome = Outcome::Dropped;
        int block = 0; // the block taken, and the table's block count
        int count = 0;
    };

    Result Take(const ByteReader& frame);
    // The table's bytes as collected so far.
    std::span<const std::uint8_t> Table() const { return m_bytes; }

private:
    void GiveUp();

    std::vector<std::uint8_t> m_bytes;
    // The block expected next, or -1 while no table is in progress.
    int m_next = -1;
};

// A layout-loop table as the device sends it: whether the loops play, the loop mode, the active
// loop, and the steps of each loop (at most eight loops).
struct LayoutLoopTable
{
    bool running = false;
    int mode = 0;
    int active = 0;
    std::vector<std::vector<LayoutModeInfo>> loops;
};

// A source-group table: whether the groups play, and the steps of each group (at most 32). A
// step names its source by card and input; its place in a source list is left at -1.
struct SourceGroupTable
{
    bool running = false;
    std::vector<std::vector<SourceTimeInfo>> groups;
};

namespace TourTableReply {

// The tables from their bytes. More tours than the table holds read the first eight (32); a
// table whose steps run past its bytes gives nothing.
std::optional<LayoutLoopTable> ReadLayoutLoops(std::span<const std::uint8_t> table);
std::optional<SourceGroupTable> ReadSourceGroups(std::span<const std::uint8_t> table);

} // namespace TourTableReply

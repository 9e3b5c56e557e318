/*
 * Serializes the layout loops and source groups into byte payloads and cuts them into block frames
 * for the caller's queue. Both payloads start with a header that ends in the number of used
 * entries, followed by one section per used entry: a start byte, a running number, the step count
 * and the steps. Unused slots are left out, so the numbers sent are not slot numbers. The two
 * public builders differ only in payload and command and share PrepareTourPackets.
 */
#include "link/frames/TourFrames.h"

#include "link/frames/BlockFrames.h"
#include "link/protocol/HexText.h"

#include <optional>

namespace {

constexpr std::uint8_t kTourStart = 0xFF;

class Payload
{
public:
    // Keeps the low eight bits of the value; step counts are therefore tested with FitsCount
    // before they are written.
    void Byte(long long value) { m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF)); }
    // Moves the bytes out and leaves the payload without them, so it belongs at the very end.
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

bool FitsCount(std::size_t count)
{
    return count <= 0xFF;
}

// A missing payload and one with too many blocks end the same way: the queue is emptied, so no
// frame of an earlier transfer stays in it, and the overflow text is returned. A payload that is
// present holds at least its header and so gives at least one block.
BuiltFrame PrepareTourPackets(int command, const std::optional<std::vector<std::uint8_t>>& payload,
                              PreparedFrameList& list)
{
    std::optional<QList<QByteArray>> packets;
    if (payload) {
        packets = BuildBlockFrames(command, kTourPacketMarker, *payload);
    }
    if (!packets) {
        list.Replace({});
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    list.Replace(std::move(*packets));
    return BuiltFrame::Frame(BytesToFrameText(list.m_pendingFrames.value(0)));
}

} // namespace

std::optional<std::vector<std::uint8_t>> LayoutLoopPayload(bool loopRunning, int loopMode,
                                                           const LayoutLoops& loops)
{
    int used = 0;
    int active = -1;
    for (const LayoutLoop& loop : loops) {
        if (loop.used == 0) {
            continue;
        }
        // The first current loop wins, and its place is counted among the used loops only: with
        // slot 0 unused and slots 1 and 2 used, a current slot 2 gives 1.
        if (active < 0 && loop.current != 0) {
            active = used;
        }
        ++used;
    }
    Payload payload;
    payload.Byte(loopRunning ? 1 : 0);
    payload.Byte(loopMode);
    // No current loop is sent as 0, the same value as the first used loop.
    payload.Byte(active < 0 ? 0 : active);
    payload.Byte(0);
    payload.Byte(used);
    // Has to skip the same slots as the counting loop above, or the active number would point to
    // another section.
    int number = 0;
    for (const LayoutLoop& loop : loops) {
        if (loop.used == 0) {
            continue;
        }
        // One loop with more than 255 steps drops the whole payload, not just that loop, so the
        // device is never sent a partial table.
        if (!FitsCount(loop.entries.size())) {
            return std::nullopt;
        }
        payload.Byte(kTourStart);
        payload.Byte(number++);
        payload.Byte(static_cast<long long>(loop.entries.size()));
        // Each step takes 5 bytes: a single loop with 2 steps makes a payload of 5 + 3 + 10 = 18
        // bytes.
        for (const LayoutModeInfo& step : loop.entries) {
            payload.Byte(step.mode);
            payload.Byte(step.days);
            payload.Byte(step.hours);
            payload.Byte(step.minutes);
            payload.Byte(step.seconds);
        }
    }
    return payload.Take();
}

std::optional<std::vector<std::uint8_t>> SourceGroupPayload(bool groupRunning,
                                                            const SourceGroups& groups)
{
    // Counted in a pass of its own because the number stands in the header, ahead of the sections.
    int used = 0;
    for (const SourceGroup& group : groups) {
        used += group.used != 0 ? 1 : 0;
    }
    Payload payload;
    payload.Byte(groupRunning ? 1 : 0);
    payload.Byte(0);
    payload.Byte(used);
    int number = 0;
    for (const SourceGroup& group : groups) {
        if (group.used == 0) {
            continue;
        }
        // The same limit as for the layout loops: 255 steps fit, and 256 give up the payload.
        if (!FitsCount(group.entries.size())) {
            return std::nullopt;
        }
        payload.Byte(kTourStart);
        payload.Byte(number++);
        payload.Byte(static_cast<long long>(group.entries.size()));
        // The device needs the source itself, not its place in the editor's list.
        for (const SourceTimeInfo& step : group.entries) {
            payload.Byte(step.card);
            payload.Byte(step.input);
            payload.Byte(step.days);
            payload.Byte(step.hours);
            payload.Byte(step.minutes);
            payload.Byte(step.seconds);
        }
    }
    return payload.Take();
}

BuiltFrame BuildLayoutLoopFrames(bool loopRunning, int loopMode, const LayoutLoops& loops,
                                 PreparedFrameList& list)
{
    return PrepareTourPackets(kLayoutLoopCommand, LayoutLoopPayload(loopRunning, loopMode, loops),
                              list);
}

BuiltFrame BuildSourceLoopFrames(bool groupRunning, const SourceGroups& groups,
                                 PreparedFrameList& list)
{
    return PrepareTourPackets(kSourceLoopCommand, SourceGroupPayload(groupRunning, groups), list);
}

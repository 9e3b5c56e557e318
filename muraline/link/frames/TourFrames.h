#pragma once

#include "link/frames/TourRecords.h"
#include "link/protocol/BuiltFrame.h"
#include "link/protocol/PreparedFrameList.h"

#include <cstdint>
#include <optional>
#include <vector>

// The tour tables the device plays by itself, as payloads and as the block frames (commands AE
// and AF, marker AA) that go one per acknowledgement. Only the tours and groups in use are sent,
// numbered from 0 in table order; the active loop is the number of the first one in use that is
// also current (0 when there is none). Every number is one byte; a tour or group of more than 255
// steps is refused (kFrameOverflowText).

std::optional<std::vector<std::uint8_t>> LayoutLoopPayload(bool loopRunning, int loopMode,
                                                           const LayoutLoops& loops);
std::optional<std::vector<std::uint8_t>> SourceGroupPayload(bool groupRunning,
                                                            const SourceGroups& groups);

// Replace the prepared-frame list by the table's packets (by nothing when refused). The result's
// text is the first packet, which the caller sends; the acknowledgements send the others.
BuiltFrame BuildLayoutLoopFrames(bool loopRunning, int loopMode, const LayoutLoops& loops,
                                 PreparedFrameList& list);
BuiltFrame BuildSourceLoopFrames(bool groupRunning, const SourceGroups& groups,
                                 PreparedFrameList& list);

// Commands of the two tables, and the marker of their packets.
inline constexpr int kLayoutLoopCommand = 0xAE;
inline constexpr int kSourceLoopCommand = 0xAF;
inline constexpr int kTourPacketMarker = 0xAA;

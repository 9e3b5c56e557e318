#pragma once

#include "link/frames/InputRecord.h"
#include "link/frames/TourRecords.h"
#include "sources/api/InputTableSize.h"

#include <array>

// What the view keeps beside its source trees: the layout loops and source groups whose entries
// the tour trees show, and one record per flattened position of the source tree (position n is
// entry n - 1) with its frame-sync and hot-backup settings, and whether the device plays the tours.
// The tour and input replies, the tour commands and the input dialogs fill them.
struct SourceTreeRecords
{
    LayoutLoops m_layoutLoops;
    SourceGroups m_sourceGroups;
    // The device plays the layout loops or the source groups; sent with every table.
    bool m_layoutLoopRunning = false;
    bool m_sourceGroupRunning = false;
    // 0 the current loop once, 1 all loops in turn (the loop-mode combo's position).
    int m_layoutLoopMode = 1;
    // The device synchronises the frames of the inputs whose records ask for it.
    bool m_frameSyncEnabled = false;
    std::array<InputRecord, kInputTableSize> m_sourceItems = {};

    // The record of a position, or null beyond the table.
    const InputRecord* ItemAt(int position) const
    {
        return position >= 1 && position <= kInputTableSize
                   ? &m_sourceItems[static_cast<std::size_t>(position - 1)]
                   : nullptr;
    }
};

#pragma once

#include "device/DeviceStateMirror.h"
#include "link/frames/InputRecord.h"
#include "link/frames/TourRecords.h"

#include <array>

// What the view keeps beside its source trees: the layout loops and source groups whose entries
// the tour trees show, and one record per flattened position of the source tree (position n is
// entry n - 1) with its frame-sync and hot-backup settings. The tour and input replies, the tour
// editors and the input dialogs fill them.
struct SourceTreeRecords
{
    LayoutLoops m_layoutLoops;
    SourceGroups m_sourceGroups;
    std::array<InputRecord, kInputTableSize> m_sourceItems = {};

    // The record of a position, or null beyond the table.
    const InputRecord* ItemAt(int position) const
    {
        return position >= 1 && position <= kInputTableSize
                   ? &m_sourceItems[static_cast<std::size_t>(position - 1)]
                   : nullptr;
    }
};

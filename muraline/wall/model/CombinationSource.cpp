/*
 * Switches a whole combination to another source by replacing each affected window with one built
 * from a changed copy of its record.
 */
#include "wall/model/CombinationSource.h"

#include "models/DeviceType_State.h"
#include "wall/model/WallState.h"

#include <memory>

void SwitchCombinationSource(WallState& wall, int combination, const SourceRef& source,
                             DeviceKind kind, const DeviceType_State* model)
{
    if (combination == 0) {
        return;
    }
    WindowList& windows = *wall.m_pWindowList;
    for (int i = 0; i < windows.Count(); ++i) {
        const CRectangle& window = *windows.At(i);
        const WindowRecord& old = window.GetRecord();
        if (old.attributes.combination != combination ||
            old.source.sourceNumber == source.sourceNumber) {
            continue;
        }
        // A copy, because old refers into the window that is about to be replaced.
        WindowRecord record = old;
        if (kind == DeviceKind::Processor && model != nullptr) {
            const int port = model->InputToPort(source.sourceNumber);
            // Port 3 reads slot 2. A port outside the slots leaves the crop and part flag as they
            // were, and the source still changes.
            if (port >= 1 && port <= kWindowInputSlots) {
                const auto slot = std::size_t(port - 1);
                record.attributes.crop = record.attributes.inputCrops[slot];
                record.attributes.part = record.attributes.inputPart[slot];
            }
        }
        record.source = source;
        wall.ReplaceWindow(i, std::make_unique<CRectangle>(std::move(record)));
    }
}

/*
 * Gives wall windows another source by building a replacement from the old window's record instead
 * of altering the window in place. The two rebuild functions share one helper and differ in where
 * the source and the colour come from. The follow-up steps take the windows of the same
 * combination first, then let the model rebuild what the input affects, and refresh the input pane
 * last, when the windows have their new sources.
 */
#include "wall/commands/SourceSwitch.h"

#include "core/CurrentDevice.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallRedraw.h"
#include "wall/model/CombinationSource.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallState.h"
#include "wall/model/WallStateWindows.h"

#include <memory>
#include <optional>

namespace SourceSwitch {

namespace {

CRectangle* Rebuild(const SourceSwitchParts& parts, int index, const SourceRef& source,
                    std::optional<ColorRef> colour)
{
    WallState& wall = parts.wall;
    const CRectangle* old = wall.m_pWindowList->At(index);
    if (old == nullptr) {
        return nullptr;
    }
    // The record is copied because the old window is freed by the replacement below; old must not
    // be used after that.
    WindowRecord record = old->GetRecord();
    if (colour) {
        record.colour = *colour;
    }
    record.source = source;
    const DeviceType_State* model = parts.device.ModelObject();
    if (parts.device.Kind() == DeviceKind::Processor && model != nullptr) {
        const int port = model->InputToPort(record.source.sourceNumber);
        // Ports count from 1 and the kept crops from 0, so port 3 reads slot 2. A port outside the
        // range leaves the old window's crop and part flag in place.
        if (port >= 1 && port <= kWindowInputSlots) {
            const auto slot = std::size_t(port - 1);
            record.attributes.crop = record.attributes.inputCrops[slot];
            record.attributes.part = record.attributes.inputPart[slot];
        }
    }
    return wall.ReplaceWindow(index, std::make_unique<CRectangle>(std::move(record)));
}

} // namespace

CRectangle* RebuildForCurrentSource(const SourceSwitchParts& parts, int index)
{
    return Rebuild(parts, index, parts.chosenSource.CurrentSource(), parts.wall.m_gridPenColour);
}

CRectangle* RebuildWithSource(const SourceSwitchParts& parts, int index, const SourceRef& source)
{
    return Rebuild(parts, index, source, std::nullopt);
}

void FollowSourceChange(const SourceSwitchParts& parts, int combination)
{
    WallState& wall = parts.wall;
    SwitchCombinationSource(wall, combination, parts.chosenSource.CurrentSource(),
                            parts.device.Kind(), parts.device.ModelObject());
    FollowInputChange(parts);
}

void FollowInputChange(const SourceSwitchParts& parts)
{
    WallStateWindows windows(parts.wall);
    RebuildWindowsForInputType(parts.device.Kind(), parts.device.Model(),
                               parts.device.ModelObject(), parts.inputTypes.Names(),
                               parts.chosenSource.CurrentSource(), &windows);
    parts.redraw.RefreshInputPane();
}

} // namespace SourceSwitch

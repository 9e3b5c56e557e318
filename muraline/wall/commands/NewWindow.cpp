/*
 * Takes a new window from the source selection to the wall's window list. AdmitSelectedSource
 * settles whether a window may open and with which source, FreshRecord fills a record from the
 * wall state without changing that state, and Add checks the finished window, appends it and moves
 * the selection to it. The layer counter advances only in Add, so two records made before either
 * is added would carry the same layer.
 */
#include "wall/commands/NewWindow.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "device/SourceReplyView.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallNameFiles.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/WallParts.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"
#include "wall/model/WallStateWindows.h"
#include "wall/model/WindowChangeCheck.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"

#include <algorithm>

namespace NewWindow {

bool IsInputItem(const WallParts& parts, const SourceRef& source)
{
    return source.kind == 1 ||
           (source.kind == 0 && parts.sourceItems.IsSourceSubItem(source.sourceNumber));
}

std::optional<SourceRef> AdmitSelectedSource(const WallParts& parts,
                                             const std::function<bool(int)>& groupPrompt)
{
    const WallState& wall = parts.wall;
    const ScreenLayout& layout = wall.m_screenLayout;
    // The limit binds the processor kind alone and is reached at equality: with maxWindows at 4
    // and four visible windows on the current wall, a fifth is stopped here.
    if (parts.profile.Kind() == DeviceKind::Processor &&
        wall.m_pWindowList->CountVisible(layout.currentWall) >= layout.maxWindows) {
        parts.context.texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                           QStringLiteral("WindowTotalText"));
        return std::nullopt;
    }
    const SourceRef source = parts.trees.SourceTrees().GetSelectedSource();
    // Unlike the window limit, a source turned down here ends the attempt without a message from
    // this function.
    if (!IsInputItem(parts, source) || !parts.trees.OpeningRules()
                                            .CheckSourceCompatibility(source.sourceNumber, nullptr)
                                            .allowed) {
        return std::nullopt;
    }
    // The prompt comes last, so the operator is asked only about a source that has passed the
    // other checks.
    if (groupPrompt && !groupPrompt(source.sourceNumber)) {
        return std::nullopt;
    }
    return source;
}

WindowRecord FreshRecord(const WallParts& parts, const SourceRef& source, IntRect wallRect,
                         IntRect canvasRect, CanvasArea area)
{
    const WallState& wall = parts.wall;
    const ScreenLayout& layout = wall.m_screenLayout;
    const WindowList& windows = *wall.m_pWindowList;
    WindowRecord record;
    record.wallRect = wallRect;
    // A number no visible window of the wall carries, even when the layer counter lags behind
    // windows that came from a scene or the device.
    const int limit = std::max(wall.m_layerCounter, windows.CountVisible(layout.currentWall)) + 1;
    // With a layer counter of 2 and four visible windows the limit is 5: four windows cannot hold
    // all five numbers, so one is free.
    record.windowNumber = windows.FreeWindowNumber(layout.currentWall, limit);
    record.canvasRect = canvasRect;
    record.colour = wall.m_gridPenColour;
    record.wallNumber = layout.currentWall;
    // The next layer is only read off here; a window that is refused later therefore uses up no
    // layer.
    record.layerIndex = wall.m_layerCounter + 1;
    record.canvasArea = area;
    record.source = source;
    record.attributes.savedWallRect = record.wallRect;
    // Persistence can be null, and the name then keeps its default.
    if (const ViewPersistence* names = parts.nameFiles.Persistence()) {
        record.attributes.name =
            names->GetWindowName(parts.nameFiles.FileContext(), 0, record.windowNumber);
    }
    if (parts.profile.Kind() == DeviceKind::Separation) {
        // A sub-channel of a source shows its part of the source.
        const std::optional<int> sub = parts.trees.SourceTrees().GetSelectedSubIndex();
        const InputRecord* item = parts.sourceRecords.ItemAt(source.sourceNumber);
        // Sub-channels count from 1 and the rectangles from 0, so sub-channel 2 reads
        // subSourceRects[1]. A number outside the list leaves the crop and the part at their
        // defaults.
        if (sub && item != nullptr && *sub >= 1 && *sub <= int(item->subSourceRects.size())) {
            record.attributes.crop = item->subSourceRects[std::size_t(*sub - 1)];
            record.attributes.part = 1;
        }
    }
    return record;
}

CRectangle* Add(const WallParts& parts, std::unique_ptr<CRectangle> window)
{
    WallState& wall = parts.wall;
    const WindowOpeningRules rules = parts.trees.OpeningRules();
    // Runs before any wall state is touched, so a refusal leaves the counter, the selection and
    // the current source as they were; the refused window is destroyed on return.
    if (!CheckWindowChange(rules, parts.context.texts,
                           WindowChange{.previous = nullptr, .candidate = window.get()})) {
        return nullptr;
    }
    // Copied now because the pointer is empty once the window has been moved into the list, and
    // the rebuild below still needs the source.
    const SourceRef source = window->GetSource();
    ++wall.m_layerCounter;
    wall.m_selectedLayer = wall.m_layerCounter;
    wall.m_selectedWindowNumber = window->GetWindowNumber();
    parts.chosenSource.SetCurrentSource(source);
    wall.m_pSelectedWindow = wall.m_pWindowList->Append(std::move(window));
    WallStateWindows rebuilt(wall);
    RebuildWindowsForInputType(parts.profile.Kind(), parts.profile.Model(),
                               parts.profile.ModelObject(), parts.inputTypes.Names(), source,
                               &rebuilt);
    parts.redraw.RefreshInputPane();
    // The rebuild may have replaced the window; the selection follows it.
    return wall.m_pSelectedWindow;
}

} // namespace NewWindow

#include "wall/commands/NewWindow.h"

#include "MessageBoxSeam.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallStateWindows.h"
#include "wall/model/WindowChangeCheck.h"
#include "wall/session/WallSession.h"

#include <algorithm>

namespace NewWindow {

bool IsInputItem(const WallSession& session, const SourceRef& source)
{
    return source.kind == 1 || (source.kind == 0 && session.IsSourceSubItem(source.sourceNumber));
}

std::optional<SourceRef> AdmitSelectedSource(WallSession& session,
                                             const std::function<bool(int)>& groupPrompt)
{
    const WallState& wall = session.Wall();
    const ScreenLayout& layout = wall.m_screenLayout;
    if (session.Profile().Kind() == DeviceKind::Processor &&
        wall.m_pWindowList->CountVisible(layout.currentWall) >= layout.maxWindows) {
        session.Device().Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                                QStringLiteral("WindowTotalText"));
        return std::nullopt;
    }
    const SourceRef source = session.SourceTrees().GetSelectedSource();
    if (!IsInputItem(session, source) ||
        !session.OpeningRules().CheckSourceCompatibility(source.sourceNumber, nullptr).allowed) {
        return std::nullopt;
    }
    if (groupPrompt && !groupPrompt(source.sourceNumber)) {
        return std::nullopt;
    }
    return source;
}

WindowRecord FreshRecord(WallSession& session, const SourceRef& source, IntRect wallRect,
                         IntRect canvasRect, CanvasArea area)
{
    const WallState& wall = session.Wall();
    const ScreenLayout& layout = wall.m_screenLayout;
    const WindowList& windows = *wall.m_pWindowList;
    WindowRecord record;
    record.wallRect = wallRect;
    // A number no visible window of the wall carries, even when the layer counter lags behind
    // windows that came from a scene or the device.
    const int limit = std::max(wall.m_layerCounter, windows.CountVisible(layout.currentWall)) + 1;
    record.windowNumber = windows.FreeWindowNumber(layout.currentWall, limit);
    record.canvasRect = canvasRect;
    record.colour = wall.m_gridPenColour;
    record.wallNumber = layout.currentWall;
    record.layerIndex = wall.m_layerCounter + 1;
    record.canvasArea = area;
    record.source = source;
    record.attributes.savedWallRect = record.wallRect;
    if (const ViewPersistence* names = session.Persistence()) {
        record.attributes.name =
            names->GetWindowName(session.FileContext(), 0, record.windowNumber);
    }
    if (session.Profile().Kind() == DeviceKind::Separation) {
        // A sub-channel of a source shows its part of the source.
        const std::optional<int> sub = session.SourceTrees().GetSelectedSubIndex();
        const InputRecord* item = session.SourceRecords().ItemAt(source.sourceNumber);
        if (sub && item != nullptr && *sub >= 1 && *sub <= int(item->subSourceRects.size())) {
            record.attributes.crop = item->subSourceRects[std::size_t(*sub - 1)];
            record.attributes.part = 1;
        }
    }
    return record;
}

CRectangle* Add(WallSession& session, std::unique_ptr<CRectangle> window)
{
    WallState& wall = session.Wall();
    const WindowOpeningRules rules = session.OpeningRules();
    if (!CheckWindowChange(rules, session.Device().Texts(),
                           WindowChange{.previous = nullptr, .candidate = window.get()})) {
        return nullptr;
    }
    const SourceRef source = window->GetSource();
    ++wall.m_layerCounter;
    wall.m_selectedLayer = wall.m_layerCounter;
    wall.m_selectedWindowNumber = window->GetWindowNumber();
    session.ChosenSource().SetCurrentSource(source);
    wall.m_pSelectedWindow = wall.m_pWindowList->Append(std::move(window));
    WallStateWindows rebuilt(wall);
    RebuildWindowsForInputType(session.Profile().Kind(), session.Profile().Model(),
                               session.Profile().DeviceType(), session.InputTypes().Names(), source,
                               &rebuilt);
    session.RefreshInputPane();
    // The rebuild may have replaced the window; the selection follows it.
    return wall.m_pSelectedWindow;
}

} // namespace NewWindow

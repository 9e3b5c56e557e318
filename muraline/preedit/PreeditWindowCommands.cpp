#include "preedit/PreeditWindowCommands.h"

#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditEdit.h"
#include "preedit/PreeditPane.h"
#include "preedit/PreeditSizing.h"
#include "wall/commands/WindowEffectCommands.h"
#include "wall/edit/WindowStacking.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace PreeditWindowCommands;

// The window rebuilt with the attributes takes its list place and becomes the selection; the old
// figure is freed, so the caller lets go of it.
void Rebuild(PreeditPane& pane, const CRectangle& window, const WindowAttributes& attributes)
{
    WallState& wall = pane.Wall();
    WindowRecord record = window.GetRecord();
    record.attributes = attributes;
    const int index = wall.m_pWindowList->IndexOf(&window);
    if (index < 0) {
        return;
    }
    auto rebuilt = std::make_unique<CRectangle>(std::move(record));
    wall.m_pSelectedWindow = rebuilt.get();
    wall.m_pWindowList->Replace(index, std::move(rebuilt));
}

void EndPanelCommand(PreeditPane& pane)
{
    ScreenLayout& layout = pane.Wall().m_screenLayout;
    layout.previousWall = layout.currentWall;
}

bool Stack(PreeditPane& pane, int command)
{
    if (command == ID_CLOSE_ALL) {
        RemoveWallWindows(pane.Wall(), pane.Wall().m_screenLayout.currentWall);
    } else if (command == ID_TOP || command == ID_BOTTOM) {
        if (CRectangle* window = PreeditEdit::SelectedWindowAtPress(pane)) {
            RestackWindow(pane.Wall(), *window, command == ID_TOP);
        }
    } else {
        constexpr bool (*kSizing[])(PreeditPane&) = {
            &PreeditSizing::FullScreenWindow, &PreeditSizing::MaximizeWindowInUnit,
            &PreeditSizing::RestoreWindow, &PreeditSizing::CloseWindow};
        kSizing[command - ID_FULL_SCREEN](pane);
    }
    EndPanelCommand(pane);
    return true;
}

bool ChangeWindow(PreeditPane& pane, int command, const WindowDialogs& dialogs)
{
    if (command == ID_FREEZE || command == ID_ACTIVE) {
        pane.m_menuFreezeFlag = command == ID_FREEZE;
    } else if (command == ID_PART) {
        pane.m_menuPartFlag = !pane.m_menuPartFlag;
    }
    const CRectangle* window = PreeditEdit::SelectedWindowAtPress(pane);
    if (window == nullptr) {
        return false;
    }
    WindowAttributes attributes = window->GetAttributes();
    switch (command) {
    case ID_LOCK_POSITION:
        attributes.positionLock = attributes.positionLock != 0 ? 0 : 1;
        break;
    case ID_FREEZE:
    case ID_ACTIVE:
        attributes.freeze = pane.m_menuFreezeFlag ? 1 : 0;
        break;
    case ID_PART:
        if (pane.Config().IsResizeHandleEnabled()) {
            SetPortPart(attributes, pane.Config().InputToPort(window->GetSource().sourceNumber),
                        window->GetWallRect(), pane.m_menuPartFlag);
        }
        attributes.part = pane.m_menuPartFlag ? 1 : 0;
        break;
    default: {
        const std::optional<EffectDialogValues> answer =
            AskWindowEffect(command, attributes, pane.m_language, dialogs);
        // The dialog ran an event loop; the pane's list changes only on this thread's commands.
        if (!answer || pane.Wall().m_pWindowList->IndexOf(window) < 0) {
            return false;
        }
        TakeWindowEffect(command, *answer, attributes);
        Rebuild(pane, *window, attributes);
        // Nothing of the effects shows in the miniature.
        return false;
    }
    }
    Rebuild(pane, *window, attributes);
    return true;
}

bool DeletePicture(PreeditPane& pane)
{
    PreeditEdit::PickPictureAtPress(pane);
    CBMPPicture* picture = PreeditEdit::CurrentPicture(pane, true);
    PictureList& pictures = *pane.Wall().m_pPictureList;
    return pictures.Take(pictures.IndexOf(picture)) != nullptr;
}

} // namespace

namespace PreeditWindowCommands {

bool Handles(int command)
{
    return command == ID_LOCK_POSITION || (command >= ID_TOP && command <= ID_CLOSE_ALL) ||
           (command >= ID_PART && command <= ID_MATTING) || command == ID_DELETE_PICTURE;
}

bool Run(PreeditPane& pane, int command, const WindowDialogs& dialogs)
{
    if (command >= ID_TOP && command <= ID_CLOSE_ALL) {
        return Stack(pane, command);
    }
    if (command == ID_DELETE_PICTURE) {
        return DeletePicture(pane);
    }
    return Handles(command) && ChangeWindow(pane, command, dialogs);
}

bool EditPictureProperty(PreeditPane& pane, const PictureDialog& dialog)
{
    PreeditEdit::PickPictureAtPress(pane);
    const CBMPPicture* shown = PreeditEdit::CurrentPicture(pane, true);
    const std::optional<WallScale>& scale = pane.Scale();
    if (shown == nullptr || !dialog || !scale) {
        return false;
    }
    WallState& wall = pane.Wall();
    OsdPictureProperty::Inputs inputs = OsdPictureProperty::InputsOf(wall, *shown, pane.m_language);
    inputs.horizontalRange = wall.m_screenLayout.totalWidthText.toInt();
    inputs.verticalRange = wall.m_screenLayout.totalHeightText.toInt();
    const std::optional<OsdPictureProperty::Answer> answer = dialog(inputs);
    if (!answer) {
        return false;
    }
    PictureList& pictures = *wall.m_pPictureList;
    int index = -1;
    for (int i = 0; i < pictures.Count() && index < 0; ++i) {
        if (pictures.At(i)->GetFlag() == answer->selectedOsdIndex) {
            index = i;
        }
    }
    const CBMPPicture* picture = pictures.At(index);
    if (picture == nullptr) {
        return false;
    }
    // Typed texts: a start point is kept on the wall, a speed within the dialog's range.
    const QPoint start(std::clamp(answer->startH.toInt(), 0, std::max(inputs.horizontalRange, 0)),
                       std::clamp(answer->startV.toInt(), 0, std::max(inputs.verticalRange, 0)));
    const int speed = std::clamp(answer->speed.toInt(), OsdPictureProperty::kMinimumSpeed,
                                 OsdPictureProperty::kMaximumSpeed);
    if (start == picture->GetStart() && answer->scrollMode == picture->GetScrollMode() &&
        speed == picture->GetScrollSpeed()) {
        return false;
    }
    const QPoint at = start == picture->GetStart()
                          ? picture->GetCanvasPos()
                          : QPoint(int(std::trunc(start.x() * scale->FactorX())),
                                   int(std::trunc(start.y() * scale->FactorY())));
    const CanvasArea area = picture->GetCanvasRect();
    const QSize size = picture->GetSize();
    pictures.Replace(index, std::make_unique<CBMPPicture>(
                                at.x(), at.y(), size.width(), size.height(), picture->GetFlag(),
                                picture->GetSourceId(), picture->GetPanel(), answer->scrollMode,
                                speed, start.x(), start.y(), picture->IsTransparent(), area.x,
                                area.y, area.width, area.height, picture->GetFileName()));
    EndPanelCommand(pane);
    return true;
}

} // namespace PreeditWindowCommands

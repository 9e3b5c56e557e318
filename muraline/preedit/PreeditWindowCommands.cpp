/*
 * Carries out the pane's menu commands by editing the wall's window and picture lists in place.
 * Run sorts a command id into the property dialog, stacking and sizing, picture deletion or an
 * attribute change, and EditPictureProperty is entered separately. Windows and pictures are not
 * modified as they stand: an edit copies the old values, builds a new object and puts it in the
 * same list slot, which ends the life of the old pointer. The dialogs run in the middle of a
 * command, so what was looked up before one is checked or looked up again after it.
 */
#include "preedit/PreeditWindowCommands.h"

#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditEdit.h"
#include "preedit/PreeditPane.h"
#include "preedit/PreeditSizing.h"
#include "preedit/PreeditSources.h"
#include "wall/commands/WindowEffectCommands.h"
#include "wall/edit/WindowStacking.h"
#include "wall/model/WallStateWindows.h"
#include "wall/paint/CanvasGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace PreeditWindowCommands;

// The window rebuilt with the attributes takes its list place and becomes the selection; the old
// figure is freed, so the caller lets go of it.
void Rebuild(PreeditPane& pane, const CRectangle& window, const WindowAttributes& attributes)
{
    // The record is a copy, so the fields not covered by the attributes carry over, and it no
    // longer depends on the old figure when Replace frees that. A window that is not in the list
    // leaves both selection and list untouched.
    WallState& wall = pane.Wall();
    WindowRecord record = window.GetRecord();
    record.attributes = attributes;
    const int index = wall.m_pWindowList->IndexOf(&window);
    if (index < 0) {
        return;
    }
    auto rebuilt = std::make_unique<CRectangle>(std::move(record));
    // The raw pointer has to be taken before the move on the next line empties the unique_ptr.
    wall.m_pSelectedWindow = rebuilt.get();
    wall.m_pWindowList->Replace(index, std::move(rebuilt));
}

// Shared last step of the stacking, sizing and property commands; the attribute commands and
// picture deletion do not take it.
void EndPanelCommand(PreeditPane& pane)
{
    ScreenLayout& layout = pane.Wall().m_screenLayout;
    layout.previousWall = layout.currentWall;
}

// Expects an id from ID_TOP to ID_CLOSE_ALL, which Run ensures. It asks for a repaint even when no
// window was under the action point.
bool Stack(PreeditPane& pane, int command)
{
    if (command == ID_CLOSE_ALL) {
        RemoveWallWindows(pane.Wall(), pane.Wall().m_screenLayout.currentWall);
    } else if (command == ID_TOP || command == ID_BOTTOM) {
        if (CRectangle* window = PreeditEdit::SelectedWindowAtPress(pane)) {
            RestackWindow(pane.Wall(), *window, command == ID_TOP);
        }
    } else {
        // Indexed by distance from ID_FULL_SCREEN, so the order must follow the ids: ID_RESTORE is
        // 33224 - 33222 = 2, the third entry. ID_CLOSE_ALL would give 4, past the end, and is
        // therefore handled before this branch.
        constexpr bool (*kSizing[])(PreeditPane&) = {
            &PreeditSizing::FullScreenWindow, &PreeditSizing::MaximizeWindowInUnit,
            &PreeditSizing::RestoreWindow, &PreeditSizing::CloseWindow};
        kSizing[command - ID_FULL_SCREEN](pane);
    }
    EndPanelCommand(pane);
    return true;
}

// Works on a copy of the window's attributes and hands it to Rebuild, after which the window
// pointer must not be used. The result is true for lock, freeze and part, whose change calls for a
// repaint.
bool ChangeWindow(PreeditPane& pane, int command, const WindowDialogs& dialogs)
{
    // The menu flags change before the window is looked up, so they keep their new state even when
    // no window is hit and the command returns false.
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
        // With the resize handle enabled, the part state is also recorded for the port that the
        // window's source comes in on; the window-wide flag below is set in either case.
        if (pane.Config().IsResizeHandleEnabled()) {
            SetPortPart(attributes, pane.Config().InputToPort(window->GetSource().sourceNumber),
                        window->GetWallRect(), pane.m_menuPartFlag);
        }
        attributes.part = pane.m_menuPartFlag ? 1 : 0;
        break;
    // Run lets only the transparency, edge feather and matting ids get this far.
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

// The order left, top, width, height is the one RectOf reads back.
RectTexts TextsOf(const IntRect& rect)
{
    return {QString::number(rect.left), QString::number(rect.top), QString::number(rect.Width()),
            QString::number(rect.Height())};
}

// The rectangle of x, y, width and height texts; none for a size below one pixel.
std::optional<IntRect> RectOf(const RectTexts& texts)
{
    // toInt gives 0 for text that is not a number, so an unreadable position becomes 0 while an
    // unreadable size is refused below. The texts 100, 50, 640, 480 give the edges 100, 50, 740,
    // 530.
    const int x = texts[0].toInt();
    const int y = texts[1].toInt();
    const int width = texts[2].toInt();
    const int height = texts[3].toInt();
    if (width < 1 || height < 1) {
        return std::nullopt;
    }
    return IntRect{x, y, x + width, y + height};
}

// Fills the dialog from the target window, then checks the answer in stages: the window still
// exists, the source may be used, the rectangle is usable. Only after these is anything written.
// An OK without changes skips the rebuild but still ends the panel command and returns true.
bool EditWindowProperty(PreeditPane& pane, const WindowDialogs& dialogs)
{
    const CRectangle* target = PreeditEdit::SelectedWindowAtPress(pane);
    const std::optional<WallScale> scale = pane.Scale();
    if (target == nullptr || !dialogs.property || !scale) {
        return false;
    }
    DeviceConfigInfo& config = pane.Config();
    WallState& wall = pane.Wall();
    const WindowAttributes& attributes = target->GetAttributes();
    PropertyDialogInputs shown;
    shown.language = pane.m_language;
    shown.modelCode = config.GetModelCode();
    shown.wallWidth = wall.m_screenLayout.totalWidthText.toInt();
    shown.wallHeight = wall.m_screenLayout.totalHeightText.toInt();
    // The offered inputs, entry by entry.
    std::vector<int> inputs;
    // Source numbers start at 1 and the tables at 0, hence n - 1. The list inputs maps dialog
    // entries back to source numbers: with sources 1 to 4 and 2 disabled it holds 1, 3, 4, so
    // entry 1 means source 3.
    for (int n = 1; n <= config.GetSourceCount(); ++n) {
        if (!config.IsInputItemEnabled(n)) {
            continue;
        }
        // Sources beyond the size table are still offered, with 0 x 0 as their size.
        const bool sized = n <= PreeditPane::kSourceTableSize;
        inputs.push_back(n);
        shown.sources.push_back({config.GetInputDisplayName(n, pane.m_inputTypeNames),
                                 pane.m_inputTypeNames.value(n - 1),
                                 sized ? pane.m_sourceWidths[std::size_t(n - 1)] : 0,
                                 sized ? pane.m_sourceHeights[std::size_t(n - 1)] : 0});
    }
    // When the pane's current source is not among those offered, the dialog opens on the first
    // entry.
    const auto current = std::find(inputs.begin(), inputs.end(), pane.m_currentSource);
    shown.sourceIndex = current != inputs.end() ? int(current - inputs.begin()) : 0;
    shown.windowTexts = TextsOf(target->GetWallRect());
    shown.cropTexts = TextsOf(attributes.crop);
    for (std::size_t port = 0; port < kWindowInputSlots; ++port) {
        shown.cropRects.push_back(attributes.inputCrops[port]);
        shown.cropFlags.push_back(attributes.inputCropDefined[port]);
    }
    // Ports count from 1 and the crop slots from 0. A port outside the slots has no crop of its
    // own, so the crop shows as not in use.
    const int currentPort = config.InputToPort(pane.m_currentSource);
    shown.cropInUse = currentPort >= 1 && currentPort <= kWindowInputSlots &&
                      attributes.inputCropDefined[std::size_t(currentPort - 1)] != 0;

    const std::optional<PropertyDialogAnswer> answer = dialogs.property(shown);
    // The dialog ran an event loop; the pane's list changes only on this thread's commands.
    if (!answer || wall.m_pWindowList->IndexOf(target) < 0) {
        return false;
    }
    // An entry outside the offered list, such as a negative index for no choice, keeps the pane's
    // current source.
    const int chosen = answer->sourceIndex >= 0 && answer->sourceIndex < int(inputs.size())
                           ? inputs[std::size_t(answer->sourceIndex)]
                           : pane.m_currentSource;
    if (!PreeditSources::CanUseSource(pane, PreeditSources::kOtherSource,
                                      target->GetSource().sourceNumber, chosen)) {
        return false;
    }
    // The window rectangle is required, but an unusable crop is not a reason to stop: it falls
    // back to the full window size below.
    const std::optional<IntRect> wallRect = RectOf(answer->windowTexts);
    const std::optional<IntRect> cropRect = RectOf(answer->cropTexts);
    if (!wallRect) {
        return false;
    }
    // The texts are compared as typed, so 0100 in place of 100 counts as a change.
    if (chosen != pane.m_currentSource || answer->windowTexts != shown.windowTexts ||
        answer->cropTexts != shown.cropTexts || answer->cropInUse != shown.cropInUse) {
        // The pane's current source follows the answer here, ahead of the model's checks, and
        // keeps it even when they refuse the new figure.
        pane.m_currentSource = chosen;
        WindowRecord record = target->GetRecord();
        record.source.sourceNumber = chosen;
        record.wallRect = *wallRect;
        // Wall and canvas rectangles describe the same place in two scales, so they have to be
        // changed together.
        record.canvasRect = CanvasRectOf(*wallRect, *scale);
        const int port = config.InputToPort(chosen);
        if (config.IsResizeHandleEnabled() && port >= 1 && port <= kWindowInputSlots) {
            const auto slot = std::size_t(port - 1);
            WindowAttributes& changed = record.attributes;
            changed.inputCropDefined[slot] = answer->cropInUse ? 1 : 0;
            // Without a usable crop the slot gets the whole window from the origin: a 640 x 480
            // window gives 0, 0, 640, 480.
            const IntRect crop = answer->cropInUse && cropRect
                                     ? *cropRect
                                     : IntRect{0, 0, wallRect->Width(), wallRect->Height()};
            changed.crop = crop;
            changed.inputCrops[slot] = crop;
            // Editing the crop texts turns the part flag on, and a flag already set for this port
            // stays on; the window-wide flag is then made equal to the port's.
            const bool part = answer->cropTexts != shown.cropTexts || changed.inputPart[slot] != 0;
            changed.part = part ? 1 : 0;
            changed.inputPart[slot] = changed.part;
        }
        WallStateWindows list(wall);
        const int index = wall.m_pWindowList->IndexOf(target);
        // Read before the record is moved from, because the follow-up calls below still need it.
        const int combination = record.attributes.combination;
        // All four checks must pass before the list is touched. Once Replace has run, target and
        // attributes refer to a freed figure, so the lines after it use only the saved combination
        // and source.
        if (config.CanChangeWindowSource(chosen, list, -1) && config.CanResizeWindow(list, index) &&
            config.CanReplaceWindow(list, index) && config.CanMoveWindow(list, index)) {
            auto rebuilt = std::make_unique<CRectangle>(std::move(record));
            wall.m_pSelectedWindow = rebuilt.get();
            wall.m_pWindowList->Replace(index, std::move(rebuilt));
        }
        config.ApplySourceToCombination(list, combination, chosen);
        config.RebuildSourceWindows(list, chosen);
    }
    EndPanelCommand(pane);
    return true;
}

// The pick has to come first, since it settles which picture CurrentPicture returns. The result is
// true only when the list handed a picture back, and the previous panel is left as it was.
bool DeletePicture(PreeditPane& pane)
{
    PreeditEdit::PickPictureAtPress(pane);
    CBMPPicture* picture = PreeditEdit::CurrentPicture(pane, true);
    PictureList& pictures = *pane.Wall().m_pPictureList;
    return pictures.Take(pictures.IndexOf(picture)) != nullptr;
}

} // namespace

namespace PreeditWindowCommands {

// The two ranges depend on the ids being consecutive: 33220 to 33226 and 33228 to 33233.
// ID_PROPERTY, 33227, lies between them and needs its own test. ID_PICTURE_PROPERTY is not
// included, as it goes through EditPictureProperty.
bool Handles(int command)
{
    return command == ID_LOCK_POSITION || command == ID_PROPERTY ||
           (command >= ID_TOP && command <= ID_CLOSE_ALL) ||
           (command >= ID_PART && command <= ID_MATTING) || command == ID_DELETE_PICTURE;
}

bool Run(PreeditPane& pane, int command, const WindowDialogs& dialogs)
{
    if (command == ID_PROPERTY) {
        return EditWindowProperty(pane, dialogs);
    }
    if (command >= ID_TOP && command <= ID_CLOSE_ALL) {
        return Stack(pane, command);
    }
    if (command == ID_DELETE_PICTURE) {
        return DeletePicture(pane);
    }
    // Checking Handles here keeps foreign ids out of ChangeWindow, whose default branch would take
    // them for an effect.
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
    // These ranges also bound the typed start point below. A wall size text that is not a number
    // reads as 0 and holds the start at 0 on that axis.
    inputs.horizontalRange = wall.m_screenLayout.totalWidthText.toInt();
    inputs.verticalRange = wall.m_screenLayout.totalHeightText.toInt();
    const std::optional<OsdPictureProperty::Answer> answer = dialog(inputs);
    if (!answer) {
        return false;
    }
    PictureList& pictures = *wall.m_pPictureList;
    // The dialog may answer for another picture than the one it opened on, so the picture is
    // searched by number and the earlier pointer is not used again. No match leaves -1, and the
    // code relies on At giving null for it.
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
    // Compared after clamping: 5000 typed on a wall 1920 wide counts as 1920, which is no change
    // for a picture already starting there.
    if (start == picture->GetStart() && answer->scrollMode == picture->GetScrollMode() &&
        speed == picture->GetScrollSpeed()) {
        return false;
    }
    // An unchanged start keeps the stored canvas position, so a change of speed alone cannot shift
    // the picture by rounding. A new start is scaled and cut to whole pixels: 101 at a factor of
    // 0.25 is 25.25, so 25.
    const QPoint at = start == picture->GetStart()
                          ? picture->GetCanvasPos()
                          : QPoint(int(std::trunc(start.x() * scale->FactorX())),
                                   int(std::trunc(start.y() * scale->FactorY())));
    const CanvasArea area = picture->GetCanvasRect();
    const QSize size = picture->GetSize();
    // The remaining values are read from the old picture while the new one is built, before
    // Replace runs; the old pointer must not be used afterwards.
    pictures.Replace(index, std::make_unique<CBMPPicture>(
                                at.x(), at.y(), size.width(), size.height(), picture->GetFlag(),
                                picture->GetSourceId(), picture->GetPanel(), answer->scrollMode,
                                speed, start.x(), start.y(), picture->IsTransparent(), area.x,
                                area.y, area.width, area.height, picture->GetFileName()));
    EndPanelCommand(pane);
    return true;
}

} // namespace PreeditWindowCommands

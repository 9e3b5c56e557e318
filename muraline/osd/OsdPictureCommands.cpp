/*
 * Carries out the picture menu's two commands on the OSD picture under the mouse. Both find it
 * from the canvas scale, the last hit OSD index and the last mouse point, change the wall's
 * picture list first and then tell the device. The order matters for the newer models, whose one
 * frame is built from the whole list as it then stands; the others get short frames for the single
 * change. The wall's state changes whether or not the link is open, as Send alone asks for the
 * link. A repaint ends each command that reached the device step.
 */
#include "osd/OsdPictureCommands.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "osd/api/OsdPictureFlags.h"
#include "wall/commands/FramePacer.h"
#include "wall/commands/WallCanvas.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/edit/WallHitTest.h"
#include "wall/frames/OsdWindowFrame.h"
#include "wall/model/CBMPPicture.h"
#include "wall/model/WallState.h"

#include <cmath>
#include <memory>

namespace {

// The upper ends of the start positions' arrows: the wall's size, which the edge-blending kind
// counts in outputs.
QPoint StartRanges(DeviceKind kind, const ScreenLayout& layout)
{
    if (kind == DeviceKind::EdgeBlending) {
        return {layout.columns * layout.cellWidth, layout.rows * layout.cellHeight};
    }
    // The totals are kept as text; one that is not a number gives a range of 0.
    return {layout.totalWidthText.toInt(), layout.totalHeightText.toInt()};
}

} // namespace

OsdPictureCommands::OsdPictureCommands(const ControllerContext& context, const OsdParts& parts,
                                       const WallCanvas& canvas, FramePacer& pacer,
                                       const OsdDialogs& dialogs, std::function<int()> hitOsdIndex,
                                       std::function<void()> repaint)
    : m_link(parts.link), m_profile(context.device), m_wall(parts.wall),
      m_pictureFlags(parts.pictureFlags), m_canvas(canvas), m_pacer(pacer), m_dialogs(dialogs),
      m_hitOsdIndex(std::move(hitOsdIndex)), m_repaint(std::move(repaint)),
      m_commands(context.commands)
{
    const std::pair<int, CommandRegistry::Handler> rows[] = {
        {ID_PICTURE_PROPERTY,
         [this](int) {
             OnPictureProperty();
         }},
        {ID_CLOSE_PICTURE,
         [this](int) {
             OnClosePicture();
         }},
    };
    for (const auto& [command, handler] : rows) {
        m_commands.Add(command, handler, {});
    }
}

// The link is asked for each frame anew, so if it closes within a series, the remaining frames are
// dropped while the change to the wall stays.
void OsdPictureCommands::Send(const QString& frame, int pauseAfterMs)
{
    if (m_link.linkOpenOrSayWhy()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

QString OsdPictureCommands::OsdWindowFrame() const
{
    return BuildOsdWindowFrame(*m_wall.m_pPictureList, m_pictureFlags.OsdOpen());
}

void OsdPictureCommands::OnPictureProperty()
{
    const std::optional<WallScale>& scale = m_canvas.Scale();
    if (!scale || !m_dialogs.pictureProperty) {
        return;
    }
    WallState& wall = m_wall;
    PictureList& pictures = *wall.m_pPictureList;
    const int hit = m_hitOsdIndex ? m_hitOsdIndex() : 0;
    const CBMPPicture* cursor = PictureOfIndexAt(wall, CanvasFrame::Of(wall.m_screenLayout, *scale),
                                                 hit, wall.m_lastMousePoint);
    if (cursor == nullptr) {
        return;
    }
    // Index and pointer are both kept, to be compared after the dialog. If the picture before this
    // one was removed meanwhile, this one has moved down by one, the comparison fails and the
    // command ends without a change.
    const int cursorIndex = pictures.IndexOf(cursor);
    OsdPictureProperty::Inputs inputs =
        OsdPictureProperty::InputsOf(wall, *cursor, m_link.language());
    const QPoint ranges = StartRanges(m_profile.Kind(), wall.m_screenLayout);
    inputs.horizontalRange = ranges.x();
    inputs.verticalRange = ranges.y();
    const std::optional<OsdPictureProperty::Answer> answer = m_dialogs.pictureProperty(inputs);
    // The dialog ran an event loop: the picture may have gone meanwhile.
    if (!answer || pictures.At(cursorIndex) != cursor) {
        return;
    }
    // The dialog lists several pictures, so the operator may have chosen another than the one
    // under the cursor. The first with the chosen OSD index is taken; if none has it, the picture
    // under the cursor is changed.
    int chosenIndex = cursorIndex;
    for (int i = 0; i < pictures.Count(); ++i) {
        if (pictures.At(i)->GetFlag() == answer->selectedOsdIndex) {
            chosenIndex = i;
            break;
        }
    }
    // A reference into the list: whatever is needed of the old picture must be read before Replace
    // puts a new object in its place.
    const CBMPPicture& chosen = *pictures.At(chosenIndex);
    OsdPictureProperty::Change change;
    change.osdIndex = chosen.GetFlag();
    change.previousStart = cursor->GetStart();
    change.previousMode = chosen.GetScrollMode();
    change.previousSpeed = chosen.GetScrollSpeed();
    // The texts are converted here; one that is not a number counts as 0.
    change.start = {answer->startH.toInt(), answer->startV.toInt()};
    change.mode = answer->scrollMode;
    change.speed = answer->speed.toInt();
    const bool moved = change.start != change.previousStart;
    // OK without a change leaves the list alone, sends nothing and does not repaint.
    if (!moved && change.mode == change.previousMode && change.speed == change.previousSpeed) {
        return;
    }
    // The start position is in wall units and is scaled to the canvas, fractions cut off: at a
    // factor of 0.5, a start x of 101 gives 50. With an unchanged start the old canvas position is
    // kept, so that rounding cannot shift a picture whose mode or speed alone was edited.
    const QPoint canvasPos = moved ? QPoint(int(std::trunc(scale->FactorX() * change.start.x())),
                                            int(std::trunc(scale->FactorY() * change.start.y())))
                                   : chosen.GetCanvasPos();
    const QSize size = chosen.GetSize();
    const CanvasArea area = chosen.GetCanvasRect();
    // A new picture is built with the changed values and the rest copied from the old one. It
    // takes the same index, so the order of the list stays as it was.
    pictures.Replace(chosenIndex,
                     std::make_unique<CBMPPicture>(
                         canvasPos.x(), canvasPos.y(), size.width(), size.height(),
                         chosen.GetFlag(), chosen.GetSourceId(), chosen.GetPanel(), change.mode,
                         change.speed, change.start.x(), change.start.y(), chosen.IsTransparent(),
                         area.x, area.y, area.width, area.height, chosen.GetFileName()));
    if (m_profile.IsNewGeneration()) {
        Send(OsdWindowFrame(), 0);
    } else {
        const QStringList frames =
            OsdPictureProperty::ChangeFrames(m_profile.Kind(), m_profile.Model(), change);
        // A pause follows each frame but the last: three frames are sent with pauses of 200, 200
        // and 0 ms.
        for (int i = 0; i < frames.size(); ++i) {
            Send(frames[i], i + 1 < frames.size() ? kFramePauseMs : 0);
        }
    }
    wall.m_screenLayout.previousWall = wall.m_screenLayout.currentWall;
    if (m_repaint) {
        m_repaint();
    }
}

void OsdPictureCommands::OnClosePicture()
{
    WallState& wall = m_wall;
    PictureList& pictures = *wall.m_pPictureList;
    const int hit = m_hitOsdIndex ? m_hitOsdIndex() : 0;
    const std::optional<WallScale>& scale = m_canvas.Scale();
    if (scale) {
        const CBMPPicture* cursor = PictureOfIndexAt(
            wall, CanvasFrame::Of(wall.m_screenLayout, *scale), hit, wall.m_lastMousePoint);
        if (cursor != nullptr) {
            // Must come before the frame below: OsdWindowFrame reads the list, and would otherwise
            // still describe the closed picture to a newer model.
            pictures.Take(pictures.IndexOf(cursor));
        }
    }
    if (m_profile.IsNewGeneration()) {
        Send(OsdWindowFrame(), 0);
    } else {
        // The hit index counts from 1 and the frame's slot from 0, so hit index 3 is sent as slot
        // 2.
        Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("50"),
                             IntToHex(1, 1), IntToHex(unsigned(hit - 1) & 0xFF, 1), IntToHex(2, 1)),
             0);
    }
    if (m_repaint) {
        m_repaint();
    }
}

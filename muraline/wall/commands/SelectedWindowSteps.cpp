/*
 * Carries one window change through the wall state, the window list and the device. FindAtCursor
 * leaves its result in the wall's m_pSelectedWindow, Replace puts a rebuilt copy in the list and
 * moves that pointer to it, and TellDevice builds its frame from the list as it then stands. A
 * command therefore replaces the window before it tells the device, and goes on with the pointer
 * that Replace returned.
 */
#include "wall/commands/SelectedWindowSteps.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/edit/WallHitTest.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallState.h"

#include <memory>

SelectedWindowSteps::SelectedWindowSteps(const WallParts& parts)
    : m_texts(parts.context.texts), m_sender(parts.context.sender), m_profile(parts.profile),
      m_wall(parts.wall), m_frames(parts.frames), m_redraw(parts.redraw),
      m_nameFiles(parts.nameFiles)
{}

CRectangle* SelectedWindowSteps::FindAtCursor()
{
    WallState& wall = m_wall;
    const bool mark = m_profile.Kind() == DeviceKind::Processor && wall.m_ctrlDown;
    wall.m_pSelectedWindow = FindWindowAt(wall, wall.m_lastMousePoint, mark);
    return wall.m_pSelectedWindow;
}

bool SelectedWindowSteps::IsListed(const CRectangle* window) const
{
    return window != nullptr && m_wall.m_pWindowList->IndexOf(window) >= 0;
}

CRectangle* SelectedWindowSteps::Replace(const CRectangle& window,
                                         const WindowAttributes& attributes)
{
    WallState& wall = m_wall;
    // The record is a copy, so the listed window stays as it is until ReplaceWindow takes the new
    // one. The window must still be listed, because its index is passed on untested; after a modal
    // dialog, ask IsListed first.
    WindowRecord record = window.GetRecord();
    record.colour = wall.m_gridPenColour;
    record.attributes = attributes;
    const int index = wall.m_pWindowList->IndexOf(&window);
    wall.m_pSelectedWindow = wall.ReplaceWindow(index, std::make_unique<CRectangle>(record));
    return wall.m_pSelectedWindow;
}

bool SelectedWindowSteps::CanTellDevice() const
{
    // The list is tested first: with no windows the link is not asked, and no reason appears in
    // the status bar.
    return !m_wall.m_pWindowList->IsEmpty() && m_frames.LinkOpenOrSayWhy();
}

void SelectedWindowSteps::TellDevice(const CRectangle* window)
{
    if (window == nullptr || !CanTellDevice()) {
        return;
    }
    const CurrentDevice& device = m_profile;
    if (device.Kind() != DeviceKind::VideoWall && device.Kind() != DeviceKind::Separation) {
        m_frames.SendWindowLayout();
        return;
    }
    const BuiltFrame frame = BuildWindowFrame(window, device.Kind(), device.Model(),
                                              *m_wall.m_pWindowList, m_frames.FrameContext());
    if (frame.IsRefused()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                               frame.refusalInsert);
        return;
    }
    Send(frame.text);
}

void SelectedWindowSteps::Send(const QString& frame)
{
    // An empty text is dropped here, so callers can pass on a built frame without testing it.
    if (!frame.isEmpty()) {
        m_sender.SendFrameText(frame);
    }
}

void SelectedWindowSteps::EndWindowCommand()
{
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    SetGroupRect(wall, layout.currentWall, wall.m_selectedCanvasRect);
}

void SelectedWindowSteps::Repaint()
{
    m_redraw.OnInitialUpdate();
}

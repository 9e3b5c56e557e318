#include "wall/commands/LayerSender.h"

#include "MessageBoxSeam.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/session/WallSession.h"

LayerSender::LayerSender(WallSession& session, QObject* context)
    : m_session(session), m_device(session.Device()), m_profile(session.Profile()),
      m_wall(session.Wall()),
      m_pacer(context, [this](const QString& frame) { m_device.Sender().SendFrameText(frame); })
{}

bool LayerSender::LinkOpen() const
{
    return m_device.Sender().IsLinkOpen();
}

bool LayerSender::LinkOpenWithWindows() const
{
    return LinkOpen() && !m_wall.m_pWindowList->IsEmpty();
}

void LayerSender::Send(const QString& frame, int pauseAfterMs)
{
    if (!frame.isEmpty()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

bool LayerSender::SendLayout(int pauseAfterMs)
{
    const LayoutFrames frames = BuildLayoutFrame(
        QStringLiteral("66"), m_profile.Model(), m_device.SyncProbe().StateToSync(),
        m_profile.ModelObject(), *m_wall.m_pWindowList, m_session.FrameContext());
    if (frames.layout.IsRefused()) {
        m_device.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frames.layout.refusalKey,
                                        frames.layout.refusalInsert);
        return false;
    }
    if (!frames.effectsFrame.isEmpty()) {
        Send(frames.effectsFrame, kFramePauseMs);
    }
    Send(frames.layout.text, pauseAfterMs);
    return true;
}

bool LayerSender::SendWindow(const CRectangle* window, int pauseAfterMs)
{
    const BuiltFrame frame = BuildWindowFrame(window, m_profile.Kind(), m_profile.Model(),
                                              *m_wall.m_pWindowList, m_session.FrameContext());
    if (frame.IsRefused()) {
        m_device.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                        frame.refusalInsert);
        return false;
    }
    Send(frame.text, pauseAfterMs);
    return true;
}

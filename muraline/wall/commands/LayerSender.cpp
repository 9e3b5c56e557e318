#include "wall/commands/LayerSender.h"

#include "MessageBoxSeam.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/session/ViewSession.h"

LayerSender::LayerSender(ViewSession& session, QObject* context)
    : m_session(session), m_pacer(context, [this](const QString& frame) {
          m_session.Link().CurrentLink().SendFrameText(frame, m_session.Texts());
      })
{}

bool LayerSender::LinkOpen() const
{
    return m_session.Link().IsLinkOpen();
}

bool LayerSender::LinkOpenWithWindows() const
{
    return LinkOpen() && !m_session.Wall().m_pWindowList->IsEmpty();
}

void LayerSender::Send(const QString& frame, int pauseAfterMs)
{
    if (!frame.isEmpty()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

bool LayerSender::SendLayout(int pauseAfterMs)
{
    const LayoutFrames frames =
        BuildLayoutFrame(QStringLiteral("66"), m_session.Link().m_state, m_session.DeviceType(),
                         *m_session.Wall().m_pWindowList, m_session.FrameContext());
    if (frames.layout.IsRefused()) {
        m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frames.layout.refusalKey,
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
    const BuiltFrame frame =
        BuildWindowFrame(window, m_session.Link().m_state, *m_session.Wall().m_pWindowList,
                         m_session.FrameContext());
    if (frame.IsRefused()) {
        m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                         frame.refusalInsert);
        return false;
    }
    Send(frame.text, pauseAfterMs);
    return true;
}

/*
 * Builds the layer frames from the wall as it stands at the moment of the call and hands their
 * text to the pacer, which decides when each goes out through the FrameSender. Later changes to
 * the wall do not alter a frame already queued.
 */
#include "wall/commands/LayerSender.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "link/session/SyncProbeAnswer.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallFrames.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/model/WallState.h"

LayerSender::LayerSender(const LayerSendParts& parts, QObject* context)
    : m_parts(parts),
      m_pacer(context, [this](const QString& frame) { m_parts.sender.SendFrameText(frame); })
{}

bool LayerSender::LinkOpen() const
{
    return m_parts.sender.IsLinkOpen();
}

bool LayerSender::LinkOpenWithWindows() const
{
    return LinkOpen() && !m_parts.wall.m_pWindowList->IsEmpty();
}

void LayerSender::Send(const QString& frame, int pauseAfterMs)
{
    // An empty frame is dropped together with its pause; passed on, the pacer would treat it as a
    // plain wait and hold up the frames behind it.
    if (!frame.isEmpty()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

bool LayerSender::SendLayout(int pauseAfterMs)
{
    const LayoutFrames frames = BuildLayoutFrame(
        QStringLiteral("66"), m_parts.device.Model(), m_parts.syncProbe.StateToSync(),
        m_parts.device.ModelObject(), *m_parts.wall.m_pWindowList, m_parts.frames.FrameContext());
    // Checked before the effects frame is queued, so a refused layout sends neither of the two.
    if (frames.layout.IsRefused()) {
        m_parts.texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frames.layout.refusalKey,
                                     frames.layout.refusalInsert);
        return false;
    }
    if (!frames.effectsFrame.isEmpty()) {
        // The effects frame goes first and the layout follows 200 ms later; the caller's own pause
        // counts from the layout.
        Send(frames.effectsFrame, kFramePauseMs);
    }
    Send(frames.layout.text, pauseAfterMs);
    return true;
}

bool LayerSender::SendWindow(const CRectangle* window, int pauseAfterMs)
{
    const BuiltFrame frame =
        BuildWindowFrame(window, m_parts.device.Kind(), m_parts.device.Model(),
                         *m_parts.wall.m_pWindowList, m_parts.frames.FrameContext());
    if (frame.IsRefused()) {
        m_parts.texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                     frame.refusalInsert);
        return false;
    }
    Send(frame.text, pauseAfterMs);
    return true;
}

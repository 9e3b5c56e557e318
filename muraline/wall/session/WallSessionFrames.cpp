// The session's frames of the whole wall on the link in use.

#include "MessageBoxSeam.h"
#include "shell/language/LanguageText.h"
#include "wall/frames/ScreenParamFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <QDebug>
#include <QTimer>

namespace {

// Models 713 and 717 take the effects frame first and the layout after this pause.
constexpr int kEffectsPauseMs = 200;

} // namespace

void WallSession::SendScreenParameters()
{
    const BuiltFrame frame = BuildScreenParamFrames(
        QStringLiteral("55"), m_profile.Kind(), m_profile.Model(), m_profile.DeviceType(),
        m_wall.m_screenLayout, m_wall.m_screenGroups, *m_wall.m_pWindowList, FrameContext());
    // A refusal carries a text key and an insert for the message box; returning here keeps a
    // refused frame from reaching the sender.
    if (frame.IsRefused()) {
        m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                         frame.refusalInsert);
        return;
    }
    // A frame that is empty without being refused sends nothing and shows no message.
    if (!frame.text.isEmpty()) {
        m_session.Sender().SendFrameText(frame.text);
    }
}

void WallSession::SendWindowLayout()
{
    const LayoutFrames frames = BuildLayoutFrame(
        QStringLiteral("66"), m_profile.Model(), m_session.SyncProbe().StateToSync(),
        m_profile.DeviceType(), *m_wall.m_pWindowList, FrameContext());
    // Both frames are built before either is sent, so a refused layout holds back the effects
    // frame as well.
    if (frames.layout.IsRefused()) {
        m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frames.layout.refusalKey,
                                         frames.layout.refusalInsert);
        return;
    }
    // An empty effects frame means the model takes the layout alone, which then goes at once.
    if (frames.effectsFrame.isEmpty()) {
        m_session.Sender().SendFrameText(frames.layout.text);
        return;
    }
    // The effects go first; the layout follows them after the pause the device needs.
    m_session.Sender().SendFrameText(frames.effectsFrame);
    // The layout text is captured by value: what goes out 200 ms later is the layout built above,
    // even if the window list changes during the pause. This method returns before that frame is
    // sent.
    QTimer::singleShot(kEffectsPauseMs, m_window.object, [this, layout = frames.layout.text] {
        m_session.Sender().SendFrameText(layout);
    });
}

bool WallSession::LinkOpenOrSayWhy() const
{
    const FrameSender& sender = m_session.Sender();
    if (sender.IsLinkOpen()) {
        return true;
    }
    const LanguageText& texts = m_session.Texts();
    const QString section = QStringLiteral("MessageText");
    // The message joins a fixed "not sent" text with the reason whose key the sender's reference
    // supplies for the link in use.
    const QString why = texts.GetLangString(section, QStringLiteral("NotSentText")) +
                        QLatin1Char(' ') +
                        texts.GetLangString(section, sender.Reference().LinkDownKey());
    qInfo() << "command not sent:" << why;
    // Without frame services the reason reaches only the log; the caller still gets false.
    if (m_frameServices != nullptr) {
        m_frameServices->ShowStatusMessage(why);
    }
    return false;
}

// The session's frames of the whole wall on the link in use.

#include "MessageBoxSeam.h"
#include "wall/frames/ScreenParamFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/session/ViewSession.h"

#include <QTimer>

namespace {

// Models 713 and 717 take the effects frame first and the layout after this pause.
constexpr int kEffectsPauseMs = 200;

} // namespace

void ViewSession::SendScreenParameters()
{
    const BuiltFrame frame = BuildScreenParamFrames(
        QStringLiteral("55"), Link().m_state, DeviceType(), m_wall.m_screenLayout,
        m_wall.m_screenGroups, *m_wall.m_pWindowList, FrameContext());
    if (frame.IsRefused()) {
        Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                               frame.refusalInsert);
        return;
    }
    if (!frame.text.isEmpty()) {
        Link().CurrentLink().SendFrameText(frame.text, Texts());
    }
}

void ViewSession::SendWindowLayout()
{
    const LayoutFrames frames = BuildLayoutFrame(QStringLiteral("66"), Link().m_state, DeviceType(),
                                                 *m_wall.m_pWindowList, FrameContext());
    if (frames.layout.IsRefused()) {
        Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frames.layout.refusalKey,
                               frames.layout.refusalInsert);
        return;
    }
    if (frames.effectsFrame.isEmpty()) {
        Link().CurrentLink().SendFrameText(frames.layout.text, Texts());
        return;
    }
    // The effects go first; the layout follows them after the pause the device needs.
    Link().CurrentLink().SendFrameText(frames.effectsFrame, Texts());
    QTimer::singleShot(kEffectsPauseMs, m_window.object, [this, layout = frames.layout.text] {
        Link().CurrentLink().SendFrameText(layout, Texts());
    });
}

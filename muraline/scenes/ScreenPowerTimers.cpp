/*
 * Steps a display power sequence one line per timer tick. Start arms the view timer of the action,
 * its Timeout signal comes back through OnTimer, and Step takes the next line and then sends it,
 * shows its refusal or stops the timer. Sequence builds a fresh object from the model's folder at
 * each use, so this class itself keeps no position between ticks.
 */
#include "scenes/ScreenPowerTimers.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "profile/DeviceProfile.h"
#include "profile/ViewTimers.h"
#include "scenes/SceneParts.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallFrames.h"

#include <QObject>
#include <QScopedValueRollback>

namespace {

constexpr int kDefaultDelayMs = 100;

int TimerOf(ScreenPowerAction action)
{
    return action == ScreenPowerAction::Open ? ViewTimers::kScreenOpen : ViewTimers::kScreenClose;
}

} // namespace

ScreenPowerTimers::ScreenPowerTimers(const ControllerContext& controls, const SceneParts& parts,
                                     QObject* context)
    : m_frames(parts.frames), m_controls(controls), m_profile(parts.profile), m_timers(parts.timers)
{
    m_timerConnection =
        QObject::connect(&m_timers, &ViewTimers::Timeout, context, [this](int id) { OnTimer(id); });
}

ScreenPowerTimers::~ScreenPowerTimers()
{
    // The lambda captures this while the connection belongs to the context, which may live longer;
    // without the disconnect a later Timeout would call into a destroyed object.
    QObject::disconnect(m_timerConnection);
}

ScreenPowerSequence ScreenPowerTimers::Sequence(ScreenPowerAction action) const
{
    return ScreenPowerSequence(
        m_profile.ModelConfigFolder() + QStringLiteral("/Config/ScrConfig.ini"), action);
}

void ScreenPowerTimers::Start(ScreenPowerAction action)
{
    // An edited file's "Delay" of 0 or below would tick without pause: the default stands in.
    const int delay = Sequence(action).TickMilliseconds();
    m_timers.Start(TimerOf(action), delay > 0 ? delay : kDefaultDelayMs);
}

void ScreenPowerTimers::OnTimer(int id)
{
    if (m_busy) {
        return;
    }
    if (id == ViewTimers::kScreenOpen) {
        Step(ScreenPowerAction::Open, id);
    } else if (id == ViewTimers::kScreenClose) {
        Step(ScreenPowerAction::Close, id);
    }
}

void ScreenPowerTimers::Step(ScreenPowerAction action, int timerId)
{
    const ScreenPowerSequence::Step step = Sequence(action).Tick();
    if (step.finished) {
        m_timers.Stop(timerId);
        return;
    }
    if (step.frame.IsRefused()) {
        // The flag falls back to false when the message closes. The timer is not stopped on a
        // refusal, so the sequence goes on with the next tick after that.
        const QScopedValueRollback busy(m_busy, true);
        m_controls.texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, step.frame.refusalKey,
                                        step.frame.refusalInsert);
        return;
    }
    // A closed link does not stop the timer either: the line is left unsent and the next tick asks
    // again.
    if (m_frames.LinkOpenOrSayWhy()) {
        m_controls.sender.SendFrameText(step.frame.text);
    }
}

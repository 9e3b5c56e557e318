/*
 * Turns the expiry of certain view timers into a modal progress window: Timeout reaches OnTimer,
 * which picks the step count by id, and Wait stops the timer and runs the dialog.
 */
#include "maintenance/ProgressWaits.h"

#include "profile/ViewTimers.h"
#include "shell/language/LanguageText.h"

#include <QObject>
#include <QScopedValueRollback>

#include <utility>

ProgressWaits::ProgressWaits(ViewTimers& timers, const LanguageText& texts, QObject* context,
                             ProgressWaitDialog dialog)
    : m_timers(timers), m_texts(texts), m_dialog(std::move(dialog))
{
    m_timerConnection =
        QObject::connect(&timers, &ViewTimers::Timeout, context, [this](int id) { OnTimer(id); });
}

ProgressWaits::~ProgressWaits()
{
    // The connection's receiver is the context, which outlives this object, so without this the
    // lambda would run on a destroyed object.
    QObject::disconnect(m_timerConnection);
}

void ProgressWaits::OnTimer(int id)
{
    if (id == ViewTimers::kScreenGroupsWait) {
        Wait(id, kScreenGroupsSteps);
    } else if (id == ViewTimers::kFactoryResetWait || id == ViewTimers::kFactoryResetWait3150) {
        Wait(id, kFactoryResetSteps);
    }
}

void ProgressWaits::Wait(int timerId, int steps)
{
    // Comes before the early return, so the timer ends even when no window is shown.
    m_timers.Stop(timerId);
    if (m_showing || !m_dialog) {
        return;
    }
    const QScopedValueRollback showing(m_showing, true);
    m_dialog(m_texts.Language(), 0, 0, steps);
}

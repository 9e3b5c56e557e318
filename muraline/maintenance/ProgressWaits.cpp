#include "maintenance/ProgressWaits.h"

#include "wall/session/ViewSession.h"

#include <QObject>
#include <QScopedValueRollback>

#include <utility>

ProgressWaits::ProgressWaits(ViewSession& session, QObject* context, ProgressWaitDialog dialog)
    : m_session(session), m_dialog(std::move(dialog))
{
    m_timerConnection = QObject::connect(&session.Timers(), &ViewTimers::Timeout, context,
                                         [this](int id) { OnTimer(id); });
}

ProgressWaits::~ProgressWaits()
{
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
    m_session.Timers().Stop(timerId);
    if (m_showing || !m_dialog) {
        return;
    }
    const QScopedValueRollback showing(m_showing, true);
    m_dialog(m_session.Language(), 0, 0, steps);
}

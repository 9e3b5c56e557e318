/*
 * Fills a modal bar by timer alone and closes itself when it is full. Run sets the values on a
 * local dialog and blocks in exec; showEvent copies them to the bar and starts the timer, so they
 * must be in place before the window is shown. Ticks reach OnTimer through timerEvent, and
 * hideEvent stops them.
 */
#include "maintenance/dialogs/CProgressDlg.h"

#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>

CProgressDlg::CProgressDlg(QWidget* parent) : IdDialog(IDD, parent)
{
    auto* bar = MakeControl<QProgressBar>(IDC_PROGRESS);
    bar->setTextVisible(false);
    bar->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    setModal(true);
}

void CProgressDlg::Run(int language, int position, int minimum, int maximum, QWidget* parent)
{
    CProgressDlg dialog(parent);
    dialog.m_language = language;
    dialog.m_position = position;
    dialog.m_rangeMin = minimum;
    dialog.m_rangeMax = maximum;
    dialog.exec();
}

void CProgressDlg::showEvent(QShowEvent* event)
{
    auto* bar = Control<QProgressBar>(IDC_PROGRESS);
    bar->setRange(m_rangeMin, m_rangeMax);
    bar->setValue(m_position);
    m_timer.start(kTickMs, this);
    IdDialog::showEvent(event);
}

void CProgressDlg::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    IdDialog::hideEvent(event);
}

void CProgressDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId()) {
        OnTimer(kTimerId);
    } else {
        IdDialog::timerEvent(event);
    }
}

void CProgressDlg::OnTimer(int id)
{
    if (id != kTimerId) {
        return;
    }
    // From position 0 to maximum 3, the first three ticks show 0, 1 and 2, and the fourth finds 3
    // and ends the window.
    auto* bar = Control<QProgressBar>(IDC_PROGRESS);
    // A start beyond the maximum ends at the first tick rather than never.
    if (m_position >= m_rangeMax) {
        bar->setValue(m_rangeMax);
        m_timer.stop();
        done(IDCANCEL);
    }
    bar->setValue(m_position);
    ++m_position;
}

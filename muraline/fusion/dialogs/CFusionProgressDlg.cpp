/*
 * Shows a progress object's position in a frameless window and ends with it. The progress drives
 * everything through its signals: a new position moves the bar, and either its end or its
 * destruction accepts the dialog. Show creates the window and returns at once.
 */
#include "fusion/dialogs/CFusionProgressDlg.h"

#include "fusion/FusionStoreProgress.h"

#include <QProgressBar>
#include <QVBoxLayout>

CFusionProgressDlg::CFusionProgressDlg(FusionStoreProgress& progress, QWidget* parent)
    : IdDialog(IDD, parent), m_progress(&progress)
{
    // The resource has no caption: the bar alone.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* bar = MakeControl<QProgressBar>(IDC_PROGRESS);
    bar->setRange(0, FusionStoreProgress::kFull);
    // The signal reports only later changes, so the position reached so far is set by hand.
    bar->setValue(progress.Position());
    bar->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    connect(&progress, &FusionStoreProgress::positionChanged, bar, &QProgressBar::setValue);
    connect(&progress, &FusionStoreProgress::ended, this, &QDialog::accept);
    connect(&progress, &QObject::destroyed, this, &QDialog::accept);
}

void CFusionProgressDlg::closeEvent(QCloseEvent* event)
{
    // The guarded pointer turns null when the progress is destroyed, so a late close skips the
    // call.
    if (m_progress) {
        m_progress->Close();
    }
    IdDialog::closeEvent(event);
}

void CFusionProgressDlg::Show(FusionStoreProgress& progress, QWidget* parent)
{
    auto* dialog = new CFusionProgressDlg(progress, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A store that has already ended may send no further signal to close the window, so it is
    // discarded unshown.
    if (!progress.Running()) {
        dialog->deleteLater();
        return;
    }
    dialog->show();
}

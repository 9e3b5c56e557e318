/*
 * Shows the progress of a real transfer and lets the user cancel it. The opener sets mode, model,
 * range and position, and the first show applies them through OnInitDialog; FollowTransfer then
 * feeds the window from a TransferRun. m_active is true from that show until the window ends, and
 * it keeps late signals from ending it twice. The result is IDOK when the bar is full and IDCANCEL
 * on failure or cancel.
 */
#include "maintenance/dialogs/CRealProgressDlg.h"

#include "link/protocol/TransferRun.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

bool IsSeparationModelWithoutStatus(ModelCode model)
{
    // Both ends are included: 105 and 109 match, 104 and 110 do not. It matters only for an
    // import, where it hides the mode line.
    return model >= 105 && model <= 109;
}

} // namespace

CRealProgressDlg::CRealProgressDlg(QWidget* parent) : IdDialog(IDD, parent)
{
    auto* mode = MakeControl<QLabel>(IDC_MODE);
    QPalette red = mode->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    mode->setPalette(red);
    auto* bar = MakeControl<QProgressBar>(IDC_PROGRESS);
    bar->setTextVisible(false);
    bar->setMinimumWidth(320);
    auto* percent = MakeControl<QLabel>(IDC_PERCENT, QStringLiteral("0%"));
    // Room for the widest text is reserved, so the bar does not shrink as the digits grow.
    percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* cancel = MakeControl<QPushButton>(IDCANCEL, QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &CRealProgressDlg::reject);

    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar, 1);
    barRow->addWidget(percent);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(cancel);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addLayout(barRow);
    layout->addLayout(buttonRow);
    setModal(true);
}

void CRealProgressDlg::showEvent(QShowEvent* event)
{
    // A window shown again while active, as after being minimised, keeps its progress instead of
    // starting over.
    if (!m_active) {
        OnInitDialog();
    }
    IdDialog::showEvent(event);
}

void CRealProgressDlg::OnInitDialog()
{
    m_texts.SetLanguage(m_language, this);
    ApplyLanguageTexts(m_texts, {IDC_PERCENT, IDCANCEL});
    auto* bar = Control<QProgressBar>(IDC_PROGRESS);
    // The range must come before the value, because the bar ignores values outside its range.
    bar->setRange(m_rangeMin, m_rangeMax);
    SetProgress(m_position);
    m_active = true;

    const bool import = m_modeText.compare(QLatin1String("Import"), Qt::CaseInsensitive) == 0;
    const bool exportMode = m_modeText.compare(QLatin1String("Export"), Qt::CaseInsensitive) == 0;
    Control<QPushButton>(IDCANCEL)->setVisible(!import);
    Control<QLabel>(IDC_MODE)->setVisible(
        !(exportMode || (import && IsSeparationModelWithoutStatus(m_modelCode))));
    SetModeText(m_modeText);
}

int CRealProgressDlg::Position() const
{
    return Control<QProgressBar>(IDC_PROGRESS)->value();
}

void CRealProgressDlg::SetProgress(int position)
{
    auto* bar = Control<QProgressBar>(IDC_PROGRESS);
    bar->setValue(position);
    // Read back from the bar, so the label agrees with it when a value was ignored: at 40 in a
    // range of 0 to 100, a 150 leaves both at 40.
    Control<QLabel>(IDC_PERCENT)->setText(QStringLiteral("%1%").arg(bar->value()));
}

void CRealProgressDlg::SetModeText(const QString& text)
{
    const QString shown = m_texts.GetLangString(LanguageSection(), text);
    Control<QLabel>(IDC_MODE)->setText(shown.isEmpty() ? text : shown);
}

void CRealProgressDlg::RequestClose()
{
    m_position = Position();
    // A request to close before the maximum is reached only records the position; the window
    // stays.
    if (m_position < m_rangeMax) {
        return;
    }
    m_active = false;
    done(IDOK);
}

void CRealProgressDlg::CloseOnFailure()
{
    // The failure arrives queued and may come after the user has already ended the window.
    if (!m_active) {
        return;
    }
    m_position = Position();
    m_active = false;
    done(IDCANCEL);
}

void CRealProgressDlg::reject()
{
    m_position = Position();
    // Once the bar is full there is nothing left to cancel, so the window waits for RequestClose.
    if (m_position >= m_rangeMax) {
        return;
    }
    // Cleared before Cancelled is emitted, so the run's own Cancelled signal finds the dialog
    // inactive and fill does nothing.
    m_active = false;
    done(IDCANCEL);
    emit Cancelled();
}

void CRealProgressDlg::closeEvent(QCloseEvent* event)
{
    // The window's close button works only at the maximum, through RequestClose.
    event->ignore();
    RequestClose();
}

void FollowTransfer(CRealProgressDlg& dialog, TransferRun& run)
{
    // Serves both Finished and Cancelled. A run that is cancelled while the dialog is still active
    // therefore fills the bar and ends with IDOK.
    const auto fill = [&dialog] {
        if (dialog.IsActive()) {
            dialog.SetProgress(dialog.m_rangeMax);
            dialog.RequestClose();
        }
    };
    // Queued, so the run's signals are handled in the dialog's thread from its event loop, in the
    // order they were sent.
    QObject::connect(&run, &TransferRun::PercentChanged, &dialog, &CRealProgressDlg::SetProgress,
                     Qt::QueuedConnection);
    QObject::connect(
        &run, &TransferRun::StageChanged, &dialog,
        [&dialog](const QString& caption) {
            dialog.SetModeText(caption);
            // Each stage counts from the start again, so the bar goes back to its minimum.
            dialog.SetProgress(dialog.m_rangeMin);
        },
        Qt::QueuedConnection);
    QObject::connect(&run, &TransferRun::Finished, &dialog, fill, Qt::QueuedConnection);
    QObject::connect(&run, &TransferRun::Failed, &dialog, &CRealProgressDlg::CloseOnFailure,
                     Qt::QueuedConnection);
    QObject::connect(&run, &TransferRun::Cancelled, &dialog, fill, Qt::QueuedConnection);
    QObject::connect(&dialog, &CRealProgressDlg::Cancelled, &run, &TransferRun::Cancel);
}

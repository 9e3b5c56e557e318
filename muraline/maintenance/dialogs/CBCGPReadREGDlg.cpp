/*
 * Shows how far a register dump run has come and closes when it ends. The constructor builds the
 * controls, shows the run's present state and then follows its signals: Progressed redraws through
 * Show, Finished accepts the dialog. Cancel rejects it, which Run reports as false.
 */
#include "maintenance/dialogs/CBCGPReadREGDlg.h"

#include "maintenance/RegisterDumpRun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CBCGPReadREGDlg::CBCGPReadREGDlg(RegisterDumpRun& run, int language, QWidget* parent)
    : IdDialog(IDD, parent), m_run(run)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* text = MakeControl<QLabel>(IDC_TEXT, QStringLiteral("静态"));
    auto* bar = MakeControl<QProgressBar>(IDC_PROGRESS);
    bar->setRange(0, RegisterDumpRun::kRegisterCount);
    bar->setTextVisible(false);
    bar->setMinimumWidth(480);
    auto* percent = MakeControl<QLabel>(IDC_PERCENT, QStringLiteral("静态"));
    percent->setMinimumWidth(40);
    auto* cancel = MakeControl<QPushButton>(IDCANCEL, QStringLiteral("取消"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar);
    barRow->addWidget(percent);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(barRow);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);

    m_texts.SetLanguage(language, this);
    // The percent label is left out because Show writes its text.
    for (const int id : {IDC_TEXT, IDCANCEL}) {
        m_texts.SetControlText(id, LanguageSection());
    }
    // Shown once by hand, since steps made before the connection below send no signal to this
    // window.
    Show(m_run.Steps());
    connect(&m_run, &RegisterDumpRun::Progressed, this, &CBCGPReadREGDlg::Show);
    connect(&m_run, &RegisterDumpRun::Finished, this, &QDialog::accept);
    setModal(true);
}

void CBCGPReadREGDlg::Show(int steps)
{
    // The bar counts steps out of kRegisterCount, while the percentage is taken from the run
    // itself.
    Control<QProgressBar>(IDC_PROGRESS)->setValue(steps);
    Control<QLabel>(IDC_PERCENT)->setText(QStringLiteral("%1%").arg(m_run.Percent()));
}

bool CBCGPReadREGDlg::Run(RegisterDumpRun& run, int language, QWidget* parent)
{
    CBCGPReadREGDlg dialog(run, language, parent);
    // A run that is already done (nothing to read) has nothing to wait for.
    return run.IsDone() || dialog.exec() == QDialog::Accepted;
}

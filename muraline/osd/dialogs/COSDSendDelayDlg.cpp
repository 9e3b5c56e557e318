/*
 * Asks for the delay as text and hands it back as text. The edit box holds the answer; the spin
 * box beside it only steps that value, and Run wraps showing the dialog and reading the box.
 */
#include "osd/dialogs/COSDSendDelayDlg.h"

#include "osd/dialogs/DigitEdit.h"
#include "screens/dialogs/SizeEdit.h"
#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

COSDSendDelayDlg::COSDSendDelayDlg(int language, const QString& delay, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(IDC_LABEL, QStringLiteral("Delay:")));
    m_delay = MakeControl<QLineEdit>(IDC_DELAY);
    DigitEdit::DigitsOnly(m_delay);
    auto* steps = MakeControl<QSpinBox>(IDC_STEPS);
    // kMostSteps limits the arrows, not the typing: 1500 can be entered although they stop at
    // 1000.
    SizeEdit::Bind(m_delay, steps, kMostSteps, delay);
    row->addWidget(m_delay);
    row->addWidget(steps);
    row->addWidget(new QLabel(QStringLiteral("ms"), this));
    layout->addLayout(row);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_LABEL, IDOK, IDCANCEL});
}

// Returns the box as it stands, with no range check in this class, so the caller has to handle a
// number above kMostSteps.
QString COSDSendDelayDlg::DelayText() const
{
    return m_delay->text();
}

std::optional<QString> COSDSendDelayDlg::Run(int language, const QString& delay, QWidget* parent)
{
    COSDSendDelayDlg dialog(language, delay, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.DelayText();
}

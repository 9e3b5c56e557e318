/*
 * Asks for the number of screen groups and closes only on an acceptable one. The edit is limited
 * to digits while typing, and accept() leaves the range to GroupCount, with m_most as the upper
 * bound. Count() stays 0 until OK has passed.
 */
#include "screens/dialogs/CBCGPSpliceScreenGroupNumDlg.h"

#include "screens/rules/GroupCount.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CBCGPSpliceScreenGroupNumDlg::CBCGPSpliceScreenGroupNumDlg(int language, const QString& countText,
                                                           int most, QWidget* parent)
    : IdDialog(IDD, parent), m_most(most)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(IDC_LABEL, QStringLiteral("Splice Screen Numbers:")));
    m_edit = MakeControl<QLineEdit>(IDC_COUNT);
    // The pattern lets the empty text through, so an empty edit can still reach accept().
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    m_edit->setText(countText.isEmpty() ? QStringLiteral("1") : countText);
    row->addWidget(m_edit);
    layout->addLayout(row);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_LABEL, IDOK, IDCANCEL});
}

void CBCGPSpliceScreenGroupNumDlg::accept()
{
    // Without a count the function just ends: the dialog stays open with the text as typed, and
    // m_count keeps its value.
    if (const std::optional<int> count = GroupCount::Accepted(m_edit->text(), m_most)) {
        m_count = *count;
        IdDialog::accept();
    }
}

/*
 * Lets the operator pick one entry of a list by its number and type a new name for it. The names
 * are copied at the start, and each change of number refills the edit from that copy. What was
 * typed is therefore kept nowhere until Chosen reads both controls after OK, and the caller has to
 * store the new name itself.
 */
#include "osd/dialogs/CBCGPRenameDlg.h"

#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CBCGPRenameDlg::CBCGPRenameDlg(int language, const QStringList& names, int selected,
                               QWidget* parent)
    : IdDialog(IDD, parent), m_names(names.mid(0, kMaxNames))
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = MakeControl<QComboBox>(IDC_NUMBER);
    for (int n = 1; n <= m_names.size(); ++n) {
        m_number->addItem(QString::number(n));
    }
    form->addRow(MakeControl<QLabel>(IDC_NUMBER_LABEL, QStringLiteral("Number:")), m_number);
    m_name = MakeControl<QLineEdit>(IDC_NAME);
    form->addRow(MakeControl<QLabel>(IDC_NAME_LABEL, QStringLiteral("Name:")), m_name);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_NUMBER_LABEL, IDC_NAME_LABEL, IDOK, IDCANCEL});

    connect(m_number, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_name->setText(index >= 0 && index < m_names.size() ? m_names[index] : QString());
    });
    m_number->setCurrentIndex(selected >= 0 && selected < m_names.size() ? selected : 0);
    // The number list already stands at 0 once it is filled, so choosing entry 0 emits no signal.
    // The name is therefore set here as well.
    m_name->setText(m_names.value(m_number->currentIndex()));
    m_name->setFocus();
}

CBCGPRenameDlg::Choice CBCGPRenameDlg::Chosen() const
{
    return {m_number->currentIndex(), m_name->text()};
}

std::optional<CBCGPRenameDlg::Choice> CBCGPRenameDlg::Run(int language, const QStringList& names,
                                                          int selected, QWidget* parent)
{
    // With no names, the number list would stay empty and its index would be -1, so no dialog is
    // shown.
    if (names.isEmpty()) {
        return std::nullopt;
    }
    CBCGPRenameDlg dialog(language, names, selected, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Chosen();
}

/*
 * Shows one window's number and offers its name for editing. The constructor builds the form,
 * applies the language texts to its captions and buttons, and leaves the old name selected so that
 * typing replaces it.
 */
#include "wall/dialogs/CRenameWindowDlg.h"

#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRenameWindowDlg::CRenameWindowDlg(int language, int windowNumber, const QString& name,
                                   QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* window = MakeControl<QComboBox>(IDC_WINDOW);
    // The single entry makes the list a display only: the user cannot switch to another window, so
    // the opener's number stays valid after OK.
    window->addItem(QString::number(windowNumber));
    window->setCurrentIndex(0);
    form->addRow(MakeControl<QLabel>(IDC_WINDOW_LABEL, QStringLiteral("Window:")), window);
    m_name = MakeControl<QLineEdit>(IDC_NAME, name);
    form->addRow(MakeControl<QLabel>(IDC_NAME_LABEL, QStringLiteral("Name:")), m_name);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    // Runs once the captions and standard buttons exist. The combo box is left out because its
    // text is a number.
    ApplyLanguageTexts(texts, {IDC_WINDOW_LABEL, IDC_NAME_LABEL, IDOK, IDCANCEL});
    m_name->setFocus();
    m_name->selectAll();
}

QString CRenameWindowDlg::Name() const
{
    return m_name->text();
}

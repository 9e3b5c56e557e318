/*
 * Shows an item's number beside an editable name and refuses OK while the name is too long. The
 * length is checked only in accept(), so typing is not restricted, and Run returns a name only
 * once that check has passed.
 */
#include "osd/dialogs/CRenameOSDSourceDlg.h"

#include "MessageBoxSeam.h"
#include "osd/OsdItemFrames.h"
#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRenameOSDSourceDlg::CRenameOSDSourceDlg(int language, int itemNumber, const QString& name,
                                         QWidget* parent)
    : IdDialog(IDD, parent), m_language(language)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(MakeControl<QLabel>(IDC_ITEM_LABEL, QStringLiteral("OSD:")),
                 MakeControl<QLabel>(IDC_ITEM, QString::number(itemNumber)));
    m_name = MakeControl<QLineEdit>(IDC_NAME, name);
    form->addRow(MakeControl<QLabel>(IDC_NAME_LABEL, QStringLiteral("Name:")), m_name);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_ITEM_LABEL, IDC_NAME_LABEL, IDOK, IDCANCEL});
    // With the old name selected, the first key typed replaces it.
    m_name->setFocus();
    m_name->selectAll();
}

QString CRenameOSDSourceDlg::Name() const
{
    return m_name->text();
}

// The length counts UTF-16 units, so a character outside the basic plane counts as two. With the
// limit of five, "Cam01" passes and "Cam001" is stopped; an empty name passes too.
void CRenameOSDSourceDlg::accept()
{
    if (m_name->text().size() > kOsdNameLimit) {
        // The constructor's texts were local to it, so they are set up again here; m_language is
        // kept for this.
        LanguageText texts;
        texts.SetLanguage(m_language, this);
        texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL,
                             QStringLiteral("OSDNameLimitText"), QString::number(kOsdNameLimit));
        // Leaving without the base accept() keeps the dialog open, with the typed name still in
        // the box.
        return;
    }
    IdDialog::accept();
}

std::optional<QString> CRenameOSDSourceDlg::Run(int language, int itemNumber, const QString& name,
                                                QWidget* parent)
{
    CRenameOSDSourceDlg dialog(language, itemNumber, name, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Name();
}

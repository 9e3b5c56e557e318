/*
 * Builds a dialog's controls and fills them from the language files. The resource number gives the
 * section name, which the caption, the control texts and single keys share. A derived dialog makes
 * its controls first and applies the texts afterwards.
 */
#include "shell/dialogs/IdDialog.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QPushButton>

IdDialog::IdDialog(int resourceId, QWidget* parent) : QDialog(parent), m_resourceId(resourceId)
{}

QString IdDialog::LanguageSection() const
{
    return QStringLiteral("IDD%1").arg(m_resourceId);
}

void IdDialog::ApplyLanguageTexts(const LanguageText& language, std::initializer_list<int> controls)
{
    const QString section = LanguageSection();
    setWindowTitle(language.GetLangString(section, QStringLiteral("Title")));
    for (int id : controls) {
        language.SetControlText(id, section);
    }
}

QString IdDialog::LanguageTextOr(const LanguageText& language, const QString& key,
                                 const QString& fallback) const
{
    const QString text = language.GetLangString(LanguageSection(), key);
    // A key that is present but holds an empty text also gives the fallback.
    return text.isEmpty() ? fallback : text;
}

QDialogButtonBox* IdDialog::MakeStandardButtons(bool withCancel)
{
    auto* buttons = new QDialogButtonBox;
    // The button box becomes the button's parent when it is added, but the object name stays and
    // findChild searches nested children, so Control(IDOK) still finds it.
    auto* ok = MakeControl<QPushButton>(IDOK, QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    if (withCancel) {
        buttons->addButton(MakeControl<QPushButton>(IDCANCEL, QStringLiteral("Cancel")),
                           QDialogButtonBox::RejectRole);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

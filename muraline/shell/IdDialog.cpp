/*
 * Fills a dialog's title and the listed controls from the language section named after its
 * resource number; number 130, for example, reads section "IDD130".
 */
#include "IdDialog.h"

#include "LanguageText.h"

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

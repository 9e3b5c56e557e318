/*
 * Ties a wizard page to a language section named after its number and fills the title, the listed
 * controls and the sheet's buttons from it. The page loads its own texts on construction; a
 * derived page makes its controls before it calls ApplyTexts.
 */
#include "shell/dialogs/IdWizardPage.h"

#include <QWizard>

#include <array>

namespace {

constexpr int kBackText = 12323;
constexpr int kNextText = 12324;
constexpr int kFinishText = 12325;
constexpr int kCancelText = 2;

} // namespace

IdWizardPage::IdWizardPage(int dialog, int language) : m_dialog(dialog)
{
    // Needs m_dialog, which the initialiser list has set by now: page 140 is named "IDD140".
    setObjectName(LanguageSection());
    m_texts.SetLanguage(language, this);
}

QString IdWizardPage::LanguageSection() const
{
    return QStringLiteral("IDD%1").arg(m_dialog);
}

void IdWizardPage::ApplyTexts(const std::vector<int>& controls)
{
    const QString section = LanguageSection();
    setTitle(m_texts.GetLangString(section, QStringLiteral("Title")));
    for (const int id : controls) {
        m_texts.SetControlText(id, section);
    }
}

void ApplyWizardButtonTexts(QWizard& sheet, const IdWizardPage& page)
{
    const QString section = page.LanguageSection();
    const std::array<std::pair<QWizard::WizardButton, int>, 4> texts = {
        {{QWizard::BackButton, kBackText},
         {QWizard::NextButton, kNextText},
         {QWizard::FinishButton, kFinishText},
         {QWizard::CancelButton, kCancelText}}};
    for (const auto& [which, key] : texts) {
        // The key is the number in decimal digits, so Back is looked up as "12323".
        const QString text = page.Texts().GetLangString(section, QString::number(key));
        if (!text.isEmpty()) {
            sheet.setButtonText(which, text);
        }
    }
}

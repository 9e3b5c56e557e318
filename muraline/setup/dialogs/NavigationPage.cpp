#include "setup/dialogs/NavigationPage.h"

#include "MessageBoxSeam.h"

NavigationPage::NavigationPage(int dialog, NavigationState& state)
    : m_state(state), m_dialog(dialog)
{
    setObjectName(LanguageSection());
    m_texts.SetLanguage(state.language, this);
}

QString NavigationPage::LanguageSection() const
{
    return QStringLiteral("IDD%1").arg(m_dialog);
}

void NavigationPage::initializePage()
{
    // Back and Next show the operator's last entries: only the first showing reads the record.
    if (m_loaded)
        return;
    m_loaded = true;
    Load();
}

bool NavigationPage::validatePage()
{
    return Store() != -1;
}

int NavigationPage::nextId() const
{
    const int next = Following();
    // An entry that leads nowhere keeps Next (not Finish) on the page; its check refuses it.
    return next == -1 ? m_dialog : next;
}

void NavigationPage::ApplyTexts(const std::vector<int>& controls)
{
    const QString section = LanguageSection();
    setTitle(m_texts.GetLangString(section, QStringLiteral("Title")));
    for (const int id : controls)
        m_texts.SetControlText(id, section);
}

void NavigationPage::ShowInformation(const char* key) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(key));
}

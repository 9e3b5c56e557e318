#include "setup/dialogs/NavigationPage.h"

#include "MessageBoxSeam.h"
#include "setup/WindowPages.h"

NavigationPage::NavigationPage(int dialog, NavigationState& state)
    : IdWizardPage(dialog, state.language), m_state(state)
{}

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
    return next == -1 ? Dialog() : next;
}

void NavigationPage::ShowInformation(const char* key) const
{
    Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(key));
}

void NavigationPage::ShowInformation(const PageOutcome& outcome) const
{
    if (outcome.message == nullptr)
        return;
    Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(outcome.message),
                           outcome.inserts[0], outcome.inserts[1], outcome.inserts[2]);
}

int NavigationPage::LeaveWithSources(const PageOutcome& outcome, const WizardSettings& before,
                                     int windows)
{
    ShowInformation(outcome);
    if (outcome.next < 0 || !m_state.confirmSources ||
        m_state.confirmSources(WindowPages::Sources(m_state.record, windows)))
        return outcome.next;
    m_state.record = before;
    return -1;
}

#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"
#include "setup/PageOutcome.h"
#include "shell/dialogs/IdWizardPage.h"

#include <functional>
#include <vector>

// What every page of the set-up wizard shares: the sheet's copy of the record, the model, and
// the entries of the earlier pages that steer the flow.
struct NavigationState
{
    WizardSettings record;
    ModelCode model = 0;
    int language = 0;
    int cardCount = 1; // the count page's current entry
    // The run's check of the windows' sources (WizardRun::confirmSources); unset, it passes.
    std::function<bool(const std::vector<int>& sources)> confirmSources;
};

// A page of the set-up wizard: a dialog-like page (its number, controls and language section).
// Next asks the page to store its entries; the page stays, with the message its logic names, when
// they are refused.
class NavigationPage : public IdWizardPage
{
    Q_OBJECT

public:
    NavigationPage(int dialog, NavigationState& state);

    // The page's texts and its entries from the record, once, when the page is first shown.
    void initializePage() override;
    void cleanupPage() override {}
    bool validatePage() override;
    int nextId() const override;

protected:
    void ShowInformation(const char* key) const;
    // The outcome's message with the values it names; nothing without a message.
    void ShowInformation(const PageOutcome& outcome) const;
    // Next on a page that gives `windows` windows their sources: the outcome's message, and when
    // the outcome leaves, the sources the record now holds go to the run's check first; declined,
    // the record goes back to `before` and the page stays (-1).
    int LeaveWithSources(const PageOutcome& outcome, const WizardSettings& before, int windows);

    virtual void Load() = 0;
    // Stores the entries; the page to go to, -1 to stay.
    virtual int Store() = 0;
    // Where Next leads from the current entries.
    virtual int Following() const = 0;

    NavigationState& m_state;

private:
    bool m_loaded = false;
};

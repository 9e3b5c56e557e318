#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"
#include "shell/dialogs/IdWizardPage.h"

// What every page of the set-up wizard shares: the sheet's copy of the record, the model, and
// the entries of the earlier pages that steer the flow.
struct NavigationState
{
    WizardSettings record;
    ModelCode model = 0;
    int language = 0;
    int cardCount = 1; // the count page's current entry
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

    virtual void Load() = 0;
    // Stores the entries; the page to go to, -1 to stay.
    virtual int Store() = 0;
    // Where Next leads from the current entries.
    virtual int Following() const = 0;

    NavigationState& m_state;

private:
    bool m_loaded = false;
};

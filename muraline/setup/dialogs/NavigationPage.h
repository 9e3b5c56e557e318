#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"
#include "shell/language/ControlId.h"
#include "shell/language/LanguageText.h"

#include <QWizardPage>

#include <utility>
#include <vector>

// What every page of the set-up wizard shares: the sheet's copy of the record, the model, and
// the entries of the earlier pages that steer the flow.
struct NavigationState
{
    WizardSettings record;
    ModelCode model = 0;
    int language = 0;
    int cardCount = 1; // the count page's current entry
};

// A page of the set-up wizard: its dialog number, its controls found by identifier, its texts
// from its own language section ("IDD<number>"). Next asks the page to store its entries; the
// page stays, with the message its logic names, when they are refused.
class NavigationPage : public QWizardPage
{
    Q_OBJECT

public:
    NavigationPage(int dialog, NavigationState& state);

    int Dialog() const { return m_dialog; }
    QString LanguageSection() const;
    const LanguageText& Texts() const { return m_texts; }

    template <class T>
    T* Control(int id) const
    {
        return findChild<T*>(ControlId::ObjectName(id));
    }

    // The page's texts and its entries from the record, once, when the page is first shown.
    void initializePage() override;
    void cleanupPage() override {}
    bool validatePage() override;
    int nextId() const override;

protected:
    template <class T, class... Args>
    T* MakeControl(int id, Args&&... args)
    {
        T* control = new T(std::forward<Args>(args)..., this);
        control->setObjectName(ControlId::ObjectName(id));
        return control;
    }

    // The caption from "Title" and the texts of the listed controls.
    void ApplyTexts(const std::vector<int>& controls);
    void ShowInformation(const char* key) const;

    virtual void Load() = 0;
    // Stores the entries; the page to go to, -1 to stay.
    virtual int Store() = 0;
    // Where Next leads from the current entries.
    virtual int Following() const = 0;

    NavigationState& m_state;

private:
    int m_dialog;
    bool m_loaded = false;
    LanguageText m_texts;
};

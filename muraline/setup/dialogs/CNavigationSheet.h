#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"
#include "setup/WizardRun.h"
#include "setup/dialogs/NavigationPage.h"
#include "shell/language/LanguageText.h"

#include <QWizard>

#include <optional>

class NavigationPage;

// The set-up wizard: the sending cards, their sizes, the windows and their sources, and where
// the result is saved. It runs over a copy of the record: nothing reaches the caller unless the
// operator presses Finish. Pages are keyed by their dialog numbers; each page names the next.
class CNavigationSheet : public QWizard
{
    Q_OBJECT

public:
    using Setup = WizardRun;

    explicit CNavigationSheet(const Setup& setup, QWidget* parent = nullptr);

    // Runs the sheet modally over parent; the result after Finish, nothing after Cancel.
    static std::optional<WizardSettings> Run(const WizardRun& run, QWidget* parent);

    // After Finish: the record with the chosen save position and the fit flag cleared.
    std::optional<WizardSettings> Result() const;

    NavigationPage* Page(int dialog) const;

private:
    void OnPageChanged(int id);

    NavigationState m_state;
    LanguageText m_texts;
};

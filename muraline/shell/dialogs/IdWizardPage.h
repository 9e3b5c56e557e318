#pragma once

#include "shell/language/ControlId.h"
#include "shell/language/LanguageText.h"

#include <QWizardPage>

#include <utility>
#include <vector>

class QWizard;

// A page of a wizard sheet laid out like a dialog resource: its number names its language section
// ("IDD<number>") and the page object, and its controls are found by identifier.
class IdWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    IdWizardPage(int dialog, int language);

    int Dialog() const { return m_dialog; }
    QString LanguageSection() const;
    const LanguageText& Texts() const { return m_texts; }

    template <class T>
    T* Control(int id) const
    {
        return findChild<T*>(ControlId::ObjectName(id));
    }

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

private:
    int m_dialog;
    LanguageText m_texts;
};

// Gives the sheet's Back, Next, Finish and Cancel buttons the texts of page's section (keys
// 12323, 12324, 12325 and 2); a button whose key the section lacks keeps Qt's text.
void ApplyWizardButtonTexts(QWizard& sheet, const IdWizardPage& page);

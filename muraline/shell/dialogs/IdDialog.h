#pragma once

#include "shell/language/ControlId.h"

#include <QDialog>
#include <QString>

#include <initializer_list>
#include <utility>

class LanguageText;
class QDialogButtonBox;

// A dialog that knows its resource number and finds its controls by identifier, as the language
// files and the rest of the system address them.
class IdDialog : public QDialog
{
    Q_OBJECT

public:
    // The identifiers of the standard buttons.
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;

    IdDialog(int resourceId, QWidget* parent);

    int ResourceId() const { return m_resourceId; }

    // "IDD<number>": the dialog's section of the language files.
    QString LanguageSection() const;

    template <class T>
    T* Control(int id) const
    {
        return findChild<T*>(ControlId::ObjectName(id));
    }

protected:
    // Creates a control of this dialog under its identifier.
    template <class T, class... Args>
    T* MakeControl(int id, Args&&... args)
    {
        T* control = new T(std::forward<Args>(args)..., this);
        control->setObjectName(ControlId::ObjectName(id));
        return control;
    }

    // OK (IDOK, the default button) and, when asked, Cancel (IDCANCEL), wired to accept() and
    // reject() so that a dialog's own checks in accept() run.
    QDialogButtonBox* MakeStandardButtons(bool withCancel);

    // The caption from key "Title" (empty when missing) and the texts of the listed controls.
    void ApplyLanguageTexts(const LanguageText& language, std::initializer_list<int> controls);

    // The text of key in the dialog's section, or fallback when the language file has none.
    QString LanguageTextOr(const LanguageText& language, const QString& key,
                           const QString& fallback) const;

private:
    int m_resourceId;
};

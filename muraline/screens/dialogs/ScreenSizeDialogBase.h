#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/dialogs/SizeEdit.h"
#include "screens/rules/ScreenSizeForm.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QSpinBox>

#include <array>
#include <cstddef>
#include <optional>

// What the four-screen dialog and the screen resolution dialogs share around their sizes: the
// output resolution list with its language entries and custom label, the totals, the form's
// messages, the custom output format the list leads to, and OK through the form's check. Each
// dialog lays out its own sizes; its form (FourScreenForm, ScreenSizeForm) holds the rules.
class ScreenSizeDialogBase : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_RESOLUTION = 1071;
    static constexpr int IDC_CUSTOM_LABEL = 1209;
    static constexpr int IDC_TOTAL_WIDTH = 1068;
    static constexpr int IDC_TOTAL_HEIGHT = 1069;

    // The result in the opener's fields once the dialog closed with OK.
    const ScreenDialogValues& Values() const { return m_values; }

protected:
    ScreenSizeDialogBase(int resourceId, int language, const ScreenDialogValues& values,
                         QWidget* parent);

    // The list's entries from the dialog's language section, at most 64: the count there is
    // outside input.
    QStringList LanguageEntries() const;
    // The form's message as an information box in the dialog's language.
    void ShowMessage(const ScreenMessage& message) const;
    // The two total edits, shown but not edited; the dialog lays them out.
    void MakeTotals();
    // The operator's custom output format, offered at the output's size and limited to most; none
    // when the operator cancels.
    std::optional<QSize> AskCustomFormat(QSize output, QSize most);

    // The form's format in the list (none for one outside it), its custom label and its totals,
    // where the dialog has them.
    template <class Form>
    void ShowChoice(const Form& form)
    {
        const int format = form.Format();
        m_list->setCurrentIndex(format >= 0 && format < m_list->count() ? format : -1);
        if (m_label != nullptr) {
            m_label->setText(form.CustomLabel());
        }
        if (m_totalWidth != nullptr) {
            m_totalWidth->setText(form.TotalWidth());
            m_totalHeight->setText(form.TotalHeight());
        }
    }

    // Each size the dialog has, its edit bound to its spin at the form's limit and text; what the
    // operator types in an edit goes to onEdited with the edit's field.
    template <class Field, class Form, std::size_t N, class OnEdited>
    void BindSizes(const Form& form, const std::array<QLineEdit*, N>& edits,
                   const std::array<QSpinBox*, N>& spins, OnEdited onEdited)
    {
        for (std::size_t index = 0; index < N; ++index) {
            if (edits[index] != nullptr) {
                const Field field = static_cast<Field>(index);
                SizeEdit::Bind(edits[index], spins[index], form.Limit(field), form.Text(field));
                connect(edits[index], &QLineEdit::textEdited, this,
                        [onEdited, field] { onEdited(field); });
            }
        }
    }

    // Each size the dialog has shown with the form's limit, text and whether it may be edited.
    template <class Field, class Form, std::size_t N>
    void ShowSizes(const Form& form, const std::array<QLineEdit*, N>& edits,
                   const std::array<QSpinBox*, N>& spins)
    {
        for (std::size_t index = 0; index < N; ++index) {
            if (edits[index] != nullptr) {
                const Field field = static_cast<Field>(index);
                SizeEdit::SetRange(spins[index], form.Limit(field));
                SizeEdit::Show(edits[index], spins[index], form.Text(field));
                edits[index]->setEnabled(form.Enabled(field));
                spins[index]->setEnabled(form.Enabled(field));
            }
        }
    }

    // OK: the form's refusal is shown and the dialog stays open, or the form's values are stored
    // and the dialog closes.
    template <class Form>
    void AcceptForm(Form& form)
    {
        if (const std::optional<ScreenMessage> refusal = form.CheckOk()) {
            ShowMessage(*refusal);
            return;
        }
        form.Store(m_values);
        IdDialog::accept();
    }

    int m_language;
    ScreenDialogValues m_values;
    LanguageText m_texts;
    QComboBox* m_list = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_totalWidth = nullptr;
    QLineEdit* m_totalHeight = nullptr;
};

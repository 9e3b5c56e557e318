#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/rules/ScreenSizeForm.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The screen resolution dialogs of the models with one or two outputs (resources 241, 242, 243
// and 293, one member a row of ScreenMembers): the output resolution list, the sizes of the
// screens or ports within it, and the custom entry leading to the custom output format. Modal;
// on OK Values() holds the result in the opener's fields.
class CBCGPScreenSizeDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_RESOLUTION = 1071;
    static constexpr int IDC_CUSTOM_LABEL = 1209;
    static constexpr int IDC_TOTAL_WIDTH = 1068;
    static constexpr int IDC_TOTAL_HEIGHT = 1069;

    CBCGPScreenSizeDlg(const ScreenMember& member, int language, const ScreenDialogValues& values,
                       QWidget* parent = nullptr);
    ~CBCGPScreenSizeDlg() override;

    const ScreenDialogValues& Values() const { return m_values; }

    // The edit and spin of a size; null for a size the dialog does not have.
    QLineEdit* Edit(ScreenSizeForm::Field field) const;
    QSpinBox* Spin(ScreenSizeForm::Field field) const;

    // Stays open while the member's OK check fails.
    void accept() override;

private:
    void Build();
    QStringList LanguageEntries() const;
    void OnChoose(int index);
    void OnEdited(ScreenSizeForm::Field field);
    void ShowForm();
    void ShowMessage(const ScreenMessage& message) const;

    const ScreenMember& m_member;
    int m_language;
    ScreenDialogValues m_values;
    LanguageText m_texts;
    std::unique_ptr<ScreenSizeForm> m_form;
    QComboBox* m_list = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_totalWidth = nullptr;
    QLineEdit* m_totalHeight = nullptr;
    std::array<QLineEdit*, ScreenSizeForm::FieldCount> m_edits = {};
    std::array<QSpinBox*, ScreenSizeForm::FieldCount> m_spins = {};
};

#pragma once

#include "screens/dialogs/ScreenSizeDialogBase.h"
#include "screens/rules/ScreenSizeForm.h"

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
class CBCGPScreenSizeDlg : public ScreenSizeDialogBase
{
    Q_OBJECT

public:
    CBCGPScreenSizeDlg(const ScreenMember& member, int language, const ScreenDialogValues& values,
                       QWidget* parent = nullptr);
    ~CBCGPScreenSizeDlg() override;

    // The edit and spin of a size; null for a size the dialog does not have.
    QLineEdit* Edit(ScreenSizeForm::Field field) const;
    QSpinBox* Spin(ScreenSizeForm::Field field) const;

    // Stays open while the member's OK check fails.
    void accept() override;

private:
    void Build();
    void OnChoose(int index);
    void OnEdited(ScreenSizeForm::Field field);
    void ShowForm();

    const ScreenMember& m_member;
    std::unique_ptr<ScreenSizeForm> m_form;
    std::array<QLineEdit*, ScreenSizeForm::FieldCount> m_edits = {};
    std::array<QSpinBox*, ScreenSizeForm::FieldCount> m_spins = {};
};

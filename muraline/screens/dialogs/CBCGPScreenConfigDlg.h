#pragma once

#include "screens/dialogs/ScreenSizeDialogBase.h"
#include "screens/rules/FourScreenForm.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The four-screen configuration of the 727, 727N, 412L and 404 (resource 223): the output
// resolution list, the sizes of the four screens within it with the links of the layout mode,
// the totals, and the 727N's custom entry leading to the custom output format. Modal; on OK
// Values() holds the result in the opener's fields.
class CBCGPScreenConfigDlg : public ScreenSizeDialogBase
{
    Q_OBJECT

public:
    static constexpr int IDD = 223;

    CBCGPScreenConfigDlg(int language, const ScreenDialogValues& values, QWidget* parent = nullptr);
    ~CBCGPScreenConfigDlg() override;

    // The edit and spin of a size (FourScreenForm's field numbers).
    QLineEdit* Edit(int field) const { return m_edits[static_cast<std::size_t>(field)]; }
    QSpinBox* Spin(int field) const { return m_spins[static_cast<std::size_t>(field)]; }
    QComboBox* List() const { return m_list; }
    QLabel* CustomLabel() const { return m_label; }
    QLineEdit* TotalWidth() const { return m_totalWidth; }
    QLineEdit* TotalHeight() const { return m_totalHeight; }

    void accept() override;

private:
    void Build();
    void OnChoose(int index);
    void OnEdited(int field);
    void ShowForm();

    std::unique_ptr<FourScreenForm> m_form;
    std::array<QLineEdit*, FourScreenForm::kFields> m_edits = {};
    std::array<QSpinBox*, FourScreenForm::kFields> m_spins = {};
};

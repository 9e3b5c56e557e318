#pragma once

#include "link/session/DeviceLinkRef.h"
#include "screens/rules/GroupGapForm.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

// The seam gaps of the screen groups (resource 399): a button per group and the horizontal and
// vertical gap of the group chosen. Every accepted change is stored in the group's record and
// sent to the device at once, quietly (a closed or held link drops the frame); OK and Cancel
// only close the dialog.
class CBCGPSpliceScreenGroupGapDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 399;
    // The buttons of groups 1 to 8.
    static constexpr std::array<int, kScreenGroupCount> IDC_GROUPS = {1063, 1064, 1065, 1085,
                                                                      1086, 1116, 1148, 1149};
    static constexpr int IDC_GAP_H_LABEL = 1154;
    static constexpr int IDC_GAP_V_LABEL = 1155;
    static constexpr int IDC_GAP_H = 1068;
    static constexpr int IDC_GAP_V = 1069;
    static constexpr int IDC_GAP_H_SPIN = 1124;
    static constexpr int IDC_GAP_V_SPIN = 1125;

    // groups must outlive the dialog; currentGroup and groupCount count from 1.
    CBCGPSpliceScreenGroupGapDlg(int language, ScreenGroups& groups, int currentGroup,
                                 int groupCount, const DeviceLinkRef& link,
                                 QWidget* parent = nullptr);

    int CurrentGroup() const { return m_form.CurrentGroup(); }

private:
    void OnGroup(int group);
    void OnGapTyped(bool horizontal);
    void ShowGaps();

    GroupGapForm m_form;
    DeviceLinkRef m_link;
    LanguageText m_texts;
    QButtonGroup* m_groupButtons = nullptr;
    QLineEdit* m_gapH = nullptr;
    QLineEdit* m_gapV = nullptr;
    QSpinBox* m_gapHSpin = nullptr;
    QSpinBox* m_gapVSpin = nullptr;
};

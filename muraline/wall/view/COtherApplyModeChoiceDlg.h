#pragma once

#include "shell/dialogs/IdDialog.h"

#include <array>

class QToolButton;

// The dialog of the further screen modes: three picture buttons for mode 4 (one screen), 5 (two
// side by side) and 6 (two one above the other), the current one checked. Modal; the opener reads
// the mode after OK.
class COtherApplyModeChoiceDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 362;
    static constexpr int IDC_MODE_4 = 1058;
    static constexpr int IDC_MODE_5 = 1152;
    static constexpr int IDC_MODE_6 = 1153;
    static constexpr int IDC_LABEL_4 = 1154;
    static constexpr int IDC_LABEL_5 = 1155;
    static constexpr int IDC_LABEL_6 = 1156;

    // mode: the current layout mode, checked when it is 4, 5 or 6; another mode checks none and
    // stays the dialog's mode until a choice is clicked.
    COtherApplyModeChoiceDlg(int language, int mode, QWidget* parent = nullptr);

    int Mode() const { return m_mode; }

private:
    void Choose(int mode);

    int m_mode;
    std::array<QToolButton*, 3> m_choices = {};
};

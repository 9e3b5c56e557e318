#pragma once

#include "shell/dialogs/IdDialog.h"

// The test window (resource 190): a colour group of eight buttons and a slider and a grid group
// of one button, none of which does anything; it shows its texts in English (language 0) or
// simplified Chinese (1) and keeps its own texts in any other language. OK and Cancel close it.
class CBCGPTestDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 190;
    static constexpr int IDC_COLOR_GROUP = 1154;
    static constexpr int IDC_GRID_GROUP = 1155;
    static constexpr int IDC_SLIDER = 1121;
    static constexpr int IDC_GRID_BUTTON = 1063;
    // The colour group's buttons from top to bottom.
    static constexpr int kColorButtons[] = {1150, 1149, 1148, 1116, 1086, 1085, 1065, 1064};

    CBCGPTestDlg(int language, QWidget* parent = nullptr);

    // Runs the dialog modally over parent.
    static void Run(int language, QWidget* parent);
};

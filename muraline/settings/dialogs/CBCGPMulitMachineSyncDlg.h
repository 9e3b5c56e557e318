#pragma once

#include "shell/dialogs/IdDialog.h"

#include <optional>

// The multi-machine sync dialog (resource 406): one of two choices (radios 1058 and 1152 under
// label 1154), 0 for the first.
class CBCGPMulitMachineSyncDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 406;
    static constexpr int IDC_LABEL = 1154;
    static constexpr int IDC_FIRST = 1058;
    static constexpr int IDC_SECOND = 1152;

    CBCGPMulitMachineSyncDlg(int language, int choice, QWidget* parent = nullptr);

    int Choice() const;

    static std::optional<int> Run(int language, int choice, QWidget* parent);
};

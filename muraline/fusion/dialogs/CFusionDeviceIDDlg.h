#pragma once

#include "fusion/FusionDialogValues.h"
#include "shell/dialogs/IdDialog.h"

#include <optional>

// The controller-wide device options (dialog 333): two numbers and seven switches. It only edits
// them; the opener stores and sends them.
class CFusionDeviceIDDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 333;
    static constexpr int IDC_INITIAL_CHANNEL = 1068;
    static constexpr int IDC_START_DELAY = 1069;
    // The switches' check boxes, in the order of FusionDeviceSwitches::switches.
    static constexpr int kSwitchIds[FusionDeviceSwitches::kSwitchCount] = {1059, 1074, 1091, 1094,
                                                                           1191, 1192, 1203};

    CFusionDeviceIDDlg(int language, const FusionDeviceSwitches& switches,
                       QWidget* parent = nullptr);

    FusionDeviceSwitches Switches() const;

    static std::optional<FusionDeviceSwitches>
    Run(int language, const FusionDeviceSwitches& switches, QWidget* parent);
};

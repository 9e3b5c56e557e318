#pragma once

#include "link/session/SetupCommandView.h"
#include "shell/dialogs/IdDialog.h"

// The baud rates of the device's own serial ports: both ports and the second port's use
// (resource 359: lists 1071 and 1073, radios 1058 "Loop-out Mode" and 1152 "Control Mode") for
// the separation kind, the first port only (resource 371: list 1071) for the processor kind,
// which hands the second port's values back unchanged. A red note (1157) under them.
class CCOMBaudRateDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD_BOTH_PORTS = 359;
    static constexpr int IDD_COM1 = 371;
    static constexpr int IDC_COM1_BAUD = 1071;
    static constexpr int IDC_COM2_BAUD = 1073;
    static constexpr int IDC_LOOP_OUT = 1058;
    static constexpr int IDC_CONTROL = 1152;
    static constexpr int IDC_NOTE = 1157;

    CCOMBaudRateDlg(int language, bool bothPorts, const DeviceBaudChoice& current,
                    QWidget* parent = nullptr);

    DeviceBaudChoice Choice() const;

    static std::optional<DeviceBaudChoice> Run(int language, bool bothPorts,
                                               const DeviceBaudChoice& current, QWidget* parent);

private:
    DeviceBaudChoice m_current;
    bool m_bothPorts;
};

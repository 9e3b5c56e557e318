#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The device's address settings as the Net Config dialog edits them.
struct NetAddressTexts
{
    QString deviceIp;
    QString gateway;
    QString subnetMask;
};

// The device's own serial settings as the COM Config dialogs edit them.
struct DeviceBaudChoice
{
    int com1Baud = 7;
    int com2Baud = 7;
    bool com2Control = false;
};

// What the communication set-up commands need of the main view: their dialogs and the frames of
// the wall. The view implements it; tests use a recording fake. UI thread only.
class SetupCommandView
{
public:
    virtual ~SetupCommandView() = default;

    // CNetIpConfigfDlg (337): the edited texts on OK, nothing otherwise.
    virtual std::optional<NetAddressTexts> ShowNetConfigDialog(const NetAddressTexts& current) = 0;
    // CCOMBaudRateControlConfigDlg (359) when bothPorts, else CCOM1BaudRateDlg (371), which
    // hands com2Baud and com2Control back unchanged. The edited values on OK, nothing otherwise.
    virtual std::optional<DeviceBaudChoice>
    ShowComConfigDialog(bool bothPorts, const DeviceBaudChoice& current) = 0;

    // The screen-parameter frames (command "55") and the window-layout frame (command "66").
    virtual QStringList BuildScreenParamFrames() = 0;
    virtual QString BuildLayoutFrame() = 0;
    // Whether the wall holds at least one window.
    virtual bool HasWindows() const = 0;
};

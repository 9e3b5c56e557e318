#pragma once

#include "link/session/LinkCommandState.h"

#include <QObject>
#include <QString>

#include <chrono>

class DeviceConnector;
class SetupCommandView;

// The ribbon commands that change the device's own communication settings or the network link
// without a full Connect: Reset Net, Net Control, Net Config and COM Config. UI thread only.
class SetupCommands
{
public:
    static constexpr int ID_RESET_NET = 32701;
    static constexpr int ID_NET_CONTROL = 32702;
    static constexpr int ID_NET_CONFIG = 32703;
    static constexpr int ID_COM_CONFIG = 32704;

    // Both must outlive the commands. layoutDelay: the pause between the screen parameters and
    // the window layout that Net Control sends.
    SetupCommands(DeviceConnector& connector, SetupCommandView& view,
                  std::chrono::milliseconds layoutDelay = std::chrono::milliseconds(200));

    // Commands 32701 to 32703.
    void OnNetCommand(int commandId);
    // Command 32704.
    void OnComConfig();

    // Caption (and, for Net Control, the check mark) of commands 32701 to 32704.
    LinkCommandState CommandState(int commandId) const;

private:
    void ResetNet();
    void NetControl();
    void NetConfig();
    void SendNetworkConfiguration();
    // Net Control's frames go out on the network link, with its link-down texts.
    void SendOnNetwork(const QString& frameText);
    bool Ask(const char* key) const;

    DeviceConnector& m_connector;
    SetupCommandView& m_view;
    std::chrono::milliseconds m_layoutDelay;
    // The layout frame that follows the screen parameters and the disconnect that follows a
    // serial COM Config; dropped with the commands.
    QObject m_context;
};

#pragma once

#include "TestDataFolder.h"
#include "link/session/CommunicationChoice.h"
#include "wall/session/WallSession.h"

#include <QFile>

// What a view needs to connect to a simulated device on loopback, as the operator connects it:
// the data folder's local UDP port left to the system and a stand-in of the address-cache tool
// that accepts everything, and a communication dialog that chooses the network device at
// 127.0.0.1:devicePort.
inline void PrepareLoopbackDataFolder(const TestDataFolder& folder)
{
    folder.Write(QStringLiteral("Config/Config.ini"), "[CONNECT_CONFIG]\nLocalPort=0\n");
    folder.Write(QStringLiteral("ip"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(folder.Path(QStringLiteral("ip")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline ViewEnvironment LoopbackViewEnvironment(const TestDataFolder& folder, int devicePort)
{
    ViewEnvironment environment;
    environment.communicationDialog = [devicePort](int, CSerialPort&, CommunicationChoice& choice,
                                                   QWidget*) {
        choice.settings.m_connectMode = 0;
        choice.settings.m_deviceIp = QStringLiteral("127.0.0.1");
        choice.settings.m_devicePort = QString::number(devicePort);
        choice.settings.m_adapterName = QStringLiteral("testnet");
        choice.settings.m_adapterAddress.clear();
        return true;
    };
    environment.connectorOptions.arpProgram = folder.Path(QStringLiteral("ip"));
    return environment;
}

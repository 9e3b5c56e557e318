#pragma once

#include <QString>

// The connection settings of the view: the link the operator chose, whether the device answered,
// and the values that "Config.ini" [CONNECT_CONFIG] and the communication dialog carry. Which link
// is open and whether frames go out on it is the link state's (LinkState). The initialisers are
// the values of a first start.
struct ConnectionSettings
{
    int m_connectMode = 0; // "Connect_Mode": non-zero the serial link is in use, 0 the network
    int m_connected = 0;   // "Connect_State": the device answered the hello frame
    QString m_deviceIp = QStringLiteral("192.168.1.100"); // "IP"
    QString m_devicePort = QStringLiteral("1001");        // "Port"
    QString m_adapterName = QStringLiteral("本地连接");   // "AdapterName"
    QString m_adapterAddress = QStringLiteral("127.0.0.1");
    QString m_gateway = QStringLiteral("192.168.1.1");
    QString m_subnetMask = QStringLiteral("255.255.255.0");
    int m_addStaticIp = 0; // "AddStaticIP": kept and written back; nothing acts on it
    int m_comIndex = 0;    // "COM": position of the serial port in the dialog's list
    int m_baudIndex = 7;   // "BaudRate": 0 to 7, 7 is 115200
    // The device's own two serial ports: baud indexes, and whether the second one is in control
    // mode rather than loop-out mode. The set-up commands and the state replies change them.
    int m_deviceCom1Baud = 7;
    int m_deviceCom2Baud = 7;
    bool m_deviceCom2Control = false;
    bool m_broadcastTarget = false; // the device address is the broadcast address

    // What the hello answer reported.
    int m_transferSize = 2 * 1024 * 1024; // bytes of a device export
    bool m_bootMode = false;              // the device answered from its boot loader
    bool m_echoOn = false;                // the echo (monitor) function
    bool m_skipAdapterCheck = false;      // the connection reminder leaves the adapter alone
};

#pragma once

#include "FakeConnectionView.h"
#include "FakeDeviceView.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "TestDataFolder.h"
#include "device/ConnectionSettings.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/DeviceConnector.h"
#include "link/session/HelloAnswerHandler.h"
#include "link/session/LinkReplySender.h"
#include "link/session/LinkState.h"
#include "link/session/ReceptionFeed.h"
#include "link/session/ReminderSwitch.h"
#include "link/session/SyncProbeAnswer.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"

#include <QFile>

#include <memory>

// The console's link as the main view wires it, with a recording view: the serial link, the
// network link (UDP unless the test brings another), the link state, the reception, the
// dispatcher with the hello-answer handler and the connector. The data folder, the message boxes
// (answered OK), the local UDP port (the system's choice) and the host's adapters and
// address-cache tool are the test's own.
class ConnectorRig
{
public:
    // A short watchdog, so that the tests need not wait the console's 2.7 s.
    static DeviceConnector::Options ShortTiming()
    {
        DeviceConnector::Options options;
        options.watchdog.helloInterval = std::chrono::milliseconds(100);
        options.watchdog.syncDelay = std::chrono::milliseconds(50);
        options.reminderPeriod = std::chrono::milliseconds(20);
        return options;
    }

    explicit ConnectorRig(DeviceConnector::Options options = ShortTiming(),
                          std::unique_ptr<DeviceLink> networkLink = std::make_unique<UdpLink>())
        : netLink(std::move(networkLink))
    {
        view.texts.SetLanguage(LanguageText::kEnglish, &window);
        view.texts.FillRibbonCaptions(LanguageText::kEnglish);
        options.localPort = 0;
        // The stand-in of the ip tool notes its arguments.
        arpLog = data.Path(QStringLiteral("arp.log"));
        SetArpAnswer(0, QString());
        options.arpProgram = data.Path(QStringLiteral("ip"));
        options.reachesDevice = [this](std::uint32_t) {
            ++reachChecks;
            return deviceReachable;
        };

        DeviceConnector::Endpoints endpoints;
        endpoints.window = &window;
        endpoints.onReceived = [this](std::span<const std::uint8_t> bytes, LinkPath path) {
            FeedReception(reception, bytes, path);
        };
        endpoints.helloAsked = [this] {
            dispatcher.Pending().Expect(ReplyHandlerId::HelloAnswer);
        };
        connector = std::make_unique<DeviceConnector>(settings, device, syncProbe, links, view,
                                                      std::move(endpoints), std::move(options));
        hello =
            std::make_unique<HelloAnswerHandler>(*connector, view, reminder, dispatcher.Pending());
        dispatcher.SetHandler(ReplyHandlerId::HelloAnswer,
                              [this](const ByteReader& frame) { hello->OnHelloAnswer(frame); });
    }

    // The stand-in exits with exitCode after printing message.
    void SetArpAnswer(int exitCode, const QString& message)
    {
        data.Write(QStringLiteral("ip"), QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n"
                                                        "echo '%2'\nexit %3\n")
                                             .arg(arpLog, message)
                                             .arg(exitCode)
                                             .toUtf8());
        QFile::setPermissions(data.Path(QStringLiteral("ip")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The network choice of the communication dialog: the device on loopback at port.
    void ChooseNetwork(int devicePort)
    {
        CommunicationChoice choice{settings, QString()};
        choice.settings.m_connectMode = 0;
        choice.settings.m_deviceIp = QStringLiteral("127.0.0.1");
        choice.settings.m_devicePort = QString::number(devicePort);
        choice.settings.m_adapterName = QStringLiteral("testnet");
        choice.settings.m_adapterAddress = QString();
        view.dialogAnswer = choice;
    }

    void ChooseSerial(const QString& portPath, int baudIndex = 7)
    {
        CommunicationChoice choice{settings, portPath};
        choice.settings.m_connectMode = 1;
        choice.settings.m_comIndex = 2;
        choice.settings.m_baudIndex = baudIndex;
        view.dialogAnswer = choice;
    }

    QString ConnectConfig(const char* key) const
    {
        return ProfileIni::GetString(data.Path(QStringLiteral("Config/Config.ini")),
                                     QStringLiteral("CONNECT_CONFIG"), QLatin1String(key));
    }

    TestDataFolder data;
    RecordingMessageBox boxes{MessageBoxSeam::IDOK};
    QObject window;
    QString arpLog;
    // Whether the host still has a route to the device, as the reminder sees it.
    bool deviceReachable = true;
    // How often the reminder asked whether the host reaches the device.
    int reachChecks = 0;
    // The device as the profile holds it: the hello answer switches it through the view.
    SettableDevice device;
    SyncProbeAnswer syncProbe;
    ReminderSwitch reminder;
    ConnectionSettings settings;
    FakeDeviceView deviceView;
    FakeConnectionView view{device};
    CSerialPort port;
    SerialLink serialLink{port};
    std::unique_ptr<DeviceLink> netLink;
    LinkState links{settings, serialLink, *netLink};
    LinkReplySender sender{links, view.texts};
    ReplyDispatcher dispatcher{device};
    ReplyRefresh refresh{deviceView.RefreshRun(), deviceView.RefreshPaused()};
    ReplyReception reception{device, dispatcher, refresh, deviceView, sender};
    std::unique_ptr<DeviceConnector> connector;
    std::unique_ptr<HelloAnswerHandler> hello;
};

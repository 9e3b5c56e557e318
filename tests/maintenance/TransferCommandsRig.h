#pragma once

#include "ChannelMaintenanceLink.h"
#include "ChannelRig.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "core/FrameSender.h"
#include "maintenance/HardwareUpgradeChoice.h"
#include "maintenance/MaintenanceController.h"
#include "settings/api/MonitorMode.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The maintenance controller on a channel over in-memory links, the network link open and in use
// (Serial() makes the serial link the one in use). The transfer dialogs record what they are
// given: the password is typed, the file dialogs answer with m_file, the hardware upgrade dialog
// runs m_hardwareChoice over its choice, and the progress window only notes its set-up (the test
// drives the transfer by feeding the device's answers) unless m_showProgress shows it. Every
// question is answered OK.
class TransferCommandsRig
{
public:
    TransferCommandsRig() { Build(); }

    // The same over a network link of the test's own, opened to peer (ChannelRig); Written() then
    // stays empty: the peer records what was sent.
    TransferCommandsRig(DeviceLink& networkLink, const UdpLinkSettings& peer)
        : m_rig(networkLink, peer)
    {
        Build();
    }

    // The device's kind and model, which the channel's replies are routed by too.
    void SetModel(DeviceKind kind, ModelCode model)
    {
        m_rig.device.kind = kind;
        m_rig.device.model = model;
    }

    // The serial link open and in use, the network link closed.
    void Serial()
    {
        m_rig.network.Close();
        m_rig.channel.SetConnectMode(1);
        EXPECT_FALSE(
            m_rig.serial.Open(SerialLinkSettings{}, m_rig.channel.OwnerOf(&m_rig.window, {})));
    }

    // A file of the test's data folder.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_folder.Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // Runs the command as the ribbon does, until the file it chose has been read.
    void Run(int command)
    {
        EXPECT_TRUE(m_rig.commands.Dispatch(command)) << command;
        EXPECT_TRUE(SpinEventLoop([this] { return !m_controller->ReadingFile(); })) << command;
    }

    // The device's bytes on the link in use, handed to the channel at once.
    void Feed(const QByteArray& bytes)
    {
        const LinkPath path = m_rig.channel.Status().PathInUse();
        m_rig.channel.Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size())),
                              path);
    }

    // What the console wrote on the link in use, each write as its bytes.
    std::vector<QByteArray> Written() const
    {
        return m_rig.channel.Status().PathInUse() == LinkPath::Serial ? m_rig.serial.Writes()
                                                                      : m_rig.network.Writes();
    }

    TransferRun& Transfer() { return m_controller->Transfers().m_run; }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    ChannelRig m_rig;
    MonitorMode m_monitorMode{m_rig.events};

    bool m_passwordTyped = true;
    int m_passwordsAsked = 0;
    QString m_file;
    int m_filesAsked = 0;
    std::function<bool(HardwareUpgradeChoice&)> m_hardwareChoice;
    int m_windowCount = 0;
    int m_windowsCleared = 0;
    int m_replays = 0;
    std::vector<TransferWindow> m_windows;
    // Shows the progress window for real, when set; it returns once the window has ended.
    std::function<void(TransferRun&, const TransferWindow&)> m_showProgress;
    std::unique_ptr<MaintenanceController> m_controller;

private:
    void Build()
    {
        m_rig.device.folder = m_folder.Path(QStringLiteral("M20"));
        m_rig.channel.SetDevice(&m_rig.device);
        SetModel(DeviceKind::Processor, 20);
        QDir().mkpath(m_rig.device.folder + QStringLiteral("/Config"));
        m_controller =
            std::make_unique<MaintenanceController>(m_rig.context, MaintenanceLinkOf(m_rig.channel),
                                                    m_rig.timers, m_monitorMode, Dialogs());
        m_controller->Transfers().m_replies.SetSceneExport(
            m_rig.channel.Routes().Pending(), [](const ExportDataRoute&, const ByteReader&) {});
    }

    MaintenanceDialogs Dialogs()
    {
        MaintenanceDialogs dialogs;
        dialogs.transfers.servicePassword = [this](int) {
            ++m_passwordsAsked;
            return m_passwordTyped;
        };
        dialogs.transfers.openFile = [this](const QString&) {
            ++m_filesAsked;
            return m_file;
        };
        dialogs.transfers.saveFile = [this](const QString&) {
            return m_file;
        };
        dialogs.transfers.hardwareUpgrade = [this](HardwareUpgradeChoice& choice) {
            return m_hardwareChoice && m_hardwareChoice(choice);
        };
        dialogs.transfers.progress = [this](TransferRun& run, const TransferWindow& window) {
            m_windows.push_back(window);
            if (m_showProgress) {
                m_showProgress(run, window);
            }
        };
        dialogs.upgradeWall.inputCardCount = [] {
            return 4;
        };
        dialogs.upgradeWall.deviceWindowCount = [this] {
            return m_windowCount;
        };
        dialogs.upgradeWall.clearWindows = [this] {
            ++m_windowsCleared;
        };
        dialogs.replayUserModes = [this] {
            ++m_replays;
        };
        return dialogs;
    }
};

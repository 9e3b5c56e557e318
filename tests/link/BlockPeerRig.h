#pragma once

#include "FakeDeviceView.h"
#include "PtyPair.h"
#include "SettableDevice.h"
#include "SpinEventLoop.h"
#include "device/ConnectionSettings.h"
#include "link/protocol/BlockTransfer.h"
#include "link/protocol/HexText.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/LinkReplySender.h"
#include "link/session/LinkState.h"
#include "link/session/SendOperation.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The console's block transfer behind its real serial port and reception on the console side of
// a pty pair, and a program of lrzsz (sz, rz) as the peer on the device side. The transfer's
// frames leave through the port's send, as the view's do.
class BlockPeerRig
{
public:
    BlockPeerRig()
    {
        if (!m_pty.IsReady()) {
            m_error = m_pty.Error();
            return;
        }
        for (const char* program : {"sz", "rz"}) {
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
                m_error = QStringLiteral("lrzsz is not installed");
                return;
            }
        }
        const auto onByte = [this](std::uint8_t byte, int portNumber) {
            m_reception.OnCommByte(byte, portNumber);
        };
        if (!m_port.InitPort(&m_owner, onByte, m_pty.ConsoleSide(), 7, 'N', 8, 1,
                             CSerialPort::EV_RXCHAR | CSerialPort::EV_RXFLAG,
                             CSerialPort::kDefaultWriteBufferSize) ||
            !m_port.StartMonitoring()) {
            m_error = QStringLiteral("the console side of the pty did not open");
            return;
        }
        QObject::connect(&m_run, &TransferRun::Finished, [this] { m_finished = true; });
        QObject::connect(&m_run, &TransferRun::Failed,
                         [this](const QString& key, const QString&) { m_failure = key; });
    }

    ~BlockPeerRig()
    {
        if (m_peer.state() != QProcess::NotRunning) {
            m_peer.kill();
            m_peer.waitForFinished(5000);
        }
        m_port.ClosePort();
    }

    BlockPeerRig(const BlockPeerRig&) = delete;
    BlockPeerRig& operator=(const BlockPeerRig&) = delete;

    // Why the rig cannot run; empty when it can.
    const QString& Error() const { return m_error; }

    // The pty pair, whose console side is free once ClosePort has run.
    const PtyPair& Pty() const { return m_pty; }
    void ClosePort() { m_port.ClosePort(); }

    // Starts program with arguments in folder, its input and output the device side of the pty.
    bool StartPeer(const QString& program, const QStringList& arguments, const QString& folder)
    {
        m_peer.setWorkingDirectory(folder);
        m_peer.setStandardInputFile(m_pty.DeviceSide());
        m_peer.setStandardOutputFile(m_pty.DeviceSide());
        m_peer.setStandardErrorFile(QProcess::nullDevice());
        m_peer.start(QStandardPaths::findExecutable(program), arguments);
        return m_peer.waitForStarted(5000);
    }

    // Receiving from a sender that waits for the receiver: 'C' once a second until the header
    // came, then the run's end. False when it did not end within timeoutMs.
    bool ReceiveUntilEnd(int timeoutMs)
    {
        for (int attempt = 0; attempt < 10 && m_blocks.Receiver().FileSize() == 0 && !IsOver();
             ++attempt) {
            m_blocks.SendReceiverReady();
            SpinEventLoop([this] { return m_blocks.Receiver().FileSize() != 0 || IsOver(); }, 1000);
        }
        return WaitForEnd(timeoutMs);
    }

    bool WaitForEnd(int timeoutMs)
    {
        return SpinEventLoop([this] { return IsOver(); }, timeoutMs);
    }

    // The peer's exit code once it ended by itself within timeoutMs; -1 otherwise.
    int PeerExitCode(int timeoutMs)
    {
        const bool ended =
            SpinEventLoop([this] { return m_peer.state() == QProcess::NotRunning; }, timeoutMs);
        return ended && m_peer.exitStatus() == QProcess::NormalExit ? m_peer.exitCode() : -1;
    }

    bool IsOver() const { return m_finished || !m_failure.isEmpty(); }
    bool Finished() const { return m_finished; }
    const QString& Failure() const { return m_failure; }

    TransferRun& Run() { return m_run; }
    BlockTransfer& Blocks() { return m_blocks; }

private:
    PtyPair m_pty;
    QString m_error;
    QObject m_owner;
    CSerialPort m_port;
    SettableDevice m_device;
    FakeDeviceView m_view;
    // The serial port is the link in use.
    ConnectionSettings m_settings = [] {
        ConnectionSettings settings;
        settings.m_connectMode = 1;
        return settings;
    }();
    SerialLink m_serialLink{m_port};
    UdpLink m_netLink;
    LinkState m_links{m_settings, m_serialLink, m_netLink};
    LinkReplySender m_sender{m_links, m_view.texts};
    ReplyDispatcher m_dispatcher{m_device};
    ReplyRefresh m_refresh{m_view.RefreshRun(), m_view.RefreshPaused()};
    TransferRun m_run{[this](QByteArrayView frame) {
        QueueSerialFrame(m_port, BytesToFrameText(frame));
    }};
    BlockTransfer m_blocks{m_run};
    ReplyReception m_reception{m_device, m_dispatcher, m_refresh, m_blocks, m_sender};
    QProcess m_peer;
    bool m_finished = false;
    QString m_failure;
};

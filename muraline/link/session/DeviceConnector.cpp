#include "link/session/DeviceConnector.h"

#include "MessageBoxSeam.h"
#include "device/DeviceStateMirror.h"
#include "link/session/AdapterCheck.h"
#include "link/session/CommunicationChoice.h"
#include "link/session/ConnectConfig.h"
#include "link/session/ConnectionView.h"
#include "link/session/SendOperation.h"
#include "link/session/SerialPortErrors.h"
#include "link/session/SetupFrames.h"
#include "link/transport/CSocClt.h"
#include "link/transport/SerialSettings.h"
#include "shell/language/LanguageText.h"

#include <system_error>

namespace {

const QString kBroadcastAddress = QStringLiteral("255.255.255.255");
constexpr char kParity = 'N';
constexpr int kDataBits = 8;
constexpr int kStopBits = 1;
constexpr int kConnectCaption = 4;
constexpr int kDisconnectCaption = 5;
constexpr int kHelloBytes = 8;
constexpr int kSerialDrainMarginMs = 100;

} // namespace

DeviceConnector::DeviceConnector(ConnectionSettings& settings, DeviceStateMirror& state,
                                 CSerialPort& serialPort, CSocClt& netClient, ConnectionView& view,
                                 Endpoints endpoints, Options options)
    : m_settings(settings), m_state(state), m_serialPort(serialPort), m_netClient(netClient),
      m_view(view), m_endpoints(std::move(endpoints)), m_options(std::move(options)),
      m_arpCache(m_options.arpProgram), m_watchdog(m_endpoints.window)
{
    m_endpoints.netOwner.onLinkDown = [this](const LinkError& error) {
        OnLinkDown(false, error);
    };
    m_reminder.setInterval(m_options.reminderPeriod);
    QObject::connect(&m_reminder, &QTimer::timeout, [this] { OnReminderTick(); });
}

DeviceConnector::DeviceConnector(ConnectionSettings& settings, DeviceStateMirror& state,
                                 CSerialPort& serialPort, CSocClt& netClient, ConnectionView& view,
                                 Endpoints endpoints)
    : DeviceConnector(settings, state, serialPort, netClient, view, std::move(endpoints), Options{})
{}

const LanguageText& DeviceConnector::Texts() const
{
    return m_view.ViewTexts();
}

void DeviceConnector::ShowInformation(const char* key) const
{
    Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(key));
}

DeviceLinkRef DeviceConnector::CurrentLink()
{
    return DeviceLinkRef{&m_serialPort, &m_netClient, m_settings.m_netLinked,
                         m_settings.m_connectMode};
}

void DeviceConnector::SendOnLink(const QString& frameText)
{
    CurrentLink().SendFrameText(frameText, Texts());
}

void DeviceConnector::ConnectDevice()
{
    ConnectConfig::Read(m_settings);
    CommunicationChoice choice{m_settings, QString()};
    if (!m_view.ShowCommunicationDialog(choice)) {
        // A baud search or a settings read in the dialog may have taken the port over and closed
        // it: then the serial link is gone.
        if (m_settings.m_serialOpen && !m_serialPort.IsOpen()) {
            OnDisconnect();
        }
        return;
    }
    const ConnectionSettings& edited = choice.settings;
    m_settings.m_broadcastTarget = edited.m_deviceIp == kBroadcastAddress;
    m_settings.m_deviceIp = edited.m_deviceIp;
    m_settings.m_devicePort = edited.m_devicePort;
    m_settings.m_gateway = edited.m_gateway;
    m_settings.m_subnetMask = edited.m_subnetMask;
    m_settings.m_connectMode = edited.m_connectMode;
    m_settings.m_comIndex = edited.m_comIndex;
    m_settings.m_baudIndex = edited.m_baudIndex;
    // One watchdog at a time: the new link gets its own.
    m_watchdog.Stop();

    if (m_settings.m_connectMode != 0) {
        CloseSerialPort();
        if (m_netClient.Link().IsOpen() && !m_settings.m_netLinked) {
            m_netClient.Link().StopComm();
        }
        if (OpenSerialLink(choice.serialPortName)) {
            SendComData(&m_serialPort,
                        SetupFrames::Hello(m_state.m_deviceKind, m_state.m_modelCode), Texts());
            StartWatchdog();
        } else {
            ShowInformation("COMOpenFailText");
        }
    } else {
        m_settings.m_adapterName = edited.m_adapterName;
        m_settings.m_adapterAddress = edited.m_adapterAddress;
        OpenNetworkLink();
    }
    ConnectConfig::Write(m_settings);
}

bool DeviceConnector::OpenSerialLink(const QString& portName)
{
    if (!m_serialPort.InitPort(m_endpoints.window, m_endpoints.onSerialByte, portName,
                               m_settings.m_baudIndex, kParity, kDataBits, kStopBits,
                               CSerialPort::EV_RXCHAR | CSerialPort::EV_RXFLAG,
                               CSerialPort::kDefaultWriteBufferSize,
                               [this](const LinkError& error) { OnLinkDown(true, error); })) {
        SerialPortErrors::ShowInitFailure(m_endpoints.window, m_serialPort.LastInitFailure());
        return false;
    }
    if (!m_serialPort.StartMonitoring()) {
        m_serialPort.ClosePort();
        return false;
    }
    m_settings.m_serialOpen = true;
    return true;
}

void DeviceConnector::OpenNetworkLink()
{
    CloseSerialPort();
    if (m_netClient.Link().IsOpen()) {
        m_netClient.Link().StopComm();
    }
    if (m_settings.m_deviceIp.compare(m_settings.m_adapterAddress, Qt::CaseInsensitive) == 0) {
        m_settings.m_netLinked = false;
        ShowInformation("NetConnectFailText");
        return;
    }
    m_arpCache.RemoveEntry(m_settings.m_deviceIp);
    if (!m_netClient.ConnectUdpFrom(m_endpoints.netOwner, m_settings.m_deviceIp,
                                    m_settings.m_adapterAddress, m_settings.m_devicePort)) {
        m_settings.m_netLinked = false;
        ShowInformation("NetConnectFailText");
        return;
    }
    m_settings.m_netLinked = true;
    SendNetData(&m_netClient, true, SetupFrames::Hello(m_state.m_deviceKind, m_state.m_modelCode),
                Texts());
    if (m_state.m_deviceKind == DeviceKind::EdgeBlending && m_settings.m_broadcastTarget) {
        // Projector-fusion controllers addressed by broadcast do not answer one by one.
        m_settings.m_connected = 1;
        return;
    }
    StartWatchdog();
}

bool DeviceConnector::OpenNetLink()
{
    if (!m_netClient.ConnectUdp(m_endpoints.netOwner, m_settings.m_deviceIp,
                                m_settings.m_devicePort)) {
        m_settings.m_netLinked = false;
        ShowInformation("NetConnectFailText");
        return false;
    }
    return true;
}

void DeviceConnector::CloseSerialPort()
{
    if (m_settings.m_serialOpen) {
        m_serialPort.ClosePort();
        m_settings.m_serialOpen = false;
    }
}

void DeviceConnector::StartWatchdog()
{
    WatchdogSteps steps;
    steps.isAnswered = [this] {
        return m_settings.m_connected != 0;
    };
    steps.sendHello = [this] {
        SendOnLink(SetupFrames::Hello(m_state.m_deviceKind, m_state.m_modelCode));
    };
    steps.timedOut = [this] {
        return OnWatchdogTimeOut();
    };
    steps.answered = [this] {
        return OnWatchdogAnswered();
    };
    steps.offerSync = [this] {
        OfferSync();
    };
    WatchdogTiming timing = m_options.watchdog;
    if (m_settings.m_connectMode != 0) {
        // Closing the port at the time-out drops what it has not written: the last hello leaves
        // first. Ten bits a byte at the port's rate, and a margin for the port's thread.
        const int rate = SerialSettings::BaudRateOfIndex(m_settings.m_baudIndex);
        timing.timeOutDelay =
            std::chrono::milliseconds(kHelloBytes * 10 * 1000 / rate + kSerialDrainMarginMs);
    }
    m_watchdog.Start(std::move(steps), timing);
}

bool DeviceConnector::OnWatchdogTimeOut()
{
    if (m_settings.m_connectMode != 0) {
        CloseSerialPort();
    } else {
        // A silent device gets no further frames: later sends report the link as down.
        if (m_netClient.Link().IsOpen()) {
            m_netClient.Link().StopComm();
        }
        m_settings.m_netLinked = false;
    }
    ShowInformation("ConnectTimeOutText");
    return m_settings.m_connected != 0;
}

bool DeviceConnector::OnWatchdogAnswered()
{
    if (m_settings.m_connectMode == 0) {
        m_settings.m_netLinked = true;
        if (m_state.m_deviceKind == DeviceKind::EdgeBlending) {
            return false;
        }
    }
    SendOnLink(SetupFrames::StateQuery());
    return true;
}

void DeviceConnector::OfferSync()
{
    if (!m_state.m_stateToSync && m_state.m_deviceKind != DeviceKind::Separation) {
        return;
    }
    const int answer =
        Texts().LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("SyncDeviceText"));
    if (answer == MessageBoxSeam::IDOK) {
        SendOnLink(SetupFrames::ReadBack());
    }
}

void DeviceConnector::OnDisconnect()
{
    StopReminder();
    // A watchdog still waiting would go on sending hellos on the closed link.
    m_watchdog.Stop();
    if (m_settings.m_connectMode != 0) {
        CloseSerialPort();
    } else if (m_netClient.Link().IsOpen()) {
        m_netClient.Link().StopComm();
    }
    m_view.ResetDisplayPane();
    m_view.ResetReception();
    m_settings.m_connected = 0;
    m_settings.m_netLinked = false;
    m_state.m_stateToSync = false;
    m_state.m_deviceAnsweredF8 = false;
    m_view.ShowLinkStatus(false);
}

void DeviceConnector::OnLinkDown(bool serialLink, const LinkError& error)
{
    if (!serialLink && m_settings.m_connectMode != 0) {
        // A network link that a switch to the serial port left open: the connection in use lives.
        m_settings.m_netLinked = false;
        return;
    }
    OnDisconnect();
    Texts().LangMessageBox(
        MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("LinkLostText"),
        QStringLiteral("%1: %2").arg(
            QLatin1String(error.call),
            QString::fromStdString(std::system_category().message(error.errorCode))));
}

void DeviceConnector::StartReminder()
{
    m_reminder.start();
}

void DeviceConnector::StopReminder()
{
    m_reminder.stop();
}

void DeviceConnector::OnReminderTick()
{
    if (m_settings.m_connectMode != 0 || !m_netClient.Link().IsOpen() ||
        m_settings.m_skipAdapterCheck) {
        return;
    }
    if (!IsAdapterLinkUp(m_options.listAdapters(), m_settings.m_adapterName, m_settings.m_deviceIp,
                         m_settings.m_adapterAddress)) {
        OnDisconnect();
        ShowInformation("ConnectStateText");
    }
}

LinkCommandState DeviceConnector::CommandState(int commandId) const
{
    const bool connected = m_settings.m_connected != 0;
    if (commandId == ID_CONNECT) {
        return {!connected, false, Texts().Caption(kConnectCaption)};
    }
    return {connected, connected, Texts().Caption(kDisconnectCaption)};
}

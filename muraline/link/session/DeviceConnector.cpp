/*
 * Takes a device connection from the choice of settings through opening a link, greeting the
 * device and waiting for its answer to closing down. ConnectDevice works with the dialog and the
 * configuration file, ConnectWith with a ready choice; both meet in OpenChosenLink, which stops
 * the old watchdog and opens the link. The watchdog's steps come back into this class and go by
 * m_settings.m_connected, which is set here only for broadcast and cleared in OnDisconnect. Lost
 * links, failed reminder checks and a port closed by the dialog all end in OnDisconnect.
 */
#include "link/session/DeviceConnector.h"

#include "MessageBoxSeam.h"
#include "device/DeviceIdentity.h"
#include "link/session/CommunicationChoice.h"
#include "link/session/ConnectConfig.h"
#include "link/session/ConnectionView.h"
#include "link/session/LinkOpenErrors.h"
#include "link/session/LinkState.h"
#include "link/session/SetupFrames.h"
#include "link/session/SyncProbeAnswer.h"
#include "link/transport/DeviceLink.h"
#include "link/transport/Ipv4Address.h"
#include "shell/language/LanguageText.h"

#include <algorithm>
#include <system_error>

namespace {

const QString kBroadcastAddress = QStringLiteral("255.255.255.255");
constexpr int kConnectCaption = 4;
constexpr int kDisconnectCaption = 5;
// Length for which StartWatchdog asks the link's drain time.
constexpr int kHelloBytes = 8;

} // namespace

// m_arpCache and m_watchdog read the members m_options and m_endpoints, not the parameters already
// moved from, so those two must be declared before them.
DeviceConnector::DeviceConnector(ConnectionSettings& settings, const DeviceIdentity& device,
                                 SyncProbeAnswer& syncProbe, LinkState& links, ConnectionView& view,
                                 Endpoints endpoints, Options options)
    : m_settings(settings), m_device(device), m_syncProbe(syncProbe), m_links(links), m_view(view),
      m_endpoints(std::move(endpoints)), m_options(std::move(options)),
      m_arpCache(m_options.arpProgram), m_watchdog(m_endpoints.window)
{
    m_reminder.setInterval(m_options.reminderPeriod);
    QObject::connect(&m_reminder, &QTimer::timeout, [this] { OnReminderTick(); });
}

DeviceConnector::DeviceConnector(ConnectionSettings& settings, const DeviceIdentity& device,
                                 SyncProbeAnswer& syncProbe, LinkState& links, ConnectionView& view,
                                 Endpoints endpoints)
    : DeviceConnector(settings, device, syncProbe, links, view, std::move(endpoints), Options{})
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
    return m_links.Ref();
}

void DeviceConnector::SendOnLink(const QString& frameText)
{
    CurrentLink().SendFrameText(frameText, Texts());
}

void DeviceConnector::ConnectDevice()
{
    ConnectConfig::Read(m_settings);
    // Noted before the dialog, so that a port that was closed all along is not taken for one lost
    // in it.
    const bool serialWasOpen = m_links.Of(LinkPath::Serial).IsOpen();
    CommunicationChoice choice{m_settings, QString()};
    if (!m_view.ShowCommunicationDialog(choice)) {
        // A baud search or a settings read in the dialog may have taken the port over and closed
        // it: then the serial link is gone.
        if (serialWasOpen && !m_links.Of(LinkPath::Serial).IsOpen()) {
            OnDisconnect();
        }
        return;
    }
    TakeSettings(choice.settings, true);
    OpenChosenLink(choice.serialPortName, m_settings.m_adapterAddress);
    // Written whether or not the link opened, so the next dialog starts from the operator's last
    // choice.
    ConnectConfig::Write(m_settings);
}

bool DeviceConnector::ConnectWith(const CommunicationChoice& choice)
{
    // The adapter settings stay as they were, and the empty local address below also skips the
    // own-adapter comparison in OpenNetworkLink.
    TakeSettings(choice.settings, false);
    return OpenChosenLink(choice.serialPortName, QString());
}

void DeviceConnector::TakeSettings(const ConnectionSettings& edited, bool withAdapter)
{
    // Fields are copied one by one, so that running state such as m_connected is not overwritten
    // by the older copy the dialog worked on. The broadcast flag is derived by comparing text, so
    // it needs exactly this spelling of the address.
    m_settings.m_broadcastTarget = edited.m_deviceIp == kBroadcastAddress;
    m_settings.m_deviceIp = edited.m_deviceIp;
    m_settings.m_devicePort = edited.m_devicePort;
    m_settings.m_gateway = edited.m_gateway;
    m_settings.m_subnetMask = edited.m_subnetMask;
    m_settings.m_connectMode = edited.m_connectMode;
    m_settings.m_comIndex = edited.m_comIndex;
    m_settings.m_baudIndex = edited.m_baudIndex;
    // A serial choice keeps the adapter of the last network connect.
    if (withAdapter && edited.m_connectMode == 0) {
        m_settings.m_adapterName = edited.m_adapterName;
        m_settings.m_adapterAddress = edited.m_adapterAddress;
    }
}

bool DeviceConnector::OpenChosenLink(const QString& serialPortName, const QString& localAddress)
{
    // One watchdog at a time: the new link gets its own.
    m_watchdog.Stop();
    if (m_links.PathInUse() != LinkPath::Serial) {
        return OpenNetworkLink(localAddress);
    }
    m_links.Close(LinkPath::Serial);
    // A linked network link stays open beside the serial link; its datagrams are still
    // answered on it.
    if (!m_links.NetLinked()) {
        m_links.Close(LinkPath::Network);
    }
    if (!OpenSerialLink(serialPortName)) {
        ShowInformation("COMOpenFailText");
        return false;
    }
    // This first hello comes on top of the watchdog's repeats: with a repeat count of 3, a silent
    // device is sent four.
    SendHello();
    StartWatchdog();
    return true;
}

DeviceLinkOwner DeviceConnector::OwnerOf(LinkPath path)
{
    // The path is bound into the callback, so that OnLinkDown can tell the link in use from one
    // left open beside it.
    return {m_endpoints.window, m_endpoints.onReceived, [this, path](const LinkError& error) {
                OnLinkDown(path, error);
            }};
}

bool DeviceConnector::OpenLink(LinkPath path, const LinkSettings& settings)
{
    const std::optional<LinkOpenError> error = m_links.Of(path).Open(settings, OwnerOf(path));
    if (error) {
        LinkOpenErrors::Show(m_endpoints.window, Texts(), *error);
    }
    return !error;
}

bool DeviceConnector::OpenSerialLink(const QString& portName)
{
    return OpenLink(LinkPath::Serial, SerialLinkSettings{portName, m_settings.m_baudIndex});
}

bool DeviceConnector::OpenNetworkLink(const QString& localAddress)
{
    // Both links are closed here, whereas a serial connect may keep a linked network link.
    m_links.Close(LinkPath::Serial);
    m_links.Close(LinkPath::Network);
    // The device cannot be the adapter the datagrams leave from.
    if (!localAddress.isEmpty() &&
        m_settings.m_deviceIp.compare(localAddress, Qt::CaseInsensitive) == 0) {
        ShowInformation("NetConnectFailText");
        return false;
    }
    // The result is ignored: an address the cleaner does not accept is left for the open below to
    // judge, and a failed removal does not hold up the connect.
    m_arpCache.RemoveEntry(m_settings.m_deviceIp);
    if (!OpenLink(LinkPath::Network, UdpLinkSettings{m_settings.m_deviceIp, m_settings.m_devicePort,
                                                     localAddress, m_options.localPort})) {
        ShowInformation("NetConnectFailText");
        return false;
    }
    // Must come before the hello, which needs the network sends turned on.
    m_links.SetNetLinked(true);
    SendHello();
    // Without this exit the watchdog would find no answer, time out and close the link, so the
    // connection is taken as made.
    if (m_device.Kind() == DeviceKind::EdgeBlending && m_settings.m_broadcastTarget) {
        // Projector-fusion controllers addressed by broadcast do not answer one by one.
        m_settings.m_connected = 1;
        return true;
    }
    StartWatchdog();
    return true;
}

// Opens the network link alone from the settings already held, with no adapter address, hello or
// watchdog. A failure turns the network sends off; success leaves that flag as it was.
bool DeviceConnector::OpenNetLink()
{
    if (!OpenLink(LinkPath::Network, UdpLinkSettings{m_settings.m_deviceIp, m_settings.m_devicePort,
                                                     QString(), m_options.localPort})) {
        m_links.SetNetLinked(false);
        ShowInformation("NetConnectFailText");
        return false;
    }
    return true;
}

void DeviceConnector::SendHello()
{
    // Noted first: a link in memory answers within the send.
    if (m_endpoints.helloAsked) {
        m_endpoints.helloAsked();
    }
    SendOnLink(SetupFrames::Hello(m_device.Kind(), m_device.Model()));
}

void DeviceConnector::StartWatchdog()
{
    // The steps capture this, which holds because the watchdog is a member and its destructor
    // stops the worker.
    WatchdogSteps steps;
    steps.isAnswered = [this] {
        return m_settings.m_connected != 0;
    };
    steps.sendHello = [this] {
        SendHello();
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
    // A copy, so that the drain time of this link does not stay in the options. The longer delay
    // wins: 0 ms configured and 9 ms to drain give 9 ms, while 50 ms configured stays 50 ms.
    WatchdogTiming timing = m_options.watchdog;
    // Closing the link at the time-out drops what it has not put out: the last hello leaves first.
    timing.timeOutDelay = std::max(timing.timeOutDelay, m_links.InUse().DrainTime(kHelloBytes));
    m_watchdog.Start(std::move(steps), timing);
}

bool DeviceConnector::OnWatchdogTimeOut()
{
    // A silent device gets no further frames: later sends report the link as down.
    m_links.Close(m_links.PathInUse());
    ShowInformation("ConnectTimeOutText");
    // Read again after the box, since an answer may have been handled while it was up; true lets
    // the watchdog go on to its answered step.
    return m_settings.m_connected != 0;
}

bool DeviceConnector::OnWatchdogAnswered()
{
    if (m_links.PathInUse() == LinkPath::Network) {
        m_links.SetNetLinked(true);
        // False ends the watchdog's run, so this kind gets neither the state query nor the offer
        // to read back.
        if (m_device.Kind() == DeviceKind::EdgeBlending) {
            return false;
        }
    }
    // Sent before returning true, so that the watchdog's sync delay lies between this query and
    // the offer.
    SendOnLink(SetupFrames::StateQuery());
    return true;
}

bool DeviceConnector::IsConnected() const
{
    // Both parts are needed: a link is open before the device has answered, and after a time-out
    // it is closed although a late answer may have set the flag.
    return m_settings.m_connected != 0 && m_links.InUse().IsOpen();
}

void DeviceConnector::OfferSync()
{
    // Checked anew because the link may have gone during the sync delay. A Separation device gets
    // the offer whatever the probe holds; other kinds need a state to sync.
    if (!IsConnected() ||
        (!m_syncProbe.StateToSync() && m_device.Kind() != DeviceKind::Separation)) {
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
    m_links.Close(m_links.PathInUse());
    // Part of a reply left over from this link must not be joined to the first bytes of the next
    // one.
    m_view.ResetReception();
    m_settings.m_connected = 0;
    // A later start must not take the closed link for a connected one.
    ConnectConfig::WriteConnectState(0);
    m_links.SetNetLinked(false);
    m_syncProbe.Clear();
    m_view.ShowLinkStatus(false);
}

void DeviceConnector::OnLinkDown(LinkPath path, const LinkError& error)
{
    if (path != m_links.PathInUse()) {
        // A network link that a switch to the serial port left open: the connection in use lives.
        m_links.Close(path);
        return;
    }
    // Comes before the box, so that whatever runs while it is up already finds the connection
    // closed.
    OnDisconnect();
    // The detail joins the failed call and the system's text for its error, such as "read:
    // Input/output error".
    Texts().LangMessageBox(
        MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("LinkLostText"),
        QStringLiteral("%1: %2").arg(
            QLatin1String(error.call),
            QString::fromStdString(std::system_category().message(error.errorCode))));
}

void DeviceConnector::StartReminder()
{
    // Called while the timer runs, this begins the period afresh.
    m_reminder.start();
}

void DeviceConnector::StopReminder()
{
    m_reminder.stop();
}

void DeviceConnector::OnReminderTick()
{
    // On a serial link, a closed link or with the check switched off, the tick does nothing and
    // the timer runs on.
    if (m_links.PathInUse() != LinkPath::Network || !m_links.InUse().IsOpen() ||
        m_settings.m_skipAdapterCheck) {
        return;
    }
    const std::optional<std::uint32_t> device = Ipv4Address::Parse(m_settings.m_deviceIp);
    // An address that does not parse counts as out of reach.
    if (!device || !m_options.reachesDevice(*device)) {
        // Stops the timer before the box opens, so that further ticks cannot stack up more boxes.
        OnDisconnect();
        ShowInformation("ConnectStateText");
    }
}

LinkCommandState DeviceConnector::CommandState(int commandId) const
{
    // Goes by the flag alone, not by whether the link is open. While connected, ID_CONNECT gets
    // false for both values and any other id gets true for both; while disconnected, only the
    // first value for ID_CONNECT is true.
    const bool connected = m_settings.m_connected != 0;
    if (commandId == ID_CONNECT) {
        return {!connected, false, Texts().Caption(kConnectCaption)};
    }
    return {connected, connected, Texts().Caption(kDisconnectCaption)};
}

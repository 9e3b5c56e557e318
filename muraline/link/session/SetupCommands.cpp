/*
 * Carries out the commands that reset, switch or reconfigure the device's links. Dialog results
 * and wall frames come from the view, while settings, links and texts belong to the connector. The
 * two configuration commands store the edited values and send them on the current link, then
 * disconnect if the change affects the path in use. Work that has to wait runs on timers tied to
 * m_context.
 */
#include "link/session/SetupCommands.h"

#include "MessageBoxSeam.h"
#include "device/ConnectionSettings.h"
#include "device/DeviceIdentity.h"
#include "link/protocol/HexText.h"
#include "link/session/DeviceConnector.h"
#include "link/session/LinkState.h"
#include "link/session/SetupCommandView.h"
#include "link/session/SetupFrames.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

#include <QTimer>

namespace {

// Captions of commands 32701 to 32704, in that order.
constexpr int kFirstCaption = 47;

} // namespace

SetupCommands::SetupCommands(DeviceConnector& connector, SetupCommandView& view,
                             std::chrono::milliseconds layoutDelay)
    : m_connector(connector), m_view(view), m_layoutDelay(layoutDelay)
{}

// True for OK; any other result of the box counts as a refusal.
bool SetupCommands::Ask(const char* key) const
{
    return m_connector.Texts().LangMessageBox(MessageBoxSeam::MB_OKCANCEL |
                                                  MessageBoxSeam::MB_ICONINFORMATION,
                                              QLatin1String(key)) == MessageBoxSeam::IDOK;
}

void SetupCommands::OnNetCommand(int commandId)
{
    switch (commandId) {
    case ID_RESET_NET:
        ResetNet();
        break;
    case ID_NET_CONTROL:
        NetControl();
        break;
    case ID_NET_CONFIG:
        NetConfig();
        break;
    default:
        break;
    }
}

void SetupCommands::ResetNet()
{
    // Does nothing, and shows nothing, unless the network is the path in use and its switch is on.
    const LinkState& links = m_connector.Links();
    if (links.PathInUse() == LinkPath::Network && links.NetLinked()) {
        m_connector.SendOnLink(SetupFrames::ResetNet());
    }
}

void SetupCommands::NetControl()
{
    LinkState& links = m_connector.Links();
    if (!Ask(links.NetLinked() ? "DisConnectCommunicationText" : "ConnectCommunicationText")) {
        return;
    }
    // Switched before the tests below, so there !NetLinked() means that the operator has just
    // switched the link off. A link that is already open needs no new socket and is not offered
    // the configuration again.
    links.SetNetLinked(!links.NetLinked());
    // Switching off leaves the network link open: only its sends stop.
    if (links.Of(LinkPath::Network).IsOpen() || !links.NetLinked() ||
        links.PathInUse() != LinkPath::Network) {
        return;
    }
    // No hello and no watchdog: the link counts as up once the socket is open.
    if (m_connector.OpenNetLink() && Ask("SendCConfigText")) {
        // Reached only after the socket opened and the operator agreed; a failed open skips the
        // question too.
        SendNetworkConfiguration();
    }
}

void SetupCommands::SendNetworkConfiguration()
{
    for (const QString& frame : m_view.BuildScreenParamFrames()) {
        SendOnNetwork(frame);
    }
    // An empty wall has no layout to send, so the screen parameters are all that goes out.
    if (!m_view.HasWindows()) {
        return;
    }
    // The layout frame is built when the timer fires, so it shows the windows as they are then,
    // not as they were when the parameters went out.
    QTimer::singleShot(m_layoutDelay, &m_context,
                       [this] { SendOnNetwork(m_view.BuildLayoutFrame()); });
}

void SetupCommands::SendOnNetwork(const QString& frameText)
{
    m_connector.Links().Ref(LinkPath::Network).SendFrameText(frameText, m_connector.Texts());
}

void SetupCommands::NetConfig()
{
    ConnectionSettings& settings = m_connector.Settings();
    const std::optional<NetAddressTexts> edited = m_view.ShowNetConfigDialog(
        {settings.m_deviceIp, settings.m_gateway, settings.m_subnetMask});
    if (!edited) {
        return;
    }
    // Compared before the settings take the new address; afterwards both sides would be equal. A
    // new gateway or mask alone keeps the connection.
    const bool addressMoved =
        m_connector.Links().PathInUse() == LinkPath::Network &&
        edited->deviceIp.compare(settings.m_deviceIp, Qt::CaseInsensitive) != 0;
    settings.m_deviceIp = edited->deviceIp;
    settings.m_gateway = edited->gateway;
    settings.m_subnetMask = edited->subnetMask;
    // Sent before the disconnect below, while the link to the old address is still there to carry
    // it.
    m_connector.CurrentLink().SendFrameTextQuiet(
        SetupFrames::NetConfig(edited->deviceIp, edited->gateway, edited->subnetMask));
    if (addressMoved) {
        // The device leaves the old address.
        m_connector.OnDisconnect();
    }
}

void SetupCommands::OnComConfig()
{
    ConnectionSettings& settings = m_connector.Settings();
    const DeviceKind kind = m_connector.Device().Kind();
    if (kind != DeviceKind::Separation && kind != DeviceKind::Processor) {
        return;
    }
    const std::optional<DeviceBaudChoice> edited = m_view.ShowComConfigDialog(
        kind == DeviceKind::Separation,
        {settings.m_deviceCom1Baud, settings.m_deviceCom2Baud, settings.m_deviceCom2Control});
    if (!edited) {
        return;
    }
    // In the processor kind the stored control flag stays as it was, and the frame below carries
    // that stored value.
    if (kind == DeviceKind::Separation) {
        settings.m_deviceCom2Control = edited->com2Control;
    }
    const QString frame =
        SetupFrames::ComConfig(settings.m_deviceCom2Control, edited->com1Baud, edited->com2Baud);
    m_connector.CurrentLink().SendFrameTextQuiet(frame);
    // Must come before the two assignments below, which would make every comparison equal. A
    // change of the control flag alone does not count and keeps the port open.
    const bool changed = edited->com1Baud != settings.m_deviceCom1Baud ||
                         edited->com2Baud != settings.m_deviceCom2Baud;
    settings.m_deviceCom1Baud = edited->com1Baud;
    settings.m_deviceCom2Baud = edited->com2Baud;
    if (m_connector.Links().PathInUse() == LinkPath::Serial && changed) {
        // Closing the port drops what it has not written yet: the frame leaves first. The next
        // Connect opens the console's port at the device's new rate.
        const qsizetype frameBytes = HexTextToBytes(frame).size();
        // The wait is worked out from the frame's size in bytes, not from the length of its text,
        // which has two digits for each byte.
        QTimer::singleShot(m_connector.Links().InUse().DrainTime(frameBytes), &m_context,
                           [this, com1 = edited->com1Baud] {
                               // com1 is copied into the lambda because edited is gone when the
                               // timer fires.
                               m_connector.OnDisconnect();
                               m_connector.Settings().m_baudIndex = com1;
                           });
    }
}

LinkCommandState SetupCommands::CommandState(int commandId) const
{
    LinkCommandState state;
    if (commandId < ID_RESET_NET || commandId > ID_COM_CONFIG) {
        return state;
    }
    // Captions follow the command numbers: 32703 gives 47 + 32703 - 32701 = 49. An id outside the
    // four commands has already returned the default state.
    state.caption = m_connector.Texts().Caption(kFirstCaption + commandId - ID_RESET_NET);
    state.checked = commandId == ID_NET_CONTROL && m_connector.Links().NetLinked();
    return state;
}

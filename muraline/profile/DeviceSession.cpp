/*
 * Ties the link to one device at a time and offers the connection and setup commands for it.
 * Received bytes come in through the connector's endpoints and go to the link; the session replies
 * are routed from construction on, the hello answer only between Attach and Detach. Attach sets
 * the device, builds the connector with its hello and setup parts, and registers the commands
 * last; Detach undoes these steps in reverse order. Context() and the reminder switch command read
 * the device, so they need an Attach first.
 */
#include "profile/DeviceSession.h"

#include "core/CurrentDevice.h"
#include "link/session/replies/SessionReplies.h"
#include "link/transport/UdpLocalPort.h"
#include "shell/language/AppConfig.h"

namespace {

// "Reminder On", the connection reminder's caption.
constexpr int kReminderCaption = 65;

// The port is read each time a connector is built, so an Attach takes the port configured by then
// and overrides the one in the options.
DeviceConnector::Options WithConfiguredLocalPort(DeviceConnector::Options options)
{
    options.localPort = UdpLocalPort::Read();
    return options;
}

// A caption table not filled (yet) leaves the element its own text rather than none.
std::optional<QString> ShownCaption(const QString& caption)
{
    return caption.isEmpty() ? std::nullopt : std::optional(caption);
}

CommandState ShownState(const LinkCommandState& state)
{
    return {state.enabled, state.checked, ShownCaption(state.caption)};
}

} // namespace

// Exactly one registry is in use: the environment's if it gives one, otherwise an own one, held by
// m_ownCommands. m_commands points to it either way, so the rest of the class need not tell them
// apart.
DeviceSession::DeviceSession(const Environment& environment, ViewWindow window)
    : m_window(window),
      m_ownCommands(environment.commands == nullptr ? std::make_unique<CommandRegistry>()
                                                    : nullptr),
      m_commands(environment.commands == nullptr ? m_ownCommands.get() : environment.commands),
      m_link(
          m_lang, environment.serialLink, environment.networkLink,
          [this] {
              // Both callbacks are looked up at each call, so SetReplyRefresh may come after
              // construction; until then nothing is refreshed and the replies never count as
              // paused.
              if (m_afterReplies) {
                  m_afterReplies();
              }
          },
          [this] { return m_repliesPaused && m_repliesPaused(); }),
      m_connectionView({m_lang, m_language, m_link, *m_commands, m_events, window,
                        environment.communicationDialog, environment.showLinkStatus,
                        environment.showStatusNotice}),
      m_connectorOptions(environment.connectorOptions)
{
    m_sessionRoutes = m_link.Routes().RouteAll([this](ReplyDispatcher& dispatcher) {
        RegisterSessionReplies(dispatcher, m_link.Device(), m_syncProbe, m_link.Answers());
    });
    QObject::connect(&m_events, &DeviceEvents::factsReset, [this] {
        // Between sessions there is no device and so no folder to read; Attach reads the switch
        // itself.
        if (m_device != nullptr) {
            m_reminderSwitch.ReadFrom(m_device->ModelConfigFolder());
        }
    });
}

DeviceSession::~DeviceSession()
{
    // First: a refresh while the parts go must not ask them for their states.
    m_registeredCommands.reset();
}

// Dereferences m_device, so Attach must set it before building this. The connector comes before
// hello and setupCommands, which both take it.
DeviceSession::Attached::Attached(DeviceSession& session, ModelSwitchView& models, SetupSeams setup)
    : setupView(std::move(setup)),
      connector(session.m_link.PartsForConnection().settings, *session.m_device,
                session.m_syncProbe, session.m_link.PartsForConnection().links,
                session.m_connectionView, session.MakeEndpoints(),
                WithConfiguredLocalPort(session.m_connectorOptions)),
      hello(connector, models, session.m_reminderSwitch, session.m_link.Routes().Pending()),
      setupCommands(connector, setupView)
{}

DeviceConnector::Endpoints DeviceSession::MakeEndpoints()
{
    DeviceConnector::Endpoints endpoints;
    endpoints.window = m_window.object;
    endpoints.onReceived = [this](std::span<const std::uint8_t> bytes, LinkPath path) {
        m_link.Receive(bytes, path);
    };
    // Enters the hello answer in the same Pending() object that the hello part is given.
    endpoints.helloAsked = [this] {
        m_link.Routes().Pending().Expect(ReplyHandlerId::HelloAnswer);
    };
    return endpoints;
}

void DeviceSession::Attach(const CurrentDevice& device, ModelSwitchView& models, SetupSeams setup)
{
    // Set first, because the Attached constructor below dereferences m_device.
    m_device = &device;
    m_link.SetDevice(&device);
    // The device-state reset that ran before the session was attached read no folder.
    m_reminderSwitch.ReadFrom(device.ModelConfigFolder());
    m_connection = std::make_unique<Attached>(*this, models, std::move(setup));
    // Routed only once m_connection exists, since the handler dereferences it.
    m_helloRoute =
        m_link.Routes().Route(ReplyHandlerId::HelloAnswer, [this](const ByteReader& frame) {
            m_connection->hello.OnHelloAnswer(frame);
        });
    // Last, because registering announces a state change, and the state callbacks go through
    // Connector() and Setup().
    RegisterCommands();
}

void DeviceSession::Detach()
{
    // The commands go first so that no refresh asks a part that is gone, then the hello route,
    // whose handler uses m_connection. The device pointer is cleared last, after the parts built
    // on it.
    m_registeredCommands.reset();
    m_helloRoute = ReplyRoute();
    m_connection.reset();
    m_link.SetDevice(nullptr);
    m_device = nullptr;
}

void DeviceSession::SetReplyRefresh(std::function<void()> refresh, std::function<bool()> paused)
{
    m_afterReplies = std::move(refresh);
    m_repliesPaused = std::move(paused);
}

void DeviceSession::LoadLanguage()
{
    // For the start: unlike SetLanguage, this neither fills the tree captions nor announces a
    // change.
    m_language = AppConfig::LanguageNumber();
    m_lang.SetLanguage(m_language, m_window.object);
}

void DeviceSession::SetLanguage(int language)
{
    m_language = language;
    m_lang.SetLanguage(m_language, m_window.object);
    // Filled before the announcement, so listeners that react to it find the captions of the new
    // language.
    m_lang.FillTreeCaptions(m_language);
    m_events.NotifyLanguageChanged(m_language);
}

ControllerContext DeviceSession::Context()
{
    return {*m_commands, m_link.Routes(), m_link.Sender(), *m_device, m_events, m_lang};
}

void DeviceSession::ResetReception()
{
    m_link.ResetReception();
}

void DeviceSession::RegisterCommands()
{
    // The state callbacks compute their answer when asked, so a changed link state or language
    // shows at the next refresh without registering again.
    const auto connection = [this](int command) {
        return ShownState(Connector().CommandState(command));
    };
    const auto setup = [this](int command) {
        return ShownState(Setup().CommandState(command));
    };
    const auto reminder = [this](int) {
        // The reminder command is enabled in every state; only its check mark follows the switch.
        return CommandState{true, m_reminderSwitch.IsOn(),
                            ShownCaption(m_lang.Caption(kReminderCaption))};
    };
    // Emplacing drops an earlier registration before the new one is made.
    m_registeredCommands.emplace(*m_commands);
    // Each row opens with two ids, the same one twice except for the network setup row. That row's
    // handler passes on the command it was called with, while the others ignore theirs.
    m_registeredCommands->Add({
        {ID_CONNECT_STATE_SWITCH, ID_CONNECT_STATE_SWITCH, [this](int) { OnConnectStateSwitch(); },
         reminder},
        {DeviceConnector::ID_CONNECT, DeviceConnector::ID_CONNECT,
         [this](int) { Connector().ConnectDevice(); }, connection},
        {DeviceConnector::ID_DISCONNECT, DeviceConnector::ID_DISCONNECT,
         [this](int) { Connector().OnDisconnect(); }, connection},
        {ID_RESET_NET, ID_NET_CONFIG, [this](int command) { Setup().OnNetCommand(command); },
         setup},
        {ID_COM_CONFIG, ID_COM_CONFIG, [this](int) { Setup().OnComConfig(); }, setup},
    });
    m_commands->NotifyStateChanged();
}

void DeviceSession::OnConnectStateSwitch()
{
    // Turned over first, so IsOn() below gives the new state. Example: a switch that was on is now
    // off, and the reminder stops whatever the link is; one that was off on a serial link is now
    // on, but no reminder starts.
    m_reminderSwitch.TurnOver(m_device->ModelConfigFolder());
    DeviceConnector& connector = Connector();
    // The check reports a lost network device; a serial link, edge blending or a device that
    // never answered has nothing for it to report.
    if (!m_reminderSwitch.IsOn()) {
        connector.StopReminder();
    } else if (connector.Links().PathInUse() == LinkPath::Network &&
               m_device->Kind() != DeviceKind::EdgeBlending &&
               connector.Settings().m_connected != 0) {
        connector.StartReminder();
    }
}

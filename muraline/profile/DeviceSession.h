#pragma once

#include "commands/CommandRegistry.h"
#include "core/CommandScope.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "core/ViewWindow.h"
#include "link/channel/DeviceChannel.h"
#include "link/session/DeviceConnector.h"
#include "link/session/HelloAnswerHandler.h"
#include "link/session/ReminderSwitch.h"
#include "link/session/SetupCommands.h"
#include "link/session/SyncProbeAnswer.h"
#include "profile/SessionConnectionView.h"
#include "profile/SetupSeams.h"
#include "profile/ViewTimers.h"
#include "shell/language/LanguageText.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ModelSwitchView;

// The operator's session with the device for the whole run: the language and its texts, the one
// command registry, the device channel with its events, reply routes and sender, and the
// connection over that channel (Connect and Disconnect with the watchdog and the reminder, the
// hello answer, the communication set-up commands). What connecting needs of the model and the
// wall comes in through Attach. UI thread only.
class DeviceSession final
{
public:
    // Commands handled here.
    static constexpr int ID_CONNECT_STATE_SWITCH = 32804;
    static constexpr int ID_RESET_NET = 32701;
    static constexpr int ID_NET_CONTROL = 32702;
    static constexpr int ID_NET_CONFIG = 32703;
    static constexpr int ID_COM_CONFIG = 32704;

    struct Environment
    {
        // The program's one command registry, which must outlive the session; null gives the
        // session one of its own.
        CommandRegistry* commands = nullptr;
        // The links the channel uses in place of its own where they are not null (tests hand in
        // MemoryLinks); they must outlive the session.
        DeviceLink* serialLink = nullptr;
        DeviceLink* networkLink = nullptr;
        // Empty: Connect goes on with the stored settings as if confirmed.
        CommunicationDialog communicationDialog;
        // The pace of the connection watchdog and reminder, and the host services they use.
        DeviceConnector::Options connectorOptions;
        // The status bar's link elements; empty shows nothing.
        std::function<void(bool connected)> showLinkStatus;
        // The status bar's message line; empty shows nothing.
        std::function<void(const QString& text)> showStatusNotice;
    };

    // Opens no link and sends nothing; the texts are in English until LoadLanguage.
    DeviceSession(const Environment& environment, ViewWindow window);
    ~DeviceSession();

    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    // Builds the connection over the model and the wall's set-up seams and registers its
    // commands: once, before any command runs. The device and the models must outlive the
    // session.
    void Attach(const CurrentDevice& device, ModelSwitchView& models, SetupSeams setup);
    // Drops the connection with its commands and its watchdog, before what it was attached to goes.
    void Detach();
    // What runs once after a burst of replies, and whether replies are being read without a
    // refresh (the register tool's reads).
    void SetReplyRefresh(std::function<void()> refresh, std::function<bool()> paused = {});

    // A command of the ribbon, a pane or a menu, run through the command registry.
    void OnCommand(int command) { m_commands->Dispatch(command); }
    CommandRegistry& Commands() const { return *m_commands; }

    int Language() const { return m_language; }
    // The operator's language from the program's configuration, its texts taken (the tree
    // captions and the frame follow from the caller).
    void LoadLanguage();
    // Switches the texts and the tree captions to the language (0 English, 1 simplified, 2
    // traditional Chinese) and announces it.
    void SetLanguage(int language);
    LanguageText& Texts() { return m_lang; }
    const LanguageText& Texts() const { return m_lang; }

    // The channel whole, for the parts that point its links themselves (the fusion controller);
    // the rest ask the queries below.
    DeviceChannel& Link() { return m_link; }
    const DeviceChannel& Link() const { return m_link; }
    DeviceEvents& Events() { return m_events; }
    const FrameSender& Sender() const { return m_link.Sender(); }
    ReplyRoutes& Routes() { return m_link.Routes(); }

    // Which link is in use, whether it is open, and whether the device answered.
    const LinkStatus& Status() const { return m_link.Status(); }
    // The connection's settings and what the hello answer reported of them.
    const ConnectionSettings& Connection() const { return m_link.Connection(); }
    // The link of path as a send on it takes it now, whichever is in use.
    DeviceLinkRef LinkOf(LinkPath path) const { return m_link.LinkOf(path); }
    // How reply handlers answer: on the link in use, or on the path a control byte came by.
    ReplyLink& Answers() { return m_link.Answers(); }
    // A frame handled as if the device had sent it: dispatched to its route.
    void Dispatch(std::span<const std::uint8_t> frame) { m_link.Dispatch(frame); }
    // The handler routed for id, run on frame (a reply that one route decodes for another).
    void RunRoute(ReplyHandlerId id, const ByteReader& frame) { m_link.RunRoute(id, frame); }

    // What the device reported of its connection, as its replies, an upgrade and a kind switch
    // set it: the network address ("IP"), whether it runs its boot loader, whether its echo
    // (monitor) function is on, and its own two serial ports (baud indexes, the second port's
    // control mode).
    void SetDeviceIp(const QString& address) { m_link.SetDeviceIp(address); }
    void SetBootMode(bool boot) { m_link.SetBootMode(boot); }
    void SetEchoOn(bool on) { m_link.SetEchoOn(on); }
    // The block transfer that takes the control bytes and blocks the device sends from now on;
    // null drops them again.
    void SetBlockTransfer(BlockTransferPort* blocks) { m_link.SetBlockTransfer(blocks); }
    void SetDeviceSerialPorts(int com1Baud, int com2Baud, bool com2Control)
    {
        m_link.SetDeviceSerialPorts(com1Baud, com2Baud, com2Control);
    }
    // What a controller is given: the registry, this channel's routes and sender, the device,
    // its events and the texts. Only after Attach.
    ControllerContext Context();
    // The device of the context: its kind, model and files. Only after Attach.
    const CurrentDevice& Current() const { return *m_device; }

    // What the device's answer to the F8 probe told this connection.
    SyncProbeAnswer& SyncProbe() { return m_syncProbe; }
    const SyncProbeAnswer& SyncProbe() const { return m_syncProbe; }
    // The connection reminder's switch, read from the model's folder on every device-state reset.
    const ReminderSwitch& Reminder() const { return m_reminderSwitch; }

    // The connection; only after Attach.
    DeviceConnector& Connector() { return m_connection->connector; }
    SetupCommands& Setup() { return m_connection->setupCommands; }
    ViewWindow Window() const { return m_window; }
    // The numbered timers of the console's ticks and of the device's waits.
    ViewTimers& Timers() { return m_timers; }

    // Forgets the reply being received and the replies that requests wait for.
    void ResetReception();

    // The ribbon's connection-reminder command: toggles the reminder, stores it in the model's
    // "Config.ini" [Infomation] "ConnectStateSwitch" and starts or stops the 1 s check.
    void OnConnectStateSwitch();

private:
    struct Attached
    {
        Attached(DeviceSession& session, ModelSwitchView& models, SetupSeams setup);

        SeamSetupView setupView;
        DeviceConnector connector;
        HelloAnswerHandler hello;
        SetupCommands setupCommands;
    };

    void RegisterCommands();
    DeviceConnector::Endpoints MakeEndpoints();

    ViewWindow m_window;
    ViewTimers m_timers;
    int m_language = 0;
    LanguageText m_lang;
    std::unique_ptr<CommandRegistry> m_ownCommands;
    CommandRegistry* m_commands;
    std::function<void()> m_afterReplies;
    std::function<bool()> m_repliesPaused;
    // Declared before the link: the routes and the connection that use them go first.
    SyncProbeAnswer m_syncProbe;
    ReminderSwitch m_reminderSwitch;
    DeviceChannel m_link;
    // The replies the session itself answers (the sync probe, the window-state query).
    std::vector<ReplyRoute> m_sessionRoutes;
    DeviceEvents m_events;
    SessionConnectionView m_connectionView;
    DeviceConnector::Options m_connectorOptions;
    const CurrentDevice* m_device = nullptr;
    // Declared after the link: it stops its watchdog before the link objects go.
    std::unique_ptr<Attached> m_connection;
    ReplyRoute m_helloRoute;
    // Reset first when the session goes, before its parts.
    std::optional<CommandScope> m_registeredCommands;
};

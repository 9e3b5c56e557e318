/*
 * Registers the temperature command and the two echo commands, and feeds the temperature monitor
 * with requests. The monitor's timer and the opening of its dialog both end in
 * RequestTemperatures, which sends a frame and notes that one reply is expected. An echo switch
 * runs through the connection's setter, the display pane and the status bar, in that order, before
 * the command states are refreshed.
 */
#include "maintenance/TemperatureCommands.h"

#include "core/ControllerContext.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "device/ConnectionSettings.h"
#include "link/protocol/FrameWriter.h"
#include "shell/language/LanguageText.h"

#include <utility>

namespace {

// The commands' captions.
constexpr int kEchoOnCaption = 22;
constexpr int kEchoOffCaption = 23;
constexpr int kTemperatureCaption = 66;

} // namespace

TemperatureCommands::TemperatureCommands(const ControllerContext& context,
                                         const ConnectionSettings& connection,
                                         std::function<void(bool on)> setEchoOn,
                                         TemperatureDialogs dialogs)
    : m_texts(context.texts), m_sender(context.sender), m_pending(context.routes.Pending()),
      m_connection(connection), m_setEchoOn(std::move(setEchoOn)), m_dialogs(std::move(dialogs)),
      m_monitor([this] { RequestTemperatures(); }), m_commands(context.commands)
{
    // The handlers capture this and read the members when they run, so a change of language shows
    // in the next caption.
    m_commands.Add(
        ID_TEMPERATURE, [this](int) { OnTemperature(); },
        [this](int) { return CaptionedState(m_texts.Caption(kTemperatureCaption)); });
    m_commands.Add(
        {ID_ECHO_ON, ID_ECHO_OFF}, [this](int id) { OnEcho(id == ID_ECHO_ON); },
        [this](int id) {
            // Each id is compared with the one echo flag, so exactly one of the pair is checked at
            // a time.
            const bool on = id == ID_ECHO_ON;
            return CaptionedState(m_texts.Caption(on ? kEchoOnCaption : kEchoOffCaption), true,
                                  m_connection.m_echoOn == on);
        });
}

void TemperatureCommands::OnTemperature()
{
    // Open comes first because it clears the old samples; a reply is sampled only while the
    // monitor is open. The direct request spares the wait for the first timer expiry. Close
    // follows once the modal dialog has returned.
    m_monitor.Open();
    RequestTemperatures();
    if (m_dialogs.monitor) {
        m_dialogs.monitor(m_monitor, m_texts.Language());
    }
    m_monitor.Close();
}

void TemperatureCommands::OnEcho(bool on)
{
    m_setEchoOn(on);
    // With no showEcho set, switching on counts as having no pane and is reported so.
    const bool paneShown = m_dialogs.showEcho && m_dialogs.showEcho(on);
    // The wall stream starts and stops out of sight: the operator is told which way it went.
    const QLatin1String key = !on         ? QLatin1String("EchoOffText")
                              : paneShown ? QLatin1String("EchoOnText")
                                          : QLatin1String("EchoOnNoPaneText");
    if (m_dialogs.showStatus) {
        m_dialogs.showStatus(m_texts.GetLangString(QStringLiteral("MessageText"), key));
    }
    m_commands.NotifyStateChanged();
}

void TemperatureCommands::RequestTemperatures()
{
    constexpr int kShortHead = 0xE9;
    constexpr int kUnit = 0x01;
    constexpr int kTemperatureRead = 0xFE;
    // When nothing was sent, the notes stay untouched, so an earlier request can still get its
    // answer.
    if (m_sender.SendQuiet(
            FrameWriter().U8(kShortHead).U8(kUnit).U8(kTemperatureRead).U16(0).Seal()) > 0) {
        // One note at a time: a poll whose answer was lost leaves no note behind for the next.
        PendingReplies& pending = m_pending;
        pending.Take(ReplyHandlerId::TemperatureReply);
        pending.Expect(ReplyHandlerId::TemperatureReply);
    }
}

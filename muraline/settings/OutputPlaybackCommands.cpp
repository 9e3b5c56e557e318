/*
 * Answers the ribbon ids for the screen state, the version request, the output switches and the
 * playback options by sending short settings frames through one shared send. The handlers that
 * keep a value follow one path: settle the new value, store it in the running state or in
 * m_switches, then send what was stored. The check marks read those same stored values, so ribbon
 * and frame agree. Output on and off and the version request store no switch here.
 */
#include "settings/OutputPlaybackCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/ReplyRoutes.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"

OutputPlaybackCommands::OutputPlaybackCommands(const ControllerContext& context,
                                               const SettingsParts& parts, PlaybackDialogs dialogs)
    : m_texts(context.texts), m_routes(context.routes), m_send(SettingsSendOf(context, parts)),
      m_running(parts.running), m_dialogs(std::move(dialogs)), m_commands(context.commands)
{
    // The handlers capture this, so they are registered only once the members they use are
    // initialised.
    Register();
}

void OutputPlaybackCommands::Register()
{
    // Wraps a condition so that it is evaluated at each state query, not at registration; the
    // check mark thus follows later changes of the stored value.
    const auto checked = [](std::function<bool()> isChecked) {
        return [isChecked = std::move(isChecked)](int) {
            return CommandState{true, isChecked(), std::nullopt};
        };
    };
    // The state is captured by value because the returned condition outlives this call.
    const auto screenIs = [this](int state) {
        return [this, state] {
            return m_running.BlackScreen() == state;
        };
    };
    // The menu entry is marked while black (1) or blue (2) is stored, and unmarked for the normal
    // screen (0).
    m_commands.Add(
        ID_BLACK_MENU, [this](int id) { OnBlackScreen(id); },
        checked([this] { return m_running.BlackScreen() == 1 || m_running.BlackScreen() == 2; }));
    m_commands.Add(
        ID_NORMAL_SCREEN, [this](int id) { OnBlackScreen(id); }, checked(screenIs(0)));
    m_commands.Add(
        ID_BLACK_SCREEN, [this](int id) { OnBlackScreen(id); }, checked(screenIs(1)));
    m_commands.Add(
        ID_BLUE_SCREEN, [this](int id) { OnBlackScreen(id); }, checked(screenIs(2)));
    m_commands.Add(ID_VERSION, [this](int) { OnVersion(); }, {});
    m_commands.Add(ID_OUTPUT_ON, [this](int id) { OnOutputSwitch(id); }, {});
    m_commands.Add(ID_OUTPUT_OFF, [this](int id) { OnOutputSwitch(id); }, {});
    m_commands.Add(
        ID_OUTPUT_50HZ, [this](int) { OnOutput50Hz(); },
        checked([this] { return m_switches.output50Hz; }));
    m_commands.Add(
        ID_MULTI_SYNC, [this](int) { OnMultiSyncSwitch(); },
        checked([this] { return m_switches.multiSyncOn; }));
    m_commands.Add(ID_PLAY_TYPE, [this](int) { OnPlayType(); }, {});
    m_commands.Add(ID_PLAY_MEMORY, [this](int) { OnPlayMemory(); }, {});
    m_commands.NotifyStateChanged();
}

void OutputPlaybackCommands::Send(const char* command, int b3) const
{
    SendSettingsFrame(m_send, QString::fromLatin1(command), 1, b3, 0);
}

void OutputPlaybackCommands::OnBlackScreen(int command)
{
    // The subtraction below relies on the three ids being consecutive: 33212 - 33211 stores 1. The
    // menu id 33210 lies below the range and leaves here.
    if (command < ID_NORMAL_SCREEN || command > ID_BLUE_SCREEN) {
        return;
    }
    m_running.SetBlackScreen(command - ID_NORMAL_SCREEN);
    Send("30", m_running.BlackScreen());
}

void OutputPlaybackCommands::OnVersion()
{
    // The answer's handler is expected before the request goes, so a quick reply already finds it.
    m_routes.Pending().Expect(ReplyHandlerId::VersionReply);
    Send("0D", 0);
}

void OutputPlaybackCommands::OnOutputSwitch(int command)
{
    if (command == ID_OUTPUT_ON) {
        Send("2E", 1);
        return;
    }
    if (command != ID_OUTPUT_OFF) {
        return;
    }
    // An answer other than Yes sends nothing.
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_YESNO | MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("OutputSwitchOffText")) == MessageBoxSeam::IDYES) {
        Send("2E", 0);
    }
}

void OutputPlaybackCommands::OnOutput50Hz()
{
    m_switches.output50Hz = !m_switches.output50Hz;
    Send("2A", m_switches.output50Hz ? 1 : 0);
}

void OutputPlaybackCommands::OnMultiSyncSwitch()
{
    m_switches.multiSyncOn = !m_switches.multiSyncOn;
    Send("2B", m_switches.multiSyncOn ? 1 : 0);
}

void OutputPlaybackCommands::OnPlayType()
{
    // A dialog that was not supplied counts as Cancel: the flag stays and no frame goes.
    const std::optional<bool> flag =
        m_dialogs.playType ? m_dialogs.playType(m_texts.Language(), m_switches.playTypeFirst)
                           : std::nullopt;
    if (!flag) {
        return;
    }
    m_switches.playTypeFirst = *flag;
    Send("A9", *flag ? 1 : 3);
}

void OutputPlaybackCommands::OnPlayMemory()
{
    const std::optional<bool> flag =
        m_dialogs.playMemory ? m_dialogs.playMemory(m_texts.Language(), m_switches.playMemoryOn)
                             : std::nullopt;
    if (!flag) {
        return;
    }
    m_switches.playMemoryOn = *flag;
    Send("A1", *flag ? 1 : 0);
}

#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "settings/GuardedSend.h"

#include <functional>
#include <optional>

class LanguageText;
class QString;
class ReplyRoutes;
class RunningState;
struct ControllerContext;
struct SettingsParts;

// The two-choice playback dialogs: each runs modally in the language on the stored flag (the
// first choice marked when it is set) and gives the new flag on OK, none on Cancel.
using PlayOptionDialog = std::function<std::optional<bool>(int language, bool flag)>;

struct PlaybackDialogs
{
    PlayOptionDialog playType;
    PlayOptionDialog playMemory;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"playType", bool(playType)}, {"playMemory", bool(playMemory)}});
    }
};

// The switches and playback options of the outputs as the console last set them.
struct OutputSwitches
{
    bool output50Hz = false;
    bool multiSyncOn = false;
    bool playTypeFirst = false;
    bool playMemoryOn = false;
};

// The ribbon commands of the outputs and playback: normal, black or blue screen (33210 to
// 33213), the version request (32809), outputs on and off (32819, 32820), the 50 Hz output and
// multi-machine sync switches (32811, 32812) and the two playback options (32798, 32799). The
// stored state changes before the frame goes, so it changes with the link down too; every frame
// goes through one quiet send that drops it while the link is not open. The output sync source
// and the output-timing request belong to the wall's commands. The commands are registered in
// the session's command registry for their lifetime. UI thread only.
class OutputPlaybackCommands
{
public:
    static constexpr int ID_BLACK_MENU = 33210;
    static constexpr int ID_NORMAL_SCREEN = 33211;
    static constexpr int ID_BLACK_SCREEN = 33212;
    static constexpr int ID_BLUE_SCREEN = 33213;
    static constexpr int ID_VERSION = 32809;
    static constexpr int ID_OUTPUT_ON = 32819;
    static constexpr int ID_OUTPUT_OFF = 32820;
    static constexpr int ID_OUTPUT_50HZ = 32811;
    static constexpr int ID_MULTI_SYNC = 32812;
    static constexpr int ID_PLAY_TYPE = 32798;
    static constexpr int ID_PLAY_MEMORY = 32799;

    // What the context and the parts point to (the sends, the running state, which keeps the
    // screen state) must outlive the commands.
    OutputPlaybackCommands(const ControllerContext& context, const SettingsParts& parts,
                           PlaybackDialogs dialogs);

    OutputPlaybackCommands(const OutputPlaybackCommands&) = delete;
    OutputPlaybackCommands& operator=(const OutputPlaybackCommands&) = delete;

    // 33211 to 33213 store the screen state 0, 1 or 2 and send it (E9 01 30 state 00); the menu
    // entry 33210 does nothing.
    void OnBlackScreen(int command);
    // E9 01 0D 00 00; the device's answer opens the card version dialog.
    void OnVersion();
    // Output-ON sends E9 01 2E 01 00 at once; Output-OFF first asks "OutputSwitchOffText" with
    // Yes and No and sends E9 01 2E 00 00 only on Yes.
    void OnOutputSwitch(int command);
    // Each press inverts the switch and sends it (E9 01 2A or 2B, then 01 or 00).
    void OnOutput50Hz();
    void OnMultiSyncSwitch();
    // On OK the flag takes the dialog's answer and is sent: play type E9 01 A9 01 (first choice)
    // or 03, play memory E9 01 A1 01 or 00.
    void OnPlayType();
    void OnPlayMemory();

    // The stored switches; the device's state read-back and the factory default set them.
    OutputSwitches& Switches() { return m_switches; }

private:
    void Register();
    // E9 01 command b3 00 on the link in use when it is open, silently dropped otherwise.
    void Send(const char* command, int b3) const;

    const LanguageText& m_texts;
    ReplyRoutes& m_routes;
    SettingsSend m_send;
    RunningState& m_running;
    PlaybackDialogs m_dialogs;
    OutputSwitches m_switches;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

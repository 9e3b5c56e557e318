#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "settings/GuardedSend.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class AudioSync;
class CurrentDevice;
class LanguageText;
struct ControllerContext;
struct SettingsParts;

// The audio input chosen for each video source of the one-table models: 0 none, 1 to 4 the audio
// inputs, one per source row.
inline constexpr int kAudioRows = 8;
inline constexpr int kAudioInputs = 4;
using AudioChoices = std::array<int, kAudioRows>;

// The same per output of the two-output models: 0 none, 1 "N" (the HDMI row only), 2 to 5 the
// audio inputs.
inline constexpr int kAudioRows707 = 7;
inline constexpr int kAudioOutputs707 = 2;
inline constexpr int kAudioColumns707 = 5;
inline constexpr int kAudioHdmiRow707 = 2;
using AudioChoices707 = std::array<std::array<int, kAudioRows707>, kAudioOutputs707>;

struct AudioAnswer707
{
    AudioChoices707 choices = {};
    // The output shown when the dialog closed: the frame's second byte.
    int output = 0;
};

// The dialogs of the audio and multi-machine sync commands; each runs modally in the language and
// answers on OK only.
struct AudioSyncDialogs
{
    std::function<std::optional<AudioChoices>(int language, const AudioChoices& stored)> audio;
    std::function<std::optional<AudioAnswer707>(int language, const AudioChoices707& stored)>
        audio707;
    // The choice 0 or 1.
    std::function<std::optional<int>(int language, int stored)> multiMachineSync;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"audio", bool(audio)},
                           {"audio707", bool(audio707)},
                           {"multiMachineSync", bool(multiMachineSync)}});
    }
};

// "  Audio " (32802) and "Multi-Sync" (32808). Audio opens the one-table dialog for model codes
// 13 to 15 and the per-output dialog for 28 and 29 (nothing for the others); on OK it stores the
// choices with the device's state and sends them in one frame of command 70. Multi-machine sync
// stores its switch and sends E9 01 33 on 00. A value outside its list is sent as 0 (none, off).
// Frames go through the settings send; the values are stored even when the link is closed.
// Registered in the session's command registry for the commands' lifetime. UI thread only.
class AudioSyncCommands
{
public:
    static constexpr int ID_AUDIO = 32802;
    static constexpr int ID_MULTI_MACHINE_SYNC = 32808;

    // What the context and the parts point to (the sends, the stored settings) must outlive the
    // commands.
    AudioSyncCommands(const ControllerContext& context, const SettingsParts& parts,
                      AudioSyncDialogs dialogs);

    AudioSyncCommands(const AudioSyncCommands&) = delete;
    AudioSyncCommands& operator=(const AudioSyncCommands&) = delete;

    void OnAudio();
    void OnMultiMachineSync();

    // EA 01 70 0F and the eight rows, one byte each; empty when a value does not fit a byte.
    static QString OneTableFrame(const AudioChoices& choices);
    // EA output 70 15 and, row by row, the value of output 1 then of output 2; empty when a value
    // or the output does not fit a byte.
    static QString PerOutputFrame(const AudioAnswer707& answer);

private:
    void EditAudio();
    void EditAudio707();

    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    SettingsSend m_send;
    AudioSync& m_stored;
    AudioSyncDialogs m_dialogs;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

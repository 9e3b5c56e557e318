#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"

#include <QString>

#include <functional>

class CurrentDevice;
class LanguageText;
class ScreenPowerTimers;
struct ControllerContext;

// The dialogs of "Channel Setting": the channel dialog of the video-wall kind, and the
// display-wall operation dialog of the other kinds, which saves its own settings; both get the
// language and the model's "ScrConfig.ini" (the channel dialog opens the operation dialog too).
// Either may be empty: nothing opens.
struct ScreenPowerDialogs
{
    std::function<void(int language, const QString& iniPath)> channelSetting;
    std::function<void(int language, const QString& iniPath)> screenOperation;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams(
            {{"channelSetting", bool(channelSetting)}, {"screenOperation", bool(screenOperation)}});
    }
};

// "Open Screens" (32767) and "Close Screens" (32768) run the displays' power sequence of the
// model's "ScrConfig.ini" after the operator's consent, when the file's switch is on; "Channel
// Setting" (32769) opens the dialog of the kind, and is disabled while the program gives it none.
// Registered in the session's command registry for the commands' lifetime. UI thread only.
class ScreenPowerCommands
{
public:
    static constexpr int ID_OPEN_SCREENS = 32767;
    static constexpr int ID_CLOSE_SCREENS = 32768;
    static constexpr int ID_CHANNEL_SETTING = 32769;

    // What the context points to, the device and the timers must outlive the commands.
    ScreenPowerCommands(const ControllerContext& context, const CurrentDevice& profile,
                        ScreenPowerTimers& timers, ScreenPowerDialogs dialogs);

    ScreenPowerCommands(const ScreenPowerCommands&) = delete;
    ScreenPowerCommands& operator=(const ScreenPowerCommands&) = delete;

    void OnScreenPower(int command);

private:
    // Whether Channel Setting has the dialog of the current kind to open.
    bool HasChannelDialog() const;

    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    ScreenPowerTimers& m_timers;
    ScreenPowerDialogs m_dialogs;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

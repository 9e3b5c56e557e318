#pragma once

#include "core/CommandScope.h"
#include "maintenance/TemperatureMonitor.h"

#include <QString>

#include <functional>

class FrameSender;
class LanguageText;
class PendingReplies;
struct ConnectionSettings;
struct ControllerContext;

// What the temperature and echo commands need of app/.
struct TemperatureDialogs
{
    // Runs the temperature monitor's dialog modally over the monitor, in the language.
    std::function<void(TemperatureMonitor& monitor, int language)> monitor;
    // The display pane follows the echo state (shown and fed, or hidden with its receiver
    // stopped) and the wall repaints; returns whether the pane shows.
    std::function<bool(bool echoOn)> showEcho;
    // A line in the main frame's status bar.
    std::function<void(const QString& text)> showStatus;
};

// "Temperature" opens the temperature monitor, which asks the device for its cards' temperatures
// while it shows; "Echo On" and "Echo Off" switch the echo (the monitor preview), each checked
// while its state holds, and the status bar says what became of the preview: shown, off, or on
// without a pane to show it in. Echo Config and Monitoring are not here. UI thread only.
class TemperatureCommands
{
public:
    static constexpr int ID_ECHO_ON = 32740;
    static constexpr int ID_ECHO_OFF = 32741;
    static constexpr int ID_TEMPERATURE = 32818;

    // The context and the connection must outlive the commands. The echo state is the
    // connection's; setEchoOn notes a switch that went out.
    TemperatureCommands(const ControllerContext& context, const ConnectionSettings& connection,
                        std::function<void(bool on)> setEchoOn, TemperatureDialogs dialogs);

    TemperatureCommands(const TemperatureCommands&) = delete;
    TemperatureCommands& operator=(const TemperatureCommands&) = delete;

    // Where the temperature replies the console asked for go.
    TemperatureMonitor& Monitor() { return m_monitor; }

private:
    void OnTemperature();
    void OnEcho(bool on);
    // Sends one temperature request without a message on a closed link; a request that went
    // out lets one reply through.
    void RequestTemperatures();

    const LanguageText& m_texts;
    const FrameSender& m_sender;
    PendingReplies& m_pending;
    const ConnectionSettings& m_connection;
    std::function<void(bool on)> m_setEchoOn;
    TemperatureDialogs m_dialogs;
    TemperatureMonitor m_monitor;
    // Last: the commands go before the state their handlers use.
    CommandScope m_commands;
};

#pragma once

#include "core/CommandScope.h"

#include <functional>

class FrameSender;
class LanguageText;
class MonitorMode;
struct ControllerContext;

// The dialog "Monitoring" opens, which app/ provides.
struct MonitorModeDialogs
{
    // Runs the monitor mode dialog modally in the language on the stored mode (0 to 3); choose
    // is called at once with each mode the operator picks. Whichever button closes it, the mode
    // it shows then.
    std::function<int(int language, int mode, const std::function<void(int mode)>& choose)> mode;

    // The names of the seams left empty.
    std::vector<const char*> MissingSeams() const;
};

// "Monitoring" (33270): what the device's monitor output shows. Each mode picked in the dialog
// goes out at once (E9 01 07 mode 00, silent when the link is down); the mode shown when the
// dialog closes is stored in the settings' monitor mode, by OK and by Cancel alike. A mode outside
// 0 to 3 is neither sent nor stored. UI thread only.
class MonitorModeCommand
{
public:
    static constexpr int ID_MONITOR_MODE = 33270;
    static constexpr int kModes = 4;

    // The context and the stored mode must outlive the command.
    MonitorModeCommand(const ControllerContext& context, MonitorMode& stored,
                       MonitorModeDialogs dialogs);

private:
    void Run();
    void Send(int mode) const;

    MonitorMode& m_stored;
    const FrameSender& m_sender;
    const LanguageText& m_texts;
    MonitorModeDialogs m_dialogs;
    CommandScope m_commands;
};

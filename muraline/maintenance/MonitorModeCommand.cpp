/*
 * Runs the monitor mode dialog and carries its outcome two ways: a picked mode leaves at once as a
 * frame through Send, and the mode shown at closing goes to the stored setting. Both paths pass
 * the same range check, IsMode. The constructor registers Run as the command's handler, together
 * with a state that depends on the dialog being set.
 */
#include "maintenance/MonitorModeCommand.h"

#include "core/ControllerContext.h"
#include "core/DialogSeams.h"
#include "core/FrameSender.h"
#include "link/protocol/FrameWriter.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

namespace {

// "Monitoring", the command's caption.
constexpr int kMonitoringCaption = 21;

bool IsMode(int mode)
{
    return mode >= 0 && mode < MonitorModeCommand::kModes;
}

} // namespace

std::vector<const char*> MonitorModeDialogs::MissingSeams() const
{
    return UnsetSeams({{"monitorMode.mode", bool(mode)}});
}

MonitorModeCommand::MonitorModeCommand(const ControllerContext& context, MonitorMode& stored,
                                       MonitorModeDialogs dialogs)
    : m_stored(stored), m_sender(context.sender), m_texts(context.texts),
      m_dialogs(std::move(dialogs)), m_commands(context.commands)
{
    m_commands.Add(
        ID_MONITOR_MODE, [this](int) { Run(); },
        [this](int) {
            return CaptionedState(m_texts.Caption(kMonitoringCaption), bool(m_dialogs.mode));
        });
}

void MonitorModeCommand::Run()
{
    if (!m_dialogs.mode) {
        return;
    }
    const int stored = m_stored.Mode();
    // A stored mode out of range opens the dialog on 0: a stored 7 is passed as 0, and if the
    // dialog then returns 0, that replaces the 7.
    const int shown = m_dialogs.mode(m_texts.Language(), IsMode(stored) ? stored : 0,
                                     [this](int mode) { Send(mode); });
    if (IsMode(shown)) {
        m_stored.SetMode(shown);
    }
}

void MonitorModeCommand::Send(int mode) const
{
    constexpr int kShortHead = 0xE9;
    constexpr int kUnit = 0x01;
    constexpr int kMonitorMode = 0x07;
    if (IsMode(mode)) {
        m_sender.SendQuiet(
            FrameWriter().U8(kShortHead).U8(kUnit).U8(kMonitorMode).U8(mode).U8(0).Seal());
    }
}

/*
 * Registers the three screen-power commands and carries them out. OnScreenPower either opens the
 * settings dialog that suits the device kind, or starts the open or close sequence on the shared
 * timers once the operator has agreed. HasChannelDialog chooses by the same test on the kind as
 * OnScreenPower, so the enabled state matches the dialog that would open; a change to one needs
 * the same change in the other.
 */
#include "settings/ScreenPowerCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "scenes/ScreenPowerTimers.h"
#include "shell/language/LanguageText.h"

namespace {

// "Open Screens" is caption 35, "Close Screens" 36, "Channel Setting" 37.
constexpr int kFirstCaption = 35;

} // namespace

ScreenPowerCommands::ScreenPowerCommands(const ControllerContext& context,
                                         const CurrentDevice& profile, ScreenPowerTimers& timers,
                                         ScreenPowerDialogs dialogs)
    : m_texts(context.texts), m_profile(profile), m_timers(timers), m_dialogs(std::move(dialogs)),
      m_commands(context.commands)
{
    // The loop relies on the three ids being consecutive and in the order of their captions.
    for (int command = ID_OPEN_SCREENS; command <= ID_CHANNEL_SETTING; ++command) {
        m_commands.Add(
            command, [this](int id) { OnScreenPower(id); },
            [this](int id) {
                // The caption follows from the id: 32769 gives 35 + 2 = 37. The open and close
                // commands pass true here whatever the file's switch says; that is tested when
                // they run.
                return CaptionedState(m_texts.Caption(kFirstCaption + id - ID_OPEN_SCREENS),
                                      id != ID_CHANNEL_SETTING || HasChannelDialog());
            });
    }
    m_commands.NotifyStateChanged();
}

bool ScreenPowerCommands::HasChannelDialog() const
{
    return m_profile.Kind() == DeviceKind::VideoWall ? bool(m_dialogs.channelSetting)
                                                     : bool(m_dialogs.screenOperation);
}

void ScreenPowerCommands::OnScreenPower(int command)
{
    if (command == ID_CHANNEL_SETTING) {
        const int language = m_texts.Language();
        const QString iniPath =
            m_profile.ModelConfigFolder() + QStringLiteral("/Config/ScrConfig.ini");
        if (m_profile.Kind() == DeviceKind::VideoWall) {
            if (m_dialogs.channelSetting) {
                m_dialogs.channelSetting(language, iniPath);
            }
        } else if (m_dialogs.screenOperation) {
            m_dialogs.screenOperation(language, iniPath);
        }
        return;
    }
    if (command != ID_OPEN_SCREENS && command != ID_CLOSE_SCREENS) {
        return;
    }
    const bool open = command == ID_OPEN_SCREENS;
    const ScreenPowerAction action = open ? ScreenPowerAction::Open : ScreenPowerAction::Close;
    // Asked before the message box, so the operator is not prompted for a sequence that may not
    // run.
    if (!m_timers.Sequence(action).MayRun()) {
        return;
    }
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               open ? QStringLiteral("OpenScreensText")
                                    : QStringLiteral("CloseScreensText")) == MessageBoxSeam::IDOK) {
        m_timers.Start(action);
    }
}

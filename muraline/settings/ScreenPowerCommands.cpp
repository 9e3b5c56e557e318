#include "settings/ScreenPowerCommands.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "profile/DeviceSession.h"
#include "scenes/ScreenPowerTimers.h"

namespace {

// "Open Screens" is caption 35, "Close Screens" 36, "Channel Setting" 37.
constexpr int kFirstCaption = 35;

} // namespace

ScreenPowerCommands::ScreenPowerCommands(DeviceSession& device, const CurrentDevice& profile,
                                         ScreenPowerTimers& timers, ScreenPowerDialogs dialogs)
    : m_device(device), m_profile(profile), m_timers(timers), m_dialogs(std::move(dialogs)),
      m_commands(device.Commands())
{
    for (int command = ID_OPEN_SCREENS; command <= ID_CHANNEL_SETTING; ++command) {
        m_commands.Add(
            command, [this](int id) { OnScreenPower(id); },
            [this](int id) {
                return CaptionedState(
                    m_device.Texts().Caption(kFirstCaption + id - ID_OPEN_SCREENS),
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
        const int language = m_device.Language();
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
    if (!m_timers.Sequence(action).MayRun()) {
        return;
    }
    if (m_device.Texts().LangMessageBox(
            MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
            open ? QStringLiteral("OpenScreensText") : QStringLiteral("CloseScreensText")) ==
        MessageBoxSeam::IDOK) {
        m_timers.Start(action);
    }
}

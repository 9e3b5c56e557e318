/*
 * Works out what each status bar pane shows from the device, its link and its user modes. A switch
 * over the pane number yields whether the pane is enabled, whether it is marked, and its text if
 * it has one. No state is kept here, so the panes have to be asked again after a change.
 */
#include "wall/commands/StatusPanes.h"

#include "core/CurrentDevice.h"
#include "link/channel/LinkStatus.h"
#include "models/DeviceType_State.h"
#include "scenes/api/UserModeFacts.h"
#include "shell/language/LanguageText.h"
#include "wall/model/ViewNames.h"
#include "wall/model/WallState.h"

#include <array>

namespace {

constexpr int kLinkLabelCaption = 78;
constexpr int kConnectedCaption = 79;
constexpr int kDisconnectedCaption = 80;
constexpr int kHardwareIdCaption = 81;
constexpr int kUserModeCaption = 14;
constexpr int kCutCaption = 102;
constexpr int kFadeCaption = 103;

// The device generation picks the list: user-mode names for a new one, scene names otherwise.
// Modes count from 1, so mode 3 reads entry 2; a mode outside the list, such as 0, falls back to
// the general caption.
QString UserModeName(const LanguageText& texts, const CurrentDevice& device,
                     const UserModeFacts& userModes, const ViewNames& names)
{
    const int mode = userModes.CurrentUserMode();
    const bool newGeneration = device.IsNewGeneration();
    if (newGeneration && mode >= 1 && mode <= ViewNames::kUserModeCount) {
        return names.m_userModeNames[std::size_t(mode - 1)];
    }
    if (!newGeneration && mode >= 1 && mode <= ViewNames::kSceneCount) {
        return names.m_sceneNames[std::size_t(mode - 1)];
    }
    return texts.Caption(kUserModeCaption);
}

} // namespace

namespace StatusPanes {

QString HardwareId(ModelCode code)
{
    // The hello answer's variant byte of models 101 to 109.
    static constexpr std::array<int, 9> kVariants = {3, 2, 6, 4, 1, 5, 7, 8, 9};
    // Keeps the index below within the nine entries; other models have an empty identifier.
    if (code < 101 || code > 109) {
        return {};
    }
    // Model 101 reads entry 0, which is 3, and gives "A0-03": the variant is padded to two digits.
    return QStringLiteral("A0-%1").arg(kVariants[std::size_t(code - 101)], 2, 10, QLatin1Char('0'));
}

CommandState State(int pane, const LanguageText& texts, const CurrentDevice& device,
                   const LinkStatus& link, const UserModeFacts& userModes, const ViewNames& names)
{
    switch (pane) {
    case 33260:
        return {false, false, texts.Caption(kLinkLabelCaption)};
    case 33261:
        return {true, true, std::nullopt};
    case 33262:
        return {true, false,
                texts.Caption(link.IsConnected() ? kConnectedCaption : kDisconnectedCaption)};
    case 33263:
        if (device.Kind() == DeviceKind::Separation) {
            return {true, false, texts.Caption(kHardwareIdCaption) + HardwareId(device.Model())};
        }
        return {true, false, UserModeName(texts, device, userModes, names)};
    case 33264:
        if (userModes.ModeSwitchEffect() == 1) {
            return {true, false, texts.Caption(kCutCaption)};
        }
        if (userModes.ModeSwitchEffect() == 2) {
            return {true, false, texts.Caption(kFadeCaption)};
        }
        return {true, false, std::nullopt};
    default:
        return {};
    }
}

} // namespace StatusPanes

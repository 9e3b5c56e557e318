#pragma once

#include "core/ReplyRoutes.h"
#include "settings/AudioSyncCommands.h"
#include "settings/CalculatorCommand.h"
#include "settings/ColourCommands.h"
#include "settings/DeviceSyncCommand.h"
#include "settings/FactoryDefaultCommand.h"
#include "settings/InputCardCommand.h"
#include "settings/InputDelayCommands.h"
#include "settings/InputSourceCommands.h"
#include "settings/NewWindowSteps.h"
#include "settings/OpenWindowCommand.h"
#include "settings/OutputPlaybackCommands.h"
#include "settings/ProductCommands.h"
#include "settings/ScreenPowerCommands.h"
#include "settings/SettingsEnvironment.h"
#include "settings/SettingsParts.h"
#include "settings/ShortcutCommand.h"
#include "settings/TreeDoubleClicks.h"
#include "settings/UserModeCallCommands.h"
#include "settings/UserModeCommands.h"
#include "settings/WallSelectCommands.h"

#include <functional>

class FusionChannelReset;
class OsdSendDelay;
class QObject;
class SceneController;
class ScreenPowerTimers;
class SourceGroupPrompt;
class TourListCommands;
class WallCanvas;
struct ControllerContext;

// The processor's settings: the device's state read again, OpenWin, the input source commands, the
// user modes (renamed, called, saved), the screens' power, the wall selection, the factory default,
// the shortcut, the trees' clicks, the input card panel, the outputs and playback, hot backup and
// product type, the frame and OSD delays, audio, multi-machine sync, the calculator and the
// picture colour. QtCore; UI thread only.
class SettingsController
{
public:
    // What the settings use of the wall and the scenes.
    struct Siblings
    {
        const WallCanvas& canvas;
        SourceGroupPrompt& prompt;
        TourListCommands& tours;
        SceneController& scenes;
        ScreenPowerTimers& screenPower;
        OsdSendDelay& osdDelay;
        FusionChannelReset& fusionChannels;
        // The wall's steps of a new window, which OpenWin takes.
        NewWindowSteps newWindow;
        // The display pane shown again after the factory default.
        std::function<void()> updateDisplayPane;
    };

    // What the context points to, the parts, the siblings' parts and the parent (the owner of the
    // timers) must outlive the controller.
    SettingsController(const ControllerContext& context, const SettingsParts& parts,
                       const Siblings& siblings, const SettingsEnvironment& dialogs,
                       QObject* parent);

    SettingsController(const SettingsController&) = delete;
    SettingsController& operator=(const SettingsController&) = delete;

    OutputPlaybackCommands& Outputs() { return m_outputs; }

private:
    ReplyRouteSet m_routes;
    DeviceSyncCommand m_sync;
    OpenWindowCommand m_openWindow;
    InputSourceCommands m_inputCommands;
    UserModeCommands m_userModes;
    UserModeCallCommands m_userModeCalls;
    ScreenPowerCommands m_screenPowerCommands;
    WallSelectCommands m_wallSelect;
    FactoryDefaultCommand m_factoryDefault;
    ShortcutCommand m_shortcut;
    TreeDoubleClicks m_treeClicks;
    InputCardCommand m_inputCard;
    OutputPlaybackCommands m_outputs;
    ProductCommands m_products;
    InputDelayCommands m_delays;
    ColourCommands m_colour;
    AudioSyncCommands m_audioSync;
    CalculatorCommand m_calculator;
};

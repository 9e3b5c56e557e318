#pragma once

#include "app/FusionSessionLinks.h"
#include "fusion/FusionController.h"
#include "maintenance/MaintenanceController.h"
#include "osd/OsdController.h"
#include "osd/api/OsdPictureFlags.h"
#include "preview/DisplayPreview.h"
#include "preview/PreviewController.h"
#include "scenes/ScenesController.h"
#include "scenes/api/ScheduleRunning.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "settings/SettingsController.h"
#include "settings/SettingsEnvironment.h"
#include "settings/api/AudioSync.h"
#include "settings/api/MonitorMode.h"
#include "settings/api/OutputColours.h"
#include "setup/SetupController.h"
#include "sources/InputOptionCommands.h"
#include "sources/SourcesController.h"
#include "sources/api/InputSignals.h"
#include "wall/commands/WallEnvironment.h"
#include "wall/controller/WallController.h"
#include "wall/session/WallSession.h"

#include <memory>

class CMURALINEView;
class QWidget;

// The console for the whole run: the view that shows the wall, the session with the device, and
// each subsystem's controller, built in order (one block per subsystem) and handed to each other.
// Opens no link and sends nothing. UI thread only.
class Console
{
public:
    // The dialogs the controllers open are parented to the view; parent becomes the view's. The
    // console gives the fusion controller its preview redraw and status line itself.
    Console(const ViewEnvironment& environment = {}, const WallEnvironment& wall = {},
            const SettingsEnvironment& settings = {}, const InputOptionDialogs& inputOptions = {},
            MaintenanceDialogs maintenance = {}, SetupController::SetupDialogs setup = {},
            FusionDialogs fusion = {}, QWidget* parent = nullptr);
    // The controllers go before the sessions, the sessions before the view.
    ~Console();

    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // A command of the ribbon, a pane or a menu, run through the command registry.
    void OnCommand(int command);

    CMURALINEView& View() { return *m_view; }
    DeviceSession& Device() { return *m_device; }
    DeviceProfile& Profile() { return *m_profile; }
    // The inputs' signal facts; the sources' replies write them.
    InputSignals& Inputs() { return *m_inputSignals; }
    WallSession& Session() { return *m_session; }
    WallController& Wall() { return *m_wall; }
    DisplayPreview& Preview() { return *m_preview->Display(); }
    const WallCanvas& Canvas() const { return m_wall->Canvas(); }
    ScenesController& Scenes() { return *m_scenes; }
    ScheduleController& Schedules() { return m_scenes->Schedules(); }
    SourcesController& Sources() { return *m_sources; }
    VgaCommands& Vga() { return m_sources->Vga(); }
    OsdController& Osd() { return *m_osd; }
    SettingsController& Settings() { return *m_settings; }
    MaintenanceController& Maintenance() { return *m_maintenance; }
    FusionController& Fusion() { return *m_fusion; }
    SetupController& Setup() { return *m_setup; }
    // The live previews' receiver slot, the frame hand-off and the display preview.
    PreviewController& PreviewControl() { return *m_preview; }

private:
    // Declared first: destroyed last, once nothing it shows remains.
    std::unique_ptr<CMURALINEView> m_view;
    // The device session and profile first: the wall session and every controller work over them.
    std::unique_ptr<DeviceSession> m_device;
    std::unique_ptr<DeviceProfile> m_profile;
    // Before the wall session, which reads and sets them, and the sources, which own their writes.
    std::unique_ptr<InputSignals> m_inputSignals;
    // Facts of owners built after the wall session, which reads them: the OSD's picture flags,
    // the settings' output colours, audio and sync, and monitor mode.
    std::unique_ptr<OsdPictureFlags> m_osdPictureFlags;
    std::unique_ptr<OutputColours> m_outputColours;
    std::unique_ptr<AudioSync> m_audioSync;
    std::unique_ptr<MonitorMode> m_monitorMode;
    // The facts of the scenes and the screens: the wall session reads them, their owners are
    // built after it.
    std::unique_ptr<UserModeFacts> m_userModes;
    ScheduleRunning m_scheduleRunning;
    std::unique_ptr<ScreenGaps> m_screenGaps;
    std::unique_ptr<WallSession> m_session;
    std::unique_ptr<PreviewController> m_preview;
    std::unique_ptr<WallController> m_wall;
    std::unique_ptr<SourcesController> m_sources;
    std::unique_ptr<ScenesController> m_scenes;
    std::unique_ptr<MaintenanceController> m_maintenance;
    std::unique_ptr<OsdController> m_osd;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<FusionSessionLinks> m_fusionLinks;
    std::unique_ptr<FusionController> m_fusion;
    std::unique_ptr<SetupController> m_setup;
};

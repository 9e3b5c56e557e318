#pragma once

#include "core/CommandScope.h"
#include "settings/SettingsParts.h"

#include <functional>

class FrameSender;
class LanguageText;
class OsdSendDelay;
class ReplyRoutes;
class ScreenGaps;
class ViewFrameServices;
class WallFrames;
class WallNameFiles;
class WallRedraw;
class WallTrees;
struct ControllerContext;

// "Factory Default" (32779): after the operator's consent ("ResetParamText") the device is told
// to reset (E9 01 04 00 00, on an open link) and the console returns to its delivered state: the
// model's INI files emptied, the default names (the model's input names), the kind's default
// wall without windows or pictures, the tools' defaults, the device settings reset and a fresh
// application state. The files are prepared before anything is sent, so a file that cannot be
// written ("FactoryFileFailText") leaves the console and the device as they were. The separation
// kind and the 3150 then start their waits for the device (timers 12 and 13). Registered in the
// session's command registry for the command's lifetime. UI thread only.
class FactoryDefaultCommand
{
public:
    static constexpr int ID_FACTORY_DEFAULT = 32779;

    // What the context and the parts point to and the OSD's delay must outlive the command;
    // updateDisplayPane shows the display pane as the echo state says (may be empty).
    FactoryDefaultCommand(const ControllerContext& context, const SettingsParts& parts,
                          OsdSendDelay& osdDelay, std::function<void()> updateDisplayPane);

    FactoryDefaultCommand(const FactoryDefaultCommand&) = delete;
    FactoryDefaultCommand& operator=(const FactoryDefaultCommand&) = delete;

    void OnFactoryDefault();

private:
    void ResetInputNames();
    void ResetWall();
    void ResetSeparationWall();
    void ResetToolSettings();

    const LanguageText& m_texts;
    const FrameSender& m_sender;
    ReplyRoutes& m_routes;
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    const WallFrames& m_frames;
    WallNameFiles& m_nameFiles;
    ViewFrameServices* m_frame;
    const ScreenGaps& m_gaps;
    std::function<void(bool on)> m_setEchoOn;
    RunningState& m_running;
    DevicePrograms& m_programs;
    DeviceProfile& m_profile;
    WallState& m_wall;
    ViewNames& m_names;
    InputTypeNames& m_inputTypes;
    InputSignals& m_inputSignals;
    ViewTimers& m_timers;
    AllotypeSettings& m_allotype;
    ScheduleRunning& m_schedule;
    OsdSendDelay& m_osdDelay;
    std::function<void()> m_updateDisplayPane;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

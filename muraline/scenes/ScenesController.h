#pragma once

#include "core/ReplyRoutes.h"
#include "scenes/SceneCommands.h"
#include "scenes/SceneParts.h"
#include "scenes/ScheduleController.h"
#include "scenes/ScheduleTimers.h"
#include "scenes/ScreenPowerTimers.h"

class QObject;
struct ControllerContext;

// Scenes and what runs them by the clock: the scene commands (save, call, export, import), the
// schedule with its dialog and its one-second tick, the screens' timed power sequence, and the
// device's replies about user modes and its task list. QtCore; UI thread only.
class ScenesController
{
public:
    // The context, the parts and the parent (the owner of the timers) must outlive the
    // controller; the uploader puts a scene's pictures on the device's OSD.
    ScenesController(const ControllerContext& context, const SceneParts& parts,
                     SceneFileDialogs dialogs, PictureUploader uploader, QObject* parent);

    ScenesController(const ScenesController&) = delete;
    ScenesController& operator=(const ScenesController&) = delete;

    SceneController& Scenes() { return m_scenes.Controller(); }
    ScheduleController& Schedules() { return m_schedules; }
    ScreenPowerTimers& ScreenPower() { return m_screenPower; }
    ScheduleTimers& Timers() { return m_scheduleTimers; }

private:
    ReplyRouteSet m_routes;
    SceneCommands m_scenes;
    ScheduleController m_schedules;
    ScheduleTimers m_scheduleTimers;
    ScreenPowerTimers m_screenPower;
};

#include "scenes/ScenesController.h"

ScenesController::ScenesController(ViewSession& session, QObject* context, SceneFileDialogs dialogs,
                                   PictureUploader uploader)
    : m_scenes(session, context, std::move(dialogs), std::move(uploader)),
      m_schedules(session, context),
      m_scheduleTimers(session, m_scenes.Controller(), m_schedules.RunState(), context),
      m_screenPower(session, context)
{}

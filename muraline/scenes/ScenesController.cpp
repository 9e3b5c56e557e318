#include "scenes/ScenesController.h"

#include "scenes/replies/SceneReplies.h"
#include "scenes/replies/ScheduleTasksReply.h"
#include "wall/session/ViewSession.h"

#include <QDateTime>

ScenesController::ScenesController(ViewSession& session, QObject* context, SceneFileDialogs dialogs,
                                   PictureUploader uploader)
    : m_routes(session.Routes()),
      m_scenes(session, context, std::move(dialogs), std::move(uploader)),
      m_schedules(session, context),
      m_scheduleTimers(session, m_scenes.Controller(), m_schedules.RunState(), context),
      m_screenPower(session, context)
{
    m_routes.AddAll([&session](ReplyDispatcher& dispatcher) {
        DeviceChannel& link = session.Link();
        RegisterSceneReplies(dispatcher, link.m_state, session, session.Texts(),
                             link.m_replySender);
        RegisterScheduleTasksReply(
            dispatcher,
            [&session] {
                return ScheduleReplyContext{
                    session.Link().m_state.m_modelCode, ScheduleNamesOf(session.DeviceType()),
                    session.GetModelConfigFolder(),
                    [&session](int code) { return session.SourceCodeToInput(code); },
                    QDateTime::currentDateTime()};
            },
            session.Texts());
    });
}

#include "scenes/ScenesController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "scenes/replies/SceneReplies.h"
#include "scenes/replies/ScheduleTasksReply.h"
#include "wall/session/WallSession.h"

#include <QDateTime>

ScenesController::ScenesController(const ControllerContext& context, const SceneParts& parts,
                                   SceneFileDialogs dialogs, PictureUploader uploader,
                                   QObject* parent)
    : m_routes(context.routes),
      m_scenes(context, parts, parent, std::move(dialogs), std::move(uploader)),
      m_schedules(context, parts, parent),
      m_scheduleTimers(context, parts, m_scenes.Controller(), m_schedules.RunState(), parent),
      m_screenPower(context, parts, parent)
{
    ReplyLink& answers = parts.answers;
    const CurrentDevice& device = context.device;
    WallSession& session = parts.session;
    m_routes.AddAll(
        [&answers, &device, &session, &texts = context.texts](ReplyDispatcher& dispatcher) {
            RegisterSceneReplies(dispatcher, session.UserModes(), device, session, texts, answers);
            RegisterScheduleTasksReply(
                dispatcher,
                [&device, &session] {
                    return ScheduleReplyContext{
                        device.Model(), ScheduleNamesOf(device.ModelObject()),
                        device.ModelConfigFolder(),
                        [&session](int code) { return session.SourceCodeToInput(code); },
                        QDateTime::currentDateTime()};
                },
                texts);
        });
}

/*
 * Wires the scene, schedule and screen-power members together and routes the device's replies to
 * them. The schedule timers borrow the scene controller and the run state of two members built
 * before them, so the member order in the class matters.
 */
#include "scenes/ScenesController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "device/SourceReplyView.h"
#include "scenes/replies/SceneReplies.h"
#include "scenes/replies/ScheduleTasksReply.h"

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
    // The reply routes run after this constructor has returned, so the lambda captures the
    // long-lived objects themselves and not the parts structure.
    ReplyLink& answers = parts.answers;
    const CurrentDevice& device = context.device;
    UserModeFacts& userModes = parts.userModes;
    UserModeReplyView& userModeReplies = parts.userModeReplies;
    const SourceReplyView& sources = parts.sourceReplies;
    m_routes.AddAll([&answers, &device, &userModes, &userModeReplies, &sources,
                     &texts = context.texts](ReplyDispatcher& dispatcher) {
        RegisterSceneReplies(dispatcher, userModes, device, userModeReplies, texts, answers);
        RegisterScheduleTasksReply(
            dispatcher,
            [&device, &sources] {
                // Built anew at each call, so a reply is read with the current model, folder and
                // time, even after the device was changed.
                return ScheduleReplyContext{
                    device.Model(), ScheduleNamesOf(device.ModelObject()),
                    device.ModelConfigFolder(),
                    [&sources](int code) { return sources.SourceCodeToInput(code); },
                    QDateTime::currentDateTime()};
            },
            texts);
    });
}

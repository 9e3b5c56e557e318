#include "sources/SourcesController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "profile/DeviceSession.h"
#include "sources/replies/InputCardsReply.h"
#include "sources/replies/ProgramReplies.h"
#include "sources/replies/SourceReplies.h"
#include "wall/session/SessionPrograms.h"
#include "wall/session/SessionSourceTreeHost.h"
#include "wall/session/WallSession.h"

SourcesController::SourcesController(const ControllerContext& controllerContext,
                                     const SourcesParts& parts, EdidDialogHost edid,
                                     InputOptionDialogs options,
                                     const InputReplyDialogs& replyDialogs)
    : m_edid(parts.device, parts.session, std::move(edid)), m_vga(controllerContext, parts),
      m_options(parts.device, parts.records, parts.session, std::move(options)),
      m_routes(controllerContext.routes)
{
    const CurrentDevice& profile = controllerContext.device;
    m_routes.AddAll([this, &parts, &profile, &replyDialogs](ReplyDispatcher& dispatcher) {
        DeviceSession& device = parts.device;
        WallSession& session = parts.session;
        RegisterSourceReplies(dispatcher, parts.inputSignals, profile, parts.inputTypes, session);
        RegisterProgramReplies(dispatcher, std::make_shared<SessionPrograms>(session));
        const auto sourceTree = std::make_shared<SessionSourceTreeHost>(session);
        RegisterInputCardReplies(dispatcher, parts.inputSignals, parts.inputTypes, sourceTree);
        const InputReplyContext context{[&device] { return device.Language(); },
                                        [&profile] {
                                            return profile.ModelConfigFolder();
                                        }};
        RegisterInputSettingReplies(dispatcher, sourceTree, device.Texts(), device.Answers(),
                                    m_vga.Positions(), context, replyDialogs);
    });
}

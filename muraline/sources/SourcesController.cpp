#include "sources/SourcesController.h"

#include "sources/replies/InputCardsReply.h"
#include "sources/replies/ProgramReplies.h"
#include "sources/replies/SourceReplies.h"
#include "wall/session/SessionPrograms.h"
#include "wall/session/SessionSourceTreeHost.h"
#include "wall/session/ViewSession.h"

SourcesController::SourcesController(ViewSession& session, EdidDialogHost edid,
                                     InputOptionDialogs options,
                                     const InputReplyDialogs& replyDialogs)
    : m_edid(session, std::move(edid)), m_vga(session), m_options(session, std::move(options)),
      m_routes(session.Routes())
{
    m_routes.AddAll([this, &session, &replyDialogs](ReplyDispatcher& dispatcher) {
        DeviceChannel& link = session.Link();
        RegisterSourceReplies(dispatcher, link.m_state, session.InputTypes(), session);
        RegisterProgramReplies(dispatcher, std::make_shared<SessionPrograms>(session));
        const auto sourceTree = std::make_shared<SessionSourceTreeHost>(session);
        RegisterInputCardReplies(dispatcher, link.m_state, session.InputTypes(), sourceTree);
        const InputReplyContext context{[&session] { return session.Language(); },
                                        [&session] {
                                            return session.GetModelConfigFolder();
                                        }};
        RegisterInputSettingReplies(dispatcher, sourceTree, session.Texts(), link.m_replySender,
                                    m_vga.Positions(), context, replyDialogs);
    });
}

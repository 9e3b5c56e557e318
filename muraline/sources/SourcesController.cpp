/*
 * Builds the three groups of input commands from one context and one set of parts, then routes the
 * device's replies about inputs to the objects those parts name. The replies and the VGA commands
 * share one table of positions.
 */
#include "sources/SourcesController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "sources/replies/InputCardsReply.h"
#include "sources/replies/ProgramReplies.h"
#include "sources/replies/SourceReplies.h"

SourcesController::SourcesController(const ControllerContext& controllerContext,
                                     const SourcesParts& parts, EdidDialogHost edid,
                                     InputOptionDialogs options,
                                     const InputReplyDialogs& replyDialogs)
    : m_edid(controllerContext, parts, std::move(edid)), m_vga(controllerContext, parts),
      m_options(controllerContext, parts, std::move(options)), m_routes(controllerContext.routes)
{
    const CurrentDevice& profile = controllerContext.device;
    const LanguageText& texts = controllerContext.texts;
    // The arguments are captured by reference, so the function is good only while they live.
    m_routes.AddAll([this, &parts, &profile, &texts, &replyDialogs](ReplyDispatcher& dispatcher) {
        RegisterSourceReplies(dispatcher, parts.inputSignals, profile, parts.inputTypes,
                              parts.sourceView);
        RegisterProgramReplies(dispatcher, parts.programs);
        RegisterInputCardReplies(dispatcher, parts.inputSignals, parts.inputTypes,
                                 parts.sourceTree);
        // The folder is asked for through a function rather than copied, so each call gets the
        // device's folder at that moment.
        const InputReplyContext context{parts.language, [&profile] {
                                            return profile.ModelConfigFolder();
                                        }};
        // m_vga is declared before m_routes, so its table exists by the time the replies are given
        // it.
        RegisterInputSettingReplies(dispatcher, parts.sourceTree, texts, parts.answers,
                                    m_vga.Positions(), context, replyDialogs);
    });
}

/*
 * Builds the parts of the wall from one session and ties them together, then routes the device's
 * replies to them. The constructor creates the commands over a shared WallParts, connects the
 * parts that need each other after construction, and has RouteReplies register the reply handlers.
 * From then on the work is done in the parts and the handlers, which reach back into the session
 * and into this object's members.
 */
#include "wall/controller/WallController.h"

#include "screens/replies/OutputTimingReply.h"
#include "screens/replies/ScreenReplies.h"
#include "wall/commands/SessionAdmission.h"
#include "wall/commands/WallParts.h"
#include "wall/readback/ProcessorReadBack.h"
#include "wall/readback/SpliceReadBackReplies.h"
#include "wall/readback/WallStateReplies.h"
#include "wall/session/SessionReadBackHost.h"
#include "wall/session/WallSession.h"

#include <array>

// The members are built in the order the class declares them, and several initialisers depend on
// it: m_parts comes before the commands that take it, m_canvas before m_gestures, and m_layers
// before m_propertyCommands, which asks it for its prompt.
WallController::WallController(WallSession& session, ScreenGaps& gaps,
                               const WallEnvironment& environment, const PreviewFrames* preview,
                               ReplyDialogs replyDialogs, QObject* context)
    : m_spliceReadBack(session, m_settingSinks), m_routes(session.Device().Routes()),
      m_parts(WallPartsOf(session)), m_commands(m_parts, gaps, environment),
      m_splice(m_parts, environment.spliceDialogs),
      m_shapeSplice(m_parts, environment.shapeSpliceDialog),
      m_demoDevice(m_parts,
                   {session.Profile(), session.Connection(),
                    [&device = session.Device()](std::span<const std::uint8_t> frame) {
                        device.Dispatch(frame);
                    }},
                   environment.demoDeviceDialog),
      m_canvas(m_parts, WithSessionAdmission(environment, m_parts.trees), preview, context),
      m_gestures(m_parts, m_canvas, context, environment.rightsLevel),
      m_windowCommands(m_parts, m_gestures, environment.windowDialogs),
      m_layers(m_parts, m_canvas, context, environment.sourceGroupPrompt),
      m_tours(m_parts, environment.tourDialogs),
      m_propertyCommands(m_parts, m_canvas, m_layers.Prompt(), context, environment.windowDialogs),
      m_wizard(m_parts, session.Profile(), session.Gaps(), m_canvas, context)
{
    // Index 0 sets the switch, 1 the card and 2 the port of the sync source; a higher index is
    // ignored. The sink is in place before RouteReplies hands the sinks to the read-back.
    m_settingSinks.outputSync = [this](std::size_t index, int value) {
        SyncSource::Choice& choice = m_commands.SyncSourceChoice();
        const std::array<int*, 3> fields = {&choice.syncSwitch, &choice.card, &choice.port};
        if (index < fields.size()) {
            *fields[index] = value;
        }
    };
    RouteReplies(session, gaps, std::move(replyDialogs));
    // m_layers is built after m_gestures, so the prompt is connected here, once both exist.
    m_gestures.SetSourceGroupPrompt([this](int sourceNumber) {
        return m_layers.Prompt().PromptSourceGroupSwitch(sourceNumber,
                                                         SourceGroupPrompt::kNewWindow, 0);
    });
}

void WallController::RouteReplies(WallSession& session, ScreenGaps& gaps, ReplyDialogs dialogs)
{
    // The callback refers to the dialogs parameter, which ends with this function, so whatever a
    // handler keeps must be a copy, as the timing dialog's capture is.
    m_routes.AddAll([this, &session, &gaps, &dialogs](ReplyDispatcher& dispatcher) {
        DeviceSession& device = session.Device();
        // Evaluated at each call, so a reply is met with the language and the rows and columns of
        // that moment.
        const auto portMapContext = [&device, &wall = session.Wall()] {
            const ScreenLayout& layout = wall.m_screenLayout;
            return PortMapContext{device.Language(), layout.rows, layout.columns,
                                  device.Sender().Reference()};
        };
        RegisterScreenReplies(dispatcher, gaps, session.Profile(),
                              {portMapContext, dialogs.portMap});
        OutputTimingReplyHost timing{{}, [&device] {
                                         return device.Sender().Reference();
                                     }};
        // Without a dialog, editTiming stays unset.
        if (dialogs.timing) {
            timing.editTiming = [&device,
                                 dialog = dialogs.timing](const std::vector<std::uint8_t>& reply) {
                return dialog(device.Language(), reply);
            };
        }
        RegisterOutputTimingReply(dispatcher, std::move(timing));
        // The processor and wall-state handlers of a dispatcher share this one host and keep it
        // alive between them.
        const auto readBack = std::make_shared<SessionReadBackHost>(
            session, session.InputTypes(), m_osdPictureFiles, m_settingSinks);
        RegisterProcessorReadBack(dispatcher, readBack);
        RegisterWallStateReplies(dispatcher, readBack);
        RegisterSpliceReadBack(dispatcher, m_spliceReadBack);
    });
}

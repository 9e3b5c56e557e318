#include "wall/controller/WallController.h"

#include "wall/commands/SessionAdmission.h"

WallController::WallController(ViewSession& session, const WallEnvironment& environment,
                               QObject* context)
    : m_commands(session, environment), m_splice(session, environment.spliceDialogs),
      m_shapeSplice(session, environment.shapeSpliceDialog),
      m_demoDevice(session, environment.demoDeviceDialog),
      m_preview(session, environment.displayPane, environment.treeChildren,
                environment.startWallStream),
      m_canvas(session, WithSessionAdmission(environment, session), &m_preview, context),
      m_gestures(session, m_canvas, context, environment.rightsLevel),
      m_windowCommands(session, m_gestures, environment.windowDialogs),
      m_layers(session, m_canvas, context, environment.sourceGroupPrompt),
      m_tours(session, environment.tourDialogs),
      m_propertyCommands(session, m_canvas, m_layers.Prompt(), context, environment.windowDialogs)
{
    m_gestures.SetSourceGroupPrompt([this](int sourceNumber) {
        return m_layers.Prompt().PromptSourceGroupSwitch(sourceNumber,
                                                         SourceGroupPrompt::kNewWindow, 0);
    });
}

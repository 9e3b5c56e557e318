#include "settings/SettingsController.h"

#include "settings/replies/SettingReplies.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/session/ViewSession.h"

SettingsController::SettingsController(ViewSession& session, const Siblings& siblings,
                                       const SettingsEnvironment& dialogs, QObject* context)
    : m_routes(session.Routes()), m_sync(session, siblings.fusionChannels, context),
      m_openWindow(
          session, siblings.canvas,
          [&prompt = siblings.prompt](int sourceNumber) {
              return prompt.PromptSourceGroupSwitch(sourceNumber, SourceGroupPrompt::kNewWindow, 0);
          },
          context),
      m_inputCommands(session, dialogs.inputDialogs),
      m_userModes(session, dialogs.renameModes, dialogs.preedit, dialogs.selectedModeIndex),
      m_userModeCalls(session, siblings.scenes, dialogs.callMode, dialogs.saveMode),
      m_screenPowerCommands(session, siblings.screenPower, dialogs.screenPower),
      m_wallSelect(session),
      m_factoryDefault(session, siblings.osdDelay, siblings.updateDisplayPane),
      m_shortcut(session, siblings.canvas, siblings.prompt, context, dialogs.shortcut),
      m_treeClicks(session, context, siblings.prompt, siblings.tours, dialogs.activatedTreeItem),
      m_inputCard(session, dialogs.inputCardPanel), m_outputs(session, dialogs.playback),
      m_products(session, context, dialogs.products),
      m_delays(session, siblings.osdDelay, context, dialogs.delays)
{
    m_routes.AddAll([&session](ReplyDispatcher& dispatcher) {
        RegisterSettingReplies(dispatcher, session.Texts());
    });
}

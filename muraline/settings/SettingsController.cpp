#include "settings/SettingsController.h"

#include "core/ControllerContext.h"
#include "profile/DeviceProfile.h"
#include "settings/replies/SettingReplies.h"
#include "wall/commands/SourceGroupPrompt.h"

SettingsController::SettingsController(const ControllerContext& context, const SettingsParts& parts,
                                       const Siblings& siblings, const SettingsEnvironment& dialogs,
                                       QObject* parent)
    : m_routes(context.routes),
      m_sync(parts.session, parts.device, siblings.fusionChannels, parent),
      m_openWindow(
          parts.session, parts.device, parts.wall, siblings.canvas,
          [&prompt = siblings.prompt](int sourceNumber) {
              return prompt.PromptSourceGroupSwitch(sourceNumber, SourceGroupPrompt::kNewWindow, 0);
          },
          parent),
      m_inputCommands(parts, dialogs.inputDialogs),
      m_userModes(parts.session, parts.device, parts.names, parts.sourceRecords,
                  dialogs.renameModes, dialogs.preedit, dialogs.selectedModeIndex),
      m_userModeCalls(parts, siblings.scenes, dialogs.callMode, dialogs.saveMode),
      m_screenPowerCommands(context, parts.profile, siblings.screenPower, dialogs.screenPower),
      m_wallSelect(parts.session, parts.device, parts.wall),
      m_factoryDefault(parts, siblings.osdDelay, siblings.updateDisplayPane),
      m_shortcut(parts, siblings.canvas, siblings.prompt, parent, dialogs.shortcut),
      m_treeClicks(parts, parent, siblings.prompt, siblings.tours, dialogs.activatedTreeItem),
      m_inputCard(context, dialogs.inputCardPanel),
      m_outputs(parts.session, parts.device, parts.running, dialogs.playback),
      m_products(parts.session, parts.device, parts.userModes, parent, dialogs.products),
      m_delays(parts.session, parts.device, parts.running, siblings.osdDelay, parent,
               dialogs.delays),
      m_colour(parts.session, parts.device, parts.wall, parts.outputColours, parent,
               dialogs.colour),
      m_audioSync(parts.session, parts.device, parts.audioSync, dialogs.audioSync),
      m_calculator(context)
{
    m_routes.AddAll([&texts = context.texts](ReplyDispatcher& dispatcher) {
        RegisterSettingReplies(dispatcher, texts);
    });
}

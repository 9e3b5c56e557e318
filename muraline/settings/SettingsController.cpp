/*
 * Builds the settings commands from the shared context, the parts and the neighbouring objects,
 * and adds the setting replies to the reply routes. The controller does little itself: each
 * command object is given here what it works on.
 */
#include "settings/SettingsController.h"

#include "core/ControllerContext.h"
#include "profile/DeviceProfile.h"
#include "settings/replies/SettingReplies.h"
#include "wall/commands/SourceGroupPrompt.h"

// Members are built in the order the header declares them, whatever order is written here, so a
// member that came to depend on another would have to be declared after it.
SettingsController::SettingsController(const ControllerContext& context, const SettingsParts& parts,
                                       const Siblings& siblings, const SettingsEnvironment& dialogs,
                                       QObject* parent)
    : m_routes(context.routes), m_sync(context, parts, siblings.fusionChannels, parent),
      m_openWindow(
          context, parts, siblings.canvas, siblings.newWindow,
          [&prompt = siblings.prompt](int sourceNumber) {
              // The capture binds to the prompt itself and not to the Siblings struct, so this
              // callback does not need the struct to live on. ShortcutCommand passes the window's
              // present source number where 0 stands here.
              return prompt.PromptSourceGroupSwitch(sourceNumber, SourceGroupPrompt::kNewWindow, 0);
          },
          parent),
      m_inputCommands(context, parts, dialogs.inputDialogs),
      m_userModes(context, parts, dialogs.renameModes, dialogs.preedit, dialogs.selectedModeIndex),
      m_userModeCalls(context, parts, siblings.scenes, dialogs.callMode, dialogs.saveMode),
      m_screenPowerCommands(context, parts.profile, siblings.screenPower, dialogs.screenPower),
      m_wallSelect(context, parts),
      m_factoryDefault(context, parts, siblings.osdDelay, siblings.updateDisplayPane),
      m_shortcut(context, parts, siblings.canvas, siblings.prompt, parent, dialogs.shortcut),
      m_treeClicks(context, parts, parent, siblings.prompt, siblings.tours,
                   dialogs.activatedTreeItem),
      m_inputCard(context, dialogs.inputCardPanel), m_outputs(context, parts, dialogs.playback),
      m_products(context, parts, parent, dialogs.products),
      m_delays(context, parts, siblings.osdDelay, parent, dialogs.delays),
      m_colour(context, parts, parent, dialogs.colour),
      m_audioSync(context, parts, dialogs.audioSync), m_calculator(context)
{
    m_routes.AddAll([&texts = context.texts](ReplyDispatcher& dispatcher) {
        RegisterSettingReplies(dispatcher, texts);
    });
}

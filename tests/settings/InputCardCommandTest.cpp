/*
 * Checks that the input card command is registered only when it is given an opener, and that
 * running it hands the opener the language the session has at that moment.
 */
#include "settings/InputCardCommand.h"

#include "SettingsRig.h"
#include "commands/CommandRegistry.h"

#include <vector>

namespace {

TEST(InputCardCommandTest, OpensThePanelInTheSessionsLanguageAndOnlyWithAnOpener)
{
    SettingsFrame frame({});
    SessionRig rig(FrameEnvironment(frame));
    {
        // An empty opener leaves the id unregistered, and the inner scope destroys this object
        // before the next one takes the same id.
        const InputCardCommand without(rig.session.Device().Context(), {});
        EXPECT_FALSE(rig.session.Device().Commands().IsRegistered(InputCardCommand::ID_INPUT_CARD));
    }
    std::vector<int> opened;
    const InputCardCommand command(rig.session.Device().Context(),
                                   [&opened](int language) { opened.push_back(language); });
    rig.session.Device().SetLanguage(LanguageText::kSimplifiedChinese);
    rig.session.Device().OnCommand(InputCardCommand::ID_INPUT_CARD);
    EXPECT_EQ(opened, std::vector<int>{LanguageText::kSimplifiedChinese});
    EXPECT_TRUE(rig.session.Device().Commands().State(InputCardCommand::ID_INPUT_CARD)->enabled);
}

} // namespace

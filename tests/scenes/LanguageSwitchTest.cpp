/*
 * Drives the language combo command through a whole session and checks what follows in memory, in
 * the ini files and in the frame. A fake frame supplies the combo's choice and records what it is
 * told, while a rig builds the session over a temporary data folder. The start language comes from
 * Config.ini, so that file has to be written before the rig is built. One test then switches to
 * Chinese, one sends the command with no choice, and one starts directly in Chinese.
 */
#include "ProfileIni.h"
#include "ScenePartsOf.h"
#include "SessionStack.h"
#include "TestDataFolder.h"
#include "models/ModelFactory.h"
#include "scenes/SceneCommands.h"
#include "scenes/ScenePersistence.h"
#include "shell/language/AppConfig.h"
#include "shell/language/FrameLabels.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The frame as the language switch sees it: the combo's choice, and what it was told.
class RecordingFrame final : public FrameLabels
{
public:
    // Empty stands for a frame without a language combo: SelectedLanguage then offers no choice
    // and SelectLanguage reports false, though it still records the call.
    std::optional<int> chosen;
    std::vector<int> selected;
    std::vector<QString> titles;

    bool SelectLanguage(int language) override
    {
        selected.push_back(language);
        return chosen.has_value();
    }
    std::optional<int> SelectedLanguage() const override { return chosen; }
    // One caption is enough to tell which language the table was filled with when the frame was
    // renamed.
    void RenameElements(const LanguageText& texts) override { titles.push_back(texts.Caption(3)); }
};

// The session of model 729 (32 user modes in "SignalName_S") with the scene commands, started
// in English.
class LanguageRig : private WallRefresh
{
    // Declared before the stack because members are built in declaration order, and Environment
    // hands out this object's address while the stack is being constructed. The window stands
    // before the stack for the same reason.
    ScenePersistence files;

public:
    explicit LanguageRig(RecordingFrame& frame)
        : stack(Environment(frame), *this, ViewWindow{&window, &window}),
          scenes(stack.wall.Device().Context(), ScenePartsOf(stack), &window, {})
    {
        session.Profile().SelectModel(20);
    }

    // The path follows the selected model, so it is meaningful only after the constructor's
    // SelectModel call.
    QString SettingIni() const
    {
        return session.Profile().GetModelConfigFolder() + QStringLiteral("/Config/Setting.ini");
    }

    QWidget window;
    SessionStack stack;
    WallSession& session = stack.wall;
    SceneCommands scenes;

private:
    ViewEnvironment Environment(RecordingFrame& frame) const
    {
        ViewEnvironment environment;
        environment.persistence = &files;
        environment.frameLabels = &frame;
        return environment;
    }
    void RefreshWall(int, int) override {}
};

class LanguageSwitchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the rig, which takes its start language from this file.
        folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=0\n");
        rig = std::make_unique<LanguageRig>(frame);
        ProgramFolder::MakeFolderFor(rig->SettingIni());
        // Only mode 1 gets a Chinese name on disk, so after a switch mode 1 shows a name that was
        // read and the other modes show defaults.
        ProfileIni::WriteString(rig->SettingIni(), QStringLiteral("SignalName_S_C"),
                                QStringLiteral("UseMode_C1"), QString::fromUtf8("大厅"));
        // Changed in memory only: "Lobby" for mode 2 reaches the file only if the command saves
        // the names.
        rig->session.Names().m_userModeNames[1] = QStringLiteral("Lobby");
        // Drops whatever was recorded while the session started, so the tests see just the effects
        // of their own command.
        frame.selected.clear();
        frame.titles.clear();
    }

    TestDataFolder folder;
    RecordingFrame frame;
    // Declared last and so destroyed first, while the frame it points to and the data folder still
    // exist.
    std::unique_ptr<LanguageRig> rig;
};

TEST_F(LanguageSwitchTest, TheChosenLanguageIsStoredInBothPlacesAndTheNamesFollowIt)
{
    frame.chosen = 1;
    // Modes count from 1 and table slots from 0, so mode 4 is checked below in slot 3.
    rig->session.UserModes().SetSaved(UserModeTable::NewGeneration, 4, 1);
    rig->session.Device().OnCommand(LanguageSwitch::ID_LANGUAGE_COMBO);

    WallSession& session = rig->session;
    EXPECT_EQ(session.Device().Language(), 1);
    EXPECT_EQ(AppConfig::LanguageNumber(), 1);
    // The fallback of -1 tells a missing key from a stored language 0.
    EXPECT_EQ(ProfileIni::GetInt(session.Profile().KindIniPath(),
                                 QStringLiteral("PROCESSOR_CONFIG"), QStringLiteral("Language"),
                                 -1),
              1);
    // The old language's names were saved before the new ones were loaded.
    EXPECT_EQ(ProfileIni::GetString(rig->SettingIni(), QStringLiteral("SignalName_S_E"),
                                    QStringLiteral("UseMode_E2")),
              QLatin1String("Lobby"));
    EXPECT_EQ(session.Names().m_userModeNames[0], QString::fromUtf8("大厅"));
    // Mode 3 has no Chinese name in the file, so its name is the caption "用户模式 " followed by its
    // number.
    EXPECT_EQ(session.Names().m_userModeNames[2], QString::fromUtf8("用户模式 3"));
    // The saved flags come back; the twelve-mode names no file holds take the new defaults.
    EXPECT_EQ(session.UserModes().SavedTable(UserModeTable::NewGeneration)[3], 1);
    EXPECT_EQ(session.Names().m_sceneNames[11], QString::fromUtf8("用户模式 12"));
    EXPECT_EQ(session.Device().Texts().Caption(380), QString::fromUtf8("用户模式 "));
    // The frame shows the language and was renamed in it.
    EXPECT_EQ(frame.selected, std::vector<int>{1});
    EXPECT_EQ(frame.titles, std::vector<QString>{QString::fromUtf8("设备选择")});
}

TEST_F(LanguageSwitchTest, WithoutALanguageComboOnlyTheNamesAreSaved)
{
    // No choice is set, so the command still saves the current names but leaves the language, the
    // frame and the kind's ini file as they were.
    rig->session.Device().OnCommand(LanguageSwitch::ID_LANGUAGE_COMBO);

    EXPECT_EQ(rig->session.Device().Language(), 0);
    EXPECT_EQ(AppConfig::LanguageNumber(), 0);
    EXPECT_EQ(ProfileIni::GetString(rig->SettingIni(), QStringLiteral("SignalName_S_E"),
                                    QStringLiteral("UseMode_E2")),
              QLatin1String("Lobby"));
    EXPECT_EQ(rig->session.Names().m_userModeNames[1], QLatin1String("Lobby"));
    EXPECT_TRUE(frame.selected.empty());
    // Looks at the whole section, so a key other than Language written there would also fail the
    // test.
    EXPECT_TRUE(ProfileIni::KeyNames(rig->session.Profile().KindIniPath(),
                                     QStringLiteral("PROCESSOR_CONFIG"))
                    .isEmpty());
}

TEST(LanguageStartTest, AConsoleStartedInChineseNamesBothUserModeTablesInChinese)
{
    // Stands outside the fixture because SetUp would write language 0 and build its rig before the
    // test body runs.
    TestDataFolder folder;
    folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=1\n");
    RecordingFrame frame;
    const LanguageRig rig(frame);

    EXPECT_EQ(rig.session.Device().Language(), 1);
    // The twelve modes of the start model's tree and the 32 of the model the rig selects.
    EXPECT_EQ(rig.session.Names().m_sceneNames[11], QString::fromUtf8("用户模式 12"));
    EXPECT_EQ(rig.session.Names().m_userModeNames[2], QString::fromUtf8("用户模式 3"));
}

} // namespace

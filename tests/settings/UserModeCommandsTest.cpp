/*
 * Drives the invoke and rename commands for user modes over a device session, with the rename
 * dialog answered from a queue and the calls to the preedit presets counted. The device kind and
 * model decide which tree is read and how many names the dialog gets, so a test that needs another
 * model sets it before selecting a mode. Results are read from the frames sent, the tree captions,
 * the names in memory and the ini file.
 */
#include "settings/UserModeCommands.h"

#include "SettingsRig.h"
#include "scenes/ScenePersistence.h"
#include "wall/model/ViewNames.h"

#include <deque>
#include <vector>

namespace {

using namespace SourceTreeIds;

struct RenameOpening
{
    int selected = 0;
    std::vector<QString> names;
    std::vector<bool> saved;
};

class UserModeCommandsTest : public testing::Test
{
protected:
    UserModeCommandsTest()
        : frame({ID_USER_MODE_TREE, ID_USER_MODE_TREE_32, ID_LAYOUT_LOOP_TREE}),
          rig(FrameEnvironment(frame, &persistence)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), Dialog(), Preedit())
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Processor);
        for (int n = 1; n <= 4; ++n) {
            frame.AddRoot(ID_USER_MODE_TREE_32, QStringLiteral("%1.Mode").arg(n));
            frame.AddRoot(ID_USER_MODE_TREE, QStringLiteral("%1.Mode").arg(n));
        }
    }

    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    RenameModesDialog Dialog()
    {
        return [this](int, int selected, const std::vector<QString>& names,
                      const std::vector<bool>& saved) {
            // Recorded first, so a cancelled dialog is counted as well. An empty queue and a
            // queued nullopt both mean Cancel, but the nullopt is used up, which lets a test
            // cancel once and then rename. A queued name replaces the selected entry in a copy of
            // the whole list, and that full list is the answer.
            openings.push_back({selected, names, saved});
            std::optional<std::vector<QString>> answer;
            if (!renames.empty()) {
                if (renames.front()) {
                    answer = names;
                    (*answer)[std::size_t(selected)] = *renames.front();
                }
                renames.pop_front();
            }
            return answer;
        };
    }

    PreeditPresets Preedit()
    {
        // The flag is read through the fixture at each call, so a test can set it after the
        // commands object has been built.
        return PreeditPresets{[this] { return live; }, [this] { ++presetRenames; },
                              [this] {
                                  ++presetLoads;
                              }};
    }

    void Select(int treeId, int root)
    {
        QTreeWidget& tree = frame.Widget(treeId);
        tree.setCurrentItem(tree.topLevelItem(root));
    }

    void BecomeModel(DeviceKind kind, ModelCode code)
    {
        rig.session.Profile().SetDeviceKind(kind);
        rig.session.Profile().SetModelCode(code);
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    ScenePersistence persistence;
    SettingsFrame frame;
    SessionRig rig;
    // The name the dialog gives the selected mode; none: Cancel.
    std::deque<std::optional<QString>> renames;
    std::vector<RenameOpening> openings;
    bool live = false;
    int presetRenames = 0;
    int presetLoads = 0;
    // Comes last because it is built from the session in rig and from callbacks that use the
    // members above: it is constructed after them and destroyed before them.
    UserModeCommands commands;
};

TEST_F(UserModeCommandsTest, InvokeCallsTheSelectedModeOnTheDevice)
{
    ASSERT_TRUE(rig.OpenLink(device));
    rig.session.Device().OnCommand(UserModeCommands::ID_INVOKE_MODE);
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty()) << "no mode selected";

    Select(ID_USER_MODE_TREE_32, 2);
    rig.session.Device().OnCommand(UserModeCommands::ID_INVOKE_MODE);
    // Row 2 stays selected in the 32-mode tree while the separation model reads row 0 of the other
    // tree. The second frame therefore has to carry mode 1; a 3 would mean the wrong tree was
    // read. Rows count from 0, modes from 1.
    BecomeModel(DeviceKind::Separation, 104);
    Select(ID_USER_MODE_TREE, 0);
    commands.OnUserModeTreeDblClk();
    EXPECT_EQ(FramesAfter(device, 2), (QStringList{QStringLiteral("E9 01 11 03 00 FE 0D 0A"),
                                                   QStringLiteral("E9 01 11 01 00 FC 0D 0A")}));
}

TEST_F(UserModeCommandsTest, LivePreeditActsOnItsPresetInstead)
{
    ASSERT_TRUE(rig.OpenLink(device));
    live = true;
    Select(ID_USER_MODE_TREE_32, 2);
    // This name is queued as bait: if the rename dialog opened, it would be recorded in openings
    // and take the name.
    renames = {QStringLiteral("Never")};
    rig.session.Device().OnCommand(UserModeCommands::ID_INVOKE_MODE);
    rig.session.Device().OnCommand(UserModeCommands::ID_RENAME_MODE);
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_EQ(presetLoads, 1);
    EXPECT_EQ(presetRenames, 1);
    EXPECT_TRUE(openings.empty());
    EXPECT_TRUE(device.Frames().empty());
}

// Every name is written, whichever changed, into the processor kind's section.
TEST_F(UserModeCommandsTest, TwelveModeModelWritesTwelveNameKeys)
{
    Select(ID_USER_MODE_TREE_32, 1);
    rig.session.UserModes().SetSaved(UserModeTable::Other, 2, 1);
    for (int n = 1; n <= 12; ++n) {
        rig.session.Names().m_sceneNames[std::size_t(n - 1)] = QStringLiteral("M%1").arg(n);
    }
    // The first rename is cancelled and must leave the ini file empty; the second renames row 1,
    // which is mode 2. SetSaved takes the mode number, so mode 2 shows up as saved[1] in the
    // dialog.
    renames = {std::nullopt, QStringLiteral("Stage")};
    rig.session.Device().OnCommand(UserModeCommands::ID_RENAME_MODE);
    EXPECT_TRUE(folder.Read(QStringLiteral("Config/ConfigInfo_P.ini")).isEmpty())
        << "Cancel writes nothing";
    rig.session.Device().OnCommand(UserModeCommands::ID_RENAME_MODE);

    ASSERT_EQ(openings.size(), 2U);
    EXPECT_EQ(openings[0].selected, 1);
    ASSERT_EQ(openings[0].names.size(), 12U);
    EXPECT_EQ(openings[0].saved[1], true);
    EXPECT_EQ(openings[0].saved[0], false);
    EXPECT_EQ(QString::fromUtf8(folder.Read(QStringLiteral("Config/ConfigInfo_P.ini"))),
              QStringLiteral("[PROCESSOR_CONFIG]\n"
                             "UserMode1_Name=M1\nUserMode2_Name=Stage\nUserMode3_Name=M3\n"
                             "UserMode4_Name=M4\nUserMode5_Name=M5\nUserMode6_Name=M6\n"
                             "UserMode7_Name=M7\nUserMode8_Name=M8\nUserMode9_Name=M9\n"
                             "UserMode10_Name=M10\nUserMode11_Name=M11\nUserMode12_Name=M12\n"));
    EXPECT_EQ(rig.session.Names().m_sceneNames[1], QStringLiteral("Stage"));
}

TEST_F(UserModeCommandsTest, NewProcessorModelsRenameOneOf32AndCaptionIt)
{
    BecomeModel(DeviceKind::Processor, 20);
    Select(ID_USER_MODE_TREE_32, 3);
    renames = {QStringLiteral("Hall")};
    rig.session.Device().OnCommand(UserModeCommands::ID_RENAME_MODE);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].names.size(), 32U);
    EXPECT_EQ(frame.Tree(ID_USER_MODE_TREE_32).Text(TreeItemPath{3}), QStringLiteral("4.Hall"));
    // The name was saved: a fresh reading of the files has it.
    ViewNames reread;
    // Needed by the load call; the check looks at the names alone, read into a new object so that
    // the session's own copy cannot satisfy it.
    UserModeSavedTables saved;
    persistence.LoadSignalNames(rig.session.FileContext(), reread, saved);
    EXPECT_EQ(reread.m_userModeNames[3], QStringLiteral("Hall"));
}

TEST_F(UserModeCommandsTest, SeparationRenamesOneOf200AndRewritesTheLoopTree)
{
    BecomeModel(DeviceKind::Separation, 104);
    auto& loops = rig.session.SourceRecords().m_layoutLoops;
    loops[0].used = 1;
    // The leading 1 matches row 1, the mode being renamed, and the remaining 0, 0, 5, 0 are shown
    // as 0,00:05:00. The tree starts with other texts, so the loop name and the entry below it can
    // match only if the tree is rewritten from the records.
    loops[0].entries = {{1, 0, 0, 5, 0}};
    frame.AddRoot(ID_LAYOUT_LOOP_TREE, QStringLiteral("Loop"), {QStringLiteral("old")});
    rig.session.Names().m_layoutLoopNames[0] = QStringLiteral("Morning");
    Select(ID_USER_MODE_TREE, 1);
    renames = {QStringLiteral("Lobby")};
    rig.session.Device().OnCommand(UserModeCommands::ID_RENAME_MODE);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].names.size(), 200U);
    EXPECT_EQ(frame.Tree(ID_USER_MODE_TREE).Text(TreeItemPath{1}), QStringLiteral("2.Lobby"));
    EXPECT_EQ(frame.Tree(ID_LAYOUT_LOOP_TREE).Text(TreeItemPath{0}), QStringLiteral("Morning"));
    EXPECT_EQ(frame.Tree(ID_LAYOUT_LOOP_TREE).Text(TreeItemPath{0, 0}),
              QStringLiteral("Lobby  0,00:05:00"));
}

} // namespace

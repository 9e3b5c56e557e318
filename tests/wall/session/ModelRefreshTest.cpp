/*
 * Checks what a change of processor model does to the session: its wall, connection reminder,
 * ribbon, trees, input pane and configuration file. Most tests build a rig, feed it a hello answer
 * through the device's normal dispatch, and read the screen parameter frames or the plans the
 * recording frame has kept. Others choose the model by menu command or ask for a refresh directly.
 * Plans pile up in the frame, so tests clear them before the step they want to look at.
 */
#include "FrameTestSupport.h"
#include "ModelTestSupport.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SessionRig.h"
#include "TestDataFolder.h"
#include "scenes/ScenePersistence.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using ModelTest::RecordingFrame;

namespace {

// The session with the model objects' frame recorded, answered by hello frames as the device
// would answer.
class ModelRefreshTest : public testing::Test
{
protected:
    // The usual rig, reporting to the fixture's own frame. The overload below takes another frame
    // for the test that runs two sessions side by side.
    std::unique_ptr<SessionRig> MakeRig() { return MakeRig(m_frame); }
    std::unique_ptr<SessionRig> MakeRig(RecordingFrame& frame)
    {
        // Rigs made by one test share the folder, persistence and trees; only the model frame can
        // differ.
        ViewEnvironment environment;
        environment.persistence = &m_persistence;
        environment.frameServices = &m_trees;
        environment.models.frame = &frame;
        return std::make_unique<SessionRig>(environment);
    }

    // E9 <size> 01 <model> <variant> <sum> 0D 0A, as the answer to a hello of the console's.
    static void Hello(SessionRig& rig, int modelIndex, int sizeCode = 0)
    {
        // No hello was really sent, so the session is first told to wait for its answer. This has
        // to come before the dispatch, so that the frame meets a waiting handler.
        rig.session.Device().Routes().Pending().Expect(ReplyHandlerId::HelloAnswer);
        // Both numbers become two hex digits: index 26 with size 0 gives "E9 00 01 1a 00", and
        // Sealed completes the frame.
        QByteArray frame = HexBytes(Sealed(QStringLiteral("E9 %1 01 %2 00")
                                               .arg(sizeCode, 2, 16, QLatin1Char('0'))
                                               .arg(modelIndex, 2, 16, QLatin1Char('0'))));
        // A view into the local byte array, which stays alive until the dispatch has returned.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());
        rig.session.Device().Dispatch({bytes, std::size_t(frame.size())});
    }

    static QString ScreenParameters(SessionRig& rig)
    {
        const QStringList frames = rig.session.Connection().BuildScreenParamFrames();
        return frames.size() == 1 ? FrameBytes(frames.front()) : QStringLiteral("<none>");
    }

    // Numbers windows from the current count, so the first is 1 and the second 2.
    static void AddWindow(SessionRig& rig, int input)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = rig.session.Wall().m_pWindowList->Count() + 1;
        record.source.sourceNumber = input;
        rig.session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // The tests hold their rigs as locals, so these members outlive the sessions that point to
    // them.
    TestDataFolder m_folder;
    ScenePersistence m_persistence;
    FakeFrameTrees m_trees;
    RecordingFrame m_frame;
    // Questions in these tests are answered with cancel, so a model change that is seen here did
    // not depend on an OK.
    RecordingMessageBox m_boxes{MessageBoxSeam::IDCANCEL};
};

// Width and height, high byte first: 0780 hex is 1920 and 0438 hex is 1080.
const QString kCell1080 = QStringLiteral("07 80 04 38");

// Repeats the cell with single spaces between: a count of 2 gives "07 80 04 38 07 80 04 38".
QString Cells(int count)
{
    QStringList cells;
    for (int cell = 0; cell < count; ++cell) {
        cells << kCell1080;
    }
    return cells.join(' ');
}

} // namespace

// The hello answer that switches the model takes the new model's default wall: the next screen
// parameters carry its grid, not the start model's 2 x 2.
TEST_F(ModelRefreshTest, AModelSwitchByTheHelloAnswerTakesTheNewModelsWall)
{
    // The model index is the byte carried by the hello answer, not the profile's model code: the
    // 713 is index 2 here, while the menu test below finds it under code 4. The fourth byte of a
    // frame equals its full length: 7 bytes, 16 for Cells(4) and 3 for the ending make 26, or 1A
    // hex.
    const struct
    {
        const char* model;
        int modelIndex;
        QString frame;
        int columns;
    } cases[] = {
        // 1 x 1 at 1920 x 1080: rows, columns, the model's timing code, cells 0 and 1, the
        // output size, cell 3.
        {"713", 2, "EA 00 55 1A 01 01 10 " + Cells(4), 1},
        {"402", 5, "EA 00 55 1A 01 01 0F " + Cells(4), 1},
        // Rows, columns and the resolution index, cells 0 to 3.
        {"301", 10, "EA 00 55 1A 01 01 06 " + Cells(4), 1},
        // 3 x 4 walls: every cell, the output size, 60 Hz.
        {"3100", 20, "EA 00 55 3F 03 04 10 " + Cells(13) + " 3C", 4},
        {"3150", 26, "EA 00 55 3F 03 04 10 " + Cells(13) + " 3C", 4},
    };
    // A fresh rig for each row, so every switch starts from the start model and not from the row
    // before.
    for (const auto& c : cases) {
        const auto rig = MakeRig();
        // Confirms the starting point of 2 x 2; without it, a frame that was right from the
        // beginning could pass for a successful switch.
        ASSERT_EQ(ScreenParameters(*rig), Sealed("EA 00 55 1E 02 02 10 " + Cells(5)));
        // Leaves a window and an enabled second screen group behind, which the new model's default
        // wall has to clear away.
        AddWindow(*rig, 1);
        rig->session.Wall().m_screenGroups[1].enabled = true;

        Hello(*rig, c.modelIndex);

        EXPECT_EQ(ScreenParameters(*rig), Sealed(c.frame)) << c.model;
        EXPECT_TRUE(rig->session.Wall().m_pWindowList->IsEmpty()) << c.model;
        EXPECT_EQ(rig->session.Wall().GetScreenGroup(1).columnCountText, QString::number(c.columns))
            << c.model;
        EXPECT_FALSE(rig->session.Wall().GetScreenGroup(2).enabled) << c.model;
    }
}

// The switch is kept in each model's own folder, so it must be read again whenever the model
// changes.
TEST_F(ModelRefreshTest, TheConnectionReminderFollowsTheNewModelsOwnSwitch)
{
    m_folder.Write(QStringLiteral("713/Config/Config.ini"), "[Infomation]\nConnectStateSwitch=0\n");
    const auto rig = MakeRig();
    ASSERT_TRUE(rig->session.Device().Reminder().IsOn());
    Hello(*rig, 2);
    EXPECT_FALSE(rig->session.Device().Reminder().IsOn());
    EXPECT_FALSE(rig->session.Device().Connector().IsReminderActive());
    // This test writes no file for index 17, and the reminder comes back on: the 0 of the 713 must
    // not carry over.
    Hello(*rig, 17);
    EXPECT_TRUE(rig->session.Device().Reminder().IsOn());
}

// The device-state reset of the start runs before the connection is built; the reminder still
// takes the start model's own switch.
TEST_F(ModelRefreshTest, TheConnectionReminderStartsWithTheStartModelsOwnSwitch)
{
    // This rig exists only to ask for the start model's folder and is gone by the end of the
    // statement, so the rig made at the end of the test starts anew.
    const QString file =
        MakeRig()->session.Profile().GetModelConfigFolder() + QStringLiteral("/Config/Config.ini");
    // The path is created first, so that the ini file can be written into it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ProfileIni::WriteInt(file, QStringLiteral("Infomation"), QStringLiteral("ConnectStateSwitch"),
                         0);
    // Read directly after construction, with no hello in between, so the value can only come from
    // the start itself.
    EXPECT_FALSE(MakeRig()->session.Device().Reminder().IsOn());
}

// A device may answer more than one hello, and the operator's windows must survive each repeat.
TEST_F(ModelRefreshTest, ARepeatedHelloForTheSameModelKeepsTheWallAndTheFrame)
{
    const auto rig = MakeRig();
    Hello(*rig, 2);
    // The set-up, the ribbon of the 713's default preset, the input pane.
    ASSERT_EQ(m_frame.m_plans.size(), 3u);
    // Added after the first hello, because that one changes the model and would have emptied the
    // list.
    AddWindow(*rig, 3);
    Hello(*rig, 2);
    // The same model with another size code still counts as no change of model.
    Hello(*rig, 2, 3);
    EXPECT_EQ(rig->session.Wall().m_pWindowList->Count(), 1);
    EXPECT_EQ(m_frame.m_plans.size(), 3u);
}

// Two consoles in one process each change their own main frame, also through the model object
// that a hello answer brings in.
TEST_F(ModelRefreshTest, TwoSessionsChangeOnlyTheirOwnFrames)
{
    // Declared before the rigs, so it is still there when the session that uses it is destroyed.
    RecordingFrame otherFrame;
    const auto rig = MakeRig();
    const auto other = MakeRig(otherFrame);
    // Both frames start from nothing, so the counts below come from the hello answers alone.
    m_frame.m_plans.clear();
    otherFrame.m_plans.clear();

    Hello(*other, 2);
    // The set-up, the ribbon of the 713's default preset, the input pane.
    EXPECT_EQ(otherFrame.m_plans.size(), 3u);
    EXPECT_TRUE(m_frame.m_plans.empty());

    Hello(*rig, 2);
    EXPECT_EQ(m_frame.m_plans.size(), 3u);
    // Still 3: the second session's frame has not heard of the first one's switch.
    EXPECT_EQ(otherFrame.m_plans.size(), 3u);
}

// User types 0 and 1 get their sources in category 6, type 2 in category 10, and type 3 gets no
// source panel.
TEST_F(ModelRefreshTest, TheSourcePanelAndTheStartCategoriesFollowTheRightsLevel)
{
    const auto rig = MakeRig();
    const struct
    {
        int userType;
        // Category numbers, each followed by + for shown or - for hidden.
        std::string start;
        std::optional<ModelRibbonPanel> sources;
    } cases[] = {
        {0, "6+ 10- 3+ 9+ 4- 5- 7- 11- 13- 14-", ModelRibbonPanel{6, 1}},
        {1, "6+ 10- 3+ 9+ 4- 5- 7- 11- 13- 14-", ModelRibbonPanel{6, 1}},
        {2, "10+ 6- 3+ 9+ 4- 5- 7- 11- 13- 14-", ModelRibbonPanel{10, 2}},
        {3, "3+ 9+ 4- 5- 7- 11- 13- 14-", std::nullopt},
    };
    for (const auto& c : cases) {
        // The level is taken from the frame during the refresh, so it has to be set beforehand.
        m_frame.m_userType = c.userType;
        m_frame.m_plans.clear();
        rig->session.RefreshModelUi();
        ASSERT_FALSE(m_frame.m_plans.empty());
        const ModelUiPlan& plan = m_frame.m_plans.front();
        // The 727N's own set-up leaves the categories as the start gave them.
        std::vector<std::pair<int, bool>> start = plan.categories;
        // Both lists are sorted because the order of the calls is not part of this check; a
        // missing, extra or doubled entry still shows.
        std::sort(start.begin(), start.end());
        std::vector<std::pair<int, bool>> expected;
        std::istringstream steps(c.start);
        for (std::string step; steps >> step;) {
            // std::stoi stops at the sign, so "10-" gives 10 and its last character gives false.
            expected.emplace_back(std::stoi(step), step.back() == '+');
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(start, expected) << c.userType;
        EXPECT_EQ(plan.sourcePanel, c.sources) << c.userType;
        if (c.sources) {
            // The source panel is emptied and takes the 727N's six buttons.
            bool filled = false;
            // A later fill of the same panel overrides an earlier one, so emptying the panel first
            // and then adding six buttons passes.
            for (const ModelPanelFill& fill : plan.panels) {
                if (fill.panel == *c.sources) {
                    filled = fill.elements.size() == 6;
                }
            }
            EXPECT_TRUE(filled) << c.userType;
        }
    }
}

TEST_F(ModelRefreshTest, TheNewModelsRelabelTheirUserModeAndOsdTrees)
{
    // Only the second entry gets a name, so the tree must show both cases: "OSD 1" as the fallback
    // and "Logo" from the file.
    m_folder.Write(QStringLiteral("729/Config/Setting.ini"), "[OSD_Tree_Info 2]\nOSDName=Logo\n");
    const auto rig = MakeRig();
    rig->session.RefreshModelUi();
    for (const ModelTreeChange& tree : m_frame.m_plans.front().trees) {
        EXPECT_NE(tree.tree, 32833) << "the 727N keeps the user-mode captions";
    }
    // Makes the hello's first plan the front one; otherwise the plan of the refresh above would be
    // read.
    m_frame.m_plans.clear();
    Hello(*rig, 17);
    const std::vector<ModelTreeChange>& trees = m_frame.m_plans.front().trees;
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_EQ(trees[1].tree, 32833);
    EXPECT_EQ(trees[1].kind, ModelTreeChange::Kind::Relabel);
    EXPECT_EQ(trees[1].items[0].text,
              QStringLiteral("1.") + rig->session.Names().m_userModeNames[0]);
    // Labels count from 1 while items count from 0, so item 31 starts with "32.".
    EXPECT_EQ(trees[1].items[31].text.left(3), QLatin1String("32."));
    EXPECT_EQ(trees[1].items[0].image, -1);
    EXPECT_EQ(trees[2].tree, 32834);
    ASSERT_EQ(trees[2].items.size(), 16u);
    EXPECT_EQ(trees[2].items[0].text, QLatin1String("OSD 1"));
    EXPECT_EQ(trees[2].items[1].text, QLatin1String("Logo"));
}

TEST_F(ModelRefreshTest, TheInputPaneOffersWhatTheWallDoesNotUse)
{
    const auto rig = MakeRig();
    Hello(*rig, 2);
    AddWindow(*rig, 3);
    AddWindow(*rig, 40);
    m_frame.m_plans.clear();
    // A new input type marks the pane stale.
    rig->session.Profile().SetDeviceKind(DeviceKind::Processor);
    // InputTypes() hands out a read-only reference, so the test casts that away to change one name
    // in place.
    const_cast<InputTypeNames&>(rig->session.InputTypes()).Set(8, QStringLiteral("VGA"));
    rig->session.RefreshInputPane();
    // Exactly one plan: the refresh rebuilds the pane alone and not the rest of the frame.
    ASSERT_EQ(m_frame.m_plans.size(), 1u);
    ASSERT_TRUE(m_frame.m_plans.front().inputPane);
    const ModelInputPaneFill& pane = *m_frame.m_plans.front().inputPane;
    EXPECT_EQ(pane.page, 5);
    ASSERT_EQ(pane.buttons.size(), 6u);
    EXPECT_EQ(pane.buttons[0].caption, QLatin1String("A_VGA"));
    EXPECT_EQ(pane.buttons[5].caption, QLatin1String("VGA"));
    // Not stale any more: nothing is rebuilt.
    rig->session.RefreshInputPane();
    EXPECT_EQ(m_frame.m_plans.size(), 1u);
}

TEST_F(ModelRefreshTest, SelectingAModelTakesItAndRewritesTheProcessorConfiguration)
{
    // A key that the program does not write itself. If the section were merely updated, it would
    // survive, so its absence later proves that the section was written anew.
    m_folder.Write(QStringLiteral("Config/ConfigInfo_P.ini"), "[PROCESSOR_CONFIG]\nStale=1\n");
    const auto rig = MakeRig();
    const CommandRegistry& commands = rig->session.Device().Commands();
    // Of the two commands compared, 33025 belongs to the model the session starts with and 33021
    // to the one chosen below.
    EXPECT_TRUE(commands.State(33025)->checked);
    EXPECT_FALSE(commands.State(33021)->checked);

    rig->session.Device().OnCommand(33021);

    EXPECT_EQ(rig->session.Profile().Model(), 4);
    EXPECT_NE(dynamic_cast<DeviceType_713*>(rig->session.Profile().DeviceType()), nullptr);
    EXPECT_EQ(m_trees.modelCode, 4);
    EXPECT_FALSE(m_frame.m_plans.empty());
    EXPECT_TRUE(commands.State(33021)->checked);
    EXPECT_FALSE(commands.State(33025)->checked);
    const QString kindFile = m_folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));
    EXPECT_EQ(ProfileIni::GetString(kindFile, QStringLiteral("PROCESSOR_CONFIG"),
                                    QStringLiteral("Stale")),
              QString());
    EXPECT_EQ(ProfileIni::GetString(kindFile, QStringLiteral("PROCESSOR_CONFIG"),
                                    QStringLiteral("Device_Model")),
              QLatin1String("4"));

    // The same model again changes nothing more.
    m_frame.m_plans.clear();
    // Choosing the current model must stop early; a full switch would have recorded plans again.
    rig->session.Device().OnCommand(33021);
    EXPECT_TRUE(m_frame.m_plans.empty());
}

// The lock is tested before anything changes: the model stays 9, the frame gets no plan, and the
// only box is the one about the lock.
TEST_F(ModelRefreshTest, ALockedModelSwitchOnlySaysSo)
{
    const auto rig = MakeRig();
    rig->session.Running().SetFunctionLock(8, true);
    rig->session.Device().OnCommand(33028);
    EXPECT_EQ(rig->session.Profile().Model(), 9);
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{QStringLiteral("LockFunctionText")}));
    EXPECT_TRUE(m_frame.m_plans.empty());
}

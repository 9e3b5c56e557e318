/*
 * Checks the commands that edit and play layout loops and source groups, together with the tables
 * exchanged with the device. A test fills the tree controls, the records and the names alike,
 * selects a tree item, runs a command and compares all three with the frame a simulated device
 * receives. Editors answer from queues, and OK passes the same mayApply check as in real use. Long
 * tables travel in blocks, each sent after the one before is acknowledged, so acknowledgements and
 * replies are fed to the session as raw bytes. Tests about lost acknowledgements replace the clock
 * and move it by hand.
 */
#include "wall/commands/TourListCommands.h"

#include "../session/SessionRig.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SessionChannel.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "shell/frame/PaneTreeAccess.h"
#include "wall/commands/WallParts.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/sources/SourceTreeTexts.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <span>

namespace {

using namespace SourceTreeIds;
using Commands = TourListCommands;

// The frame's tour, user-mode and separation source trees as real tree controls.
class TourFrame : public ViewFrameServices
{
public:
    // Each tree gets a widget and an access object that refers to it, under the same id in both
    // maps.
    TourFrame()
    {
        for (const int id : {ID_LAYOUT_LOOP_TREE, ID_SOURCE_GROUP_TREE, ID_USER_MODE_TREE,
                             ID_SOURCE_TREE_SEPARATION}) {
            m_widgets[id] = std::make_unique<QTreeWidget>();
            m_access[id] = std::make_unique<PaneTreeAccess>(*m_widgets[id]);
        }
    }

    QTreeWidget& Widget(int id) { return *m_widgets.at(id); }
    // Appends a root with its children.
    void AddRoot(int id, const QString& text, const QStringList& children = {})
    {
        // The tree owns the root and the root its children, so nothing here has to be deleted.
        auto* root = new QTreeWidgetItem(&Widget(id), QStringList{text});
        for (const QString& child : children) {
            new QTreeWidgetItem(root, QStringList{child});
        }
    }
    QStringList Roots(int id) const
    {
        QStringList texts;
        const QTreeWidget& tree = *m_widgets.at(id);
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            texts.push_back(tree.topLevelItem(i)->text(0));
        }
        return texts;
    }
    QStringList Children(int id, int root) const
    {
        QStringList texts;
        // A root that does not exist gives no item, and the list then stays empty.
        const QTreeWidgetItem* item = m_widgets.at(id)->topLevelItem(root);
        for (int i = 0; item != nullptr && i < item->childCount(); ++i) {
            texts.push_back(item->child(i)->text(0));
        }
        return texts;
    }
    void Select(int id, const TreeItemPath& path)
    {
        // A root index outside the tree, such as the -1 a test uses for no selection, gives a null
        // item, and setting that as current clears the selection. A negative child means the root
        // itself.
        QTreeWidgetItem* item = Widget(id).topLevelItem(path.root);
        if (item != nullptr && path.child >= 0) {
            item = item->child(path.child);
        }
        Widget(id).setCurrentItem(item);
    }
    // Meant for the four trees built above; for another id FindTree gives null, which is not
    // checked here.
    std::optional<TreeItemPath> Selection(int id) const { return FindTree(id)->Selection(); }

    FrameTree* FindTree(int id) const override
    {
        const auto found = m_access.find(id);
        return found == m_access.end() ? nullptr : found->second.get();
    }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int id) const override
    {
        return m_widgets.contains(id) ? Roots(id) : QStringList();
    }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int) override {}
    void ShowStatusMessage(const QString&) override {}

private:
    // Declared before the access objects, which refer to these widgets and so have to be destroyed
    // first.
    std::map<int, std::unique_ptr<QTreeWidget>> m_widgets;
    std::map<int, std::unique_ptr<PaneTreeAccess>> m_access;
};

// Editors that answer from a queue (Cancel when it is empty) and keep what they were given.
struct Editors
{
    // Taken from the front, one for each time the editor opens. An entry without a value means
    // Cancel, just like an empty queue.
    std::deque<std::optional<TourEdit<LayoutModeInfo>>> loopAnswers;
    std::deque<std::optional<TourEdit<SourceTimeInfo>>> groupAnswers;
    std::vector<LayoutLoopEditorInput> loopInputs;
    std::vector<SourceGroupEditorInput> groupInputs;
    // What the loop-mode selection reports when a command asks for it; -1 until a test sets it.
    int loopMode = -1;
    // The loop-mode combo's positions that tables from the device selected.
    std::vector<int> shownModes;

    // The functions capture this object, so it has to stay in place and outlive the commands that
    // hold them.
    TourDialogs Dialogs()
    {
        TourDialogs dialogs;
        dialogs.layoutLoop = [this](const LayoutLoopEditorInput& input) {
            loopInputs.push_back(input);
            return Confirmed(Next(loopAnswers), input.mayApply);
        };
        dialogs.sourceGroup = [this](const SourceGroupEditorInput& input) {
            groupInputs.push_back(input);
            return Confirmed(Next(groupAnswers), input.mayApply);
        };
        dialogs.loopModeSelection = [this] {
            return loopMode;
        };
        dialogs.showLoopMode = [this](int position) {
            shownModes.push_back(position);
        };
        return dialogs;
    }

    // Each OK the editor was refused, as the command's answer to it: the operator then cancels.
    int refusedOks = 0;

private:
    // An OK the command refuses ends as Cancel.
    template <class Answer>
    Answer Confirmed(Answer answer, const std::function<bool()>& mayApply)
    {
        // The check runs for an OK alone; a cancelled editor does not ask. An editor input without
        // a check lets the answer through.
        if (answer && mayApply && !mayApply()) {
            ++refusedOks;
            return std::nullopt;
        }
        return answer;
    }

    template <class Answer>
    static Answer Next(std::deque<Answer>& answers)
    {
        if (answers.empty()) {
            return std::nullopt;
        }
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

ViewEnvironment EnvironmentOf(TourFrame& frame)
{
    ViewEnvironment environment;
    environment.frameServices = &frame;
    return environment;
}

class TourListCommandsTest : public testing::Test
{
protected:
    // The members are built in declaration order: the frame first, then the rig on it, then the
    // commands on the rig's session. The records and names are references into that session, so a
    // test reads what the commands wrote without a query.
    TourListCommandsTest()
        : rig(EnvironmentOf(frame)), commands(WallPartsOf(rig.session), editors.Dialogs()),
          records(rig.session.SourceRecords()), names(rig.session.Names())
    {
        // The number and the full stop in front belong to the tree's text. The commands strip
        // them, so steps and editors show the plain name.
        frame.AddRoot(ID_USER_MODE_TREE, QStringLiteral("1.Lobby"));
        frame.AddRoot(ID_USER_MODE_TREE, QStringLiteral("2.Hall"));
        frame.AddRoot(ID_USER_MODE_TREE, QStringLiteral("3.Stage"));
        // Gives each record the name it has while free. Deleting a tour has to bring this name
        // back, and adding one offers it to the editor.
        for (int n = 1; n <= kLayoutLoopCount; ++n) {
            names.m_layoutLoopNames[std::size_t(n - 1)] = QStringLiteral("Layout Loop %1").arg(n);
        }
        for (int n = 1; n <= kSourceGroupCount; ++n) {
            names.m_sourceGroupNames[std::size_t(n - 1)] = QStringLiteral("SourceGroup %1").arg(n);
        }
    }

    void SetUp() override
    {
        // The link is open in every test; a test that wants it closed closes it itself.
        ASSERT_TRUE(device.ListenUdp());
        ASSERT_TRUE(rig.OpenLink(device));
    }

    // Loops A, B and C in use, with their steps in the tree.
    void ThreeLoops()
    {
        const QStringList loopNames = {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C")};
        // A step is a zero-based user mode followed by its time. Loop A shows mode 0 for five
        // minutes, B mode 1 for ten seconds, and C mode 2 for one hour and then mode 0 for thirty
        // seconds. The texts below are the same steps as the tree writes them.
        const std::vector<LayoutModeInfo> steps[] = {
            {{0, 0, 0, 5, 0}}, {{1, 0, 0, 0, 10}}, {{2, 0, 1, 0, 0}, {0, 0, 0, 0, 30}}};
        const QStringList texts[] = {
            {QStringLiteral("Lobby  0,00:05:00")},
            {QStringLiteral("Hall  0,00:00:10")},
            {QStringLiteral("Stage  0,01:00:00"), QStringLiteral("Lobby  0,00:00:30")}};
        for (std::size_t i = 0; i < 3; ++i) {
            // Name, record and tree root have the same index. The commands work by position, so
            // the three must be filled alike.
            names.m_layoutLoopNames[i] = loopNames[qsizetype(i)];
            records.m_layoutLoops[i].used = 1;
            records.m_layoutLoops[i].entries = steps[i];
            frame.AddRoot(ID_LAYOUT_LOOP_TREE, loopNames[qsizetype(i)], texts[i]);
        }
    }

    // Six source groups G1 to G6 of one step each (input k of card 0 for group k + 1), over a
    // separation source tree of one card; windows show groups 1 and 4, so groups 1 to 4 are
    // protected.
    void SixGroupsShownUpToFour()
    {
        QStringList inputs;
        for (int k = 0; k < 6; ++k) {
            inputs.push_back(QStringLiteral("In%1").arg(k + 1));
        }
        frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 1"), inputs);
        for (std::size_t k = 0; k < 6; ++k) {
            const QString name = QStringLiteral("G%1").arg(k + 1);
            names.m_sourceGroupNames[k] = name;
            records.m_sourceGroups[k].used = 1;
            // Position k in the source list, card 0 and input k, shown for ten seconds. With one
            // card the position and the input are the same number.
            records.m_sourceGroups[k].entries = {
                {std::int32_t(k), 0, std::int32_t(k), 0, 0, 0, 10}};
            frame.AddRoot(ID_SOURCE_GROUP_TREE, name,
                          {QStringLiteral("In%1  0,00:00:10").arg(k + 1)});
        }
        // A first number of 1 marks a source group and the second is its number counted from 1.
        // The highest group shown is 4, and that is what protects 2 and 3 as well, although no
        // window shows them.
        AddWindow({1, 1, 0, 0, 0});
        AddWindow({1, 4, 0, 0, 0});
        // Neither a hidden window nor a plain source counts.
        AddWindow({1, 6, 0, 0, 0}, true);
        AddWindow({0, 9, 0, 0, 0});
    }

    void AddWindow(const SourceRef& source, bool hidden = false)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.source = source;
        record.hidden = hidden ? 1 : 0;
        rig.session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // The frames the device got, as text, once `expected` have come; a frame the test did not
    // expect that was sent by then has come too, so asking for fewer than were sent shows them.
    std::vector<QString> Received(std::size_t expected)
    {
        // When expected is 0 this returns at once, and the wait below is what gives an unwanted
        // frame time to arrive.
        SpinEventLoop([&] { return device.Frames().size() >= expected; });
        // A frame the test did not expect, sent by then, has arrived as well.
        EXPECT_TRUE(Delivered(rig.session, device, 50));
        std::vector<QString> frames;
        for (const QByteArray& bytes : device.Frames()) {
            frames.push_back(HexText(bytes));
        }
        return frames;
    }

    void Run(int command, const TreeItemPath& selection)
    {
        // The loop commands have lower numbers than ID_GROUP_ADD, so the number tells which tree
        // the selection belongs to.
        const int tree =
            command < Commands::ID_GROUP_ADD ? ID_LAYOUT_LOOP_TREE : ID_SOURCE_GROUP_TREE;
        frame.Select(tree, selection);
        rig.session.Device().OnCommand(command);
    }

    // Destruction runs from the bottom up: the commands leave the session before the rig goes, and
    // the rig goes before the editors and the frame that it and the commands use.
    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    TourFrame frame;
    Editors editors;
    SessionRig rig;
    Commands commands;
    SourceTreeRecords& records;
    ViewNames& names;
};

// One edit of three layout loops and what it leaves: the tree, the names and the table the
// device gets (written down byte by byte; empty when nothing is sent).
struct LoopCase
{
    const char* name;
    int command;
    TreeItemPath selection;
    // Without a value nothing is queued, so an editor that opens is cancelled.
    std::optional<TourEdit<LayoutModeInfo>> answer;
    QStringList roots;
    int shownRoot;
    QStringList shownChildren;
    // The names from record 1 on. They run past the last root, so a freed record is seen to get
    // its own name back.
    QStringList firstNames;
    // The selection after the command. A moved item stays selected at its new place; after a
    // delete the item that moved up is selected.
    std::optional<TreeItemPath> selectionAfter;
    const char* table;
};

// GoogleTest finds this through the row's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const LoopCase& row, std::ostream* out)
{
    *out << row.name;
}

class LoopEditTest : public TourListCommandsTest, public testing::WithParamInterface<LoopCase>
{};

// These stand before kLoopCases because that table copies them while it is built, and objects in
// one source file are built from top to bottom.
const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");
const QString C = QStringLiteral("C");
const QString kLobby30 = QStringLiteral("Lobby  0,00:00:30");
const QString kStage = QStringLiteral("Stage  0,01:00:00");

// The first table reads: command AE, length 0027 (39 bytes), AA, block 0000 of 0001; then 00 not
// running, 01 the loop mode, 00 the active loop, and 02 loops. Each loop is FF, its index, its
// step count and five bytes a step. Loop 1 is FF 01 02, with 02 00 01 00 00 for Stage, one hour,
// and 00 00 00 00 1E for Lobby, thirty seconds. The last three bytes are the sum and 0D 0A. In the
// start row the first and third bytes after the block count are 01: running, with loop 1 active.
const LoopCase kLoopCases[] = {
    {"DeletingLoop2MovesLoop3DownAndFreesRecord3",
     Commands::ID_LOOP_DELETE,
     {1},
     std::nullopt,
     {A, C},
     1,
     {kStage, kLobby30},
     {A, C, QStringLiteral("Layout Loop 3"), QStringLiteral("Layout Loop 4")},
     TreeItemPath{1},
     "EA 01 AE 00 27 AA 00 00 00 01 00 01 00 00 02 FF 00 01 00 00 00 05 00 FF 01 02 02 00 01 00 "
     "00 00 00 00 00 1E 96 0D 0A"},
    {"DeletingAStepKeepsTheLoop",
     Commands::ID_LOOP_DELETE,
     {2, 0},
     std::nullopt,
     {A, B, C},
     2,
     {kLobby30},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{2, 0},
     "EA 01 AE 00 2A AA 00 00 00 01 00 01 00 00 03 FF 00 01 00 00 00 05 00 FF 01 01 01 00 00 00 "
     "0A FF 02 01 00 00 00 00 1E A3 0D 0A"},
    {"MovingLoop3UpSwapsItWithLoop2",
     Commands::ID_LOOP_UP,
     {2},
     std::nullopt,
     {A, C, B},
     1,
     {kStage, kLobby30},
     {A, C, B, QStringLiteral("Layout Loop 4")},
     TreeItemPath{1},
     "EA 01 AE 00 2F AA 00 00 00 01 00 01 00 00 03 FF 00 01 00 00 00 05 00 FF 01 02 02 00 01 00 "
     "00 00 00 00 00 1E FF 02 01 01 00 00 00 0A AC 0D 0A"},
    {"TheFirstLoopHasNoneAboveIt",
     Commands::ID_LOOP_UP,
     {0},
     std::nullopt,
     {A, B, C},
     0,
     {QStringLiteral("Lobby  0,00:05:00")},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{0},
     ""},
    {"MovingAStepDownSwapsItWithTheNext",
     Commands::ID_LOOP_DOWN,
     {2, 0},
     std::nullopt,
     {A, B, C},
     2,
     {kLobby30, kStage},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{2, 1},
     "EA 01 AE 00 2F AA 00 00 00 01 00 01 00 00 03 FF 00 01 00 00 00 05 00 FF 01 01 01 00 00 00 "
     "0A FF 02 02 00 00 00 00 1E 02 00 01 00 00 AC 0D 0A"},
    {"EditingAStepsLoopReplacesTheLoopInPlace",
     Commands::ID_LOOP_EDIT,
     {1, 0},
     TourEdit<LayoutModeInfo>{QStringLiteral("Z"), {{1, 0, 2, 3, 4}}},
     {A, QStringLiteral("Z"), C},
     1,
     {QStringLiteral("Hall  0,02:03:04")},
     {A, QStringLiteral("Z"), C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{1},
     "EA 01 AE 00 2F AA 00 00 00 01 00 01 00 00 03 FF 00 01 00 00 00 05 00 FF 01 01 01 00 02 03 "
     "04 FF 02 02 02 00 01 00 00 00 00 00 00 1E AB 0D 0A"},
    {"ACancelledEditChangesNothing",
     Commands::ID_LOOP_EDIT,
     {1},
     std::nullopt,
     {A, B, C},
     1,
     {QStringLiteral("Hall  0,00:00:10")},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{1},
     ""},
    {"StartNeedsOnlyASelection",
     Commands::ID_LOOP_START,
     {1, 0},
     std::nullopt,
     {A, B, C},
     1,
     {QStringLiteral("Hall  0,00:00:10")},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{1, 0},
     "EA 01 AE 00 2F AA 00 00 00 01 01 01 00 00 03 FF 00 01 00 00 00 05 00 FF 01 01 01 00 00 00 "
     "0A FF 02 02 02 00 01 00 00 00 00 00 00 1E AD 0D 0A"},
    {"StartWithoutASelectionDoesNothing",
     Commands::ID_LOOP_START,
     {-1},
     std::nullopt,
     {A, B, C},
     1,
     {QStringLiteral("Hall  0,00:00:10")},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     std::nullopt,
     ""},
    {"StopWhileNothingRunsDoesNothing",
     Commands::ID_LOOP_STOP,
     {0},
     std::nullopt,
     {A, B, C},
     1,
     {QStringLiteral("Hall  0,00:00:10")},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{0},
     ""},
    {"TheCommandWithoutAButtonDoesNothing",
     Commands::ID_LOOP_UNUSED,
     {0},
     std::nullopt,
     {A, B, C},
     1,
     {QStringLiteral("Hall  0,00:00:10")},
     {A, B, C, QStringLiteral("Layout Loop 4")},
     TreeItemPath{0},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, LoopEditTest, testing::ValuesIn(kLoopCases),
                         [](const testing::TestParamInfo<LoopCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

// Runs one loop command on loops A, B and C and checks the tree, the names, the used marks, the
// selection and the frame, since an edit that missed one of them would leave the console and the
// device with different loops.
TEST_P(LoopEditTest, TheTreeTheNamesAndTheTableSent)
{
    const LoopCase& row = GetParam();
    ThreeLoops();
    if (row.answer) {
        editors.loopAnswers.push_back(row.answer);
    }
    Run(row.command, row.selection);

    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), row.roots);
    EXPECT_EQ(frame.Children(ID_LAYOUT_LOOP_TREE, row.shownRoot), row.shownChildren);
    // The records stay packed: as many as there are roots are in use from the front, and those
    // after them are free.
    for (qsizetype i = 0; i < row.firstNames.size(); ++i) {
        EXPECT_EQ(names.m_layoutLoopNames[std::size_t(i)], row.firstNames[i]) << "loop " << i;
        EXPECT_EQ(records.m_layoutLoops[std::size_t(i)].used, i < row.roots.size() ? 1 : 0);
    }
    EXPECT_EQ(frame.Selection(ID_LAYOUT_LOOP_TREE), row.selectionAfter);
    const std::string table = row.table;
    // For rows that send nothing the check is still made after a wait, so a late frame would fail
    // it.
    if (table.empty()) {
        EXPECT_TRUE(Received(0).empty());
    } else {
        EXPECT_EQ(Received(1), std::vector<QString>{QString::fromLatin1(row.table)});
    }
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(TourListCommandsTest, AddGivesTheEditorTheFreeRecordsNameAndAppendsTheNewLoop)
{
    ThreeLoops();
    // Two texts that do not have the usual form of a number, a full stop and a name, to pin down
    // how the prefix is cut.
    frame.AddRoot(ID_USER_MODE_TREE, QStringLiteral("Plain"));
    frame.AddRoot(ID_USER_MODE_TREE, QStringLiteral("5.a.b"));
    // User mode 2 is marked as saved and appears to the editor at index 1 of its flags.
    rig.session.UserModes().SetSaved(UserModeTable::NewGeneration, 2, 1);
    // The first Add is cancelled and must leave the tree as it was. The second opening below is
    // offered the name of record 4, so the cancelled one did not use that record up.
    editors.loopAnswers.push_back(std::nullopt);
    rig.session.Device().OnCommand(Commands::ID_LOOP_ADD);
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), (QStringList{A, B, C}));

    // The third user mode for five minutes.
    editors.loopAnswers.push_back(
        TourEdit<LayoutModeInfo>{QStringLiteral("Evening"), {{2, 0, 0, 5, 0}}});
    rig.session.Device().OnCommand(Commands::ID_LOOP_ADD);

    ASSERT_EQ(editors.loopInputs.size(), 2u);
    const LayoutLoopEditorInput& given = editors.loopInputs[1];
    EXPECT_EQ(given.name, QLatin1String("Layout Loop 4"));
    EXPECT_TRUE(given.steps.empty());
    // Only the first full stop counts; a text without one stays whole.
    EXPECT_EQ(given.userModes, (QStringList{"Lobby", "Hall", "Stage", "Plain", "a.b"}));
    EXPECT_EQ(given.savedFlags[1], 1);
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), (QStringList{A, B, C, "Evening"}));
    // Mode 2 of the step is Stage, the third user mode.
    EXPECT_EQ(frame.Children(ID_LAYOUT_LOOP_TREE, 3), QStringList{"Stage  0,00:05:00"});
    EXPECT_TRUE(frame.Widget(ID_LAYOUT_LOOP_TREE).topLevelItem(3)->isExpanded());
    EXPECT_EQ(names.m_layoutLoopNames[3], QLatin1String("Evening"));
    // The new loop is the last group, FF 03 01 with the step 02 00 00 05 00. The length 37 hex is
    // 55: 10 of header, 5 of table head, 8 + 8 + 13 + 8 for the four loops and 3 at the end.
    EXPECT_EQ(Received(1),
              std::vector<QString>{QStringLiteral(
                  "EA 01 AE 00 37 AA 00 00 00 01 00 01 00 00 04 FF 00 01 00 00 00 05 00 FF 01 01 "
                  "01 00 00 00 0A FF 02 02 02 00 01 00 00 00 00 00 00 1E FF 03 01 02 00 00 05 00 "
                  "BF 0D 0A")});

    // A full table takes no more and opens no editor.
    for (LayoutLoop& loop : records.m_layoutLoops) {
        loop.used = 1;
    }
    rig.session.Device().OnCommand(Commands::ID_LOOP_ADD);
    // Still the two openings from before, so the command stopped ahead of the editor.
    EXPECT_EQ(editors.loopInputs.size(), 2u);
}

TEST_F(TourListCommandsTest, TheLoopModeIsSentWhileALoopRunsAndTheButtonsFollowTheFlags)
{
    // This device acknowledges nothing, and the test waits out frames that must not come: on a
    // clock that stands still its tables never count as lost.
    commands.SetClock([] { return Commands::Clock::time_point{}; });
    ThreeLoops();
    // Position 0 of the selection is stored as loop mode 0 and shows as the second 00 after the
    // block count; the tables of the edit tests have 01 there.
    editors.loopMode = 0;
    rig.session.Device().OnCommand(Commands::ID_LOOP_MODE);
    EXPECT_EQ(records.m_layoutLoopMode, 0);
    EXPECT_EQ(Received(1), std::vector<QString>{QStringLiteral(
                               "EA 01 AE 00 2F AA 00 00 00 01 00 00 00 00 03 FF 00 01 00 00 00 05 "
                               "00 FF 01 01 01 00 00 00 0A FF 02 02 02 00 01 00 00 00 00 00 00 1E "
                               "AB 0D 0A")});
    EXPECT_EQ(commands.LoopModeTexts(), (QStringList{"Single Loop Cycel", "All Loop Cycel"}));

    // While a loop runs, 33608 is the one loop command left enabled and the group commands are as
    // when idle. While a group runs, 33617 is the one group command left and the loop commands are
    // as when idle.
    const struct
    {
        bool loopRunning;
        bool groupRunning;
        std::vector<int> enabled;
    } rows[] = {
        {false,
         false,
         {33580, 33601, 33602, 33603, 33605, 33606, 33607, 33611, 33612, 33613, 33614, 33615,
          33616}},
        {true, false, {33608, 33611, 33612, 33613, 33614, 33615, 33616}},
        {false, true, {33580, 33601, 33602, 33603, 33605, 33606, 33607, 33617}},
    };
    const CommandRegistry& registry = rig.session.Device().Commands();
    for (const auto& row : rows) {
        // The flags are set straight in the records and no command is run, so the states must be
        // worked out from them at the moment they are asked for.
        records.m_layoutLoopRunning = row.loopRunning;
        records.m_sourceGroupRunning = row.groupRunning;
        std::vector<int> enabled;
        for (const int command : {33580, 33601, 33602, 33603, 33605, 33606, 33607, 33608, 33611,
                                  33612, 33613, 33614, 33615, 33616, 33617}) {
            const std::optional<CommandState> state = registry.State(command);
            ASSERT_TRUE(state) << command;
            if (state->enabled) {
                enabled.push_back(command);
            }
        }
        EXPECT_EQ(enabled, row.enabled) << row.loopRunning << row.groupRunning;
        // The command without a button shows what it was created with.
        EXPECT_FALSE(registry.State(Commands::ID_LOOP_UNUSED));
    }

    // While a loop runs the buttons but Stop do nothing; the loop mode still goes out, and Stop
    // sends the table once more.
    records.m_layoutLoopRunning = true;
    // Drops the loop-mode frame from above, so that the frames counted below are those sent while
    // a loop runs.
    device.ClearRecord();
    Run(Commands::ID_LOOP_DELETE, {0});
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), (QStringList{A, B, C}));
    EXPECT_TRUE(Received(0).empty());
    editors.loopMode = 1;
    rig.session.Device().OnCommand(Commands::ID_LOOP_MODE);
    EXPECT_EQ(records.m_layoutLoopMode, 1);
    rig.session.Device().OnCommand(Commands::ID_LOOP_STOP);
    EXPECT_FALSE(records.m_layoutLoopRunning);
    // Two frames: the loop mode, sent with 01 for running and 01 for the new mode, and then Stop's
    // table with the running byte back at 00.
    const std::vector<QString> sent = Received(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].startsWith(QLatin1String("EA 01 AE 00 2F AA 00 00 00 01 01 01")));
    EXPECT_TRUE(sent[1].startsWith(QLatin1String("EA 01 AE 00 2F AA 00 00 00 01 00 01")));
}

// One source-group command against groups 1 to 6 while windows show groups 1 and 4.
struct GroupCase
{
    const char* name;
    int command;
    TreeItemPath selection;
    // Whether the command changes the groups and sends its table, or does nothing at all.
    bool acts;
};

// Prints the case name in place of the bytes of the row.
void PrintTo(const GroupCase& row, std::ostream* out)
{
    *out << row.name;
}

class GroupGuardTest : public TourListCommandsTest, public testing::WithParamInterface<GroupCase>
{};

// Windows show groups 1 and 4, so commands on groups 1 to 4 are refused. Group 6 may move up
// because it swaps with group 5, while group 5 may not, as that would move group 4 down. Start
// changes neither order nor content, so it works on a shown group as well.
const GroupCase kGroupCases[] = {
    {"DeleteGroup1", Commands::ID_GROUP_DELETE, {0}, false},
    {"DeleteGroup4", Commands::ID_GROUP_DELETE, {3}, false},
    {"DeleteAStepOfGroup4", Commands::ID_GROUP_DELETE, {3, 0}, false},
    {"DeleteGroup5", Commands::ID_GROUP_DELETE, {4}, true},
    {"EditGroup4", Commands::ID_GROUP_EDIT, {3}, false},
    {"EditGroup5", Commands::ID_GROUP_EDIT, {4}, true},
    // A shown group never changes places: group 4 up would swap with group 3, group 5 up with
    // group 4.
    {"MoveGroup3Up", Commands::ID_GROUP_UP, {2}, false},
    {"MoveGroup4Up", Commands::ID_GROUP_UP, {3}, false},
    {"MoveGroup5Up", Commands::ID_GROUP_UP, {4}, false},
    {"MoveGroup6Up", Commands::ID_GROUP_UP, {5}, true},
    {"MoveGroup5Down", Commands::ID_GROUP_DOWN, {4}, true},
    {"StartOnAShownGroup", Commands::ID_GROUP_START, {0}, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, GroupGuardTest, testing::ValuesIn(kGroupCases),
                         [](const testing::TestParamInfo<GroupCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_P(GroupGuardTest, OnlyGroupsAboveEveryShownGroupChange)
{
    const GroupCase& row = GetParam();
    SixGroupsShownUpToFour();
    // Queued for every row, although only the edit rows open an editor. A refused edit leaves it
    // unused.
    editors.groupAnswers.push_back(
        TourEdit<SourceTimeInfo>{QStringLiteral("New"), {{1, 0, 1, 0, 0, 1, 0}}});
    const QStringList roots = frame.Roots(ID_SOURCE_GROUP_TREE);
    Run(row.command, row.selection);

    // Start leaves the roots as they are, so the running flag is looked at too.
    const bool changed = frame.Roots(ID_SOURCE_GROUP_TREE) != roots || records.m_sourceGroupRunning;
    EXPECT_EQ(changed, row.acts);
    // Taking one step out of a group need not change the roots, so for that row the frame count is
    // the check that would catch it.
    EXPECT_EQ(Received(row.acts ? 1 : 0).size(), row.acts ? 1u : 0u);
}

TEST_F(TourListCommandsTest, DeletingAGroupSendsTheLaterGroupsOnePlaceDown)
{
    SixGroupsShownUpToFour();
    // Group 5 is the first one above the shown groups. Group 6 moves into its record, and record 6
    // becomes free with its own name back.
    Run(Commands::ID_GROUP_DELETE, {4});
    EXPECT_EQ(frame.Roots(ID_SOURCE_GROUP_TREE), (QStringList{"G1", "G2", "G3", "G4", "G6"}));
    EXPECT_EQ(names.m_sourceGroupNames[4], QLatin1String("G6"));
    EXPECT_EQ(names.m_sourceGroupNames[5], QLatin1String("SourceGroup 6"));
    EXPECT_EQ(records.m_sourceGroups[5].used, 0);
    EXPECT_TRUE(records.m_sourceGroups[5].entries.empty());
    // Groups carry a head of three bytes and six bytes a step: card, input and time. The last one,
    // FF 04 01 00 05, is former group 6 at index 4, still showing input 5 of card 0.
    EXPECT_EQ(Received(1),
              std::vector<QString>{QStringLiteral(
                  "EA 01 AF 00 3D AA 00 00 00 01 00 00 05 FF 00 01 00 00 00 00 00 0A FF 01 01 00 "
                  "01 00 00 00 0A FF 02 01 00 02 00 00 00 0A FF 03 01 00 03 00 00 00 0A FF 04 01 "
                  "00 05 00 00 00 0A CE 0D 0A")});
}

TEST_F(TourListCommandsTest, EditingAGroupNamesItsStepsFromTheSourceList)
{
    SixGroupsShownUpToFour();
    // A card without inputs offers none but still counts as a card.
    frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 2"));
    frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 3"), {"Cam"});
    // Step 2 names a source the list does not have, as a table read from the device may.
    editors.groupAnswers.push_back(TourEdit<SourceTimeInfo>{
        QStringLiteral("Night"), {{6, 2, 0, 1, 2, 3, 4}, {40, 0, 0, 0, 0, 0, 5}}});
    // The selection is a step, yet the editor gets the whole group and the group itself is
    // selected afterwards.
    Run(Commands::ID_GROUP_EDIT, {5, 0});

    ASSERT_EQ(editors.groupInputs.size(), 1u);
    const SourceGroupEditorInput& given = editors.groupInputs[0];
    EXPECT_EQ(given.name, QLatin1String("G6"));
    ASSERT_EQ(given.steps.size(), 1u);
    EXPECT_EQ(given.steps[0].input, 5);
    // Six inputs of the first card, none of the second and one of the third. Cam is at position 6,
    // with card 2 and source 0, so the empty card takes up a card number but no position.
    ASSERT_EQ(given.sources.size(), 7u);
    EXPECT_EQ(given.sources[5].name, QLatin1String("In6"));
    EXPECT_EQ(given.sources[6].card, 2);
    EXPECT_EQ(given.sources[6].source, 0);
    EXPECT_EQ(given.sources[6].name, QLatin1String("Cam"));

    EXPECT_EQ(frame.Roots(ID_SOURCE_GROUP_TREE).value(5), QLatin1String("Night"));
    // The first step is at position 6 and gets the name Cam. Position 40 is beyond the list, so
    // its name stays empty and the text starts with the two spaces that go before the time.
    EXPECT_EQ(frame.Children(ID_SOURCE_GROUP_TREE, 5),
              (QStringList{"Cam  1,02:03:04", "  0,00:00:05"}));
    EXPECT_EQ(frame.Selection(ID_SOURCE_GROUP_TREE), TreeItemPath{5});
}

TEST_F(TourListCommandsTest, ALongTableGoesOneFramePerAcknowledgement)
{
    // 5 + 3 x 5 + 5 x 201 = 1025 bytes: two frames.
    for (std::size_t t = 0; t < 5; ++t) {
        records.m_layoutLoops[t].used = 1;
        // The first loop gets 193 steps and the other four 2 each, 201 together, which puts the
        // table one byte above the 1024 that fit in a frame.
        records.m_layoutLoops[t].entries.resize(t == 0 ? 193 : 2);
        frame.AddRoot(ID_LAYOUT_LOOP_TREE, QStringLiteral("L%1").arg(t));
    }
    // An acknowledgement is AC with the block number and the block count. Its sum 54 is the low
    // byte of all the bytes before it added up. It goes straight into the session's dispatch, not
    // through the simulator.
    const auto acknowledge = [this] {
        const QByteArray ack = HexBytes(QStringLiteral("EA 01 AE 00 0D AC 00 00 00 02 54 0D 0A"));
        rig.session.Device().Dispatch(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(ack.constData()), std::size_t(ack.size())));
    };
    Run(Commands::ID_LOOP_START, {0});
    ASSERT_EQ(Received(1).size(), 1u);
    // 040D is 1037: 1024 bytes of table, 10 of header and 3 at the end. The bytes 00 00 00 02 name
    // block 0 of 2.
    EXPECT_TRUE(
        Received(1)[0].startsWith(QLatin1String("EA 01 AE 04 0D AA 00 00 00 02 01 01 00 00 05")));

    acknowledge();
    const std::vector<QString> frames = Received(2);
    ASSERT_EQ(frames.size(), 2u);
    // Block 1 carries the one byte left over, so its length is 10 + 1 + 3 = 14, or 0E.
    EXPECT_EQ(frames[1], QLatin1String("EA 01 AE 00 0E AA 00 01 00 02 00 54 0D 0A"));
    // The table is complete: a further acknowledgement sends nothing.
    acknowledge();
    EXPECT_EQ(Received(2).size(), 2u);
}

TEST_F(TourListCommandsTest, ALongGroupTableGoesOneFramePerAcknowledgement)
{
    // 3 + 3 + 6 x 170 = 1026 bytes: 1024 in the first frame, the last step's minutes and
    // seconds in the second.
    frame.AddRoot(ID_SOURCE_GROUP_TREE, QStringLiteral("G1"));
    records.m_sourceGroups[0].used = 1;
    // 170 steps, which the frame below gives as the step count AA after FF 00.
    records.m_sourceGroups[0].entries.assign(170, SourceTimeInfo{0, 0, 1, 0, 0, 0, 5});
    const auto acknowledge = [this] {
        const QByteArray ack = HexBytes(QStringLiteral("EA 01 AF 00 0D AC 00 00 00 02 55 0D 0A"));
        rig.session.Device().Dispatch(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(ack.constData()), std::size_t(ack.size())));
    };
    Run(Commands::ID_GROUP_START, {0});
    ASSERT_EQ(Received(1).size(), 1u);
    EXPECT_TRUE(Received(1)[0].startsWith(
        QLatin1String("EA 01 AF 04 0D AA 00 00 00 02 01 00 01 FF 00 AA 00 01 00 00 00 05")));

    acknowledge();
    const std::vector<QString> frames = Received(2);
    ASSERT_EQ(frames.size(), 2u);
    // Two bytes are left over here, 00 05, so the length is 15, or 0F.
    EXPECT_EQ(frames[1], QLatin1String("EA 01 AF 00 0F AA 00 01 00 02 00 05 5B 0D 0A"));
    // With both blocks out, this acknowledgement finds nothing more to send.
    acknowledge();
    EXPECT_EQ(Received(2).size(), 2u);
}

// The device never acknowledges the table of a delete: once the bound has passed the operator is
// told, and the tree, the names and the records are the three loops the device still plays; an
// acknowledgement that comes late sends nothing.
TEST_F(TourListCommandsTest, ATableTheDeviceNeverAcknowledgesIsGivenUpAndTheToursGoBack)
{
    // The commands read this variable through the clock, so no time passes for them until the test
    // moves it.
    auto now = Commands::Clock::time_point{};
    commands.SetClock([&now] { return now; });
    ThreeLoops();
    Run(Commands::ID_LOOP_DELETE, {1});
    // Checks that the delete took effect in the console and was sent, before the test takes it
    // back.
    ASSERT_EQ(Received(1).size(), 1u);
    ASSERT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE),
              (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    now += Commands::kAckBound;
    // The bound is noticed from the event loop and not inside a call, so the test has to let the
    // loop run until the message has come.
    ASSERT_TRUE(SpinEventLoop([&] { return !boxes.TextKeys().empty(); }));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("TourTableLostText")});
    const QStringList all = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Loop B is back at its old place with its steps. The names and the used marks are checked as
    // well, because the delete had moved all of them.
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), all);
    EXPECT_EQ(frame.Children(ID_LAYOUT_LOOP_TREE, 1),
              QStringList{QStringLiteral("Hall  0,00:00:10")});
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(names.m_layoutLoopNames[i], all[qsizetype(i)]);
        EXPECT_EQ(records.m_layoutLoops[i].used, 1) << "loop " << i;
    }
    const QByteArray ack = HexBytes(QStringLiteral("EA 01 AE 00 0D AC 00 00 00 01 53 0D 0A"));
    rig.session.Device().Dispatch(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(ack.constData()), std::size_t(ack.size())));
    // The count is still 1, the table of the delete. Taking it back sends no new table.
    EXPECT_EQ(Received(1).size(), 1u);
}

// A link that closes under a table: the tours go back at once, without a message beside the
// disconnect's, and the rest of the table is dropped.
TEST_F(TourListCommandsTest, ALinkThatClosesUnderATableTakesItBackWithoutTheLostMessage)
{
    ThreeLoops();
    Run(Commands::ID_LOOP_DELETE, {1});
    ASSERT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE),
              (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    // The events are raised by hand while the link to the simulator stays open, so a frame sent by
    // mistake afterwards would still arrive and be counted.
    rig.session.Device().Events().NotifyConnected();
    rig.session.Device().Events().NotifyDisconnected();
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(records.m_layoutLoops[1].used, 1);
    // The bound has not passed, so the loops came back because of the disconnect and the message
    // for a lost table is not due.
    EXPECT_TRUE(boxes.TextKeys().empty());
    // Nothing of the table waits any more: a late acknowledgement sends nothing.
    const QByteArray ack = HexBytes(QStringLiteral("EA 01 AE 00 0D AC 00 00 00 01 53 0D 0A"));
    rig.session.Device().Dispatch(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(ack.constData()), std::size_t(ack.size())));
    EXPECT_EQ(Received(1).size(), 1u);
}

// The bound runs from the frame last sent: a table whose first frame is acknowledged late but
// within it goes on; when the second frame's acknowledgement is lost the loops stop counting as
// running, and Start is offered again.
TEST_F(TourListCommandsTest, TheAcknowledgementBoundRunsFromTheFrameLastSent)
{
    auto now = Commands::Clock::time_point{};
    commands.SetClock([&now] { return now; });
    // The same 1025 bytes as in the test of the long table, which makes two frames.
    for (std::size_t t = 0; t < 5; ++t) {
        records.m_layoutLoops[t].used = 1;
        records.m_layoutLoops[t].entries.resize(t == 0 ? 193 : 2);
        frame.AddRoot(ID_LAYOUT_LOOP_TREE, QStringLiteral("L%1").arg(t));
    }
    Run(Commands::ID_LOOP_START, {0});
    ASSERT_EQ(Received(1).size(), 1u);
    EXPECT_TRUE(records.m_layoutLoopRunning);

    // One millisecond short of the bound, so the first frame does not yet count as lost.
    now += Commands::kAckBound - std::chrono::milliseconds(1);
    const QByteArray ack = HexBytes(QStringLiteral("EA 01 AE 00 0D AC 00 00 00 02 54 0D 0A"));
    rig.session.Device().Dispatch(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(ack.constData()), std::size_t(ack.size())));
    // The second frame went out, and the time now runs anew from it.
    ASSERT_EQ(Received(2).size(), 2u);
    EXPECT_TRUE(boxes.TextKeys().empty());

    // Counted from the second frame this is exactly the bound; counted from the first, nearly
    // twice as much has passed.
    now += Commands::kAckBound;
    ASSERT_TRUE(SpinEventLoop([&] { return !boxes.TextKeys().empty(); }));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("TourTableLostText")});
    // Start had set the flag when it sent the first frame. Giving the table up clears it;
    // otherwise Start would stay disabled while nothing plays.
    EXPECT_FALSE(records.m_layoutLoopRunning);
    EXPECT_TRUE(commands.IsEnabled(Commands::ID_LOOP_START));
    EXPECT_FALSE(commands.IsEnabled(Commands::ID_LOOP_STOP));
}

// On a closed link no command changes the tables or sends: the operator is told, an editor's OK
// is refused (the editor stays open), and the loop-mode combo box goes back to the kept mode.
TEST_F(TourListCommandsTest, WithTheLinkDownNothingChangesAndTheOperatorIsTold)
{
    // Both kinds of tour are filled while the link is open, and the commands below pick items that
    // would be free to change if it still were.
    ThreeLoops();
    SixGroupsShownUpToFour();
    SessionChannel(rig.session.Device()).CloseNetwork();
    // Two answers for Add and Edit of a loop. With the one for Edit of a group this makes the
    // three refused OKs counted below.
    for (int i = 0; i < 2; ++i) {
        editors.loopAnswers.push_back(TourEdit<LayoutModeInfo>{QStringLiteral("Z"), {{0}}});
    }
    editors.groupAnswers.push_back(TourEdit<SourceTimeInfo>{QStringLiteral("Z"), {{0}}});
    // Differs from the kept mode 1, so the selection has something to go back from.
    editors.loopMode = 0;

    const struct
    {
        int command;
        TreeItemPath selection;
    } rows[] = {
        {Commands::ID_LOOP_DELETE, {0}},  {Commands::ID_LOOP_UP, {2}},
        {Commands::ID_LOOP_DOWN, {2, 0}}, {Commands::ID_LOOP_START, {1}},
        {Commands::ID_LOOP_ADD, {0}},     {Commands::ID_LOOP_EDIT, {1}},
        {Commands::ID_GROUP_DELETE, {5}}, {Commands::ID_GROUP_EDIT, {5}},
    };
    for (const auto& row : rows) {
        // Counted before each command, so that a row that shows no message, or two, is the one
        // that fails.
        const std::size_t before = boxes.Requests().size();
        Run(row.command, row.selection);
        EXPECT_EQ(boxes.TextKeys().size(), before + 1) << row.command;
        EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("NetConnectStateText")) << row.command;
    }
    // Each editor's OK was refused: the editor stayed open until the operator cancelled.
    EXPECT_EQ(editors.refusedOks, 3);
    // Stop acts only while a loop runs, so the flag is set by hand. It has to stay set, since the
    // device could not be told.
    records.m_layoutLoopRunning = true;
    Run(Commands::ID_LOOP_STOP, {0});
    EXPECT_TRUE(records.m_layoutLoopRunning);
    // Put back by hand, so that the loop mode is tried with nothing running.
    records.m_layoutLoopRunning = false;
    rig.session.Device().OnCommand(Commands::ID_LOOP_MODE);
    EXPECT_EQ(records.m_layoutLoopMode, 1);
    EXPECT_EQ(editors.shownModes, std::vector<int>{1});
    // One message for each of the eight rows, one for Stop and one for the loop mode.
    EXPECT_EQ(boxes.TextKeys().size(), std::size(rows) + 2);

    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), (QStringList{A, B, C}));
    EXPECT_EQ(frame.Children(ID_LAYOUT_LOOP_TREE, 2), (QStringList{kStage, kLobby30}));
    EXPECT_EQ(names.m_layoutLoopNames[0], A);
    // Start was refused before it marked its loop as the current one.
    EXPECT_TRUE(std::none_of(records.m_layoutLoops.begin(), records.m_layoutLoops.end(),
                             [](const LayoutLoop& loop) { return loop.current != 0; }));
    EXPECT_EQ(frame.Roots(ID_SOURCE_GROUP_TREE).size(), 6);
    EXPECT_TRUE(Received(0).empty());
}

namespace {

// A block of a table the device sends: EA 01, the command, the length, the sub-command A5, block
// and count, the payload, a sum the console does not check, 0D 0A.
QByteArray TableBlock(int command, int block, int count, const QByteArray& payload)
{
    // Ten bytes of header and three at the end. For the 26 bytes of TwoLoops this gives 39, sent
    // as 00 27.
    const int length = 13 + int(payload.size());
    // Length, block number and block count go high byte first, each split into two bytes by the
    // shift and the mask.
    QByteArray frame = HexBytes(QStringLiteral("EA 01 %1 %2 %3 A5 %4 %5 %6 %7")
                                    .arg(command, 2, 16, QLatin1Char('0'))
                                    .arg(length >> 8, 2, 16, QLatin1Char('0'))
                                    .arg(length & 0xFF, 2, 16, QLatin1Char('0'))
                                    .arg(block >> 8, 2, 16, QLatin1Char('0'))
                                    .arg(block & 0xFF, 2, 16, QLatin1Char('0'))
                                    .arg(count >> 8, 2, 16, QLatin1Char('0'))
                                    .arg(count & 0xFF, 2, 16, QLatin1Char('0')));
    frame += payload;
    frame += HexBytes(QStringLiteral("00 0D 0A"));
    return frame;
}

class TourTableReplyTest : public TourListCommandsTest
{
protected:
    // Hands the bytes to the session as if they had come from the device, so a reply is handled by
    // the time this returns.
    void Dispatch(const QByteArray& bytes)
    {
        rig.session.Device().Dispatch(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    }

    // The layout table of two loops, loop 1 active, loop mode 0, the loops playing.
    static QByteArray TwoLoops()
    {
        // The head is 01 running, 00 loop mode, 01 active loop, then the count 02. Loop 0 has one
        // step, mode 0 for five minutes. Loop 1 has two, mode 1 for ten seconds (0A) and mode 2
        // for one hour.
        return HexBytes(QStringLiteral("01 00 01 00 02 FF 00 01 00 00 00 05 00 "
                                       "FF 01 02 01 00 00 00 0A 02 00 01 00 00"));
    }
};

} // namespace

TEST_F(TourTableReplyTest, AOneBlockLayoutTableIsShownAtOnceWithoutAQuery)
{
    ThreeLoops();
    // A mark from before, on a loop that the coming table does not contain.
    records.m_layoutLoops[2].current = 1;
    Dispatch(TableBlock(0xAE, 0, 1, TwoLoops()));

    // The table has two loops, so C goes. The names A and B are those the console already had,
    // since the table carries none.
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), (QStringList{A, B}));
    EXPECT_EQ(frame.Children(ID_LAYOUT_LOOP_TREE, 0), QStringList{"Lobby  0,00:05:00"});
    EXPECT_EQ(frame.Children(ID_LAYOUT_LOOP_TREE, 1),
              (QStringList{"Hall  0,00:00:10", "Stage  0,01:00:00"}));
    // Bold type marks the active loop, which is the one at index 1.
    EXPECT_FALSE(frame.Widget(ID_LAYOUT_LOOP_TREE).topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(frame.Widget(ID_LAYOUT_LOOP_TREE).topLevelItem(1)->font(0).bold());
    EXPECT_EQ(records.m_layoutLoops[1].current, 1);
    // The stale mark of a loop no longer active goes, with the loop.
    EXPECT_EQ(records.m_layoutLoops[2].used, 0);
    EXPECT_EQ(records.m_layoutLoops[2].current, 0);
    EXPECT_TRUE(records.m_layoutLoopRunning);
    EXPECT_EQ(records.m_layoutLoopMode, 0);
    // The selection is moved to the mode of the table once.
    EXPECT_EQ(editors.shownModes, std::vector<int>{0});
    EXPECT_EQ(names.m_layoutLoopNames[0], A);
    EXPECT_TRUE(Received(0).empty());
}

TEST_F(TourTableReplyTest, EachBlockButTheLastAsksForTheNextOne)
{
    const QByteArray table = TwoLoops();
    // Cuts the table in the middle of the first step of loop 0. Nothing may be shown from such a
    // part, so the tree stays empty until the last block is in.
    Dispatch(TableBlock(0xAE, 0, 2, table.left(10)));
    EXPECT_TRUE(frame.Roots(ID_LAYOUT_LOOP_TREE).isEmpty());
    // A7 asks for more and repeats the number and the count of the block just received, 0 of 2.
    EXPECT_EQ(Received(1),
              std::vector<QString>{QStringLiteral("EA 01 AE 00 0D A7 00 00 00 02 4F 0D 0A")});

    Dispatch(TableBlock(0xAE, 1, 2, table.mid(10)));
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE).size(), 2);
    EXPECT_EQ(records.m_layoutLoops[1].entries.size(), 2u);
    // Still the one query: the last block completes the table and asks for nothing.
    EXPECT_EQ(Received(1).size(), 1u);
}

TEST_F(TourTableReplyTest, MoreToursThanTheTablesHoldReadTheFirstOnes)
{
    // Nine loops, each FF 00 00, that is index 0 and no steps. The table must be cut at the number
    // of records; reading on would write past their end.
    QByteArray loops = HexBytes(QStringLiteral("00 01 00 00 09"));
    for (int t = 0; t < 9; ++t) {
        loops += HexBytes(QStringLiteral("FF 00 00"));
    }
    Dispatch(TableBlock(0xAE, 0, 1, loops));
    EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE).size(), kLayoutLoopCount);

    // The count 21 is hex for 33.
    QByteArray groups = HexBytes(QStringLiteral("00 00 21"));
    for (int g = 0; g < 33; ++g) {
        groups += HexBytes(QStringLiteral("FF 00 00"));
    }
    Dispatch(TableBlock(0xAF, 0, 1, groups));
    EXPECT_EQ(frame.Roots(ID_SOURCE_GROUP_TREE).size(), kSourceGroupCount);
    // Each group in the table says index 0, yet all the records are in use, so the place in the
    // table decides and not the index byte.
    EXPECT_TRUE(std::all_of(records.m_sourceGroups.begin(), records.m_sourceGroups.end(),
                            [](const SourceGroup& group) { return group.used == 1; }));
}

TEST_F(TourTableReplyTest, GroupStepsAreNamedFromTheSourceListAndMarkedForHotBackup)
{
    frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 1"),
                  {QStringLiteral("In1"), QStringLiteral("In2")});
    // Input 2 of card 1 stands at position 3: the card, its first input, then it.
    records.m_sourceItems[2].hotBackup = 1;
    // Two steps: card 0 with input 1 for five seconds, and card 0 with input 7, which the card
    // with two inputs does not have.
    Dispatch(TableBlock(0xAF, 0, 1,
                        HexBytes(QStringLiteral("01 00 01 FF 00 02 00 01 00 00 00 05 "
                                                "00 07 01 02 03 04"))));

    // The group table has no names either, so the root gets the name kept for record 1.
    EXPECT_EQ(frame.Roots(ID_SOURCE_GROUP_TREE), QStringList{names.m_sourceGroupNames[0]});
    EXPECT_EQ(frame.Children(ID_SOURCE_GROUP_TREE, 0),
              (QStringList{SourceTreeTexts::HotBackupMark() + QStringLiteral("In2  0,00:00:05"),
                           QStringLiteral("  1,02:03:04")}));
    const std::vector<SourceTimeInfo>& steps = records.m_sourceGroups[0].entries;
    ASSERT_EQ(steps.size(), 2u);
    // The table brings the card and the input. The position in the source list, here 1, is looked
    // up by the console.
    EXPECT_EQ((std::array{steps[0].source, steps[0].card, steps[0].input, steps[0].seconds}),
              (std::array{1, 0, 1, 5}));
    // An input the source list lacks has no place in it.
    EXPECT_EQ(steps[1].source, -1);
    EXPECT_TRUE(records.m_sourceGroupRunning);
    // A group table has no loop mode, so the selection is left as it is.
    EXPECT_TRUE(editors.shownModes.empty());
}

// Blocks that are cut, too short for their header, out of turn, or whose steps run past the
// table change nothing and ask for nothing.
TEST_F(TourTableReplyTest, BrokenBlocksAndTablesChangeNothing)
{
    ThreeLoops();
    QByteArray longer = TableBlock(0xAE, 0, 1, TwoLoops());
    // Raises the low length byte from 27 to 28, so the block claims 40 bytes and has 39.
    longer[4] = char(longer[4] + 1);
    // In order: a length of 12, which is below the 13 a block needs without payload; the raised
    // length; block 1 without a block 0 before it; a loop that announces three steps and brings
    // one; and a table that ends inside its five-byte head.
    const QByteArray frames[] = {
        HexBytes(QStringLiteral("EA 01 AE 00 0C A5 00 00 00 01 00 0D 0A")),
        longer,
        TableBlock(0xAE, 1, 2, TwoLoops()),
        TableBlock(0xAE, 0, 1, HexBytes(QStringLiteral("01 00 00 00 01 FF 00 03 00 00 00 05 00"))),
        TableBlock(0xAE, 0, 1, HexBytes(QStringLiteral("01 00"))),
    };
    for (const QByteArray& block : frames) {
        // The blocks go to the same session one after another, so a broken one that left something
        // behind would also show in the rounds after it.
        Dispatch(block);
        EXPECT_EQ(frame.Roots(ID_LAYOUT_LOOP_TREE), (QStringList{A, B, C}))
            << HexText(block).toStdString();
        EXPECT_EQ(records.m_layoutLoops[2].used, 1) << HexText(block).toStdString();
    }
    // None of them may lead to a query either, not even the block that says it is the second of
    // two.
    EXPECT_TRUE(Received(0).empty());
    EXPECT_TRUE(editors.shownModes.empty());
}

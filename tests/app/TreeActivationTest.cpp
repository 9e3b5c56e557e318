#include "ProgramRibbonRig.h"
#include "app/TreeClickWiring.h"
#include "commands/TreeCommandIds.h"
#include "wall/sources/SourceTreeIds.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// What the frame ran for one double click: the commands it emitted and the registry's handlers
// that ran.
struct Activations
{
    std::vector<int> commands;
    int handled = 0;
};

// Watches frame and registry while a double click goes to a child of a fresh root of the tree;
// the path of that child.
TreeItemPath DoubleClickNewChild(CMainFrame& frame, CommandRegistry& registry, QTreeWidget& tree,
                                 Activations& seen)
{
    const int root = tree.topLevelItemCount();
    auto* parent = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("root")});
    auto* child = new QTreeWidgetItem(parent, QStringList{QStringLiteral("child")});
    const QMetaObject::Connection commands =
        QObject::connect(&frame, &CMainFrame::PaneCommand,
                         [&seen](int command) { seen.commands.push_back(command); });
    const QMetaObject::Connection handled =
        QObject::connect(&registry, &CommandRegistry::StateChanged, [&seen] { ++seen.handled; });
    emit tree.itemDoubleClicked(child, 0);
    QObject::disconnect(commands);
    QObject::disconnect(handled);
    return TreeItemPath{root, 0};
}

} // namespace

// In the program's wiring, a double click on an item of each tree runs that tree's command through
// the registry, whose owner registered a handler, with the item it was on.
TEST(TreeActivationTest, DoubleClicksRunTheirTreesCommandsThroughTheRegistry)
{
    using namespace SourceTreeIds;
    using namespace TreeCommandIds;
    struct Case
    {
        const char* tree;
        int treeId;
        int command;
    };
    const Case cases[] = {
        {"user modes", ID_USER_MODE_TREE, ID_USER_MODE_TREE_DBLCLK},
        {"32 user modes", ID_USER_MODE_TREE_32, ID_USER_MODE_TREE_DBLCLK},
        {"separation sources", ID_SOURCE_TREE_SEPARATION, ID_SEPARATION_SOURCE_DBLCLK},
        {"processor sources", ID_SOURCE_TREE_729, ID_PROCESSOR_SOURCE_DBLCLK},
        {"card sources", ID_SOURCE_TREE_CARDS, ID_PROCESSOR_SOURCE_DBLCLK},
        {"layout loops", ID_LAYOUT_LOOP_TREE, ID_LAYOUT_LOOP_DBLCLK},
        {"source groups", ID_SOURCE_GROUP_TREE, ID_SOURCE_GROUP_DBLCLK},
    };
    ProgramRibbonRig rig(0);
    EXPECT_TRUE(rig.Registry().IsRegistered(ID_CARD_SOURCE_CHECK));
    for (const Case& test : cases) {
        QTreeWidget* tree = rig.Frame().FindTree(test.treeId);
        ASSERT_NE(tree, nullptr) << test.tree;
        EXPECT_TRUE(rig.Registry().IsRegistered(test.command)) << test.tree;
        Activations seen;
        const TreeItemPath item = DoubleClickNewChild(rig.Frame(), rig.Registry(), *tree, seen);
        EXPECT_EQ(seen.commands, std::vector<int>{test.command}) << test.tree;
        EXPECT_GE(seen.handled, 1) << test.tree;
        EXPECT_TRUE(rig.Frame().ActivatedItem() == item) << test.tree;
    }
}

// An activation whose owner registered no handler does nothing, and its command shows disabled.
TEST(TreeActivationTest, AnActivationWithoutAHandlerDoesNothingAndIsDisabled)
{
    TestDataFolder folder;
    CommandRegistry registry;
    CMainFrame frame(0, nullptr);
    frame.AttachCommands(registry);
    ConnectTreeClicks(frame);
    QTreeWidget* tree = frame.FindTree(SourceTreeIds::ID_USER_MODE_TREE);
    ASSERT_NE(tree, nullptr);

    Activations seen;
    DoubleClickNewChild(frame, registry, *tree, seen);
    EXPECT_EQ(seen.commands, std::vector<int>{TreeCommandIds::ID_USER_MODE_TREE_DBLCLK});
    EXPECT_EQ(seen.handled, 0);
    const std::optional<CommandState> state =
        registry.State(TreeCommandIds::ID_USER_MODE_TREE_DBLCLK);
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->enabled);
}

/*
 * Feeds raw device replies into a session's dispatcher and checks what they leave behind: child
 * items under the selected input of a source tree, and the session's own program table. The
 * fixture joins a three-input tree, a session over it and the sources controller that handles the
 * program replies. Results are read right after each dispatch, with no event loop in between. In
 * the tree tests the item that is current when the list arrives decides whether anything is added.
 */
#include "wall/session/SessionPrograms.h"

#include "HexBytes.h"
#include "OneTreeFrame.h"
#include "SessionRig.h"
#include "SourcesPartsOf.h"
#include "TestDataFolder.h"
#include "shell/frame/PaneTree.h"
#include "sources/SourcesController.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <span>

namespace {

// The frame's source tree as a real tree control of three inputs.
class SourceTreeFrame : public OneTreeFrame
{
public:
    SourceTreeFrame() : OneTreeFrame(SourceTreeIds::ID_SOURCE_TREE)
    {
        // Each item is created with its parent, so the tree owns the items and nothing here
        // deletes them.
        for (const char* text : {"S1", "S2", "S3"}) {
            new QTreeWidgetItem(&tree, QStringList{QLatin1String(text)});
        }
        // S2 starts with one child, which lets the tests tell appending from replacing.
        new QTreeWidgetItem(tree.topLevelItem(1), QStringList{QStringLiteral("old")});
    }
};

class SessionProgramsTest : public testing::Test
{
protected:
    // Environment() is called while the fixture is still being built. It needs only the address of
    // frame, which is declared before rig and so exists already.
    SessionProgramsTest() : rig(Environment())
    {
        // Index 1 is the second root, S2. This type name is what lets it take programs; S1 has
        // another type and takes none.
        rig.session.InputTypes().Set(1, QStringLiteral("Obelisk"));
    }

    ViewEnvironment Environment()
    {
        ViewEnvironment environment;
        environment.frameServices = &frame;
        return environment;
    }

    void Dispatch(const char* hex)
    {
        // The span only points into bytes, so the array has to live until the call returns.
        const QByteArray bytes = HexBytes(QLatin1String(hex));
        rig.session.Device().Dispatch(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    }

    // The program list of two names, the second playing.
    void ProgramList() { Dispatch("EA 01 F7 00 10 02 02 03 41 B0 A1 02 42 43 00 0D 0A"); }

    TestDataFolder folder;
    SourceTreeFrame frame;
    SessionRig rig;
    // The program replies are the sources' to handle.
    SourcesController sources{
        rig.session.Device().Context(), SourcesPartsOf(rig.stack), {}, {}, {}};
};

TEST_F(SessionProgramsTest, AMediaServersProgramsAreAppendedUnderItWithThePlayingOneChecked)
{
    frame.tree.setCurrentItem(frame.tree.topLevelItem(1));
    ProgramList();

    const QTreeWidgetItem* input = frame.tree.topLevelItem(1);
    ASSERT_EQ(input->childCount(), 3);
    EXPECT_EQ(input->child(0)->text(0), QLatin1String("old"));
    // The name bytes 41 B0 A1 make two characters, not three: B0 A1 is one double-byte character,
    // U+554A.
    EXPECT_EQ(input->child(1)->text(0), QStringLiteral("A") + QChar(0x554A));
    EXPECT_EQ(input->child(2)->text(0), QLatin1String("BC"));
    EXPECT_EQ(PaneTree::Image(*input->child(1)), SessionPrograms::kProgramImage);
    EXPECT_EQ(PaneTree::SelectedImage(*input->child(2)), SessionPrograms::kProgramImage);
    EXPECT_NE(input->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(input->child(2)->checkState(0), Qt::Checked);
    EXPECT_TRUE(input->isExpanded());
}

TEST_F(SessionProgramsTest, AListForAChildOrAnotherInputTypeOrNoSelectionAddsNothing)
{
    // No item is current yet, so the list has no input to go under.
    ProgramList();
    frame.tree.setCurrentItem(frame.tree.topLevelItem(1)->child(0));
    ProgramList();
    frame.tree.setCurrentItem(frame.tree.topLevelItem(0));
    ProgramList();
    // Beyond the input type names.
    frame.tree.setCurrentItem(frame.tree.topLevelItem(2));
    rig.session.InputTypes().Clear();
    ProgramList();
    // One count after all four lists is enough: S2 must still have just its old child and the
    // other roots none.
    for (int root = 0; root < 3; ++root) {
        EXPECT_EQ(frame.tree.topLevelItem(root)->childCount(), root == 1 ? 1 : 0) << root;
    }
}

TEST_F(SessionProgramsTest, TheTableAndTheCurrentProgramFillTheToolState)
{
    const DevicePrograms& programs = rig.session.Programs();
    Dispatch("EA 01 AA 00 15 02 07 00 05 06 00 41 00 42 07 04 00 43 00 0D 0A");
    EXPECT_EQ(programs.Count(), 2);
    EXPECT_EQ(programs.Programs()[0].name, QLatin1String("AB"));
    // An entry the table does not fill carries its own index as its number and is not valid.
    EXPECT_EQ(programs.Programs()[9].number, 9);
    EXPECT_FALSE(programs.Programs()[9].valid);
    EXPECT_EQ(programs.CurrentIndex(), 1);
    EXPECT_EQ(programs.CurrentEntry().name, QLatin1String("C"));

    // The device plays program 5, named anew; a number no entry has keeps the index.
    Dispatch("EA 01 A7 10 00 00 00 05 00 00 58 00 59 00 0D 0A");
    EXPECT_EQ(programs.CurrentIndex(), 0);
    EXPECT_EQ(programs.CurrentEntry().name, QLatin1String("XY"));
    Dispatch("EA 01 A7 10 00 00 00 63 00 00 5A 00 5A 00 0D 0A");
    EXPECT_EQ(programs.CurrentIndex(), 0);
    EXPECT_EQ(programs.CurrentEntry().number, 0x63);

    // An empty table greys every entry and leaves the current program.
    Dispatch("EA 01 AA 00 0B 00 03 00 00 0D 0A");
    EXPECT_EQ(programs.Count(), 0);
    // Entry 0 held program 5 before; once emptied, its number falls back to its index.
    EXPECT_EQ(programs.Programs()[0].number, 0);
    EXPECT_FALSE(programs.Programs()[0].valid);
    EXPECT_TRUE(programs.Programs()[0].name.isEmpty());
    EXPECT_EQ(programs.CurrentIndex(), 0);
}

} // namespace

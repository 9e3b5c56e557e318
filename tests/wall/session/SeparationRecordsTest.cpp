/*
 * Checks the separation wall's set-up against the trees shown by the frame. The frame here serves
 * four small in-memory trees; the set-up reads cards and pictures from the source tree and turns
 * them into input types, while it relabels or empties the other trees. The test first fills the
 * session's records with leftovers, then sets the model code and runs the set-up, so that a value
 * which was not started afresh shows up.
 */
#include "RecordingMessageBox.h"
#include "SessionRig.h"
#include "TestDataFolder.h"
#include "link/state/InputSignalTypes.h"
#include "wall/sources/SourceTreeIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A tree of card roots, each with inputs whose selected pictures the test names.
class CardTree : public FrameTree
{
public:
    int RootCount() const override { return int(cards.size()); }
    int ChildCount(int root) const override
    {
        // An unknown root counts as having no inputs, which Images relies on to turn away a bad
        // path before it indexes the cards.
        return root >= 0 && root < RootCount() ? int(cards[std::size_t(root)].size()) : 0;
    }
    int SubCount(int, int) const override { return 0; }
    std::optional<TreeItemPath> Selection() const override { return std::nullopt; }
    QString Text(const TreeItemPath&) const override { return {}; }
    void SetText(const TreeItemPath&, const QString&) override {}
    TreeImages Images(const TreeItemPath& item) const override
    {
        // Only inputs carry pictures; a card root, a deeper item or a child past the end gets the
        // default images.
        if (item.Level() != 1 || item.child >= ChildCount(item.root)) {
            return {};
        }
        const int selected = cards[std::size_t(item.root)][std::size_t(item.child)];
        // The number given by the test is the second picture, and the first is always one less: 13
        // gives 12 and 13.
        return {selected - 1, selected};
    }
    void SetImages(const TreeItemPath&, TreeImages) override {}
    void Remove(const TreeItemPath& item) override
    {
        // Only whole cards can be removed, and the cards after the removed one move down by one.
        if (item.Level() == 0 && item.root >= 0 && item.root < RootCount()) {
            cards.erase(cards.begin() + item.root);
        }
    }
    void Clear() override { cards.clear(); }
    void Insert(const TreeItemPath&, const QString&) override {}
    void SetBold(const TreeItemPath&, bool) override {}
    void Expand(const TreeItemPath&) override {}
    void Select(const TreeItemPath&) override {}
    void SetData(const TreeItemPath&, int) override {}

    // One inner list per card, holding the second picture number of each of its inputs.
    std::vector<std::vector<int>> cards;
};

// Answers for the four trees the set-up works on and gives null for other ids. The trees are
// mutable because FindTree is const yet returns pointers through which they are changed.
class SeparationTrees : public ViewFrameServices
{
public:
    FrameTree* FindTree(int id) const override
    {
        switch (id) {
        case SourceTreeIds::ID_SOURCE_TREE_SEPARATION:
            return &sources;
        case SourceTreeIds::ID_USER_MODE_TREE:
            return &modes;
        case SourceTreeIds::ID_LAYOUT_LOOP_TREE:
            return &loops;
        case SourceTreeIds::ID_SOURCE_GROUP_TREE:
            return &groups;
        default:
            return nullptr;
        }
    }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int) const override { return {}; }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int code) override { modelCode = code; }
    void ShowStatusMessage(const QString&) override {}

    mutable CardTree sources;
    mutable RootsTree modes;
    mutable RootsTree loops;
    mutable RootsTree groups;
    // Stays -1 until the session reports a model, so the 107 expected later must have been passed
    // on.
    int modelCode = -1;
};

} // namespace

// The separation set-up starts the records afresh from the tree the frame shows: each input
// takes the type of its picture at its own position, the positions past 24 not named by an
// input stay DVI with the output's size, and the cards count seven positions each.
TEST(SeparationRecordsTest, TheSetUpStartsTheRecordsFromTheSourceTree)
{
    TestDataFolder folder;
    SeparationTrees frame;
    // Card 1 at position 0 with 25 inputs (1 to 25), card 2 at 26 with inputs at 27 and 28.
    frame.sources.cards = {std::vector<int>(25, 1), {10, 31}};
    // The 25th input of card 1. The card itself takes position 0, so this input sits at position
    // 25.
    frame.sources.cards[0][24] = 13;
    // Two roots, so two of the session's user-mode names are needed to relabel them.
    frame.modes.texts = {QStringLiteral("a"), QStringLiteral("b")};
    frame.loops.texts = {QStringLiteral("loop")};
    frame.groups.texts = {QStringLiteral("group")};
    ViewEnvironment environment;
    environment.frameServices = &frame;
    SessionRig rig(environment);
    WallSession& session = rig.session;
    // Leftovers in the item and loop records that the set-up has to reset to 0.
    session.SourceRecords().m_sourceItems[9].frameSyncOn = 1;
    session.SourceRecords().m_sourceItems[9].hotBackup = 1;
    session.SourceRecords().m_layoutLoops[7].used = 1;
    session.Names().m_userModeNames[0] = QStringLiteral("Morning");
    session.Names().m_userModeNames[1] = QStringLiteral("Night");
    // Turned on so that the set-up can be seen to turn it off.
    session.Device().SetBootMode(true);

    // Comes first because the set-up passes the profile's current code on to the frame.
    session.Profile().SetModelCode(107);
    session.Connection().SetupSeparationWall();

    const SourceTreeRecords& records = session.SourceRecords();
    // The card is the position divided by seven, rounded down: 6 gives 0, 7 gives 1, and 447 is
    // the last position of card 63, since 63 times 7 is 441.
    EXPECT_EQ(records.m_sourceItems[6].card, 0);
    EXPECT_EQ(records.m_sourceItems[7].card, 1);
    EXPECT_EQ(records.m_sourceItems[447].card, 63);
    EXPECT_EQ(records.m_sourceItems[9].frameSyncOn, 0);
    EXPECT_EQ(records.m_sourceItems[9].hotBackup, 0);
    // The four sub-sources divide 1600 x 1200 into quarters of 800 x 600; index 1 is the top right
    // and index 3 the bottom right.
    EXPECT_EQ(records.m_sourceItems[9].subSourceRects[1], (IntRect{800, 0, 1600, 600}));
    EXPECT_EQ(records.m_sourceItems[9].subSourceRects[3], (IntRect{800, 600, 1600, 1200}));
    EXPECT_EQ(records.m_layoutLoops[7].used, 0);
    EXPECT_FALSE(session.Device().Connection().m_bootMode);

    const QStringList& types = session.InputTypes().Names();
    // Position 28 is read below, so at least 29 names must be there before the indexing starts.
    ASSERT_GE(types.size(), 29);
    EXPECT_EQ(types[1], QLatin1String("DVI"));
    EXPECT_EQ(types[25], QLatin1String("SDI"));  // picture 13
    EXPECT_EQ(types[26], QLatin1String("DVI"));  // card 2 itself
    EXPECT_EQ(types[27], QLatin1String("HDMI")); // picture 10
    EXPECT_EQ(types[28], QLatin1String("NET"));  // picture 31
    // Card 2's own position has a size as well, although it is not an input.
    EXPECT_EQ(session.Inputs().SizeAt(26).width, 1920);
    EXPECT_EQ(session.Inputs().SizeAt(28).height, 1080);

    // The two roots keep their places and only their texts change to number and name.
    EXPECT_EQ(frame.modes.texts,
              (QStringList{QStringLiteral("1.Morning"), QStringLiteral("2.Night")}));
    // Unlike the user modes, the loop and group trees are emptied.
    EXPECT_TRUE(frame.loops.texts.isEmpty());
    EXPECT_TRUE(frame.groups.texts.isEmpty());
    EXPECT_EQ(frame.modelCode, 107);
    // The separation kind runs without a model object, so code used in this kind has to allow for
    // null here.
    EXPECT_EQ(session.Profile().DeviceType(), nullptr);
}

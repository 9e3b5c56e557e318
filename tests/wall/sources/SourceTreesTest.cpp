/*
 * Checks how source trees are numbered, queried and rewritten, using real QTreeWidget controls.
 * The fixture builds a tree under a control id, and Trees hands it out as a FrameTree through
 * FindTree. Query puts the trees, windows, records and model of the fixture into a context for
 * SourceTreeQuery, which answers with positions, the selected source and names. SourceTreeTexts
 * works the other way and writes captions, pictures and whole card lists into the same trees,
 * which the tests then read straight from the widgets. Positions count from 1, while the record
 * arrays count from 0, so the item at position 3 has its record at index 2.
 */
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/api/UserModeTables.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneImages.h"
#include "shell/frame/PaneTree.h"
#include "shell/frame/PaneTreeAccess.h"
#include "shell/language/LanguageText.h"
#include "sources/replies/SourceTreeHost.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/ViewNames.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"
#include "wall/sources/SourceTreeTexts.h"

#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace SourceTreeIds;

// Failures name the source instead of its bytes.
void PrintTo(const SourceRef& source, std::ostream* out)
{
    *out << "{" << source.kind << ", " << source.sourceNumber << ", " << source.card << ", "
         << source.subIndex << ", " << source.spare << "}";
}

namespace {

// Real tree controls of the outlook bar's kind, found by id, with the page the test activates.
class Trees : public FrameTrees
{
public:
    // Making an id a second time destroys the earlier widget, so references to it from the first
    // call must no longer be used.
    QTreeWidget& Make(int id, int bitmap = OutlookPages::IDB_CARD_TREE)
    {
        auto tree = std::make_unique<QTreeWidget>();
        PaneTree::SetImageStrip(*tree, bitmap, 32);
        // Taken before the pointer moves into the map. The move leaves the widget at its address,
        // so the reference stays good.
        QTreeWidget& made = *tree;
        m_access[id] = std::make_unique<PaneTreeAccess>(made);
        m_widgets[id] = std::move(tree);
        return made;
    }
    // at() throws for an id that was never made, so a wrong id ends the test instead of adding an
    // empty entry.
    QTreeWidget& Widget(int id) { return *m_widgets.at(id); }

    // An id that was never made gives null. Tests use this to ask for a source tree that is not
    // there.
    FrameTree* FindTree(int id) const override
    {
        const auto found = m_access.find(id);
        return found == m_access.end() ? nullptr : found->second.get();
    }
    int ActiveOutlookPage() const override { return page; }

    int page = 0;

private:
    // Declared before m_access so that it is destroyed after it: the accessors are built on these
    // widgets and go first.
    std::map<int, std::unique_ptr<QTreeWidget>> m_widgets;
    std::map<int, std::unique_ptr<PaneTreeAccess>> m_access;
};

QTreeWidgetItem* Add(QTreeWidget& tree, QTreeWidgetItem* parent, const char* text, int image = 3)
{
    return PaneTree::AddItem(tree, parent, QString::fromUtf8(text), 0, image);
}

class SourceTreesTest : public testing::Test
{
protected:
    // Roots A (a1 with four sub-channels, a2) and B (b1, b2 with four sub-channels, b3).
    QTreeWidget& SeparationTree()
    {
        // Numbered from the top this gives A 1, a1 2, a2 3, B 4, b1 5, b2 6 and b3 7. The
        // sub-channels get no number. Many expected values below rest on this order, so a new item
        // here shifts them.
        QTreeWidget& tree = trees.Make(ID_SOURCE_TREE_SEPARATION);
        QTreeWidgetItem* a = Add(tree, nullptr, "A", 0);
        QTreeWidgetItem* a1 = Add(tree, a, "a1");
        Add(tree, a, "a2", 9);
        QTreeWidgetItem* b = Add(tree, nullptr, "B", 0);
        Add(tree, b, "b1");
        QTreeWidgetItem* b2 = Add(tree, b, "b2", 33);
        Add(tree, b, "b3");
        for (QTreeWidgetItem* source : {a1, b2}) {
            for (const char* channel : {"CV1", "CV2", "CV3", "CV4"}) {
                Add(tree, source, channel, 6);
            }
        }
        // Each test starts with nothing selected and has to pick its own item.
        tree.setCurrentItem(nullptr);
        return tree;
    }
    QTreeWidget& RootsTree(int id, int roots)
    {
        QTreeWidget& tree = trees.Make(id);
        for (int n = 1; n <= roots; ++n) {
            // The roots read R1, R2 and so on, so a caption shows the 1-based position of its
            // root.
            PaneTree::AddItem(tree, nullptr, QStringLiteral("R%1").arg(n), n, 1);
        }
        return tree;
    }
    SourceTreeQuery Query(DeviceKind kind, ModelCode code) const
    {
        // The context points at members of the fixture, so a query must not outlive it. The model
        // pointer is taken as it is now: a test that sets model has to do so before it calls
        // Query.
        SourceTreeContext context;
        context.kind = kind;
        context.modelCode = code;
        context.trees = &trees;
        context.model = model.get();
        context.inputTypeNames = QStringList(24, QStringLiteral("DVI"));
        context.windows = &document.m_windows;
        context.records = &records;
        return SourceTreeQuery(context);
    }
    SourceTreeNumbering Separation() const
    {
        return Query(DeviceKind::Separation, 106).Numbering();
    }
    void AddWindow(int source, bool hidden = false)
    {
        WindowRecord record;
        // The card is one less than the source number: AddWindow(9) gives {0, 9, 8, 0, 0}, the
        // form the selection tests expect back.
        record.source = {0, source, source - 1};
        record.hidden = hidden ? 1 : 0;
        document.m_windows.Append(std::make_unique<CRectangle>(record));
    }

    Trees trees;
    CMURALINEDoc document;
    SourceTreeRecords records;
    std::unique_ptr<DeviceType_State> model;
};

QStringList RootTexts(const QTreeWidget& tree)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        texts << tree.topLevelItem(i)->text(0);
    }
    return texts;
}

} // namespace

TEST_F(SourceTreesTest, EachKindAndModelHasItsSourceTree)
{
    struct Row
    {
        DeviceKind kind;
        ModelCode code;
        int tree;
    };
    // The code alone does not settle the tree: 23 gives the card tree for a processor but the
    // plain one for a video wall, and 20 differs in the same way between processor and edge
    // blending.
    const Row rows[] = {
        {DeviceKind::Processor, 9, ID_SOURCE_TREE},
        {DeviceKind::Processor, 0, ID_SOURCE_TREE},
        {DeviceKind::Processor, 20, ID_SOURCE_TREE_729},
        {DeviceKind::Processor, 26, ID_SOURCE_TREE_729},
        {DeviceKind::Processor, 23, ID_SOURCE_TREE_CARDS},
        {DeviceKind::Processor, 27, ID_SOURCE_TREE_CARDS},
        {DeviceKind::Processor, 30, ID_SOURCE_TREE_CARDS},
        {DeviceKind::Processor, 36, ID_SOURCE_TREE_CARDS},
        {DeviceKind::Separation, 106, ID_SOURCE_TREE_SEPARATION},
        {DeviceKind::VideoWall, 23, ID_SOURCE_TREE},
        {DeviceKind::EdgeBlending, 20, ID_SOURCE_TREE},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetSourceTreeId(row.kind, row.code), row.tree) << row.code;
    }
}

TEST_F(SourceTreesTest, SeparationTreeNumbersRootsAndSourcesTogether)
{
    SeparationTree();
    const SourceTreeNumbering numbering = Separation();
    // Two roots and five sources; the eight sub-channels are left out.
    EXPECT_EQ(numbering.ItemCount(), 7);
    const QStringList texts = {"A", "a1", "a2", "B", "b1", "b2", "b3"};
    const FrameTree& tree = *trees.FindTree(ID_SOURCE_TREE_SEPARATION);
    // Goes both ways for each place, so ItemAt and PositionOf must stay inverses of each other.
    for (int position = 1; position <= 7; ++position) {
        const std::optional<TreeItemPath> item = numbering.ItemAt(position);
        ASSERT_TRUE(item) << position;
        EXPECT_EQ(tree.Text(*item), texts[position - 1]);
        EXPECT_EQ(numbering.PositionOf(*item), position);
    }
    // One past the last item gives no path, and the path of a sub-channel gives 0, which is no
    // valid position because counting starts at 1.
    EXPECT_FALSE(numbering.ItemAt(8));
    EXPECT_EQ(numbering.PositionOf({1, 1, 2}), 0);
    const SourceTreeQuery separation = Query(DeviceKind::Separation, 106);
    EXPECT_EQ(separation.ChildTexts(ID_SOURCE_TREE_SEPARATION),
              (std::vector<QStringList>{{"a1", "a2"}, {"b1", "b2", "b3"}}));
    // An id without a tree gives an empty list, not an error.
    EXPECT_TRUE(separation.ChildTexts(-1).empty());

    struct Row
    {
        int position;
        bool source;
        int group;
        int child;
    };
    // A root or a place beyond the tree: the root count and the last root's child count.
    const Row rows[] = {{1, false, 2, 3}, {2, true, 0, 0}, {3, true, 0, 1},  {4, false, 2, 3},
                        {6, true, 1, 1},  {7, true, 1, 2}, {8, false, 2, 3}, {0, false, 2, 3}};
    // Position 6 is b2: A and its two sources take 1 to 3, B takes 4, so 6 is group 1, child 1.
    // For a root the answer is 2 and 3, and group 2 is no valid root index in this tree, so
    // callers have to ask IsSourceSubItem first.
    for (const Row& row : rows) {
        EXPECT_EQ(numbering.IsSourceSubItem(row.position), row.source) << row.position;
        EXPECT_EQ(numbering.Group(row.position), row.group) << row.position;
        EXPECT_EQ(numbering.ChildIndex(row.position), row.child) << row.position;
    }
    // A and its two sources make 3, B makes 4, and child index 2 is the third after it: 7.
    EXPECT_EQ(numbering.Position(1, 2), 7);
    EXPECT_EQ(numbering.Position(0, 0), 2);
    // A group past the last root gives the item count, 7, and not 0.
    EXPECT_EQ(numbering.Position(5, 0), 7);
    // Roots are left out here: 7 items less 2 roots.
    EXPECT_EQ(numbering.DisplaySourceCount(106), 5);
    EXPECT_EQ(numbering.DisplayGroupCount(), 2);
    // A root without sources is numbered, named and shown as no thumbnail group.
    Add(trees.Widget(ID_SOURCE_TREE_SEPARATION), nullptr, "C", 0);
    // C is root 2 and stands at position 8. It has no child 0, so its own position comes back.
    EXPECT_EQ(Separation().Position(2, 0), 8);
    EXPECT_EQ(Separation().DisplayGroupCount(), 2);
    const SourceTreeQuery query = Query(DeviceKind::Separation, 106);
    EXPECT_EQ(query.GetSourceDisplayName(8), QLatin1String("C"));
    // B has sources below it, so as a root it has an empty display name, unlike C.
    EXPECT_EQ(query.GetSourceDisplayName(4), QString());
    EXPECT_EQ(query.GetSourceDisplayName(6), QLatin1String("b2"));
    // A reference of kind 0 is named by its source number, read as a tree position: 3 is a2.
    EXPECT_EQ(query.GetSourceRefName({0, 3}), QLatin1String("a2"));
}

TEST_F(SourceTreesTest, SourcesWithAnyNumberOfSubChannelsAreCountedToTheEndOfTheTree)
{
    QTreeWidget& tree = SeparationTree();
    QTreeWidgetItem* a2 = tree.topLevelItem(0)->child(1);
    // The count goes up, down and up again. a2 stands before B, so one sub-channel counted by
    // mistake, or a fixed step of four, would move b3 away from position 7.
    for (const int channels : {3, 2, 5}) {
        while (a2->childCount() < channels) {
            Add(tree, a2, "CV");
        }
        while (a2->childCount() > channels) {
            // Deleting an item takes it out of its parent, so childCount falls and the loop ends.
            delete a2->child(0);
        }
        EXPECT_EQ(Separation().ItemCount(), 7) << channels;
        EXPECT_EQ(Separation().Position(1, 2), 7);
        EXPECT_TRUE(Separation().IsSourceSubItem(7));
    }
}

TEST_F(SourceTreesTest, TheSeparationSelectionNamesASourceAndItsSubChannel)
{
    QTreeWidget& tree = SeparationTree();
    // One query serves the whole test: the selection is read anew on each call, not stored when
    // the query is built.
    const SourceTreeQuery query = Query(DeviceKind::Separation, 103);
    // With no selection the answer is source 1, not an empty value, so callers cannot tell it from
    // a missing selection by this call alone.
    EXPECT_EQ(query.GetSelectedSource(), (SourceRef{0, 1, 0, 0, 0}));
    EXPECT_FALSE(query.GetSelectedSubIndex());

    QTreeWidgetItem* b2 = tree.topLevelItem(1)->child(1);
    tree.setCurrentItem(b2->child(2));
    // A selected sub-channel names the source above it: b2 is position 6, under root 1, as child
    // 1. The channel itself comes only from GetSelectedSubIndex, which counts from 1, so child 2
    // gives 3.
    EXPECT_EQ(query.GetSelectedSource(), (SourceRef{0, 6, 1, 1, 0}));
    EXPECT_EQ(query.GetSelectedSubIndex(), 3);
    tree.setCurrentItem(tree.topLevelItem(0)->child(1));
    // a2 is position 3, root 0, child 1. A source selected directly has no sub-index.
    EXPECT_EQ(query.GetSelectedSource(), (SourceRef{0, 3, 0, 1, 0}));
    EXPECT_FALSE(query.GetSelectedSubIndex());
    tree.setCurrentItem(tree.topLevelItem(1));
    // Selecting a root gives the same answer as no selection, although B stands at position 4.
    EXPECT_EQ(query.GetSelectedSource(), (SourceRef{0, 1, 0, 0, 0}));
    // Other kinds have no sub-channels.
    tree.setCurrentItem(b2->child(0));
    EXPECT_FALSE(Query(DeviceKind::VideoWall, 103).GetSelectedSubIndex());
}

TEST_F(SourceTreesTest, The727BranchTakesTheSignalTheTopmostWindowShows)
{
    QTreeWidget& tree = RootsTree(ID_SOURCE_TREE, 6);
    EXPECT_EQ(Query(DeviceKind::Processor, 9).GetSelectedSource(), (SourceRef{0, 1, 0, 0, 0}));
    tree.setCurrentItem(tree.topLevelItem(2));
    AddWindow(9);
    AddWindow(4);
    for (const ModelCode code : {0, 6, 9}) {
        // The tree has six roots and its third is selected, so source 9 can only come from a
        // window.
        EXPECT_EQ(Query(DeviceKind::Processor, code).GetSelectedSource(),
                  (SourceRef{0, 9, 8, 0, 0}))
            << code;
    }
    // Code 4 leaves the windows aside and follows the tree: the third root is source 3 with card
    // 2.
    EXPECT_EQ(Query(DeviceKind::Processor, 4).GetSelectedSource(), (SourceRef{0, 3, 2, 0, 0}));
    AddWindow(3);
    AddWindow(9, true);
    EXPECT_EQ(Query(DeviceKind::Processor, 9).GetSelectedSource(), (SourceRef{0, 3, 2, 0, 0}));
    // A selection below a root names the last root.
    PaneTree::AddItem(tree, tree.topLevelItem(5), QStringLiteral("option"), 0, 0);
    tree.setCurrentItem(tree.topLevelItem(5)->child(0));
    EXPECT_EQ(Query(DeviceKind::Processor, 4).GetSelectedSource(), (SourceRef{0, 6, 5, 0, 0}));
    // No tree at all: source 1.
    EXPECT_EQ(Query(DeviceKind::Processor, 20).GetSelectedSource(), (SourceRef{0, 1, 0, 0, 0}));
}

TEST_F(SourceTreesTest, TheSourceGroupPageNamesTheSelectedGroup)
{
    QTreeWidget& sources = SeparationTree();
    sources.setCurrentItem(sources.topLevelItem(0)->child(0));
    QTreeWidget& groups = trees.Make(ID_SOURCE_GROUP_TREE);
    for (const char* name : {"Lobby", "Hall"}) {
        QTreeWidgetItem* group = Add(groups, nullptr, name, 0);
        Add(groups, group, "entry");
    }
    records.m_sourceGroups[1].used = 1;
    // The entries hold source, card, input and then the dwell time. The first one, with card 1 and
    // input 2, supplies the last parts of the reference expected for this group.
    records.m_sourceGroups[1].entries = {{4, 1, 2, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 2, 0}};
    records.m_sourceGroups[0].entries = {{0, 1, 1, 0, 0, 1, 0}}; // not in use

    const SourceRef firstSource = {0, 2, 0, 0, 0};
    trees.page = kSourceGroupPage;
    // The group page is active but no group is selected, so the source tree still decides, and a1
    // is position 2.
    EXPECT_EQ(Query(DeviceKind::Separation, 106).GetSelectedSource(), firstSource);
    groups.setCurrentItem(groups.topLevelItem(1)->child(0));
    // Kind 1 marks a group. The group number counts from 1, so the second root is 2, and selecting
    // an entry names the group above it.
    EXPECT_EQ(Query(DeviceKind::Separation, 106).GetSelectedSource(), (SourceRef{1, 2, 1, 2, 0}));
    groups.setCurrentItem(groups.topLevelItem(0));
    // Group 1 has an entry, but its used flag is not set, so card and input stay 0.
    EXPECT_EQ(Query(DeviceKind::Separation, 107).GetSelectedSource(), (SourceRef{1, 1, 0, 0, 0}));
    // For kind 1 the number picks a root of the group tree, not a position in the source tree.
    EXPECT_EQ(Query(DeviceKind::Separation, 107).GetSourceRefName({1, 2}), QLatin1String("Hall"));
    // Other models, and other pages, take the source tree.
    EXPECT_EQ(Query(DeviceKind::Separation, 108).GetSelectedSource(), firstSource);
    trees.page = 3;
    EXPECT_EQ(Query(DeviceKind::Separation, 106).GetSelectedSource(), firstSource);
}

TEST_F(SourceTreesTest, OsdItemAndDisplayCounts)
{
    QTreeWidget& osd = RootsTree(ID_OSD_TREE, 4);
    const SourceTreeQuery query = Query(DeviceKind::Processor, 9);
    osd.setCurrentItem(nullptr);
    // 0 stands for no selection; the items themselves count from 1.
    EXPECT_EQ(query.GetSelectedOsdIndex(), 0);
    osd.setCurrentItem(osd.topLevelItem(2));
    EXPECT_EQ(query.GetSelectedOsdIndex(), 3);
    PaneTree::AddItem(osd, osd.topLevelItem(0), QStringLiteral("x"), 0, 0);
    osd.setCurrentItem(osd.topLevelItem(0)->child(0));
    // An item below a root gives the root count, 4, and not the number of its parent, which would
    // be 1.
    EXPECT_EQ(query.GetSelectedOsdIndex(), 4);

    RootsTree(ID_SOURCE_TREE, 5);
    // For a processor the count follows the model code and not the tree: code 9 gives 6 although
    // its tree has five roots, and the trees of 23 and 27 are not even made. A video wall counts
    // its roots.
    EXPECT_EQ(Query(DeviceKind::Processor, 23).Numbering().DisplaySourceCount(23), 4);
    EXPECT_EQ(Query(DeviceKind::Processor, 27).Numbering().DisplaySourceCount(27), 8);
    EXPECT_EQ(Query(DeviceKind::Processor, 9).Numbering().DisplaySourceCount(9), 6);
    EXPECT_EQ(Query(DeviceKind::VideoWall, 9).Numbering().DisplaySourceCount(9), 5);
    EXPECT_EQ(Query(DeviceKind::VideoWall, 9).Numbering().ItemCount(), 5);
    // Edge blending uses the same tree id as the video wall but numbers nothing, so its names are
    // empty as well.
    EXPECT_EQ(Query(DeviceKind::EdgeBlending, 9).Numbering().ItemCount(), 0);
    EXPECT_EQ(Query(DeviceKind::VideoWall, 9).GetSourceDisplayName(2), QLatin1String("R2"));
    EXPECT_EQ(Query(DeviceKind::EdgeBlending, 9).GetSourceDisplayName(2), QString());
    // Until here model is null. The next query picks up the new one, and its name for source 8
    // must match what the model itself gives for the same 24 input types.
    model = CreateDeviceType(9);
    QString expected;
    EXPECT_EQ(Query(DeviceKind::Processor, 9).GetSourceRefName({0, 8}),
              model->GetInputDisplayName(expected, 8, QStringList(24, QStringLiteral("DVI"))));
}

TEST_F(SourceTreesTest, FrameSyncMovesASourceToTheSecondPictureSetAndBack)
{
    QTreeWidget& tree = SeparationTree();
    QTreeWidgetItem* a2 = tree.topLevelItem(0)->child(1);
    QTreeWidgetItem* b2 = tree.topLevelItem(1)->child(1);
    // Normal and selected picture differ here, to show that both are moved: by 57 each, from 57 to
    // 114 and from 56 to 113. In the same way a2 goes from 9 to 66.
    PaneTree::SetImage(*b2, 57, 56);
    // The record index is the position less one: a2 is 3, b2 is 6 and B is 4.
    records.m_sourceItems[2].frameSyncOn = 1; // a2
    records.m_sourceItems[5].frameSyncOn = 1; // b2
    records.m_sourceItems[3].frameSyncOn = 1; // B: roots keep their pictures
    const SourceTreeTexts texts(DeviceKind::Separation, 106, &trees);
    // The second pass must change nothing. Adding 57 on each refresh would take a2 to 123.
    for (int pass = 0; pass < 2; ++pass) {
        texts.RefreshSourceIcons(records);
        EXPECT_EQ(PaneTree::Image(*a2), 66);
        EXPECT_EQ(PaneTree::Image(*b2), 114);
        EXPECT_EQ(PaneTree::SelectedImage(*b2), 113);
        EXPECT_EQ(PaneTree::Image(*tree.topLevelItem(1)), 0);
        EXPECT_EQ(PaneTree::Image(*tree.topLevelItem(0)->child(0)), 3);
    }
    records.m_sourceItems[2].frameSyncOn = 0;
    records.m_sourceItems[5].frameSyncOn = 0;
    // With the flag cleared the refresh takes the 57 off again, so the tree returns to the
    // pictures it started with.
    texts.RefreshSourceIcons(records);
    EXPECT_EQ(PaneTree::Image(*a2), 9);
    EXPECT_EQ(PaneTree::SelectedImage(*b2), 56);
    // The second set is told apart by its picture.
    const QSize size(32, 24);
    EXPECT_NE(PaneImages::Picture(OutlookPages::IDB_CARD_TREE, 66).pixmap(size).toImage(),
              PaneImages::Picture(OutlookPages::IDB_CARD_TREE, 9).pixmap(size).toImage());
}

TEST_F(SourceTreesTest, DefaultNamesInTwoLanguages)
{
    QTreeWidget& modes = RootsTree(ID_USER_MODE_TREE, 200);
    QTreeWidget& modes32 = RootsTree(ID_USER_MODE_TREE_32, 32);
    QTreeWidget& osd = RootsTree(ID_OSD_TREE, 16);
    QTreeWidget& loops = RootsTree(ID_LAYOUT_LOOP_TREE, 8);
    QTreeWidget& groups = RootsTree(ID_SOURCE_GROUP_TREE, 32);
    LanguageText language;
    ViewNames names;
    UserModeSavedTables saved;
    // Filled with ones first, so that the check for empty tables after InitTreeNames proves they
    // were cleared.
    saved.other.fill(1);
    saved.newGeneration.fill(1);

    // The number after the language object picks the language: 0 is English, 1 simplified Chinese
    // and, in the next test, 2 traditional Chinese.
    SourceTreeTexts(DeviceKind::Processor, 9, &trees).InitTreeNames(language, 0, names, saved);
    EXPECT_EQ(names.m_signalNames[23], QLatin1String("Signal Source 24"));
    EXPECT_EQ(names.m_sceneNames[11], QLatin1String("User Mode 12"));
    EXPECT_EQ(names.m_userModeNames[199], QLatin1String("User Mode 200"));
    EXPECT_EQ(saved.other, decltype(saved.other){});
    EXPECT_EQ(saved.newGeneration, decltype(saved.newGeneration){});
    // The leading number belongs to the caption only. The stored name has none, so code that reads
    // captions back must not take them for names.
    EXPECT_EQ(modes.topLevelItem(0)->text(0), QLatin1String("1.User Mode 1"));
    EXPECT_EQ(modes.topLevelItem(199)->text(0), QLatin1String("200.User Mode 200"));
    EXPECT_EQ(modes32.topLevelItem(31)->text(0), QLatin1String("32.User Mode 32"));
    EXPECT_EQ(osd.topLevelItem(15)->text(0), QLatin1String("OSD 16"));
    // The tour trees belong to the separation models 104 to 109.
    EXPECT_EQ(loops.topLevelItemCount(), 8);

    SourceTreeTexts(DeviceKind::Separation, 104, &trees).InitTreeNames(language, 1, names, saved);
    EXPECT_EQ(names.m_signalNames[0], QStringLiteral("信号源 1"));
    EXPECT_EQ(modes.topLevelItem(0)->text(0), QStringLiteral("1.用户模式 1"));
    EXPECT_EQ(modes32.topLevelItem(1)->text(0), QStringLiteral("2.用户模式 2"));
    // For model 104 both tour trees are emptied, while the processor above left its eight loops in
    // place.
    EXPECT_EQ(loops.topLevelItemCount(), 0);
    EXPECT_EQ(groups.topLevelItemCount(), 0);
}

TEST_F(SourceTreesTest, CaptionsFromTheNamesAndTheTours)
{
    QTreeWidget& sources = RootsTree(ID_SOURCE_TREE, 6);
    QTreeWidget& modes = RootsTree(ID_USER_MODE_TREE, 3);
    QTreeWidget& modes32 = RootsTree(ID_USER_MODE_TREE_32, 2);
    LanguageText language;
    ViewNames names;
    UserModeSavedTables saved;
    const SourceTreeTexts processor(DeviceKind::Processor, 9, &trees);
    // Fills all names first; the two changed below then show that captions come from the names and
    // not from the language texts.
    processor.InitTreeNames(language, 2, names, saved);
    names.m_signalNames[1] = QStringLiteral("Camera");
    // The name holds a place marker on purpose. If a caption were built by chained arg() calls,
    // the next value would land inside the name; it has to come out unchanged.
    names.m_userModeNames[2] = QStringLiteral("Evening %1");
    // No source name function is given, as only the tour entries of separation models need one.
    processor.RefreshTreeTexts(names, records, {});
    EXPECT_EQ(RootTexts(sources),
              (QStringList{QStringLiteral("訊號源 1"), QStringLiteral("Camera"),
                           QStringLiteral("訊號源 3"), QStringLiteral("訊號源 4"),
                           QStringLiteral("訊號源 5"), QStringLiteral("訊號源 6")}));
    EXPECT_EQ(RootTexts(modes),
              (QStringList{QStringLiteral("1.記憶模式 1"), QStringLiteral("2.記憶模式 2"),
                           QStringLiteral("3.Evening %1")}));
    EXPECT_EQ(modes32.topLevelItem(1)->text(0), QStringLiteral("2.記憶模式 2"));

    // Separation 105: the tour trees with their entries; the source tree keeps its own texts.
    QTreeWidget& separation = SeparationTree();
    QTreeWidget& loops = trees.Make(ID_LAYOUT_LOOP_TREE);
    QTreeWidgetItem* loop = Add(loops, nullptr, "old");
    Add(loops, loop, "step 1");
    Add(loops, loop, "step 2");
    Add(loops, loop, "step 3");
    QTreeWidget& groups = trees.Make(ID_SOURCE_GROUP_TREE);
    QTreeWidgetItem* group = Add(groups, nullptr, "old");
    Add(groups, group, "entry 1");
    Add(groups, group, "entry 2");
    Add(groups, group, "entry 3");
    names.m_layoutLoopNames[0] = QStringLiteral("Morning");
    names.m_sourceGroupNames[0] = QStringLiteral("Hall");
    // The second step names a user mode the list does not have: its item keeps its text.
    records.m_layoutLoops[0].entries = {{2, 0, 1, 2, 3}, {500, 0, 0, 0, 1}, {0, 12, 23, 59, 9}};
    // Card 0 with input 1 is a2 for 9 seconds, and card 1 with input 1 is b2 for 5 minutes. The
    // tree has a third item without an entry, which keeps its text.
    records.m_sourceGroups[0].entries = {{0, 0, 1, 0, 0, 0, 9}, {0, 1, 1, 0, 0, 5, 0}};
    records.m_sourceItems[2].hotBackup = 1; // position 3: a2
    const SourceTreeQuery query = Query(DeviceKind::Separation, 105);
    // Card and input arrive counted from 1, while Position wants them from 0. The entry with card
    // 0 and input 1 comes in as 1 and 2 and leads to position 3, a2.
    const SourceTreeTexts::SourceName sourceName = [&query](int card, int input, int sub) {
        EXPECT_EQ(sub, 0);
        return query.GetSourceDisplayName(query.Numbering().Position(card - 1, input - 1));
    };
    SourceTreeTexts(DeviceKind::Separation, 105, &trees)
        .RefreshTreeTexts(names, records, sourceName);
    EXPECT_EQ(separation.topLevelItem(0)->text(0), QLatin1String("A"));
    EXPECT_EQ(loop->text(0), QLatin1String("Morning"));
    // Step one has mode 2, counted from 0, so the third name is used, without the number it has in
    // the mode tree; then come the days and the time.
    EXPECT_EQ(loop->child(0)->text(0), QLatin1String("Evening %1  0,01:02:03"));
    EXPECT_EQ(loop->child(1)->text(0), QLatin1String("step 2"));
    EXPECT_EQ(loop->child(2)->text(0), QStringLiteral("記憶模式 1  12,23:59:09"));
    EXPECT_EQ(group->text(0), QLatin1String("Hall"));
    // The hot-backup flag of the record at index 2 puts the mark before a2. b2 has no flag and no
    // mark.
    EXPECT_EQ(group->child(0)->text(0), QString(QChar(0x272A)) + QStringLiteral(" a2  0,00:00:09"));
    EXPECT_EQ(group->child(1)->text(0), QStringLiteral("b2  0,00:05:00"));
    EXPECT_EQ(group->child(2)->text(0), QLatin1String("entry 3"));
    // Without tours (code 103) the tour trees are not touched.
    names.m_sourceGroupNames[0] = QStringLiteral("Other");
    SourceTreeTexts(DeviceKind::Separation, 103, &trees)
        .RefreshTreeTexts(names, records, sourceName);
    EXPECT_EQ(group->text(0), QLatin1String("Hall"));
}

TEST_F(SourceTreesTest, ARemovedItemTakesWhatIsUnderItAndAPathToNothingRemovesNothing)
{
    QTreeWidget& widget = SeparationTree();
    FrameTree& tree = *trees.FindTree(ID_SOURCE_TREE_SEPARATION);
    // b2 has four sub-channels, so index 5 does not exist. Such a path must not fall back to its
    // parent and remove b2 itself.
    tree.Remove(TreeItemPath{1, 1, 5});
    tree.Remove(TreeItemPath{2});
    tree.Remove(TreeItemPath{-1});
    EXPECT_EQ(RootTexts(widget), (QStringList{"A", "B"}));
    EXPECT_EQ(tree.SubCount(1, 1), 4);

    tree.Remove(TreeItemPath{1, 1, 0});
    EXPECT_EQ(tree.SubCount(1, 1), 3);
    // The rest move up, so CV2 now has index 0. Paths kept from before a removal may name another
    // item.
    EXPECT_EQ(tree.Text(TreeItemPath{1, 1, 0}), QLatin1String("CV2"));
    tree.Remove(TreeItemPath{0});
    EXPECT_EQ(RootTexts(widget), (QStringList{"B"}));
    // With A gone B is root 0, and its three sources came along.
    EXPECT_EQ(tree.ChildCount(0), 3);
}

// The cards of an input-card reply replace what the tree held: the cards with picture 0, the
// inputs with their pictures and positions, the hot-backup mark, and four sub-channels under a
// composite-video input with the data of its position plus 1000 per sub-channel.
TEST_F(SourceTreesTest, AnInputCardReplyRebuildsTheSourceTree)
{
    QTreeWidget& tree = SeparationTree();
    // The fields are text, picture, position, hot backup and sub-channel names. The positions
    // given are 1, 2 and 4: the gap must survive, as data is taken from the input and not counted.
    SourceTreeInput hdmi{QStringLiteral("S1_1"), 11, 1, false, {}};
    SourceTreeInput cvbs{QStringLiteral("S1_2"), 6, 2, true, {"CV1", "CV2", "CV3", "CV4"}};
    SourceTreeInput vga{QStringLiteral("S2_1"), 7, 4, false, {}};
    const std::vector<SourceTreeCard> cards = {{QStringLiteral("C1"), {hdmi, cvbs}},
                                               {QStringLiteral("C2"), {vga}}};
    SourceTreeTexts(DeviceKind::Separation, 106, &trees).RebuildCardTree(cards);

    ASSERT_EQ(tree.topLevelItemCount(), 2);
    const QTreeWidgetItem& c1 = *tree.topLevelItem(0);
    EXPECT_EQ(c1.text(0), QStringLiteral("C1"));
    EXPECT_EQ(PaneTree::Image(c1), 0);
    EXPECT_TRUE(c1.isExpanded());
    ASSERT_EQ(c1.childCount(), 2);
    EXPECT_EQ(c1.child(0)->text(0), QStringLiteral("S1_1"));
    EXPECT_EQ(PaneTree::Image(*c1.child(0)), 11);
    EXPECT_EQ(PaneTree::SelectedImage(*c1.child(0)), 11);
    EXPECT_EQ(PaneTree::Data(*c1.child(0)), 1);
    const QTreeWidgetItem& input = *c1.child(1);
    EXPECT_EQ(input.text(0), SourceTreeTexts::HotBackupMark() + QStringLiteral("S1_2"));
    EXPECT_TRUE(input.isExpanded());
    ASSERT_EQ(input.childCount(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(input.child(s)->text(0), QStringLiteral("CV%1").arg(s + 1));
        // The position is 2, so the four sub-channels hold 1002, 2002, 3002 and 4002. The
        // remainder by 1000 gives back the position.
        EXPECT_EQ(PaneTree::Data(*input.child(s)), 2 + 1000 * (s + 1));
        EXPECT_EQ(PaneTree::Image(*input.child(s)), 0);
    }
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), QStringLiteral("S2_1"));
    EXPECT_EQ(PaneTree::Data(*tree.topLevelItem(1)->child(0)), 4);
    // After a rebuild the first input of the first card is selected, not the card.
    EXPECT_EQ(tree.currentItem(), c1.child(0));
    // Two cards and three inputs; the sub-channels are not counted here either.
    EXPECT_EQ(Separation().ItemCount(), 5);

    // An empty reply clears the tree and leaves no old cards behind.
    SourceTreeTexts(DeviceKind::Separation, 106, &trees).RebuildCardTree({});
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

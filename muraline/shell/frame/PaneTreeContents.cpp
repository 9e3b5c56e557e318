/*
 * Gives a tree its starting rows according to its control id. Fill calls the helper that adds the
 * rows as text, item data and picture number, and the source trees then leave the switch to have
 * their first row selected. The card tree selects a child row itself, and the mode, preset and OSD
 * trees return with no row selected here. An id that the switch doesn't list leaves the tree as it
 * was.
 */
#include "shell/frame/PaneTreeContents.h"

#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneTree.h"

#include <QTreeWidget>

namespace PaneTreeContents {
namespace {

using namespace OutlookPages;

struct SourceItem
{
    const char* text;
    int data;
    int image;
};

// The data is the first number of the text times ten plus the second: "S3_2" gives 32.
constexpr SourceItem kSourceItems[] = {
    {"S1_1", 11, 1}, {"S2_1", 21, 4}, {"S3_1", 31, 2}, {"S3_2", 32, 3},
    {"S4_1", 41, 2}, {"S4_2", 42, 3}, {"S5_1", 51, 1}, {"S6_1", 61, 1},
};

constexpr SourceItem kCheckSourceItems[] = {
    {"S1_1", 11, 1}, {"S1_2", 12, 3}, {"S1_3", 13, 2}, {"S2_1", 21, 1},
    {"S2_2", 22, 3}, {"S2_3", 23, 2}, {"S3_1", 31, 1}, {"S3_2", 32, 3},
    {"S3_3", 33, 2}, {"S4_1", 41, 1}, {"S4_2", 42, 3}, {"S4_3", 43, 2},
};

template <std::size_t N>
void AddRoots(QTreeWidget& tree, const SourceItem (&items)[N])
{
    for (const SourceItem& item : items) {
        PaneTree::AddItem(tree, nullptr, QLatin1String(item.text), item.data, item.image);
    }
}

// Root items "<format n>" with data n for n = 1 to count.
void AddNumbered(QTreeWidget& tree, const QString& format, int count)
{
    for (int n = 1; n <= count; ++n) {
        PaneTree::AddItem(tree, nullptr, format.arg(n), n, 0);
    }
}

void FillCardTree(QTreeWidget& tree)
{
    QList<QTreeWidgetItem*> cards;
    for (int card = 1; card <= 6; ++card) {
        cards << PaneTree::AddItem(tree, nullptr, QStringLiteral("C%1").arg(card), 0, 0);
    }
    for (int port = 1; port <= 6; ++port) {
        PaneTree::AddItem(tree, cards[0], QStringLiteral("S1_%1").arg(port), 10 + port, 3);
    }
    // Ports 1 to 4 show picture 9; S2_5, with data 25, shows 33.
    for (int port = 1; port <= 5; ++port) {
        PaneTree::AddItem(tree, cards[1], QStringLiteral("S2_%1").arg(port), 20 + port,
                          port < 5 ? 9 : 33);
    }
    QTreeWidgetItem* split = PaneTree::AddItem(tree, cards[2], QStringLiteral("S3_1"), 31, 6);
    // The thousands tell the four entries apart and the rest is the parent's data: CV2 gets 2031,
    // and 2031 % 1000 is 31.
    for (int n = 1; n <= 4; ++n) {
        PaneTree::AddItem(tree, split, QStringLiteral("CV%1").arg(n), 1000 * n + 31, 0, 6);
    }
    cards[0]->setExpanded(true);
    cards[2]->setExpanded(true);
    split->setExpanded(true);
    tree.setCurrentItem(cards[0]->child(0));
}

} // namespace

void Fill(int treeId, QTreeWidget& tree)
{
    switch (treeId) {
    case ID_SOURCE_EDIT_TREE:
        AddNumbered(tree, QStringLiteral("Signal Source %1"), 6);
        // AddNumbered gave the rows data 1 to 6; here they all end with data 0, so the data can't
        // tell them apart.
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            tree.topLevelItem(i)->setData(0, PaneTree::kDataRole, 0);
        }
        break;
    case ID_SOURCE_TREE:
    case ID_LIVE_SOURCE_TREE:
        AddRoots(tree, kSourceItems);
        break;
    case ID_SOURCE_CHECK_TREE:
        AddRoots(tree, kCheckSourceItems);
        break;
    case ID_CARD_TREE:
        FillCardTree(tree);
        return;
    case ID_USER_MODE_TREE:
        AddNumbered(tree, QStringLiteral("%1"), 200);
        return;
    case ID_USER_MODE_TREE_32:
    case ID_PRESET_TREE:
        AddNumbered(tree, QStringLiteral("%1"), 32);
        return;
    case ID_OSD_TREE:
    case ID_LIVE_OSD_TREE:
        AddNumbered(tree, QStringLiteral("OSD %1"), 16);
        return;
    default:
        return;
    }
    // The cases that reach this line have added at least one root item, so item 0 exists.
    tree.setCurrentItem(tree.topLevelItem(0));
}

} // namespace PaneTreeContents

#include "app/TreeClickWiring.h"

#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "commands/TreeCommandIds.h"
#include "models/PreeditUi.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "shell/frame/OutlookPages.h"
#include "wall/sources/FrameTree.h"
#include "wall/sources/SourceTreeIds.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

// The filters the program puts on the frame's trees: what they take from the tree, and that they
// end with the frame.
class TreeClickWiringTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataFolder> m_folder;

    static std::unique_ptr<CMainFrame> ShownFrame()
    {
        auto frame = std::make_unique<CMainFrame>(0, nullptr);
        frame->AttachView(new QWidget);
        frame->resize(1280, 800);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get())) {
            return nullptr;
        }
        return frame;
    }

    static QRect CheckBoxRect(QTreeWidget& tree, QTreeWidgetItem& item)
    {
        QStyleOptionViewItem option;
        option.initFrom(tree.viewport());
        option.rect = tree.visualItemRect(&item);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        return tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree);
    }

private slots:
    void init() { m_folder = std::make_unique<TestDataFolder>(); }
    void cleanup() { m_folder.reset(); }

    // The sanitizer build stops the program at a call on a tree that is being destroyed: the
    // filters on the trees' viewports still see their events then.
    void closingTheFrameEndsItsFilters()
    {
        auto frame = ShownFrame();
        QVERIFY(frame);
        QTreeWidget* cards = frame->FindTree(SourceTreeIds::ID_SOURCE_TREE_CARDS);
        QVERIFY(cards);
        WatchCheckClicks(*cards, [](const TreeItemPath&, bool) {});
        frame->PreeditPane()->WatchSourceTree(frame->FindTree(PreeditUi::kSourceTree));
        frame->close();
        frame.reset();
    }

    void checkBoxClicksAreReportedInsteadOfToggled()
    {
        QTreeWidget tree;
        tree.setHeaderHidden(true);
        auto* parent = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("C1")});
        auto* input = new QTreeWidgetItem(parent, QStringList{QStringLiteral("S1_2")});
        new QTreeWidgetItem(parent, QStringList{QStringLiteral("S1_1")});
        input->setCheckState(0, Qt::Checked);
        parent->setExpanded(true);
        std::vector<std::pair<TreeItemPath, bool>> reports;
        WatchCheckClicks(tree, [&reports](const TreeItemPath& item, bool wasChecked) {
            reports.emplace_back(item, wasChecked);
        });
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));

        const QPoint box = CheckBoxRect(tree, *input).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(reports.size(), std::size_t(1));
        QVERIFY(reports[0].first == (TreeItemPath{0, 0}));
        QVERIFY(reports[0].second);
        QCOMPARE(input->checkState(0), Qt::Checked);

        // Beside the box, or with the other button, the tree has the click.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualItemRect(input).topRight() + QPoint(-2, 2));
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, box);
        QCOMPARE(reports.size(), std::size_t(1));
    }

    // In the frame, a click on a box of the card source tree runs the tree's check command through
    // the registry, with the item and the state it had before the click.
    void cardTreeCheckClicksRunTheCheckCommand()
    {
        CommandRegistry registry;
        auto frame = ShownFrame();
        QVERIFY(frame);
        frame->AttachCommands(registry);
        ConnectTreeClicks(*frame);
        std::vector<std::pair<TreeItemPath, bool>> runs;
        registry.Register(TreeCommandIds::ID_CARD_SOURCE_CHECK, [&runs, &frame](int) {
            runs.emplace_back(frame->ActivatedItem(), frame->ActivatedWasChecked());
        });
        frame->ShowOutlookPage(OutlookPages::kSourceCheckPage, true);
        frame->ActivateOutlookPage(OutlookPages::kSourceCheckPage);
        QTreeWidget* cards = frame->FindTree(SourceTreeIds::ID_SOURCE_TREE_CARDS);
        QVERIFY(cards);
        QTRY_VERIFY(cards->isVisible());
        const int root = cards->topLevelItemCount();
        auto* parent = new QTreeWidgetItem(cards, QStringList{QStringLiteral("C1")});
        new QTreeWidgetItem(parent, QStringList{QStringLiteral("S1_1")});
        auto* input = new QTreeWidgetItem(parent, QStringList{QStringLiteral("S1_2")});
        input->setCheckState(0, Qt::Unchecked);
        parent->setExpanded(true);
        cards->scrollToItem(input);

        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                          CheckBoxRect(*cards, *input).center());
        QCOMPARE(runs.size(), std::size_t(1));
        QVERIFY(runs[0].first == (TreeItemPath{root, 1}));
        QVERIFY(!runs[0].second);
        frame->close();
    }
};

QTEST_MAIN(TreeClickWiringTest)
#include "TreeClickWiringTest.moc"

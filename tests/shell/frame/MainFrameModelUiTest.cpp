/*
 * Applies models' set-up plans to a real main frame and reads the outcome back from its ribbon,
 * pages and trees. PlanOf has a model fill a ModelUiPlan from made-up names and types, and
 * ApplyModelUi puts the plan on the frame or returns false. Snapshot writes the outcome as one
 * string, so two states of the frame can be compared in one step. Plans applied within a test
 * share the fixture's frame, so what one leaves behind is what the next one meets. The final test
 * needs no frame and follows one picture from bitmap to masked pixmap.
 */
#include "shell/frame/MainFrameModelUi.h"

#include "TestDataFolder.h"
#include "models/DeviceTypes.h"
#include "outlook/CBCGPOutlookButton.h"
#include "outlook/CButtonBCGPOutlookBarPane.h"
#include "outlook/OutlookBar.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneImages.h"
#include "shell/frame/PaneTree.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Commands of a panel as the frame shows it, "|" for a separator.
std::string PanelCommands(const CMainFrame& frame, int category, int panel)
{
    std::ostringstream out;
    for (const RibbonPanel::Element& element :
         frame.RibbonBar()->Category(category)->Panel(panel)->Elements()) {
        // Nothing has been written before the first element, so tellp gives 0 and the text does
        // not begin with a space.
        out << (out.tellp() > 0 ? " " : "");
        if (element.command == 0) {
            out << '|';
        } else {
            out << element.command;
        }
    }
    return out.str();
}

QString TextIn(const CMainFrame& frame, int category, int panel, int command)
{
    // A command missing from the panel, or one that is no button, gives null and so the fallback
    // text, and a test fails on the comparison rather than crashing.
    const auto* button = qobject_cast<const QAbstractButton*>(
        frame.RibbonBar()->Category(category)->Panel(panel)->FindByCommand(command, false));
    return button != nullptr ? button->text() : QStringLiteral("<none>");
}

QStringList RootTexts(const CMainFrame& frame, int tree)
{
    QStringList texts;
    // The tree must exist in the frame, as the result is dereferenced directly.
    const QTreeWidget& widget = *frame.FindTree(tree);
    for (int i = 0; i < widget.topLevelItemCount(); ++i) {
        texts << widget.topLevelItem(i)->text(0);
    }
    return texts;
}

// What a refresh shows: every category's and page's visibility, every panel's commands and the
// source trees' texts.
std::string Snapshot(const CMainFrame& frame)
{
    std::ostringstream out;
    const Ribbon& ribbon = *frame.RibbonBar();
    // Category 0 is not part of the snapshot. A hidden category 3 with one panel of two commands
    // would read 3-:[33050 33065].
    for (int category = 1; category < ribbon.CategoryCount(); ++category) {
        out << category << (ribbon.IsCategoryVisible(category) ? '+' : '-') << ':';
        for (int panel = 0; panel < ribbon.Category(category)->PanelCount(); ++panel) {
            out << '[' << PanelCommands(frame, category, panel) << ']';
        }
    }
    const OutlookBar& bar = *frame.OutlookBarWidget();
    for (int page = 0; page < bar.PageCount(); ++page) {
        out << ' ' << page << (bar.IsPageVisible(page) ? '+' : '-');
    }
    out << " active " << bar.ActivePage();
    for (const int tree : {32828, 32829, 32830}) {
        out << ' ' << RootTexts(frame, tree).join(',').toStdString();
    }
    return out.str();
}

ModelUiTexts Texts(const QStringList& types)
{
    ModelUiTexts texts;
    texts.texts[ModelUiTexts::kScreenConfigCaption] = QStringLiteral("Screens");
    for (int input = 1; input <= ModelUiTexts::kInputCount; ++input) {
        texts.texts[std::size_t(ModelUiTexts::kFirstName + input - 1)] =
            QStringLiteral("Input %1").arg(input);
        // value falls back to DVI past the end of the list, while an empty string in the list
        // stays an empty type. A list holding just VGA makes input 1 VGA and the rest DVI.
        texts.texts[std::size_t(ModelUiTexts::kFirstType + input - 1)] =
            types.value(input - 1, QStringLiteral("DVI"));
    }
    return texts;
}

// The plan of a model for an administrator, with its source buttons on panel 6.1.
ModelUiPlan PlanOf(DeviceType_State& model, const QStringList& types = {})
{
    ModelUiPlan plan;
    plan.sourcePanel = ModelRibbonPanel{6, 1};
    plan.AppendToPanel(*plan.sourcePanel, {});
    // The model writes into the plan passed in; nothing reaches the frame until ApplyModelUi.
    model.SetupModelUI(Texts(types), plan);
    return plan;
}

// Member order matters: the folder is there before the frame is built, and m_modelUi is
// constructed from the frame declared ahead of it. Destruction runs the other way round.
class MainFrameModelUiTest : public testing::Test
{
protected:
    TestDataFolder m_folder;
    CMainFrame m_frame{0, nullptr};
    MainFrameModelUi m_modelUi{m_frame};
};

} // namespace

TEST_F(MainFrameModelUiTest, AModelsPlanSetsUpTheRibbonPagesAndSourceTree)
{
    DeviceType_713 model;
    // Eight empty types put HDMI on input 9. Its button is 33165 + 8 = 33173, whose text is
    // checked below.
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(model, {"", "", "", "", "", "", "", "", "HDMI"})));

    const Ribbon& ribbon = *m_frame.RibbonBar();
    EXPECT_FALSE(ribbon.IsCategoryVisible(3));
    EXPECT_TRUE(ribbon.IsCategoryVisible(4));
    EXPECT_EQ(PanelCommands(m_frame, 6, 0),
              "33121 33122 33120 | 33151 33152 33153 33154 33155 33156 33157 33158");
    EXPECT_EQ(PanelCommands(m_frame, 9, 3),
              "32703 32702 32600 32602 32794 32604 32700 32789 32711 32804");
    EXPECT_EQ(PanelCommands(m_frame, 6, 1),
              "33165 33166 33167 33168 | 33169 33170 33171 33172 | 33173 33174");
    EXPECT_EQ(TextIn(m_frame, 9, 3, 32703), QLatin1String("   Net    Config   "));
    EXPECT_EQ(TextIn(m_frame, 6, 1, 33173), QLatin1String("HDMI_1"));
    EXPECT_EQ(TextIn(m_frame, 4, 0, 32782), QLatin1String("Screens"));
    const auto* times = qobject_cast<const QCheckBox*>(ribbon.FindByCommand(33151, false));
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->text(), QLatin1String("0.2s"));
    // The drop-down menus come from the frame's menu table.
    const auto* effects = qobject_cast<const RibbonButton*>(ribbon.FindByCommand(33120, false));
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(effects->Menu(), nullptr);
    EXPECT_EQ(effects->Menu()->actions().size(), 14);
    // Searched in panel 4.1 and not in the whole ribbon, because 33050 can stand in panel 3.1 as
    // well, as it does for the 729.
    const auto* modes = qobject_cast<const RibbonButton*>(
        ribbon.Category(4)->Panel(1)->FindByCommand(33050, false));
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(modes->Menu(), nullptr);
    EXPECT_EQ(modes->Menu()->actions().size(), 12);

    const OutlookBar& bar = *m_frame.OutlookBarWidget();
    EXPECT_TRUE(bar.IsPageVisible(5));
    EXPECT_FALSE(bar.IsPageVisible(4));
    EXPECT_EQ(bar.ActivePage(), 11);
    EXPECT_EQ(RootTexts(m_frame, 32828).size(), 9);
    EXPECT_EQ(RootTexts(m_frame, 32828).front(), QLatin1String("Input 1"));
}

TEST_F(MainFrameModelUiTest, SettingUpTwiceGivesTheSameRibbon)
{
    DeviceType_729 model;
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(model)));
    const std::string once = Snapshot(m_frame);
    // A new plan from the same model, applied over the first: elements appended a second time
    // would lengthen the panels' command lists.
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(model)));
    EXPECT_EQ(Snapshot(m_frame), once);
    EXPECT_EQ(PanelCommands(m_frame, 3, 1), "32773 33050 33065 32779 | 32740 32741 32750");
    // The newer models' user-mode buttons are plain.
    const auto* modes = qobject_cast<const RibbonButton*>(
        m_frame.RibbonBar()->Category(3)->Panel(1)->FindByCommand(33050, false));
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->Menu(), nullptr);
}

// A set-up that names something the frame lacks is not begun: the previous model's ribbon,
// pages and trees stay whole.
TEST_F(MainFrameModelUiTest, APlanNamingWhatTheFrameLacksChangesNothing)
{
    DeviceType_713 older;
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(older)));
    const std::string before = Snapshot(m_frame);

    DeviceType_3100 newer;
    const ModelUiPlan good = PlanOf(newer);
    // Each case copies the good plan and spoils one thing, so the refusal can be put down to that.
    // The snapshot must equal the older model's, which shows that the sound parts of the plan were
    // not applied either.
    const auto refused = [&](const char* what, auto&& spoil) {
        ModelUiPlan plan = good;
        spoil(plan);
        EXPECT_FALSE(m_modelUi.ApplyModelUi(plan)) << what;
        EXPECT_EQ(Snapshot(m_frame), before) << what;
    };
    refused("category", [](ModelUiPlan& plan) { plan.categories.emplace_back(22, true); });
    // Panels count from 0 and category 9 has four, so {9, 4} is one past the last. Page 18 below
    // is likewise one past 17.
    refused("panel", [](ModelUiPlan& plan) { plan.AppendToPanel({9, 4}, {}); });
    refused("trimmed panel", [](ModelUiPlan& plan) {
        ModelPanelTrim trim;
        trim.panel = {9, 4};
        trim.keepCount = 0;
        plan.trims.push_back(trim);
    });
    refused("page", [](ModelUiPlan& plan) { plan.pages.emplace_back(18, true); });
    refused("active page", [](ModelUiPlan& plan) { plan.activePage = 18; });
    refused("tree", [](ModelUiPlan& plan) {
        ModelTreeChange missing;
        missing.tree = 32999;
        plan.trees.push_back(missing);
    });
    refused("input pane", [](ModelUiPlan& plan) { plan.inputPane = ModelInputPaneFill{7, {}}; });
    refused("active category", [](ModelUiPlan& plan) { plan.activeCategory = 40; });

    // The unspoiled plan passes and changes the snapshot, so the comparisons above could have seen
    // a partial set-up.
    ASSERT_TRUE(m_modelUi.ApplyModelUi(good));
    EXPECT_NE(Snapshot(m_frame), before);
}

TEST_F(MainFrameModelUiTest, TreesAreRebuiltAndRelabelledInPlace)
{
    DeviceType_3100 cards;
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(cards, {"VGA"})));
    const QTreeWidget& tree = *m_frame.FindTree(32830);
    ASSERT_EQ(tree.topLevelItemCount(), 12);
    EXPECT_EQ(PaneTree::Data(*tree.topLevelItem(11)), 43);
    EXPECT_EQ(PaneTree::Image(*tree.topLevelItem(0)), 3);
    // A tree item without check-state data is drawn without a check box.
    EXPECT_FALSE(tree.topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));

    // The 729 relabels its tree's items, keeps their data, and drops the eighth for a single
    // input 7; the item stays dropped.
    DeviceType_729 model;
    // The seventh type, NET, is what makes input 7 a single input. The later plan with DVI
    // throughout does not bring the eighth item back.
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(model, {"HDMI", "", "", "", "", "", "NET"})));
    EXPECT_EQ(RootTexts(m_frame, 32829), (QStringList{"Input 1", "Input 2", "Input 3", "Input 4",
                                                      "Input 5", "Input 6", "Input 7"}));
    const std::vector<ModelTreeItem> items = m_modelUi.TreeRootItems(32829);
    EXPECT_EQ(items[0], (ModelTreeItem{"Input 1", 4, 4, 11}));
    EXPECT_EQ(items[6].data, 51);
    ASSERT_TRUE(m_modelUi.ApplyModelUi(PlanOf(model)));
    EXPECT_EQ(RootTexts(m_frame, 32829).size(), 7);

    EXPECT_EQ(m_modelUi.SelectedItem(32830).root, 0);
    EXPECT_TRUE(m_modelUi.SelectedItem(32830).isRoot);
    // A tree the frame lacks is answered with root -1 and, below, an empty list, not a failure.
    EXPECT_EQ(m_modelUi.SelectedItem(32999).root, -1);
    EXPECT_TRUE(m_modelUi.TreeRootItems(32999).empty());
}

TEST_F(MainFrameModelUiTest, TheInputPaneTakesItsButtonsWithMaskedPictures)
{
    DeviceType_727 model;
    // Filled with nothing but the input pane's part; ApplyModelUi takes such a plan without the
    // rest.
    ModelUiPlan plan;
    model.SetupInputPane(Texts({"CVBS"}), std::array<int, 15>{}, plan);
    ASSERT_TRUE(m_modelUi.ApplyModelUi(plan));
    const CButtonBCGPOutlookBarPane& pane = *m_frame.InputButtons();
    ASSERT_EQ(pane.ButtonCount(), 7);
    EXPECT_EQ(pane.Button(0)->text(), QLatin1String("S1_1"));
    EXPECT_EQ(pane.Button(1)->Command(), 33287);
    EXPECT_EQ(pane.Button(6)->text(), QLatin1String("S6"));
    // Refilled, not appended to.
    ASSERT_TRUE(m_modelUi.ApplyModelUi(plan));
    EXPECT_EQ(pane.ButtonCount(), 7);
}

TEST(PaneImagesTest, TheInputPicturesAreMaskedWhereTheBitmapShowsMagenta)
{
    const QImage bitmap = PaneImages::Bitmap(OutlookPages::IDB_INPUT_BUTTONS, 15, 32);
    ASSERT_EQ(bitmap.size(), QSize(15 * 32, 32));
    // Each pixel is the picture's, opaque, or the mask colour; the corners are the mask's.
    EXPECT_EQ(bitmap.pixel(0, 0), PaneImages::kMaskColour);
    int drawn = 0;
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
            // Picture 3 begins at column 3 * 32 = 96 of the strip.
            drawn += bitmap.pixel(3 * 32 + x, y) != PaneImages::kMaskColour ? 1 : 0;
        }
    }
    // Rules out an empty picture, with which the count further down would match at zero.
    EXPECT_GT(drawn, 100);

    const QImage masked = PaneImages::Masked(bitmap);
    const QImage third = PaneImages::Cut(masked, 3, 32).toImage();
    ASSERT_EQ(third.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(third.pixel(0, 0)), 0);
    int opaque = 0;
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
            // Counting alpha 255 makes the comparison strict: a drawn pixel that turned partly
            // transparent, or a mask pixel left opaque, would change the number.
            opaque += qAlpha(third.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(opaque, drawn);
    // The type DP has picture 18, which the fifteen do not hold.
    EXPECT_TRUE(PaneImages::Cut(masked, 18, 32).isNull());
    EXPECT_TRUE(PaneImages::Cut(masked, -1, 32).isNull());
}

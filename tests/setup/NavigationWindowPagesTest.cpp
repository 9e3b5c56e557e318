/*
 * Runs the wizard's window pages from the window count to Finish and compares the stored
 * rectangles, sources and flags with what was typed or clicked. OneCardOf supplies the start data
 * and ToWindowCount passes the card pages, so each test begins with one card of 1920 x 1080. From
 * there the layout button decides the route: either the sizes page followed by the source page, or
 * a page where position, size and source are entered by hand. Refused entries are checked twice,
 * by the page that stays current and by the recorded message keys.
 */
#include "setup/dialogs/NavigationWindowPages.h"

#include "RecordingMessageBox.h"
#include "SheetControls.h"
#include "WizardRects.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"
#include "setup/dialogs/CNavigationSheet.h"
#include "setup/dialogs/NavigationEndPages.h"
#include "setup/dialogs/NavigationLayoutPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace WizardFlow;

CNavigationSheet::Setup OneCardOf(ModelCode model)
{
    CNavigationSheet::Setup setup;
    setup.model = model;
    setup.record = WizardRecord::Defaults();
    setup.sourceNames = {"DVI1", "HDMI1", "HDMI2"};
    setup.sourceTypes = {"DVI", "HDMI", "HDMI"};
    return setup;
}

// From the card count page to the window count page with one card of 1920 x 1080.
void ToWindowCount(CNavigationSheet& sheet)
{
    // The first Next accepts the preselected card count, so the edits typed into next are those of
    // the one-card page.
    sheet.next();
    Type(sheet, kCardParams1, 1068, "1920");
    Type(sheet, kCardParams1, 1069, "1080");
    sheet.next();
}

TEST(NavigationWindowPages, ThreeStackedWindowsKeepTheirMinimumAsTheSizesAreTyped)
{
    RecordingMessageBox shown;
    CNavigationSheet sheet(OneCardOf(5));
    sheet.show();
    ToWindowCount(sheet);
    ASSERT_EQ(sheet.currentId(), kWindowCount3);
    EXPECT_TRUE(ControlOf<QRadioButton>(sheet, kWindowCount3, 1058)->isChecked());
    // Control ids are unique per page only: 1153 is the three-window choice here and an edit on
    // the page for windows by hand.
    ControlOf<QRadioButton>(sheet, kWindowCount3, 1153)->click();
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kWindowLayout);
    auto* stacked = ControlOf<QToolButton>(sheet, kWindowLayout, 1064);
    EXPECT_FALSE(stacked->icon().isNull());
    EXPECT_TRUE(ControlOf<QToolButton>(sheet, kWindowLayout, 1063)->isChecked());
    // The layout buttons exclude each other, so this click also releases 1063, the preselected
    // one.
    stacked->click();
    EXPECT_FALSE(ControlOf<QToolButton>(sheet, kWindowLayout, 1063)->isChecked());
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kWindowSizes3);

    const auto text = [&](int id) {
        return ControlOf<QLineEdit>(sheet, kWindowSizes3, id)->text();
    };
    auto* remaining = static_cast<CNavWindowsSizeDlg*>(sheet.Page(kWindowSizes3))->Remaining();
    // The sizes open as an even split of the height: 1080 / 3 = 360. The third is a label, because
    // it is whatever the other two leave.
    EXPECT_EQ(text(1068), "360");
    EXPECT_EQ(text(1069), "360");
    EXPECT_EQ(remaining->text(), "360");
    auto* note = static_cast<CNavWindowsSizeDlg*>(sheet.Page(kWindowSizes3))->Note();
    EXPECT_TRUE(note->text().isEmpty());
    Type(sheet, kWindowSizes3, 1068, "1000");
    // Two other windows keep 50 each, so the first can have at most 1080 - 2 * 50 = 980. The typed
    // 1000 is cut to that while typing, and the second window gives way from 360 to 50.
    EXPECT_EQ(text(1068), "980");
    EXPECT_EQ(text(1069), "50");
    EXPECT_EQ(remaining->text(), "50");
    // The cut is told, with the limit that made it.
    EXPECT_EQ(note->text(), "Window 1 can be at most 980 here: every other window keeps 50.");
    // An emptied edit counts as 0, which Next refuses.
    Type(sheet, kWindowSizes3, 1069, "");
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kWindowSizes3);
    EXPECT_EQ(shown.TextKeys(), std::vector<QString>{"NavPictureParamText"});
    // With 50 back in the edit the heights add up again, 980 + 50 + 50 = 1080, and Next goes
    // through.
    Type(sheet, kWindowSizes3, 1069, "50");
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSource3);
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSave);
    sheet.button(QWizard::FinishButton)->click();

    const std::optional<WizardSettings> result = sheet.Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->words[WizardRecord::kWindowCount], 3);
    EXPECT_EQ(result->words[WizardRecord::kWindowLayout], 2);
    // Four numbers per window: left, top, right and bottom edge, not width and height. The second
    // window runs from 980 to 980 + 50 = 1030.
    EXPECT_EQ(Rects(*result),
              (std::array<int, 12>{0, 0, 1920, 980, 0, 980, 1920, 1030, 0, 1030, 1920, 1080}));
    // Only heights were changed in this run, and the width flag has to stay 0.
    EXPECT_EQ(
        WizardRecord::Byte(*result, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte), 0);
}

TEST(NavigationWindowPages, TwoWindowsByHandOnATwoWindowModel)
{
    RecordingMessageBox shown;
    CNavigationSheet::Setup setup = OneCardOf(4);
    setup.record.words[WizardRecord::kWindowCount] = 3; // left by a run of another model
    CNavigationSheet sheet(setup);
    sheet.show();
    ToWindowCount(sheet);
    ASSERT_EQ(sheet.currentId(), kWindowCount2);
    // The two-window page has no button for three windows, and the lookup gives null for an id the
    // page lacks. The stored count of 3 therefore matches no button, and neither of the two
    // present is checked.
    EXPECT_EQ(ControlOf<QRadioButton>(sheet, kWindowCount2, 1153), nullptr);
    EXPECT_FALSE(ControlOf<QRadioButton>(sheet, kWindowCount2, 1058)->isChecked());
    EXPECT_FALSE(ControlOf<QRadioButton>(sheet, kWindowCount2, 1152)->isChecked());
    sheet.next(); // no count chosen: the page stays
    EXPECT_EQ(sheet.currentId(), kWindowCount2);
    ControlOf<QRadioButton>(sheet, kWindowCount2, 1152)->click();
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kWindowLayout);
    // This layout button leads to the page for windows by hand, which goes straight on to the save
    // page because it also takes the sources.
    ControlOf<QToolButton>(sheet, kWindowLayout, 1208)->click();
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kWindowsByHand2);

    // Model 713 splits its last HDMI source.
    auto* second = ControlOf<QComboBox>(sheet, kWindowsByHand2, 1073);
    ASSERT_EQ(second->count(), 4);
    EXPECT_EQ(second->itemText(2), "HDMI2_1");
    EXPECT_EQ(second->itemText(3), "HDMI2_2");
    // Left, top, width and height of the first window, then the same four for the second. The
    // second width starts as 0 so that Next refuses the page once for its numbers.
    const std::pair<int, const char*> entries[] = {{1068, "0"},   {1069, "0"},   {1070, "960"},
                                                   {1083, "540"}, {1080, "900"}, {1072, "500"},
                                                   {1153, "0"},   {1074, "700"}};
    for (const auto& [id, value] : entries)
        Type(sheet, kWindowsByHand2, id, value);
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kWindowsByHand2);
    Type(sheet, kWindowsByHand2, 1153, "1100");
    // The numbers are valid by now, so an empty source choice is the one reason left to refuse,
    // and it raises a different key.
    second->setCurrentIndex(-1);
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kWindowsByHand2);
    EXPECT_EQ(shown.TextKeys(),
              (std::vector<QString>{"NavWindowParamText", "NavWindowSourceText"}));
    second->setCurrentIndex(3);
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSave);
    sheet.button(QWizard::FinishButton)->click();

    const std::optional<WizardSettings> result = sheet.Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->words[WizardRecord::kWindowCount], 2);
    EXPECT_EQ(result->words[WizardRecord::kWindowLayout], 0);
    EXPECT_EQ(result->words[WizardRecord::kFirstWindowSource + 1], 4);
    // The second window ends at 900 + 1100 = 2000 and 500 + 700 = 1200. It overlaps the first,
    // which is accepted, and the four places of the unused third window stay 0.
    EXPECT_EQ(Rects(*result), (std::array<int, 12>{0, 0, 960, 540, 900, 500, 2000, 1200}));
}

} // namespace

namespace {

// Three windows side by side on the 717 with sources 1, 2 and 3: Next hands them to the run's
// source check; declined, the page stays and the record keeps what it held.
TEST(NavigationWindowPages, TheSourcePageAsksBeforeItHandsItsSourcesOn)
{
    RecordingMessageBox shown;
    CNavigationSheet::Setup setup = OneCardOf(5);
    std::vector<std::vector<int>> asked;
    bool answer = false;
    // The callback holds references to asked and answer, so both are declared before the sheet and
    // live longer. Changing answer later changes the reply without building a new sheet.
    setup.confirmSources = [&](const std::vector<int>& sources) {
        asked.push_back(sources);
        return answer;
    };
    CNavigationSheet sheet(setup);
    sheet.show();
    ToWindowCount(sheet);
    ControlOf<QRadioButton>(sheet, kWindowCount3, 1153)->click();
    // Three steps with the defaults: from the count to the layout, to the sizes, and on to the
    // sources.
    sheet.next();
    sheet.next();
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSource3);
    // Entry n of each list is source n + 1, so the windows get sources 1, 2 and 3.
    for (int window = 0; window < 3; ++window)
        ControlOf<QComboBox>(sheet, kSource3, CNavPresetWindowSourceDlg::kLists[window])
            ->setCurrentIndex(window);
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kSource3);
    EXPECT_EQ(asked, (std::vector<std::vector<int>>{{1, 2, 3}}));

    answer = true;
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSave);
    // A refusal is not remembered: the second Next asks again with the same sources.
    EXPECT_EQ(asked.size(), 2U);
    sheet.button(QWizard::FinishButton)->click();
    const std::optional<WizardSettings> result = sheet.Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(std::vector<int>(result->words.begin() + WizardRecord::kFirstWindowSource,
                               result->words.begin() + WizardRecord::kFirstWindowSource + 3),
              (std::vector<int>{1, 2, 3}));
    // The question travels through the callback alone, and the sheet adds no box of its own.
    EXPECT_TRUE(shown.TextKeys().empty());
}

} // namespace

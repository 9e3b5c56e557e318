/*
 * Drives the wizard sheet through its own buttons, lists and edits, and checks which page follows,
 * which message keys are raised and which record comes out at Finish. A test builds its start data
 * with Model301, shows the sheet, reaches controls by page and numeric id, and moves with next and
 * back. ShownMessages answers the message boxes, so a refusal leaves a text key behind. It is
 * declared before the sheet and therefore outlives it.
 */
#include "MessageBoxSeam.h"
#include "SheetControls.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"
#include "setup/dialogs/CNavigationSheet.h"
#include "setup/dialogs/NavigationCardPages.h"
#include "setup/dialogs/NavigationEndPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace WizardFlow;

// Records the keys of the boxes the sheet shows, and answers them.
class ShownMessages
{
public:
    // SetHandler returns the handler it replaces, so installing the new one and saving the old one
    // are a single step. The lambda holds this, which ties it to the lifetime of the object.
    ShownMessages()
        : m_previous(MessageBoxSeam::SetHandler([this](const MessageBoxSeam::Request& request) {
              keys << request.textKey;
              return MessageBoxSeam::IDOK;
          }))
    {}
    // The installed handler points into this object, so the earlier one has to be back before the
    // members go.
    ~ShownMessages() { MessageBoxSeam::SetHandler(m_previous); }

    // Declared ahead of m_previous, whose initializer installs the handler that writes here, so
    // the list is constructed before a box can reach it.
    QStringList keys;

private:
    MessageBoxSeam::Handler m_previous;
};

// The two source lists run in parallel: entry 2 is HDMI1 in the names and HDMI in the types. A
// test passes its own record to start from values that an earlier run left behind.
CNavigationSheet::Setup Model301(WizardSettings record = WizardRecord::Defaults())
{
    CNavigationSheet::Setup setup;
    setup.model = 10;
    setup.record = record;
    setup.sourceNames = {"DVI1", "VGA1", "HDMI1"};
    setup.sourceTypes = {"DVI", "VGA", "HDMI"};
    return setup;
}

TEST(NavigationSheet, OneCardOneWindowRunsToFinishWithTheSaveTarget)
{
    ShownMessages shown;
    WizardSettings start = WizardRecord::Defaults();
    start.words[WizardRecord::kWindowCount] = 3; // left by another model's run
    // The fit byte starts at 1, so the 0 expected at the end shows that the run cleared it.
    WizardRecord::SetByte(start, WizardPlacement::kFitWord, 0, 1);
    CNavigationSheet sheet(Model301(start));
    sheet.show();
    ASSERT_EQ(sheet.currentId(), kCardCount);
    EXPECT_EQ(ControlOf<QComboBox>(sheet, kCardCount, CNavSendCardNumDlg::IDC_COUNT)->count(), 2);
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kCardParams1);
    EXPECT_EQ(ControlOf<QLineEdit>(sheet, kCardParams1, 1068)->text(), "1280");

    const std::pair<const char*, const char*> refused[] = {
        {"1921", "NavNotSupportScreenParamText"}, {"99999", "NavSendCardMaxText"},
        {"12a", "NavSendCardParamText"},          {"0", "NavSendCardParamText"},
        {"-1920", "NavSendCardParamText"},
    };
    // The height is valid before the loop starts, so each refusal below comes from the width
    // alone.
    Type(sheet, kCardParams1, 1069, "1080");
    for (const auto& [width, key] : refused) {
        // Emptied in each round, so the comparison also proves that one Next raises exactly one
        // message.
        shown.keys.clear();
        Type(sheet, kCardParams1, 1068, width);
        sheet.next();
        EXPECT_EQ(sheet.currentId(), kCardParams1) << width;
        EXPECT_EQ(shown.keys, QStringList{key}) << width;
    }
    Type(sheet, kCardParams1, 1068, "1920");
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSource1);
    auto* source = ControlOf<QComboBox>(sheet, kSource1, CNavPresetWindowSourceDlg::kLists[0]);
    EXPECT_EQ(source->currentIndex(), 0);
    EXPECT_EQ(source->itemText(2), "HDMI1");
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSave);
    auto* target = ControlOf<QComboBox>(sheet, kSave, CNavigationSaveDlg::IDC_TARGET);
    EXPECT_EQ(target->count(), 7); // a user mode and six scene files
    EXPECT_EQ(target->currentIndex(), 1);
    // The list opens on entry 1; choosing entry 0 makes the saved target differ from what an
    // untouched page would give.
    target->setCurrentIndex(0);
    sheet.button(QWizard::FinishButton)->click();

    const std::optional<WizardSettings> result = sheet.Result();
    ASSERT_TRUE(result);
    const auto& words = result->words;
    EXPECT_EQ(words[WizardPlacement::kTotalWidth], 1920);
    EXPECT_EQ(words[WizardPlacement::kTotalHeight], 1080);
    EXPECT_EQ(words[WizardRecord::kWindowCount], 1);
    // Sources are counted from 1 in the record: list entry 0 is stored as 1.
    EXPECT_EQ(words[WizardRecord::kFirstWindowSource], 1);
    EXPECT_EQ(words[WizardRecord::kFirstWindowRect + 2], 1920);
    EXPECT_EQ(words[WizardRecord::kFirstWindowRect + 3], 1080);
    EXPECT_EQ(words[WizardRecord::kSaveTarget], 0);
    EXPECT_EQ(words[WizardPlacement::kFitWord], 0);
}

// The width is typed and taken over by Next before the reject, so the empty result shows that
// accepted pages do not leak out of a cancelled run.
TEST(NavigationSheet, CancelGivesNoResult)
{
    CNavigationSheet sheet(Model301());
    sheet.show();
    sheet.next();
    Type(sheet, kCardParams1, 1068, "1024");
    sheet.next();
    sheet.reject();
    EXPECT_FALSE(sheet.Result());
}

TEST(NavigationSheet, TwoCardsSideBySideKeepTheHeightsInStepAndGoBackTheWayTheyCame)
{
    ShownMessages shown;
    WizardSettings start = WizardRecord::Defaults();
    // An arrangement of 4 has no button among two cards, and the layout page is expected to fall
    // back to 1063.
    start.words[WizardPlacement::kArrangement] = 4; // left by a four-card run
    CNavigationSheet sheet(Model301(start));
    sheet.show();
    ControlOf<QComboBox>(sheet, kCardCount, CNavSendCardNumDlg::IDC_COUNT)->setCurrentIndex(1);
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kCardLayout2);
    EXPECT_TRUE(ControlOf<QPushButton>(sheet, kCardLayout2, 1063)->isChecked());
    EXPECT_FALSE(ControlOf<QPushButton>(sheet, kCardLayout2, 1064)->isChecked());
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kCardParams2);
    // Side by side, the second card's height is locked and copies the first: typing 600 into 1069
    // puts 600 into 1083. The two widths stay free and add up to 960 + 960 = 1920, which passes
    // without a message.
    EXPECT_FALSE(ControlOf<QLineEdit>(sheet, kCardParams2, 1083)->isEnabled());
    EXPECT_TRUE(ControlOf<QLineEdit>(sheet, kCardParams2, 1070)->isEnabled());
    Type(sheet, kCardParams2, 1068, "960");
    Type(sheet, kCardParams2, 1070, "960");
    Type(sheet, kCardParams2, 1069, "600");
    EXPECT_EQ(ControlOf<QLineEdit>(sheet, kCardParams2, 1083)->text(), "600");
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kSource1);
    EXPECT_TRUE(shown.keys.isEmpty());
    sheet.back();
    EXPECT_EQ(sheet.currentId(), kCardParams2);
    sheet.back();
    sheet.back();
    EXPECT_EQ(sheet.currentId(), kCardCount);
}

TEST(NavigationSheet, FourCardsKeepTheSizesTheirArrangementMakesEqualInStep)
{
    ShownMessages shown;
    CNavigationSheet::Setup setup = Model301();
    setup.model = 5; // the 717 has three and four cards
    CNavigationSheet sheet(setup);
    sheet.show();
    auto* count = ControlOf<QComboBox>(sheet, kCardCount, CNavSendCardNumDlg::IDC_COUNT);
    ASSERT_EQ(count->count(), 4);
    // The entries count from one card, so index 2 is three cards. The model lists that count but
    // refuses it at Next, and the sheet stays on the page.
    count->setCurrentIndex(2);
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kCardCount);
    EXPECT_EQ(shown.keys, QStringList{"NavNotSupportCardsText"});
    count->setCurrentIndex(3);
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kCardLayout4);
    ControlOf<QPushButton>(sheet, kCardLayout4, 1085)->click(); // two columns
    EXPECT_FALSE(ControlOf<QPushButton>(sheet, kCardLayout4, 1063)->isChecked());
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kCardParams4);

    // Two columns: cards 1 and 3 on the left, 2 and 4 on the right; card 4 takes the height
    // that card 2 leaves of the left column, and the width of card 2.
    const std::pair<int, bool> enabled[] = {{1068, true},  {1069, true},  {1070, true},
                                            {1083, true},  {1080, false}, {1072, true},
                                            {1153, false}, {1073, false}};
    // The ids come in width and height pairs for cards 1 to 4. The locked ones are the width of
    // card 3 and both sizes of card 4.
    for (const auto& [id, on] : enabled)
        EXPECT_EQ(ControlOf<QLineEdit>(sheet, kCardParams4, id)->isEnabled(), on) << id;
    Type(sheet, kCardParams4, 1068, "600");
    Type(sheet, kCardParams4, 1070, "700");
    Type(sheet, kCardParams4, 1069, "500");
    Type(sheet, kCardParams4, 1083, "300");
    Type(sheet, kCardParams4, 1072, "750");
    const auto text = [&](int id) {
        return ControlOf<QLineEdit>(sheet, kCardParams4, id)->text();
    };
    EXPECT_EQ(text(1080), "600");
    EXPECT_EQ(text(1153), "700");
    // The left column is 500 + 750 = 1250 high and card 2 takes 300 of it, which leaves 950 for
    // card 4.
    EXPECT_EQ(text(1073), "950");
}

} // namespace

/*
 * Exercises the rules of the grid form directly: grid counts, header sizes, the resolution choice,
 * brightness levels and gaps. The tests start from the wall in GridScreenWall.h, whose levels
 * follow the screen index, so a wrong index shows up as a wrong number. An edit goes into a
 * GridScreenForm, which keeps the result in Values() and hands back an optional message, or a
 * Change with an accepted flag and a frame text. The last test covers the way in and out:
 * GridScreenLayout::ValuesOf turns a ScreenLayout into form values, and Store writes them back.
 */
#include "screens/rules/GridScreenForm.h"

#include "GridScreenWall.h"
#include "link/protocol/HexText.h"
#include "models/ScreenLayout.h"
#include "screens/rules/GridScreenLayout.h"

#include <gtest/gtest.h>

namespace {

// The bytes a frame text stands for; empty for no frame.
QByteArray Bytes(const QString& frame)
{
    // A text that does not convert also comes back empty, so here it looks the same as no frame;
    // only a check of frame.isEmpty(), as in the gap test, tells the two apart.
    return FrameTextToBytes(frame).value_or(QByteArray());
}

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The wall within 8 cells, on a separation model with gap controls.
GridScreenValues Wall2x3()
{
    // Six screens under a limit of 8 leave room for one more column (2 x 4 = 8) but for no further
    // row (3 x 3 = 9).
    return GridScreenWall2x3(101, 8);
}

} // namespace

TEST(GridScreenFormTest, CountsStayWithinTheCellLimitAndResetTheSizesButNotTheBrightness)
{
    GridScreenForm form(Wall2x3(), {});
    // False means that no message came back. The 1000 stored here gives the later check for 1920
    // its meaning: it shows that SetColumns put the size back.
    ASSERT_FALSE(form.EditColumnWidth(1, QStringLiteral("1000")));
    form.SelectScreen(1, 2);
    EXPECT_TRUE(form.SetColumns(4)); // 2 x 4 = 8, the limit
    EXPECT_FALSE(form.HasSelection());
    EXPECT_FALSE(form.SetColumns(5));
    EXPECT_FALSE(form.SetRows(0));
    EXPECT_FALSE(form.SetRows(5));
    EXPECT_EQ(form.Rows(), 2);
    EXPECT_EQ(form.Columns(), 4);
    EXPECT_EQ(form.Values().widthTexts[1], QStringLiteral("1920"));
    // Screen 5 (row 1, column 1 of four) keeps the brightness of index 5.
    EXPECT_EQ(form.CellText(QStringLiteral("%d:%dx%d %d/%d/%d %d"), 1, 1),
              QStringLiteral("6:1920x1080 15/25/35 %d"));

    GridScreenValues huge = Wall2x3();
    huge.cellLimit = 1000; // more than the tables hold
    GridScreenForm capped(huge, {});
    EXPECT_TRUE(capped.SetRows(85));  // 85 x 3 = 255
    EXPECT_FALSE(capped.SetRows(86)); // 258
}

TEST(GridScreenFormTest, AHeaderSizeAboveTheOutputIsCutToItForTheWholeLine)
{
    GridScreenForm form(Wall2x3(), {});
    EXPECT_FALSE(form.EditColumnWidth(2, QStringLiteral("1920")));
    const std::optional<ScreenMessage> wide = form.EditColumnWidth(1, QStringLiteral("1921"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->key, QStringLiteral("HSizeLimitText"));
    EXPECT_FALSE(form.EditColumnWidth(0, QStringLiteral("800")));
    // The height checks further down read edits made after this point, so Values() has to refer to
    // the form's live data and not return a snapshot.
    const GridScreenValues& values = form.Values();
    EXPECT_EQ(values.widthTexts[0], QStringLiteral("800"));
    // Column 0 of a three-column grid holds screens 0 and 3, so one header edit writes both
    // entries.
    EXPECT_EQ(values.widthTexts[3], QStringLiteral("800"));
    EXPECT_EQ(values.widthTexts[1], QStringLiteral("1920"));
    EXPECT_EQ(form.ColumnHeader(0), QStringLiteral("800"));

    EXPECT_EQ(form.EditRowHeight(1, QStringLiteral("2000"))->key, QStringLiteral("VSizeLimitText"));
    EXPECT_FALSE(form.EditRowHeight(0, QStringLiteral("600")));
    EXPECT_EQ(values.heightTexts[2], QStringLiteral("600"));
    EXPECT_EQ(values.heightTexts[3], QStringLiteral("1080"));
    EXPECT_EQ(form.RowHeader(0), QStringLiteral("600"));
    // No number, or no pixels: nothing changes.
    EXPECT_FALSE(form.EditRowHeight(0, QString()));
    // No message does not mean that the size was stored: an empty text and a zero both return
    // nothing and leave 600 in place.
    EXPECT_FALSE(form.EditRowHeight(0, QStringLiteral("0")));
    EXPECT_EQ(values.heightTexts[0], QStringLiteral("600"));
}

TEST(GridScreenFormTest, TheResolutionSetsTheOutputSizeOfEveryScreen)
{
    GridScreenForm form(Wall2x3(), {QStringLiteral("Custom"), QStringLiteral("Other")});
    ASSERT_EQ(form.Entries().size(), 20);
    EXPECT_EQ(form.Entries()[17], QStringLiteral("1920*2160 @30"));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral(" "));
    form.Choose(17);
    EXPECT_EQ(form.OutputWidth(), 1920);
    EXPECT_EQ(form.OutputHeight(), 2160);
    // Index 255 lies far outside the six screens of the grid: a new resolution refills the table
    // up to there, not just the visible cells.
    EXPECT_EQ(form.Values().heightTexts[255], QStringLiteral("2160"));
    form.ChooseCustom(3000, 1000);
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("3000*1000"));
    form.Choose(19); // a language entry keeps the size
    EXPECT_EQ(form.OutputWidth(), 3000);
    EXPECT_EQ(form.Values().widthTexts[0], QStringLiteral("3000"));
    EXPECT_EQ(GridScreenForm::CustomMostWidth(104), 2048);
    EXPECT_EQ(GridScreenForm::CustomMostWidth(105), 4095);
}

// One brightness edit: the sync flags, the screen clicked (-1 none), the channel and value typed,
// and the frame the device gets (empty: none).
struct LevelCase
{
    const char* name;
    bool syncBrightness;
    bool syncRgb;
    int clickedScreen;
    ColourChannel channel;
    int value;
    const char* frame;
};

class GridScreenLevelTest : public testing::TestWithParam<LevelCase>
{};

TEST_P(GridScreenLevelTest, TheFrameNamesTheChannelsAndTheScreens)
{
    const LevelCase& c = GetParam();
    GridScreenValues values = Wall2x3();
    // Brightness sync is part of the stored values and can be set before the form exists, while
    // RGB sync is set on the form itself.
    values.syncBrightness = c.syncBrightness;
    GridScreenForm form(values, {});
    form.SetSyncRgb(c.syncRgb);
    if (c.clickedScreen >= 0) {
        // Turns the index into a row and column of the three-column grid: 5 becomes row 1, column
        // 2.
        form.SelectScreen(c.clickedScreen / 3, c.clickedScreen % 3);
    }
    const GridScreenForm::Change change = form.ChangeLevel(c.channel, c.value);
    EXPECT_TRUE(change.accepted);
    EXPECT_EQ(Bytes(change.frame), Hex(c.frame));
}

// A frame runs E9, a channel byte, 20, the screen index, the level, a sum and 0D 0A. The channel
// byte's low digit is 1, 2 or 3 for red, green or blue and 7 with RGB sync; its high digit is 1
// when all screens are addressed. The index goes out even then: the clicked screen, or 0 without a
// click. The sum is the low byte of all bytes before it: E9 + 07 + 20 + 03 + 28 = 13B, so 3B.
INSTANTIATE_TEST_SUITE_P(
    Edits, GridScreenLevelTest,
    testing::Values(
        LevelCase{"RedOfScreen3WithRgb", false, true, 3, ColourChannel::Red, 40,
                  "E9072003283B0D0A"},
        LevelCase{"RedOfScreen4", false, false, 4, ColourChannel::Red, 200, "E9012004C8D60D0A"},
        LevelCase{"GreenOfScreen5", false, false, 5, ColourChannel::Green, 0, "E902200500100D0A"},
        LevelCase{"BlueOfScreen1", false, false, 1, ColourChannel::Blue, 255, "E9032001FF0C0D0A"},
        LevelCase{"AllScreensRedOnLastClicked", true, false, 2, ColourChannel::Red, 99,
                  "E9112002637F0D0A"},
        LevelCase{"AllScreensRgbNoneClicked", true, true, -1, ColourChannel::Red, 7,
                  "E917200007270D0A"},
        LevelCase{"AllScreensBlue", true, false, -1, ColourChannel::Blue, 128, "E9132000809C0D0A"},
        // Screen 0 already holds 10, the other screens do not: the device must still hear it.
        LevelCase{"AllScreensScreen0Equal", true, false, -1, ColourChannel::Red, 11,
                  "E91120000B250D0A"},
        LevelCase{"NoScreenNoSync", false, false, -1, ColourChannel::Red, 50, ""}),
    [](const testing::TestParamInfo<LevelCase>& row) { return std::string(row.param.name); });

TEST(GridScreenFormTest, LevelsAreStoredOnlyWhereTheEditActs)
{
    GridScreenForm form(Wall2x3(), {});
    EXPECT_EQ(form.Level(ColourChannel::Red), 10); // screen 0's until a click
    form.SelectScreen(0, 3);                       // outside the grid
    EXPECT_FALSE(form.HasSelection());
    form.SelectScreen(1, 0);
    EXPECT_EQ(form.Level(ColourChannel::Green), 23);
    const GridScreenValues shown = form.Values();
    EXPECT_EQ(shown.greenTexts, Wall2x3().greenTexts); // a click stores nothing
    // SetSyncRgb is not called in this test, so the form must start with RGB sync on: the red edit
    // writes all three channels of screen 3 and leaves screen 4 alone.
    ASSERT_TRUE(form.ChangeLevel(ColourChannel::Red, 40).accepted);
    EXPECT_EQ(form.Values().redTexts[3], QStringLiteral("40"));
    EXPECT_EQ(form.Values().greenTexts[3], QStringLiteral("40"));
    EXPECT_EQ(form.Values().blueTexts[3], QStringLiteral("40"));
    EXPECT_EQ(form.Values().redTexts[4], QStringLiteral("14"));
    EXPECT_EQ(form.Level(ColourChannel::Blue), 40);
    // Out of range, or the value shown: refused.
    EXPECT_FALSE(form.ChangeLevel(ColourChannel::Red, 256).accepted);
    EXPECT_FALSE(form.ChangeLevel(ColourChannel::Red, -1).accepted);
    // Repeating the shown level is refused outright, unlike a repeated gap, which is accepted with
    // an empty frame.
    EXPECT_FALSE(form.ChangeLevel(ColourChannel::Red, 40).accepted);

    form.SetSyncBrightness(true);
    ASSERT_TRUE(form.ChangeLevel(ColourChannel::Red, 41).accepted);
    // Both syncs act together now: a red edit reaches the blue level of an index that is not even
    // in the grid.
    EXPECT_EQ(form.Values().blueTexts[255], QStringLiteral("41"));
}

TEST(GridScreenFormTest, AGapEditSendsBothGapsOnlyWhereTheControlsAreShown)
{
    GridScreenForm form(Wall2x3(), {});
    // True selects the horizontal gap. The frame carries the horizontal gap first and the wall's
    // vertical gap of 3 after it; E9 + 01 + 14 + 02 + 03 = 103 gives the sum byte 03.
    EXPECT_EQ(Bytes(form.ChangeGap(true, 2).frame), Hex("E901140203030D0A"));
    EXPECT_EQ(Bytes(form.ChangeGap(false, 255).frame), Hex("E9011402FFFF0D0A"));
    const GridScreenForm::Change same = form.ChangeGap(false, 255);
    EXPECT_TRUE(same.accepted);
    EXPECT_TRUE(same.frame.isEmpty());
    // A gap takes one byte in the frame, so 255 is the largest that can be accepted.
    EXPECT_FALSE(form.ChangeGap(true, 256).accepted);
    EXPECT_EQ(form.Gap(true), 2);

    for (const ModelCode code : {103, 109}) {
        GridScreenValues values = Wall2x3();
        values.modelCode = code;
        GridScreenForm hidden(values, {});
        EXPECT_TRUE(GridScreenForm::HidesGaps(code));
        // The form itself refuses the edit on these models, although 2 is in range and differs
        // from the current 0.
        EXPECT_FALSE(hidden.ChangeGap(true, 2).accepted) << code;
    }
    EXPECT_FALSE(GridScreenForm::HidesGaps(102));
}

TEST(GridScreenFormTest, TheOpenerStoresTheGridOnOkAndTheBrightnessAlways)
{
    ScreenLayout layout;
    layout.rows = 2;
    layout.columns = 3;
    layout.resolutionIndex = 13;
    layout.cellWidth = 1920;
    layout.cellHeight = 1080;
    layout.cellCount = 8;
    const GridScreenValues start = Wall2x3();
    layout.cellWidthTexts = start.widthTexts;
    layout.cellHeightTexts = start.heightTexts;
    const GridScreenValues values = GridScreenLayout::ValuesOf(layout, 101, 4, 5);
    EXPECT_EQ(values.cellLimit, 8);
    EXPECT_EQ(values.gapHorizontal, 4);
    EXPECT_EQ(values.gapVertical, 5);

    GridScreenForm form(values, {});
    form.SetSyncBrightness(true);
    form.ChangeLevel(ColourChannel::Red, 90);
    form.EditColumnWidth(0, QStringLiteral("1000"));
    form.EditRowHeight(1, QStringLiteral("500"));

    ScreenLayout cancelled = layout;
    // Without OK, Store leaves the sizes alone and returns false, yet it still copies the sync
    // flag and the levels.
    EXPECT_FALSE(GridScreenLayout::Store(form.Values(), false, cancelled));
    EXPECT_TRUE(cancelled.syncScreenBrightness);
    EXPECT_EQ(cancelled.cellBlueTexts[7], QStringLiteral("90"));
    EXPECT_EQ(cancelled.cellWidthTexts[0], QStringLiteral("1920"));

    ScreenLayout accepted = layout;
    EXPECT_TRUE(GridScreenLayout::Store(form.Values(), true, accepted));
    EXPECT_EQ(accepted.cellWidthTexts[3], QStringLiteral("1000"));
    // The totals add the widths along one row and the heights down one column, not the whole
    // table.
    EXPECT_EQ(accepted.totalWidthText, QStringLiteral("4840"));  // 1000 + 1920 + 1920
    EXPECT_EQ(accepted.totalHeightText, QStringLiteral("1580")); // 1080 + 500

    // The same grid again, in other letter case: no change to lay out.
    GridScreenValues again = GridScreenLayout::ValuesOf(accepted, 101, 0, 0);
    again.widthTexts[200] = QStringLiteral("X");
    accepted.cellWidthTexts[200] = QStringLiteral("x");
    // The result tells whether the grid changed, not whether OK was given. The gaps passed as 0
    // instead of 4 and 5 do not count as a change either.
    EXPECT_FALSE(GridScreenLayout::Store(again, true, accepted));
}

/*
 * Checks the form that edits the sizes of four screens against a chosen output resolution. The
 * form opens from a set of dialog values, clips the sizes to the resolution, and links some fields
 * to others according to the mode and model. An edit goes through Edit, which may answer with a
 * message, and is then carried to the linked fields and the totals. CheckOk judges the result
 * before Store writes it back into dialog values. The tests read the fields, their enabled state
 * and the totals after each step, so the order of edits within a test matters.
 */
#include "screens/rules/FourScreenForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests count screens from 1 and the form counts them from 0. Fields run W1 H1 W2 H2 and so
// on, so a width and a height of the same screen are neighbours.
constexpr int W(int screen)
{
    return FourScreenForm::Width(screen - 1);
}
constexpr int H(int screen)
{
    return FourScreenForm::Height(screen - 1);
}

ScreenDialogValues Values(ModelCode code, int mode, int format)
{
    ScreenDialogValues values;
    values.modelCode = code;
    values.modeId = mode;
    values.resolutionIndex = format;
    // All four widths and all four heights differ, so a field that follows another one reveals
    // which screen its value came from.
    const std::array<const char*, 4> widths = {"1024", "1000", "900", "800"};
    const std::array<const char*, 4> heights = {"768", "700", "600", "500"};
    for (std::size_t cell = 0; cell < 4; ++cell) {
        values.cellWidthTexts[cell] = QLatin1String(widths[cell]);
        values.cellHeightTexts[cell] = QLatin1String(heights[cell]);
    }
    return values;
}

std::vector<QString> Texts(const FourScreenForm& form)
{
    std::vector<QString> texts;
    for (int field = 0; field < FourScreenForm::kFields; ++field) {
        texts.push_back(form.Text(field));
    }
    return texts;
}

std::vector<bool> Enabled(const FourScreenForm& form)
{
    std::vector<bool> enabled;
    for (int field = 0; field < FourScreenForm::kFields; ++field) {
        enabled.push_back(form.Enabled(field));
    }
    return enabled;
}

TEST(FourScreenFormTest, SideBySideSumsTheWidthsAndSharesTheHeight)
{
    // Opens on one entry and then chooses another, because choosing fills all four screens with
    // the full size of the entry: four widths of 1280 make the total of 5120.
    FourScreenForm form(Values(0, 1, 1), {});
    form.Choose(4);
    ASSERT_EQ(form.Entries()[4], QStringLiteral("1280*1024"));
    EXPECT_EQ(form.OutputWidth(), 1280);
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("5120"));
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("1024"));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral(" "));

    EXPECT_EQ(form.Edit(W(3), QStringLiteral("1000")), std::nullopt);
    // Three widths of 1280 and one of 1000 give 4840.
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("4840"));
    // Side by side, screen 1 owns the height: its edit reaches the other three, whose height
    // fields are disabled, and the total height is that one value instead of a sum.
    form.Edit(H(1), QStringLiteral("1000"));
    for (int screen = 1; screen <= 4; ++screen) {
        EXPECT_EQ(form.Text(H(screen)), QStringLiteral("1000"));
    }
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("1000"));
    EXPECT_EQ(Enabled(form),
              (std::vector<bool>{true, true, true, false, true, false, true, false}));
}

// Mode 1 shares the height, mode 2 shares the width and adds the heights (768 + 700 + 600 + 500 =
// 2568), and mode 3 lets screens 1 and 4 supply the sizes of screens 2 and 3. Mode 4 links
// nothing. Model 2 differs in mode 1: only screen 1 can be edited, and the totals are its own
// size.
TEST(FourScreenFormTest, EachModeLinksItsScreensAtOpening)
{
    const struct
    {
        ModelCode code;
        int mode;
        std::vector<const char*> texts; // W1 H1 W2 H2 W3 H3 W4 H4
        std::vector<bool> enabled;
        const char* totalWidth;
        const char* totalHeight;
    } cases[] = {
        {9,
         2,
         {"1024", "768", "1024", "700", "1024", "600", "1024", "500"},
         {true, true, false, true, false, true, false, true},
         "1024",
         "2568"},
        {0,
         3,
         {"1024", "768", "800", "768", "1024", "500", "800", "500"},
         {true, true, false, false, false, false, true, true},
         "1824",
         "1268"},
        {2,
         1,
         {"1024", "768", "1000", "768", "900", "768", "800", "768"},
         {true, true, false, false, false, false, false, false},
         "1024",
         "768"},
        {9,
         4,
         {"1024", "768", "1000", "700", "900", "600", "800", "500"},
         {true, true, true, true, true, true, true, true},
         "given",
         "given"},
    };
    for (const auto& c : cases) {
        // 1920*1080 in either list: nothing is clipped.
        ScreenDialogValues values = Values(c.code, c.mode, c.code == 9 ? 13 : 12);
        // A text that is no size shows whether the form computed the totals or kept what it was
        // handed; only the mode 4 case keeps it.
        values.totalWidthText = QStringLiteral("given");
        values.totalHeightText = QStringLiteral("given");
        const FourScreenForm form(values, {});
        std::vector<QString> texts;
        for (const char* text : c.texts) {
            texts.push_back(QLatin1String(text));
        }
        EXPECT_EQ(Texts(form), texts) << c.code << " mode " << c.mode;
        EXPECT_EQ(Enabled(form), c.enabled) << c.code << " mode " << c.mode;
        EXPECT_EQ(form.TotalWidth(), QLatin1String(c.totalWidth));
        EXPECT_EQ(form.TotalHeight(), QLatin1String(c.totalHeight));
    }
}

TEST(FourScreenFormTest, TwoByTwoFollowsScreenFour)
{
    FourScreenForm form(Values(0, 3, 12), {}); // 1920*1080
    // In the two by two layout screen 2 takes its width from screen 4 and its height from screen
    // 1, while screen 3 takes its width from screen 1 and its height from screen 4. The total
    // width is therefore 1024 + 700 = 1724, and below the total height is 768 + 300 = 1068.
    form.Edit(W(4), QStringLiteral("700"));
    EXPECT_EQ(form.Text(W(2)), QStringLiteral("700"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("1724"));
    form.Edit(H(4), QStringLiteral("300"));
    EXPECT_EQ(form.Text(H(3)), QStringLiteral("300"));
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("1068"));
    form.Edit(W(2), QStringLiteral("5")); // follows screen 4: not the operator's
    EXPECT_EQ(form.Text(W(2)), QStringLiteral("700"));
}

TEST(FourScreenFormTest, LimitsAndNegativeSizes)
{
    FourScreenForm form(Values(0, 1, 0), {}); // 800*600: the handed-in sizes are clipped
    EXPECT_EQ(form.Text(W(1)), QStringLiteral("800"));
    EXPECT_EQ(form.Text(H(1)), QStringLiteral("600"));
    // A size one above the limit is answered with a message and the field ends at the limit, not
    // at its typed value.
    EXPECT_EQ(form.Edit(W(2), QStringLiteral("801")),
              (ScreenMessage{QStringLiteral("HSizeLimitText"), {}}));
    EXPECT_EQ(form.Text(W(2)), QStringLiteral("800"));
    EXPECT_EQ(form.Edit(H(1), QStringLiteral("9000")),
              (ScreenMessage{QStringLiteral("VSizeLimitText"), {}}));
    // The limited height of screen 1 is still shared with the other screens.
    EXPECT_EQ(form.Text(H(4)), QStringLiteral("600"));
    // A negative size becomes 0 without a message, so three screens of 800 make up the total of
    // 2400.
    EXPECT_EQ(form.Edit(W(4), QStringLiteral("-5")), std::nullopt);
    EXPECT_EQ(form.Text(W(4)), QStringLiteral("0"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("2400"));
}

TEST(FourScreenFormTest, ListsByModel)
{
    const FourScreenForm wide(Values(6, 1, 0), {});
    ASSERT_EQ(wide.Entries().size(), 15);
    EXPECT_EQ(wide.Entries().front(), QStringLiteral("1536*1536"));
    EXPECT_EQ(wide.Entries().back(), QStringLiteral("4000*610"));
    FourScreenForm widest(Values(6, 1, 0), {});
    // Entry 14 is the last of the 15. Choosing it sets both the limits, which are asked for by
    // field, and the texts of the screens.
    widest.Choose(14);
    EXPECT_EQ(widest.Limit(W(3)), 4000);
    EXPECT_EQ(widest.Limit(H(3)), 610);
    EXPECT_EQ(widest.Text(H(2)), QStringLiteral("610"));

    // The two names handed in follow 19 fixed sizes and take indexes 19 and 20, of which only 19
    // counts as the custom entry.
    const FourScreenForm general(Values(9, 1, 0), {QStringLiteral("Custom"), QStringLiteral("X")});
    ASSERT_EQ(general.Entries().size(), 21);
    EXPECT_EQ(general.Entries()[18], QStringLiteral("3840*660"));
    EXPECT_TRUE(general.IsCustomEntry(19));
    EXPECT_FALSE(general.IsCustomEntry(20));

    const FourScreenForm others(Values(0, 1, 0), {QStringLiteral("Custom")});
    ASSERT_EQ(others.Entries().size(), 14);
    EXPECT_EQ(others.Entries()[7], QStringLiteral("1440*900"));
    // This list ends at index 13, so 19 is no custom entry here even though a custom name was
    // handed in.
    EXPECT_FALSE(others.IsCustomEntry(19));
}

TEST(FourScreenFormTest, CustomSizeOfTheSevenTwoSevenN)
{
    ScreenDialogValues values = Values(9, 1, 19);
    // For the custom entry the limits come from the handed-in output size. The height of 768 is
    // clipped to 500, while the width of 1024 is below 3000 and needs no clipping.
    values.outputWidth = 3000;
    values.outputHeight = 500;
    FourScreenForm form(values, {QStringLiteral("Custom")});
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("3000*500"));
    EXPECT_EQ(form.Text(H(1)), QStringLiteral("500")); // clipped to the handed-in size
    // Choosing a custom size replaces the limits and fills all screens like a listed entry does,
    // hence 4 * 2500 = 10000 for the total width.
    form.ChooseCustom(19, 2500, 1200);
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("2500*1200"));
    EXPECT_EQ(form.Text(W(4)), QStringLiteral("2500"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("10000"));
    ScreenDialogValues stored;
    // Store starts from empty values here, so each field checked below must have been written by
    // the form.
    form.Store(stored);
    EXPECT_EQ(stored.resolutionIndex, 19);
    EXPECT_EQ(stored.outputWidth, 2500);
    EXPECT_EQ(stored.outputHeight, 1200);
    EXPECT_EQ(stored.cellHeightTexts[3], QStringLiteral("1200"));
    EXPECT_EQ(stored.totalHeightText, QStringLiteral("1200"));
}

TEST(FourScreenFormTest, AnIndexOutsideTheListLimitsByTheFirstEntry)
{
    // Index 30 is past the list of this model. The limits fall back to 800*600, and the handed-in
    // width of 1024 is clipped to match.
    const FourScreenForm form(Values(0, 1, 30), {});
    EXPECT_EQ(form.OutputWidth(), 800);
    EXPECT_EQ(form.OutputHeight(), 600);
    EXPECT_EQ(form.Text(W(1)), QStringLiteral("800"));
}

TEST(FourScreenFormTest, OkRefusesASizeThatIsNoNumber)
{
    FourScreenForm form(Values(0, 1, 12), {});
    EXPECT_EQ(form.CheckOk(), std::nullopt);
    // Text that is no number can stay in a field while the operator types; it is CheckOk that
    // refuses it, and a proper number clears the refusal.
    form.Edit(W(3), QStringLiteral("abc"));
    EXPECT_EQ(form.CheckOk(), (ScreenMessage{QStringLiteral("ScreenSizeNumberText"), {}}));
    form.Edit(W(3), QStringLiteral("500"));
    EXPECT_EQ(form.CheckOk(), std::nullopt);

    // A size the mode does not let the operator edit is not judged (the 404's screens 2 to 4).
    ScreenDialogValues values = Values(2, 1, 12);
    // An empty width would count as no number in an enabled field, but for model 2 in mode 1 this
    // one is disabled.
    values.cellWidthTexts[1].clear();
    EXPECT_EQ(FourScreenForm(values, {}).CheckOk(), std::nullopt);
}

// The totals follow every edit, so at OK they equal their sums; a total below its sum is
// refused with the message of its side, only on the sides the mode adds up.
TEST(FourScreenFormTest, OkRefusesATotalBelowTheSumOfItsScreens)
{
    const ScreenMessage wide{QStringLiteral("SSHSizeLimitText"), {}};
    const ScreenMessage high{QStringLiteral("SSVSizeLimitText"), {}};
    const struct
    {
        int mode;
        QSize sums;
        QSize totals;
        std::optional<ScreenMessage> refusal;
    } cases[] = {
        {1, {5120, 1024}, {5120, 1024}, std::nullopt},
        {1, {5120, 1024}, {5119, 1024}, wide},
        {1, {5120, 1024}, {5120, 1000}, std::nullopt},
        {2, {1280, 4096}, {1280, 4095}, high},
        {2, {1280, 4096}, {1000, 4096}, std::nullopt},
        {3, {2560, 2048}, {2559, 2047}, wide},
        {3, {2560, 2048}, {2560, 2047}, high},
        {3, {2560, 2048}, {2600, 2100}, std::nullopt},
        {4, {2560, 2048}, {0, 0}, std::nullopt},
    };
    // Totals are handed in directly because the form keeps its own equal to the sums. Mode 1
    // judges only the width, mode 2 only the height, mode 3 both with the width first, and mode 4
    // neither. A total above its sum passes, such as 2600 over 2560.
    for (const auto& c : cases) {
        EXPECT_EQ(FourScreenForm::TotalsRefusal(c.mode, c.sums, c.totals), c.refusal)
            << "mode " << c.mode << " totals " << c.totals.width() << "*" << c.totals.height();
    }
    for (const int mode : {1, 2, 3}) {
        EXPECT_EQ(FourScreenForm(Values(0, mode, 12), {}).CheckOk(), std::nullopt) << mode;
    }
}

} // namespace

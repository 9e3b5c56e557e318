/*
 * Checks ScreenParamForm, which holds the sizes of a wall's screens while they are edited. A form
 * is built from ScreenDialogValues, changed by choosing an entry, typing a custom size, editing a
 * header or changing the grid, then checked by CheckOk and written back by Store. Choosing a size
 * fills the wall and, on some models, shrinks screens to stay within a pixel budget. Edits and
 * choices return a message when refused, while a wall over budget may stand until CheckOk.
 */
#include "screens/rules/ScreenParamForm.h"

#include <gtest/gtest.h>

namespace {

// The codes the form is given; they differ from the numbers in the constants' names.
constexpr ModelCode k729 = 20;
constexpr ModelCode k719 = 22;
constexpr ModelCode k3100 = 23;
constexpr ModelCode k715E = 24;
constexpr ModelCode k713P = 25;
constexpr ModelCode k717P = 26;
constexpr ModelCode k3150 = 27;

// These follow the 19 names of the long list, so Custom is entry 19 and Current is entry 20.
// Models with the 14-name list do not get them.
const QStringList kLanguageEntries = {QStringLiteral("Custom"), QStringLiteral("Current")};

// A wall of columns x rows screens of 1024 x 768 at entry 0, as a model hands it over.
ScreenDialogValues Values(ModelCode model, int columns, int rows, int cellCount = 16)
{
    // cellCount is the most screens the grid may have, rows times columns. The cell texts are
    // filled past the grid too, so a larger grid finds sizes there.
    ScreenDialogValues values;
    values.modelCode = model;
    values.columns = columns;
    values.rows = rows;
    values.cellCount = cellCount;
    values.resolutionIndex = 0;
    values.outputWidth = 1024;
    values.outputHeight = 768;
    values.cellWidthTexts.fill(QStringLiteral("1024"));
    values.cellHeightTexts.fill(QStringLiteral("768"));
    return values;
}

// The widths of the screens inside the grid, row by row: screen = row * columns + column. Sizes
// stored past the grid are left out.
QStringList Widths(const ScreenParamForm& form)
{
    QStringList out;
    for (int screen = 0; screen < form.Rows() * form.Columns(); ++screen) {
        out.append(form.Wall().widths[static_cast<std::size_t>(screen)]);
    }
    return out;
}

QStringList Heights(const ScreenParamForm& form)
{
    QStringList out;
    for (int screen = 0; screen < form.Rows() * form.Columns(); ++screen) {
        out.append(form.Wall().heights[static_cast<std::size_t>(screen)]);
    }
    return out;
}

// Turns a comma-separated literal into the list form that Widths and Heights return.
QStringList Split(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(','));
}

// The reductions per model after choosing an entry: the widths and heights of every screen, and
// whether OK then accepts the wall.
struct ReductionCase
{
    const char* name;
    ModelCode model;
    int columns;
    int rows;
    int entry;
    const char* widths;
    const char* heights;
    bool accepted;
};

// Each row runs as a test of its own with a new form, so no reduction starts from another row's
// wall.
class ScreenReductionTest : public testing::TestWithParam<ReductionCase>
{};

TEST_P(ScreenReductionTest, ChoosingAnEntryReducesTheWallWithinBudget)
{
    const ReductionCase& c = GetParam();
    ScreenParamForm form(Values(c.model, c.columns, c.rows), kLanguageEntries);
    // Choosing succeeds even for the wall that OK refuses: a 3 x 2 wall on the 719 keeps 5760 x
    // 2160 = 12441600 pixels, and the limit of 6300000 is applied by CheckOk.
    EXPECT_EQ(form.Choose(c.entry), std::nullopt);
    EXPECT_EQ(form.ResolutionIndex(), c.entry);
    EXPECT_EQ(Widths(form), Split(c.widths));
    EXPECT_EQ(Heights(form), Split(c.heights));
    EXPECT_EQ(!form.CheckOk().has_value(), c.accepted);
}

// Entry 13 is 1920*1080, 17 is 2560*960.
const ReductionCase kReductions[] = {
    // 4 x 1920 = 7680 x 1080 is over 6300000: (3150000 - 2073600) / 1080 = 996.
    {"w719_4x1", k719, 4, 1, 13, "1920,1920,996,996", "1080,1080,1080,1080", true},
    // (3150000 - 2073600) / 1920 = 560.
    {"w719_2x2", k719, 2, 2, 13, "1920,1920,1920,1920", "1080,1080,560,560", true},
    {"w719_1x4", k719, 1, 4, 13, "1920,1920,1920,1920", "1080,1080,560,560", true},
    // A 3 x 2 wall is not reduced and is refused at OK.
    {"w719_3x2", k719, 3, 2, 13, "1920,1920,1920,1920,1920,1920", "1080,1080,1080,1080,1080,1080",
     false},
    // (2600000 - 2073600) / 1920 = 274: 3840 x 1354 = 5199360.
    {"w717P_2x2", k717P, 2, 2, 13, "1920,1920,1920,1920", "1080,1080,274,274", true},
    {"w717P_4x1", k717P, 4, 1, 13, "1920,1920,487,487", "1080,1080,1080,1080", true},
    // 3840 x 1080 = 4147200 is within 4600000.
    {"w715E_2x1_fits", k715E, 2, 1, 13, "1920,1920", "1080,1080", true},
    // (4600000 - 2457600) / 960 = 2231.
    {"w715E_2x1", k715E, 2, 1, 17, "2560,2231", "960,960", true},
    // (4600000 - 2457600) / 2560 = 836.
    {"w715E_1x2", k715E, 1, 2, 17, "2560,2560", "960,836", true},
    {"w713P_2x1", k713P, 2, 1, 13, "1920,640", "1080,1080", true},
    {"w713P_2x1_wide", k713P, 2, 1, 17, "1280,1280", "960,960", true},
    {"w713P_1x2_wide", k713P, 1, 2, 17, "2560,2560", "960,576", true},
    {"w713P_1x2", k713P, 1, 2, 13, "1920,1920", "1080,456", true},
    // 3840*660 on one column: only screen 0, which gives the column its width, becomes 2560.
    {"w713P_1x2_wider", k713P, 1, 2, 18, "2560,3840", "660,660", true},
    // 1536*1536 on one column: 3072 down, both screens share the 1536.
    {"w713P_1x2_tall", k713P, 1, 2, 16, "1536,1536", "768,768", true},
    // One 3840 screen: the 713P never refuses a single screen.
    {"w713P_1x1", k713P, 1, 1, 18, "3840", "660", true},
    {"w729_4x1", k729, 4, 1, 18, "3840,3840,3840,3840", "660,660,660,660", true},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores. On the 713P the rows follow a wall of 2560 x 1536: a second column gets 2560 -
// 1920 = 640, a second row 1536 - 1080 = 456. Where the first screen would use up the whole side,
// both share it: 2560 becomes 1280 and 1280.
INSTANTIATE_TEST_SUITE_P(Models, ScreenReductionTest, testing::ValuesIn(kReductions),
                         [](const testing::TestParamInfo<ReductionCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(ScreenParamFormTest, AReductionToNoPixelsIsRefusedAndTheWallStays)
{
    // 1612 x 1612 = 2598544: (2600000 - 2598544) / 1612 = 0 on the 717P; 2000 x 2000 leaves a
    // negative width on the 719.
    struct Case
    {
        ModelCode model;
        int columns;
        int rows;
        int width;
        int height;
        const char* limit;
    };
    // The 719 works with half its limit: (3150000 - 4000000) / 2000 = -425. On the 715E 2200 x
    // 2100 = 4620000 is already over the whole limit of 4600000 with one screen.
    for (const Case& c :
         {Case{k717P, 4, 1, 1612, 1612, "5200000"}, Case{k717P, 2, 2, 1612, 1612, "5200000"},
          Case{k719, 4, 1, 2000, 2000, "6300000"}, Case{k715E, 1, 2, 2200, 2100, "4600000"}}) {
        ScreenParamForm form(Values(c.model, c.columns, c.rows), kLanguageEntries);
        // ChooseCustom is meant for the custom entry, so the case stops here if the model has none
        // at that position.
        ASSERT_TRUE(form.IsCustomEntry(ScreenParamForm::kCustomEntry));
        const std::optional<ScreenMessage> message =
            form.ChooseCustom(ScreenParamForm::kCustomEntry, c.width, c.height);
        ASSERT_TRUE(message.has_value()) << c.model;
        EXPECT_EQ(*message,
                  (ScreenMessage{QStringLiteral("ScreenPointsLimitText"), QLatin1String(c.limit)}));
        // The refused size must leave no trace: entry, output size, cell texts and label are those
        // from before the call.
        EXPECT_EQ(form.ResolutionIndex(), 0);
        EXPECT_EQ(form.OutputWidth(), 1024);
        // The smallest wall here has two screens, so two widths are compared for each case.
        EXPECT_TRUE(Widths(form).join(QLatin1Char(',')).startsWith(QLatin1String("1024,1024")));
        EXPECT_EQ(form.CustomLabel(), QStringLiteral(" "));
    }
}

TEST(ScreenParamFormTest, OkChecksTheModelsBudgetWithItsLimit)
{
    // 1024 + 1536 = 2560 is just accepted on the 713P and 1537 is one too many; three rows of 768
    // make 2304, over 1536. On the 719 the 4 x 2 wall fits at 4096 x 1536 = 6291456 until column 0
    // grows to 2048, which gives 5120 x 1536 = 7864320. The 729 accepts even 4096 x 3072.
    struct Case
    {
        ModelCode model;
        int columns;
        int rows;
        int column;
        const char* width;
        const char* key; // nullptr: accepted
        const char* limit;
    };
    const Case cases[] = {
        // Screens of 1024 x 768 within an output of 2048 x 768, one column widened.
        {k713P, 2, 1, 1, "1536", nullptr, ""},
        {k713P, 2, 1, 1, "1537", "ScreenHPointsLimitText", "2560"},
        {k713P, 1, 3, 0, "1024", "ScreenVPointsLimitText", "1536"},
        {k719, 4, 2, 0, "2048", "ScreenPointsLimitText", "6300000"},
        {k715E, 3, 2, 0, "1024", "ScreenPointsLimitText", "4600000"},
        {k717P, 4, 2, 0, "1024", "ScreenPointsLimitText", "5200000"},
        {k729, 4, 4, 0, "1024", nullptr, ""},
    };
    for (const Case& c : cases) {
        ScreenDialogValues values = Values(c.model, c.columns, c.rows);
        // A header edit may not exceed the output width, so it is raised from 1024 to let the
        // widened columns through to CheckOk.
        values.outputWidth = 2048;
        values.resolutionIndex = 20; // an entry past the custom one keeps the size
        ScreenParamForm form(values, kLanguageEntries);
        form.EditColumnWidth(c.column, QLatin1String(c.width));
        const std::optional<ScreenMessage> message = form.CheckOk();
        if (c.key == nullptr) {
            EXPECT_EQ(message, std::nullopt) << c.model;
        } else {
            EXPECT_EQ(message, (ScreenMessage{QLatin1String(c.key), QLatin1String(c.limit)}))
                << c.model;
        }
    }
}

TEST(ScreenParamFormTest, WidenedAfterTheReductionThe713PIsRefusedAtOk)
{
    ScreenParamForm form(Values(k713P, 2, 1), kLanguageEntries);
    form.Choose(13);
    // Entry 13 leaves 1920 + 640 = 2560, exactly the limit. 641 is below the output width of 1920,
    // so the edit itself passes, and the sum of 2561 is caught at OK.
    EXPECT_EQ(form.EditColumnWidth(1, QStringLiteral("641")), std::nullopt);
    EXPECT_EQ(form.CheckOk(),
              (ScreenMessage{QStringLiteral("ScreenHPointsLimitText"), QStringLiteral("2560")}));
}

TEST(ScreenParamFormTest, HeaderEditsClipToTheOutputSizeAndFillTheirColumnOrRow)
{
    ScreenParamForm form(Values(k729, 2, 2), kLanguageEntries);
    // A width equal to the output's is still allowed; 1025 is the first one refused.
    EXPECT_EQ(form.EditColumnWidth(1, QStringLiteral("1024")), std::nullopt);
    EXPECT_EQ(form.EditColumnWidth(0, QStringLiteral("1025")),
              (ScreenMessage{QStringLiteral("HSizeLimitText"), {}}));
    EXPECT_EQ(form.EditColumnWidth(1, QStringLiteral("800")), std::nullopt);
    // Column 1 is screens 2 and 4 of the row-by-row list, so a width edit shows up at both; a
    // row's height shows up at two neighbours.
    EXPECT_EQ(Widths(form), Split("1024,800,1024,800"));
    EXPECT_EQ(form.EditRowHeight(1, QStringLiteral("769")),
              (ScreenMessage{QStringLiteral("VSizeLimitText"), {}}));
    EXPECT_EQ(form.EditRowHeight(0, QStringLiteral("500")), std::nullopt);
    EXPECT_EQ(Heights(form), Split("500,500,768,768"));
    EXPECT_EQ(form.ColumnHeader(1), QStringLiteral("800"));
    EXPECT_EQ(form.RowHeader(0), QStringLiteral("500"));
    // Text that is no number, or no pixels at all, changes nothing.
    for (const char* text : {"", "abc", "0", "-5", "12px"}) {
        // Such text gives no message either, so a null result does not prove that the edit was
        // taken. A number with a unit behind it, as in 12px, is not read as 12.
        EXPECT_EQ(form.EditColumnWidth(0, QLatin1String(text)), std::nullopt) << text;
        EXPECT_EQ(form.EditRowHeight(0, QLatin1String(text)), std::nullopt) << text;
    }
    EXPECT_EQ(Widths(form), Split("1024,800,1024,800"));
    EXPECT_EQ(Heights(form), Split("500,500,768,768"));
    // Screen 4 (row 1, column 1) with its own size.
    EXPECT_EQ(form.CellText(QStringLiteral("No.%d\n%d*%d %s%"), 1, 1),
              QStringLiteral("No.4\n800*768 %s%"));
}

TEST(ScreenParamFormTest, RowsAndColumnsTypedAreValidatedAgainstTheCellLimit)
{
    // At most 8 screens with 2 rows: 4 columns just fit, while 5 would make 10.
    ScreenDialogValues values = Values(k3100, 2, 2, 8);
    values.resolutionIndex = 13;
    ScreenParamForm form(values, kLanguageEntries);
    EXPECT_TRUE(form.EditsGrid());
    EXPECT_EQ(form.Entries().size(), 14);
    // The form takes the output size from entry 13, not from the 1024 handed in. The cell texts
    // stay at 1024 until the grid changes.
    EXPECT_EQ(form.OutputWidth(), 1920);
    for (const char* text : {"abc", "", "0", "-1", "5", "2x", "1000"}) {
        EXPECT_FALSE(form.SetColumns(QLatin1String(text))) << text;
        EXPECT_EQ(form.Columns(), 2) << text;
    }
    EXPECT_EQ(Widths(form), Split("1024,1024,1024,1024"));
    EXPECT_TRUE(form.SetColumns(QStringLiteral("4")));
    // An accepted change of the grid gives the screens the output size again, which is why the old
    // 1024 is gone.
    EXPECT_EQ(Widths(form), Split("1920,1920,1920,1920,1920,1920,1920,1920"));
    // 3 rows with the 4 columns now set would make 12 screens. Spaces around a number, as in the
    // next call, do no harm.
    EXPECT_FALSE(form.SetRows(QStringLiteral("3")));
    EXPECT_TRUE(form.SetRows(QStringLiteral(" 1 ")));
    EXPECT_EQ(form.Rows(), 1);
    // The header is read-only on these models.
    EXPECT_EQ(form.EditColumnWidth(0, QStringLiteral("100")), std::nullopt);
    EXPECT_EQ(form.ColumnHeader(0), QStringLiteral("1920"));
}

TEST(ScreenParamFormTest, ListsAndTheCustomEntryByModel)
{
    ScreenParamForm wide(Values(k729, 4, 1), kLanguageEntries);
    // 19 resolution names and the two language entries.
    ASSERT_EQ(wide.Entries().size(), 21);
    EXPECT_EQ(wide.Entries()[18], QStringLiteral("3840*660"));
    EXPECT_EQ(wide.Entries()[19], QStringLiteral("Custom"));
    EXPECT_FALSE(wide.IsCustomEntry(18));
    // The label shows the typed size while the custom entry is chosen and goes back to a single
    // space with another entry.
    EXPECT_EQ(wide.ChooseCustom(19, 1000, 500), std::nullopt);
    EXPECT_EQ(wide.CustomLabel(), QStringLiteral("1000*500"));
    // An entry past the custom one keeps the size.
    EXPECT_EQ(wide.Choose(20), std::nullopt);
    EXPECT_EQ(wide.OutputWidth(), 1000);
    EXPECT_EQ(wide.CustomLabel(), QStringLiteral(" "));

    ScreenParamForm narrow(Values(k3150, 1, 1), kLanguageEntries);
    EXPECT_EQ(narrow.Entries().size(), 14);
    EXPECT_FALSE(narrow.IsCustomEntry(19));
    // Position 19 lies outside the 14 entries; the call returns no message and the choice stays at
    // 0.
    EXPECT_EQ(narrow.Choose(19), std::nullopt);
    EXPECT_EQ(narrow.ResolutionIndex(), 0);
}

TEST(ScreenParamFormTest, StoreHandsBackEverySizeAndChoice)
{
    ScreenParamForm form(Values(k719, 4, 1), kLanguageEntries);
    form.Choose(13);
    form.SetRefreshIndex(3);
    // Starts from default values, so what is checked below was written by Store.
    ScreenDialogValues out;
    form.Store(out);
    EXPECT_EQ(out.resolutionIndex, 13);
    EXPECT_EQ(out.outputWidth, 1920);
    EXPECT_EQ(out.outputHeight, 1080);
    EXPECT_EQ(out.frameRateChoice, 3);
    // The reduced width of the fourth screen, (3150000 - 2073600) / 1080 = 996; the reduction does
    // not reach past the grid.
    EXPECT_EQ(out.cellWidthTexts[3], QStringLiteral("996"));
    // Screens past the grid take the output size too, as every entry change sets all 16.
    EXPECT_EQ(out.cellWidthTexts[15], QStringLiteral("1920"));
}

TEST(ScreenParamFormTest, ServesTheThirteenModels)
{
    // The count is pinned over codes -2 to 119, negative ones included, so serving one more model
    // in that range means raising the 13 as well.
    int served = 0;
    for (ModelCode code = -2; code < 120; ++code) {
        served += ScreenParamForm::Serves(code) ? 1 : 0;
    }
    EXPECT_EQ(served, 13);
    EXPECT_TRUE(ScreenParamForm::Serves(36));
    EXPECT_FALSE(ScreenParamForm::Serves(28));
}

} // namespace

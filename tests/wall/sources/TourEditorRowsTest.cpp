/*
 * Checks dwell times and the row lists from which tours are edited. DwellText turns a duration in
 * days into a DwellTime, then into text, and back again. TourEditor builds choices from modes or
 * sources, Append copies the chosen ones with a time into the rows, SetTime and Remove change
 * those, and LoopSteps or GroupSteps turn them into steps to store. A row carries a text, a number
 * and a time; the number, not the place in the list, ties it to its mode or source.
 */
#include "wall/sources/TourEditorRows.h"

#include "wall/sources/DwellTime.h"

#include <gtest/gtest.h>

#include <string>

// gtest finds this through the argument's type, so it has to stay outside the unnamed namespace.
void PrintTo(const DwellTime& time, std::ostream* out)
{
    *out << time.days << "," << time.hours << ":" << time.minutes << ":" << time.seconds;
}

namespace {

// A duration in days, the dwell time it gives and that time's text.
struct DwellCase
{
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    double days;
    DwellTime time;
    const char* text;
};

class DwellTextTest : public testing::TestWithParam<DwellCase>
{};

constexpr double kSecond = 1.0 / 86400.0;

// Values are rounded to the nearest second before they are split, so a carry runs through all
// parts: 59.7 seconds become 60 and give 0,00:01:00, not 60 in the seconds field. Negative
// durations count as zero.
const DwellCase kDwellCases[] = {
    {"FiveMinutes", 5 * 60 * kSecond, {0, 0, 5, 0}, "0,00:05:00"},
    {"OneOfEachPart", 1 + (2 * 3600 + 3 * 60 + 4) * kSecond, {1, 2, 3, 4}, "1,02:03:04"},
    {"Zero", 0.0, {0, 0, 0, 0}, "0,00:00:00"},
    // The control's value falls short of a whole second; half a second brings it up.
    {"JustBelowASecondRoundsUp", 0.6 * kSecond, {0, 0, 0, 1}, "0,00:00:01"},
    {"JustBelowHalfASecondRoundsDown", 0.49 * kSecond, {0, 0, 0, 0}, "0,00:00:00"},
    {"JustBelowAMinuteCarries", 59.7 * kSecond, {0, 0, 1, 0}, "0,00:01:00"},
    {"JustBelowADayCarriesIntoTheDays", 1.0 - 0.2 * kSecond, {1, 0, 0, 0}, "1,00:00:00"},
    {"TheLastSecondOfADay", 86399 * kSecond, {0, 23, 59, 59}, "0,23:59:59"},
    {"TheMostDaysAFrameCarries", 255 + 59 * kSecond, {255, 0, 0, 59}, "255,00:00:59"},
    {"NegativeIsNone", -1.0, {0, 0, 0, 0}, "0,00:00:00"},
};

INSTANTIATE_TEST_SUITE_P(Rows, DwellTextTest, testing::ValuesIn(kDwellCases),
                         [](const testing::TestParamInfo<DwellCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

TEST_P(DwellTextTest, DaysToTimeToTextAndBack)
{
    const DwellCase& row = GetParam();
    const DwellTime time = DwellText::FromDays(row.days);
    EXPECT_EQ(time, row.time);
    EXPECT_EQ(DwellText::Format(time), QLatin1String(row.text));
    EXPECT_EQ(DwellText::Parse(QLatin1String(row.text)), row.time);
    // Whole seconds are rarely exact as a fraction of a day, so the way back depends on the
    // rounding in FromDays.
    EXPECT_EQ(DwellText::FromDays(DwellText::ToDays(row.time)), row.time);
}

TEST(DwellTextParse, EachPartReadsItsLeadingDigits)
{
    // A part without leading digits gives 0, missing parts give 0, and whatever follows the fourth
    // number is ignored. A number too large for an int stops at 2147483647 and does not wrap.
    const struct
    {
        const char* text;
        DwellTime time;
    } rows[] = {
        {"12,3:4:5", {12, 3, 4, 5}},  {"1,02:03:04junk", {1, 2, 3, 4}},
        {"x,02:03:04", {0, 2, 3, 4}}, {"1,02", {1, 2, 0, 0}},
        {"7", {7, 0, 0, 0}},          {"", {0, 0, 0, 0}},
        {"1,2:3:4:5", {1, 2, 3, 4}},  {"99999999999,00:00:00", {2147483647, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DwellText::Parse(QLatin1String(row.text)), row.time) << row.text;
    }
}

namespace {

const QStringList kModes = {"Lobby", "Hall", "Stage", "Night", "Test"};
const QString kFive = QStringLiteral("0,00:05:00");
const QString kLong = QStringLiteral("1,02:03:04");

std::array<std::uint8_t, kUserModeTableSize> SavedModes(std::initializer_list<int> modes)
{
    std::array<std::uint8_t, kUserModeTableSize> saved = {};
    for (const int mode : modes) {
        // The index is not checked, so modes must be below kUserModeTableSize.
        saved[std::size_t(mode)] = 1;
    }
    return saved;
}

} // namespace

TEST(TourEditorRows, LoopsOfferSavedModesButShowEveryStepByItsName)
{
    // Mode 199 is saved but has no name.
    const TourEditorRows choices = TourEditor::LoopChoices(kModes, SavedModes({0, 2, 199}));
    // The number is the mode itself: Stage keeps 2 although it is second in the list. Choices have
    // no time until Append gives them one.
    EXPECT_EQ(choices, (TourEditorRows{{"Lobby", 0, {}}, {"Stage", 2, {}}, {"", 199, {}}}));

    // Hall is not saved and still shows under its name.
    const TourEditorRows rows = TourEditor::LoopRows({{1, 1, 2, 3, 4}, {2, 0, 0, 5, 0}}, kModes);
    // A stored step is mode, days, hours, minutes and seconds.
    EXPECT_EQ(rows, (TourEditorRows{{"Hall", 1, kLong}, {"Stage", 2, kFive}}));
    const auto steps = TourEditor::LoopSteps(QStringLiteral("Day"), rows);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((std::array{(*steps)[0].mode, (*steps)[0].days, (*steps)[0].hours,
                          (*steps)[0].minutes, (*steps)[0].seconds}),
              (std::array{1, 1, 2, 3, 4}));
    EXPECT_EQ((*steps)[1].minutes, 5);
}

TEST(TourEditorRows, AddEditAndDeleteWorkOnTheSelectedRowsInListOrder)
{
    // Modes 0 to 3 are saved, so here a choice's index equals its mode.
    const TourEditorRows choices = TourEditor::LoopChoices(kModes, SavedModes({0, 1, 2, 3}));
    TourEditorRows rows;
    // Three chosen out of order (and one twice, one past the list) come in list order.
    TourEditor::Append(rows, choices, {3, 0, 2, 2, 9}, kFive);
    // A choice may be added again later. Duplicates are dropped only within one call, and list
    // order holds only within it too: Hall ends up last.
    TourEditor::Append(rows, choices, {0}, kFive);
    TourEditor::Append(rows, choices, {1}, kFive);
    EXPECT_EQ(rows, (TourEditorRows{{"Lobby", 0, kFive},
                                    {"Stage", 2, kFive},
                                    {"Night", 3, kFive},
                                    {"Lobby", 0, kFive},
                                    {"Hall", 1, kFive}}));

    // Index 7 is past the five rows and is skipped without touching the others.
    TourEditor::SetTime(rows, {4, 1, 7}, kLong);
    EXPECT_EQ(rows[1].time, kLong);
    EXPECT_EQ(rows[4].time, kLong);
    EXPECT_EQ(rows[0].time, kFive);

    // Rows 2 and 3 of five leave rows 1, 4 and 5.
    TourEditor::Remove(rows, {2, 1});
    // Both indexes mean the list as it was before the call. Removing one by one from the front
    // would shift the rest and take the wrong row.
    EXPECT_EQ(rows, (TourEditorRows{{"Lobby", 0, kFive}, {"Lobby", 0, kFive}, {"Hall", 1, kLong}}));
}

TEST(TourEditorRows, ATourHoldsAtMostTheStepsAFrameCarries)
{
    const TourEditorRows choices = TourEditor::LoopChoices(kModes, SavedModes({0, 1}));
    TourEditorRows rows;
    // Asks for 400 rows. Once the limit is reached, Append adds nothing more.
    for (int i = 0; i < 200; ++i) {
        TourEditor::Append(rows, choices, {0, 1}, kFive);
    }
    EXPECT_EQ(rows.size(), std::size_t(TourEditor::kMostSteps));
}

TEST(TourEditorRows, OkNeedsANameAndAStep)
{
    const TourEditorRows one = {{"Lobby", 0, kFive}};
    // Either lack, no name or no rows, gives an empty optional, so callers must test the result
    // before using it.
    EXPECT_FALSE(TourEditor::LoopSteps(QString(), one));
    EXPECT_FALSE(TourEditor::LoopSteps(QStringLiteral("Day"), {}));
    EXPECT_FALSE(TourEditor::GroupSteps(QString(), one, {{0, 0, "In1"}}));
    EXPECT_FALSE(TourEditor::GroupSteps(QStringLiteral("G"), {}, {{0, 0, "In1"}}));
}

TEST(TourEditorRows, GroupsTakeCardAndInputFromTheSourceAndDropUnknownSources)
{
    const std::vector<SourceConfigInfo> sources = {{0, 0, "In1"}, {0, 1, "In2"}, {2, 0, "Cam"}};
    EXPECT_EQ(TourEditor::GroupChoices(sources),
              (TourEditorRows{{"In1", 0, {}}, {"In2", 1, {}}, {"Cam", 2, {}}}));

    // The step of source 5 lies past the list and is not shown.
    const TourEditorRows shown =
        TourEditor::GroupRows({{5, 9, 9, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 10}}, sources);
    // Source 1 is In2 in the list, and its 10 seconds become the text of the row.
    EXPECT_EQ(shown, (TourEditorRows{{"In2", 1, "0,00:00:10"}}));

    // Two sources of different cards chosen together keep their own cards and inputs.
    TourEditorRows rows = shown;
    TourEditor::Append(rows, TourEditor::GroupChoices(sources), {2, 0}, kLong);
    const auto steps = TourEditor::GroupSteps(QStringLiteral("G"), rows, sources);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 3u);
    const auto fields = [](const SourceTimeInfo& step) {
        return std::array{step.source, step.card,    step.input,  step.days,
                          step.hours,  step.minutes, step.seconds};
    };
    EXPECT_EQ(fields((*steps)[0]), (std::array{1, 0, 1, 0, 0, 0, 10}));
    // Only the source index travels in the row; card and input are looked up in the list. Source 2
    // gives card 2 and input 0, and the selection {2, 0} again arrives in list order.
    EXPECT_EQ(fields((*steps)[1]), (std::array{0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(fields((*steps)[2]), (std::array{2, 2, 0, 1, 2, 3, 4}));

    // A row whose source the list lost is dropped on OK.
    const auto fewer = TourEditor::GroupSteps(QStringLiteral("G"), rows, {sources[0], sources[1]});
    // Losing a source still gives a result: the row of source 2 goes and the other two stay.
    ASSERT_TRUE(fewer);
    EXPECT_EQ(fewer->size(), 2u);
}

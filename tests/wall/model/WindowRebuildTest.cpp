/*
 * Checks how switching one window to an input pulls partner windows along, and what a rebuilt
 * window keeps. The table-driven test fills a WallState with windows, wraps it in WallStateWindows
 * and lets a device type rebuild through that adapter. It then compares object addresses for
 * windows that must stay and whole records for those that must change. Further tests cover the
 * selection pointer, the card variant derived from input type names, and the adapter called
 * directly. The window list owns the windows, so a pointer taken before a rebuild may only be
 * compared afterwards, not read.
 */
#include "models/WindowRebuild.h"

#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/model/WallState.h"
#include "wall/model/WallStateWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A window on input with values in every field that a rebuild must carry over, and per-input
// crops and part flags that differ for every entry, so that the entry read shows.
WindowRecord WindowOn(int input, int number)
{
    WindowRecord record;
    record.canvasRect = {10 * number, 20, 10 * number + 300, 220};
    record.colour = MakeColorRef(200, 10, number);
    record.wallNumber = 1 + number % 2;
    record.layerIndex = number;
    record.canvasArea = {10, 30, 800, 450};
    record.windowNumber = number;
    record.source = {0, input, input - 1, 3, 9};
    record.auxValue = 40 + number;
    record.wallRect = {100 * number, 0, 100 * number + 1920, 1080};
    WindowAttributes& attributes = record.attributes;
    // This crop and part 0 are the values in force before a rebuild. They differ from the entries
    // filled in below, so a rebuild that forgets to copy an entry fails the comparison.
    attributes.crop = {1, 2, 3, 4};
    attributes.part = 0;
    for (int entry = 0; entry < kWindowInputSlots; ++entry) {
        const auto i = static_cast<std::size_t>(entry);
        // Both the window number and the entry go into the numbers. Window 2 at entry 1 gets {1,
        // 2001, 1919, 1078}, so a crop taken from the wrong window or the wrong entry can't match.
        attributes.inputCrops[i] = {entry, 1000 * number + entry, 1920 - entry, 1080 - number};
        attributes.inputPart[i] = static_cast<std::uint8_t>(entry % 3 == 1 ? 1 : 0);
        attributes.inputCropDefined[i] = static_cast<std::uint8_t>(entry % 2);
    }
    attributes.freeze = 1;
    attributes.name = QStringLiteral("Window %1").arg(number);
    attributes.transparency = 30 + number;
    attributes.combination = 5;
    return record;
}

// One row of the rebuild table. The vectors inputs and after run in parallel, one element per
// window, and must be equally long. Where they hold the same number, the window must stay
// untouched. Rows that switch nothing set settingsInput to 0, which is never used as an index
// because each of their windows is skipped first.
struct Case
{
    const char* name;
    ModelCode model;
    std::vector<int> inputs; // of the windows, head first
    int chosen;
    int cardVariant;
    std::vector<int> after;
    int settingsInput; // whose crop and part a switched window takes
};

class WindowRebuildTest : public testing::TestWithParam<Case>
{};

} // namespace

TEST_P(WindowRebuildTest, PartnerWindowsTakeTheChosenInputInTheirOwnPlace)
{
    const Case& c = GetParam();
    CMURALINEDoc document;
    WallState wall(document);
    std::vector<WindowRecord> before;
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
        before.push_back(WindowOn(c.inputs[i], static_cast<int>(i) + 1));
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(before.back()));
    }
    // Addresses are noted before the rebuild so that an untouched window can be told from an equal
    // copy. They are only compared later, since the list may have dropped the objects behind them.
    std::vector<const CRectangle*> pointers;
    for (const auto& window : *wall.m_pWindowList) {
        pointers.push_back(window.get());
    }

    WallStateWindows windows(wall);
    CreateDeviceType(c.model)->RebuildWindows(&windows, c.chosen, c.cardVariant);

    // A wrong count has to stop the test here, because the loop below indexes the list by the
    // expected length.
    ASSERT_EQ(wall.m_pWindowList->Count(), static_cast<int>(c.after.size()));
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const CRectangle& window = *wall.m_pWindowList->At(static_cast<int>(i));
        // A window already on the chosen input falls in this branch too. In m713_Card1To4 the
        // second window shows input 2, the chosen one, and must remain the same object while its
        // neighbours are replaced.
        if (c.after[i] == c.inputs[i]) {
            EXPECT_EQ(&window, pointers[i]) << "an unswitched window was rebuilt";
            continue;
        }
        // This guards the table as much as the code: a row may only expect a switched window to
        // end on the chosen input.
        EXPECT_EQ(c.after[i], c.chosen);
        WindowRecord expected = before[i];
        expected.colour = 0;
        expected.source.sourceNumber = c.chosen;
        // Settings inputs count from 1 and the arrays from 0. In m727_EightTakesPortTwo the first
        // window goes from input 2 to 8 with settingsInput 2, so entry 1 gives the crop {1, 1001,
        // 1919, 1079} and part 1.
        const auto entry = static_cast<std::size_t>(c.settingsInput - 1);
        expected.attributes.crop = before[i].attributes.inputCrops[entry];
        expected.attributes.part = before[i].attributes.inputPart[entry];
        // The whole record is compared, so number, layer, wall, rectangles, name and the per-input
        // tables must all survive. Only colour, source number, crop and part may differ.
        EXPECT_EQ(window.GetRecord(), expected);
    }
}

// The case names become the test names through the lambda at the end, so they must be unique. Rows
// where nothing changes matter as much as the others: they pin down where a model's partner groups
// stop.
INSTANTIATE_TEST_SUITE_P(
    Models, WindowRebuildTest,
    testing::Values(Case{"m713_Card1To4", 4, {1, 2, 3, 5}, 2, 0, {2, 2, 2, 5}, 2},
                    // 10 keeps its own settings entry although it shares input 9's port.
                    Case{"m713_Input10", 4, {9, 10, 1}, 10, 0, {10, 10, 1}, 10},
                    Case{"m713_Input11HasNoRule", 4, {11, 12, 1}, 11, 0, {11, 12, 1}, 0},
                    Case{"m3500A_Card5To8", 8, {5, 8, 4}, 6, 0, {6, 6, 4}, 6},
                    Case{"m717D_Inputs2To5", 7, {1, 2, 3, 5, 6}, 3, 0, {1, 3, 3, 3, 6}, 3},
                    Case{"m408_AllButNine", 3, {1, 3, 9, 12}, 3, 0, {3, 3, 9, 3}, 3},
                    Case{"m408_NineChangesNothing", 3, {1, 3, 9, 12}, 9, 0, {1, 3, 9, 12}, 0},
                    // The 727 branch reads the settings of the chosen input's port: 8 -> 2.
                    Case{"m727_EightTakesPortTwo", 0, {2, 8, 3}, 8, 0, {8, 8, 3}, 2},
                    Case{"m727N_TwoSwitchesEightBack", 9, {8, 2}, 2, 0, {2, 2}, 2},
                    Case{"m412L_TenTakesPortFour", 6, {4, 10, 3}, 10, 0, {10, 10, 3}, 4},
                    Case{"m729_FourAndThree", 20, {3, 4, 5, 6}, 4, 0, {4, 4, 5, 6}, 4},
                    Case{"m729_SevenHasNoPartner", 20, {3, 7, 9}, 7, 0, {3, 7, 9}, 0},
                    Case{"mZ9_FiveAndSix", 30, {6, 5, 4}, 5, 0, {5, 5, 4}, 5},
                    Case{"m3100_GroupsOfThree", 23, {1, 2, 3, 4, 12}, 2, 0, {2, 2, 2, 4, 12}, 2},
                    Case{"m3100_ThirteenIsBeyond", 23, {13, 14}, 13, 0, {13, 14}, 0},
                    Case{"m3150_TwentyThree", 27, {22, 23, 24, 21}, 23, 0, {23, 23, 23, 21}, 23},
                    Case{"m7Y7_SharedCardOff", 33, {5, 6, 6}, 5, 0, {5, 6, 6}, 0},
                    Case{"m7Y7_SharedCardOn", 33, {5, 6, 6, 7}, 5, 1, {5, 5, 5, 7}, 5},
                    Case{"m721_SixTakesFive", 34, {5, 6}, 6, 3, {6, 6}, 6},
                    Case{"m301_NeverChanges", 10, {1, 2, 3}, 1, 1, {1, 2, 3}, 0},
                    Case{"m711A_NeverChanges", 13, {1, 2}, 2, 1, {1, 2}, 0}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(WindowRebuildSelectionTest, TheSelectionFollowsToTheNewWindowAndTheOldOneIsFreed)
{
    CMURALINEDoc document;
    WallState wall(document);
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(WindowOn(1, 1)));
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(WindowOn(7, 2)));
    wall.m_pSelectedWindow = wall.m_pWindowList->At(1);
    WallStateWindows windows(wall);
    // Under model 9, inputs 1 and 7 are partners, so choosing 1 replaces the second window, which
    // is the selected one.
    CreateDeviceType(9)->RebuildWindows(&windows, 1, 0);
    // The pointer has to be proved current before the checks below read through it.
    ASSERT_EQ(wall.m_pSelectedWindow, wall.m_pWindowList->At(1));
    // Reading through the selection touches the new window; a dangling one would trip ASan.
    EXPECT_EQ(wall.m_pSelectedWindow->GetSource().sourceNumber, 1);
    EXPECT_EQ(wall.m_pSelectedWindow->GetWindowNumber(), 2);
}

TEST(WindowRebuildCardVariantTest, FromTheInputTypes)
{
    struct Row
    {
        ModelCode model;
        QStringList types; // inputs 1 to 9
        int variant;
    };
    const QStringList plain(9, QStringLiteral("DVI"));
    // Returns a copy of the plain list with some types replaced. Inputs are given from 1 to 9, so
    // input 7 changes index 6; a number outside that range would index past the list.
    const auto with = [&plain](std::initializer_list<std::pair<int, const char*>> changes) {
        QStringList types = plain;
        for (const auto& [input, type] : changes) {
            types[input - 1] = QLatin1String(type);
        }
        return types;
    };
    // The rows mix upper and lower case because the type names must match regardless of case. Some
    // carry a special type that must not count for that model: HDDP4K at input 5 gives 1 for model
    // 33 but 0 for model 9.
    const Row rows[] = {
        {33, with({{5, "hddp4k"}}), 1},
        {36, with({{5, "HDDP4K"}}), 1},
        {35, with({{5, "HDMI4K"}}), 0},
        {34, plain, 0},
        {20, with({{7, "Usb"}, {9, "net"}}), 0},
        {25, with({{7, "HDMI4K"}}), 2},
        {30, with({{8, "d_dvi"}}), 1},
        {22, plain, 3},
        {9, with({{5, "HDDP4K"}, {8, "NET"}}), 0},
        {23, plain, 0},
        // A missing name matches no card.
        {20, QStringList(), 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "model " << row.model);
        EXPECT_EQ(WindowRebuild::CardVariant(row.model, row.types), row.variant);
    }
}

// The list the model rules rebuild through: a new window in the old one's place with the input,
// colour 0 and the crop and part flag kept for the settings entry; the selection follows.
TEST(WallStateWindowsTest, ARebuiltWindowShowsTheInputWithItsEntrysCrop)
{
    CMURALINEDoc document;
    WallState wall(document);
    WindowRecord record;
    record.wallNumber = 2;
    record.windowNumber = 7;
    record.layerIndex = 3;
    record.colour = 0x123456;
    record.source.sourceNumber = 4;
    record.wallRect = {10, 20, 300, 400};
    record.attributes.combination = 5;
    record.attributes.crop = {1, 1, 2, 2};
    record.attributes.inputCrops[2] = {0x1000, 8, 960, 540};
    record.attributes.inputPart[2] = 1;
    // A default window takes index 0, so the checks on index 1 also show that the right entry is
    // addressed.
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(WindowRecord{}));
    wall.m_pSelectedWindow = wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    WallStateWindows windows(wall);
    EXPECT_EQ(windows.Count(), 2);
    EXPECT_EQ(windows.InputOf(1), 4);
    EXPECT_EQ(windows.CombinationOf(1), 5);
    EXPECT_EQ(windows.InputOf(2), 0);
    EXPECT_EQ(windows.CombinationOf(-1), 0);

    // The arguments are the list index, the new input and the settings entry counted from 1. Entry
    // 3 therefore reads inputCrops[2] and inputPart[2], filled above.
    ASSERT_TRUE(windows.SwitchInput(1, 3, 3));
    ASSERT_EQ(wall.m_pSelectedWindow, wall.m_pWindowList->At(1));
    WindowRecord expected = record;
    expected.colour = 0;
    expected.source.sourceNumber = 3;
    expected.attributes.crop = {0x1000, 8, 960, 540};
    expected.attributes.part = 1;
    EXPECT_EQ(wall.m_pSelectedWindow->GetRecord(), expected);

    // With two windows, index 2 is the first one past the end. An index outside the list must be
    // refused without touching it.
    EXPECT_FALSE(windows.SwitchInput(2, 1, 3));
    EXPECT_FALSE(windows.SwitchInput(-1, 1, 3));
    // An entry outside the table keeps the crop the window has.
    ASSERT_TRUE(windows.SwitchInput(1, 6, 25));
    EXPECT_EQ(wall.m_pSelectedWindow->GetRecord().attributes.crop, expected.attributes.crop);
    EXPECT_EQ(wall.m_pSelectedWindow->GetSource().sourceNumber, 6);
}

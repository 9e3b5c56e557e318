/*
 * Checks the screen layouts that each model fills in: four numbered presets, a default, and
 * layouts for further modes. One table holds the expected shape of every preset, and a second
 * lists the cells whose size departs from that shape. ExpectLayout combines the two and compares
 * them with the layout the model wrote. The last test watches a recording frame instead, to see
 * which ribbon categories a preset shows or hides.
 */
#include "ModelTestSupport.h"
#include "models/ScreenLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using ModelTest::MakeModel;
using ModelTest::RecordingFrame;

namespace {

// rows 0: the model has no layout for the mode.
struct Preset
{
    // These are the expected values of one preset. The cell count is separate from rows times
    // columns: a 1 by 1 layout still has four filled cells, and only the 3 by 4 preset of the 3100
    // and 3150 sets 12.
    int rows;
    int columns;
    int index;
    int width; // the output size at the index
    int height;
    int maxWindows;
    int totalWidth;
    int totalHeight;
    int cellCount = 4;
};

// Models in one row share all the expected values. The default preset counts from 1, while the
// array of presets counts from 0, so preset n is found at n - 1.
struct PresetRow
{
    std::vector<const char*> models;
    int defaultPreset;
    std::array<Preset, 4> presets;
    int byModeMaxWindows; // 0: no layouts of further modes
};

// Only the zero rows matter here, since ExpectLayout then compares with an empty layout and
// returns before it reads the other values.
constexpr Preset kNone{0, 0, 0, 0, 0, 0, 0, 0};

// The totals are the sums of the real cell sizes, not always columns or rows times the output
// size. For the 717P, preset 1 is 1920 + 1920 + 487 + 487 = 4814 wide, and preset 3 is 1080 + 274
// = 1354 high. A change to such a total therefore needs the matching entries in kAdjustedCells.
// The window limit can also vary within a model: the 727 allows 3 in its 4 by 1 preset but 6 in
// the other two.
const std::vector<PresetRow> kPresetRows = {
    {{"301", "402", "703"}, 1, {{{1, 1, 6, 1920, 1080, 1, 1920, 1080}, kNone, kNone, kNone}}, 0},
    {{"404"}, 1, {{{1, 1, 4, 1280, 1024, 2, 1280, 1024}, kNone, kNone, kNone}}, 0},
    {{"408"},
     1,
     {{{1, 2, 0, 1920, 1080, 2, 3840, 1080},
       {2, 1, 0, 1920, 1080, 2, 1920, 2160},
       {1, 1, 0, 1920, 1080, 2, 1920, 1080},
       {1, 1, 0, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"705"}, 1, {{{1, 2, 6, 1280, 1024, 2, 2560, 1024}, kNone, kNone, kNone}}, 0},
    {{"711A"},
     1,
     {{{1, 2, 14, 1920, 1080, 2, 2560, 1080},
       kNone,
       {1, 1, 14, 1920, 1080, 2, 1920, 1080},
       {1, 1, 14, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"711B"},
     1,
     {{{1, 2, 14, 1920, 1080, 2, 2048, 1080},
       kNone,
       {1, 1, 14, 1920, 1080, 2, 1920, 1080},
       {1, 1, 14, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"711C"},
     1,
     {{{1, 2, 14, 1920, 1080, 2, 3840, 1080},
       kNone,
       {1, 1, 14, 1920, 1080, 2, 1920, 1080},
       {1, 1, 14, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"707"},
     1,
     {{{1, 2, 5, 1920, 1080, 2, 2560, 1080},
       kNone,
       {1, 1, 5, 1920, 1080, 2, 1920, 1080},
       {1, 1, 5, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"709"},
     1,
     {{{1, 2, 5, 1920, 1080, 2, 3840, 1080},
       kNone,
       {1, 1, 5, 1920, 1080, 2, 1920, 1080},
       {1, 1, 5, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"713", "3500A"},
     4,
     {{{1, 2, 13, 1920, 1080, 2, 3840, 1080},
       {1, 1, 13, 1920, 1080, 2, 1920, 1080},
       {2, 1, 13, 1920, 1080, 2, 1920, 2160},
       {1, 1, 13, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"717D"},
     1,
     {{{1, 2, 13, 1920, 1080, 2, 3840, 1080},
       {1, 1, 13, 1920, 1080, 2, 1920, 1080},
       {2, 1, 13, 1920, 1080, 2, 1920, 2160},
       {1, 1, 13, 1920, 1080, 2, 1920, 1080}}},
     0},
    {{"717"},
     1,
     {{{1, 2, 13, 1920, 1080, 3, 3840, 1080},
       {1, 1, 13, 1920, 1080, 3, 1920, 1080},
       {2, 1, 13, 1920, 1080, 3, 1920, 2160},
       {1, 1, 13, 1920, 1080, 3, 1920, 1080}}},
     0},
    {{"727"},
     3,
     {{{1, 4, 12, 1920, 1080, 6, 7680, 1080},
       {4, 1, 12, 1920, 1080, 3, 1920, 4320},
       {2, 2, 12, 1920, 1080, 6, 3840, 2160},
       kNone}},
     0},
    {{"727N"},
     3,
     {{{1, 4, 13, 1920, 1080, 6, 7680, 1080},
       {4, 1, 13, 1920, 1080, 3, 1920, 4320},
       {2, 2, 13, 1920, 1080, 6, 3840, 2160},
       kNone}},
     0},
    {{"729", "7Y7", "731"},
     3,
     {{{1, 4, 13, 1920, 1080, 6, 7680, 1080},
       {4, 1, 13, 1920, 1080, 6, 1920, 4320},
       {2, 2, 13, 1920, 1080, 6, 3840, 2160},
       {1, 1, 13, 1920, 1080, 6, 1920, 1080}}},
     6},
    {{"3100", "3150"},
     3,
     {{{1, 4, 13, 1920, 1080, 6, 7680, 1080},
       {4, 1, 13, 1920, 1080, 6, 1920, 4320},
       {3, 4, 13, 1920, 1080, 8, 7680, 3240, 12},
       {1, 1, 13, 1920, 1080, 6, 1920, 1080}}},
     6},
    {{"723", "725"},
     3,
     {{{1, 4, 13, 1920, 1080, 4, 7680, 1080},
       {4, 1, 13, 1920, 1080, 4, 1920, 4320},
       {2, 2, 13, 1920, 1080, 4, 3840, 2160},
       {1, 1, 13, 1920, 1080, 4, 1920, 1080}}},
     4},
    {{"Z9"},
     3,
     {{{1, 4, 13, 1920, 1080, 4, 7680, 1080},
       {4, 1, 13, 1920, 1080, 4, 1920, 4320},
       {2, 2, 13, 1920, 1080, 4, 3840, 2160},
       {1, 1, 13, 1920, 1080, 4, 1920, 1080}}},
     6},
    {{"719", "721"},
     3,
     {{{1, 4, 13, 1920, 1080, 4, 5832, 1080},
       {4, 1, 13, 1920, 1080, 4, 1920, 3280},
       {2, 2, 13, 1920, 1080, 4, 3840, 1640},
       {1, 1, 13, 1920, 1080, 4, 1920, 1080}}},
     4},
    {{"715E"},
     1,
     {{{1, 2, 13, 1920, 1080, 4, 3840, 1080},
       kNone,
       {2, 1, 13, 1920, 1080, 4, 1920, 2160},
       {1, 1, 13, 1920, 1080, 4, 1920, 1080}}},
     6},
    {{"713P"},
     1,
     {{{1, 2, 13, 1920, 1080, 3, 2560, 1080},
       kNone,
       {2, 1, 13, 1920, 1080, 3, 1920, 1536},
       {1, 1, 13, 1920, 1080, 3, 1920, 1080}}},
     6},
    {{"717P"},
     3,
     {{{1, 4, 13, 1920, 1080, 3, 4814, 1080},
       {4, 1, 13, 1920, 1080, 3, 1920, 2708},
       {2, 2, 13, 1920, 1080, 3, 3840, 1354},
       {1, 1, 13, 1920, 1080, 3, 1920, 1080}}},
     3},
    {{"412L"},
     3,
     {{{1, 4, 5, 1920, 1200, 4, 7680, 1200},
       {4, 1, 5, 1920, 1200, 4, 1920, 4800},
       {2, 2, 5, 1920, 1200, 4, 3840, 2400},
       kNone}},
     0},
    {{"313"},
     1,
     {{{1, 2, 4, 1280, 1024, 3, 2560, 1024}, {2, 1, 4, 1280, 1024, 3, 1280, 2048}, kNone, kNone}},
     0}};

// Cells whose size the model changes after the resolution filled them.
struct AdjustedCell
{
    // Presets count from 1 but cells from 0, so cells 2 and 3 of the 717P are its third and
    // fourth.
    const char* model;
    int preset;
    int cell;
    int width;
    int height;
};

// Cells not listed keep the output size of their preset. In the 719's preset 1, cells 0 and 1 stay
// 1920 wide and cells 2 and 3 are 996, which gives the total of 5832.
const AdjustedCell kAdjustedCells[] = {
    {"711A", 1, 0, 1280, 1080}, {"711A", 1, 1, 1280, 1080}, {"711B", 1, 0, 1024, 1080},
    {"711B", 1, 1, 1024, 1080}, {"707", 1, 0, 1280, 1080},  {"707", 1, 1, 1280, 1080},
    {"713P", 1, 1, 640, 1080},  {"713P", 3, 1, 1920, 456},  {"717P", 1, 2, 487, 1080},
    {"717P", 1, 3, 487, 1080},  {"717P", 2, 2, 1920, 274},  {"717P", 2, 3, 1920, 274},
    {"717P", 3, 2, 1920, 274},  {"717P", 3, 3, 1920, 274},  {"719", 1, 2, 996, 1080},
    {"719", 1, 3, 996, 1080},   {"719", 2, 2, 1920, 560},   {"719", 2, 3, 1920, 560},
    {"719", 3, 2, 1920, 560},   {"719", 3, 3, 1920, 560},   {"721", 1, 2, 996, 1080},
    {"721", 1, 3, 996, 1080},   {"721", 2, 2, 1920, 560},   {"721", 2, 3, 1920, 560},
    {"721", 3, 2, 1920, 560},   {"721", 3, 3, 1920, 560}};

// Returns what the model's method returns, so that the caller can check it is the very object
// passed in. Any number other than 1 to 3 selects preset 4.
ScreenLayout& LayoutOfPreset(const DeviceType_State& model, int preset, ScreenLayout& out)
{
    switch (preset) {
    case 1:
        return model.GetLayoutPreset1(out);
    case 2:
        return model.GetLayoutPreset2(out);
    case 3:
        return model.GetLayoutPreset3(out);
    default:
        return model.GetLayoutPreset4(out);
    }
}

QSize ExpectedCell(const char* model, int preset, int cell, const Preset& shape)
{
    for (const AdjustedCell& adjusted : kAdjustedCells) {
        // The names are wrapped in QLatin1String to compare their text; comparing the bare
        // pointers would compare addresses.
        if (QLatin1String(adjusted.model) == QLatin1String(model) && adjusted.preset == preset &&
            adjusted.cell == cell) {
            return {adjusted.width, adjusted.height};
        }
    }
    return {shape.width, shape.height};
}

// adjustedAs: the preset whose adjusted cells apply; 0 for none.
void ExpectLayout(const ScreenLayout& layout, const char* model, int mode, const Preset& shape,
                  int adjustedAs)
{
    // Without a layout for the mode, the object must equal a newly made one, so values it held
    // before the call must be gone too.
    if (shape.rows == 0) {
        EXPECT_EQ(layout, ScreenLayout()) << "an empty layout";
        return;
    }
    EXPECT_EQ(layout.modeId, mode);
    EXPECT_EQ(layout.rows, shape.rows);
    EXPECT_EQ(layout.columns, shape.columns);
    EXPECT_EQ(layout.resolutionIndex, shape.index);
    EXPECT_EQ(layout.cellCount, shape.cellCount);
    EXPECT_EQ(layout.cellWidth, shape.width);
    EXPECT_EQ(layout.cellHeight, shape.height);
    EXPECT_EQ(layout.maxWindows, shape.maxWindows);
    // The layout keeps its totals and cell sizes as text, while the output size and the counts are
    // numbers, so the expected totals are converted first.
    EXPECT_EQ(layout.totalWidthText, QString::number(shape.totalWidth));
    EXPECT_EQ(layout.totalHeightText, QString::number(shape.totalHeight));
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.previousWall, 1);
    EXPECT_EQ(layout.zoomX, 10);
    EXPECT_EQ(layout.zoomY, 10);
    for (int cell = 0; cell < shape.cellCount; ++cell) {
        // The cell size checked above is the same for the whole layout, but these texts are per
        // cell and may be adjusted. For the 713P's preset 1, cellWidth is 1920 while the text of
        // cell 1 is "640".
        const QSize expected = ExpectedCell(model, adjustedAs, cell, shape);
        EXPECT_EQ(layout.cellWidthTexts[cell], QString::number(expected.width())) << cell;
        EXPECT_EQ(layout.cellHeightTexts[cell], QString::number(expected.height())) << cell;
    }
    // The first slot after the filled cells must be empty, which catches a model that fills too
    // many. With 12 cells this reads index 12, so the array needs more slots than the largest cell
    // count.
    EXPECT_TRUE(layout.cellWidthTexts[shape.cellCount].isEmpty());
}

} // namespace

TEST(LayoutPresetsTest, PresetsOfEveryModel)
{
    int models = 0;
    for (const PresetRow& row : kPresetRows) {
        for (const char* model : row.models) {
            ++models;
            const std::unique_ptr<DeviceType_State> object = MakeModel(model);
            ASSERT_NE(object, nullptr) << model;
            for (int preset = 1; preset <= 4; ++preset) {
                SCOPED_TRACE(std::string(model) + " preset " + std::to_string(preset));
                auto layout = std::make_unique<ScreenLayout>();
                // A value that no preset sets is planted first. If a model changed only some
                // fields, the 77 would survive and fail the check for 0 below; for a preset
                // without a layout it would fail the comparison with an empty one.
                layout->gapX = 77;
                ScreenLayout& result = LayoutOfPreset(*object, preset, *layout);
                EXPECT_EQ(&result, layout.get());
                ExpectLayout(*layout, model, preset, row.presets[preset - 1], preset);
                EXPECT_EQ(layout->gapX, 0) << "a preset is a whole new layout";
            }
            SCOPED_TRACE(std::string(model) + " default");
            auto layout = std::make_unique<ScreenLayout>();
            object->GetDefaultLayout(*layout);
            // The default layout must match the model's default preset in full, including the mode
            // number and the adjusted cells. For the 713 that is preset 4, a single 1920 by 1080
            // screen.
            ExpectLayout(*layout, model, row.defaultPreset, row.presets[row.defaultPreset - 1],
                         row.defaultPreset);
        }
    }
    // The total guards the table itself: a model dropped from or added to the rows changes the
    // count, which has to be updated with it.
    EXPECT_EQ(models, 32);
}

TEST(LayoutPresetsTest, LayoutsOfFurtherModes)
{
    for (const PresetRow& row : kPresetRows) {
        for (const char* model : row.models) {
            const std::unique_ptr<DeviceType_State> object = MakeModel(model);
            // Mode 5 is two columns and mode 6 two rows; the others listed give a single screen.
            // Mode 1 is included because this call does not return preset 1: the 729 gives 1 by 1
            // here, but 1 by 4 as a preset. Zero, -3 and 1000 show that unusual numbers are
            // accepted and kept as the mode.
            for (int mode : {5, 6, 7, 1, 0, -3, 1000}) {
                SCOPED_TRACE(std::string(model) + " mode " + std::to_string(mode));
                auto layout = std::make_unique<ScreenLayout>();
                object->GetLayoutByMode(*layout, mode);
                if (row.byModeMaxWindows == 0) {
                    // These models must give an empty layout for every mode tried, even for 1,
                    // which is a valid preset number for them.
                    EXPECT_EQ(*layout, ScreenLayout());
                    continue;
                }
                const int rows = mode == 6 ? 2 : 1;
                const int columns = mode == 5 ? 2 : 1;
                // The window limit comes from its own column, as it can differ from the presets:
                // the 715E allows 4 windows there but 6 here. The final 0 matches no entry in
                // kAdjustedCells, so every cell has the full output size.
                ExpectLayout(*layout, model, mode,
                             {rows, columns, 13, 1920, 1080, row.byModeMaxWindows, 1920 * columns,
                              1080 * rows},
                             0);
            }
        }
    }
}

TEST(LayoutPresetsTest, SwitchingModelsToggleTheirRibbonCategories)
{
    for (const char* model : {"713", "717", "717D", "3500A"}) {
        const std::unique_ptr<DeviceType_State> object = MakeModel(model);
        for (int preset = 1; preset <= 4; ++preset) {
            // Each preset gets a new frame, so the recorded calls belong to that preset alone.
            // SetHost has to run before the layout call, or the model would report to the frame of
            // the previous pass.
            RecordingFrame frame;
            object->SetHost({&frame, nullptr});
            ScreenLayout layout;
            LayoutOfPreset(*object, preset, layout);
            // Preset 2 hides category 6 and shows 7; the others do the opposite. The order counts
            // as well, since the vectors are compared element by element.
            const std::vector<std::pair<int, bool>> expected = {{6, preset != 2}, {7, preset == 2}};
            EXPECT_EQ(frame.m_shown, expected) << model << " preset " << preset;
            EXPECT_EQ(frame.m_recalcs, 1);
        }
    }
    RecordingFrame frame;
    ScreenLayout layout;
    // The 713's default is preset 4, so the categories end up as for any preset other than 2. The
    // temporary model is gone after this statement, while the frame and the layout live on for the
    // check.
    MakeModel("713", {&frame, nullptr})->GetDefaultLayout(layout);
    EXPECT_EQ(frame.m_shown, (std::vector<std::pair<int, bool>>{{6, true}, {7, false}}));

    for (const char* model : {"729", "727N", "408", "313"}) {
        // The frame is declared before the model that points to it, so it is destroyed after the
        // model.
        RecordingFrame quiet;
        const std::unique_ptr<DeviceType_State> object = MakeModel(model, {&quiet, nullptr});
        for (int preset = 1; preset <= 4; ++preset) {
            // The loop includes presets some of these models lack, such as 3 and 4 of the 313, so
            // an empty layout must leave the ribbon alone too.
            LayoutOfPreset(*object, preset, layout);
        }
        object->GetDefaultLayout(layout);
        EXPECT_TRUE(quiet.m_shown.empty()) << model;
        EXPECT_EQ(quiet.m_recalcs, 0) << model;
    }
}

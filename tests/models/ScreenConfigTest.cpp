/*
 * Tests EditScreenConfig: which dialog a model opens for a mode, which layout fields it is given,
 * which edits count as a change and what is written back. Edit joins the parts: it builds the
 * model with scripted dialogs, and the script plays the user by changing the ScreenDialogValues
 * and returning true to accept or false to cancel. MakeLayout supplies known starting values, so
 * written fields can be told from untouched ones. Where these tests expect the result false, they
 * expect an unchanged layout with it.
 */
#include "ModelTestSupport.h"
#include "models/ScreenLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using ModelTest::MakeModel;
using ModelTest::ScriptedScreenDialogs;
using enum ScreenDialogKind;

namespace {

// The dialog a test expects and the settings it must be handed. Table rows name just what differs
// from the defaults: {CBCGPScreenConfigDlg, 2} means code 2, width limit 4096 and no flag.
struct Dialog
{
    ScreenDialogKind kind;
    ModelCode code = kNoModelCode;
    int widthLimit = 4096;
    bool modeFlag = false;
};

// An empty entry in byMode means that no dialog may open for that mode and the edit must report no
// change.
struct DialogRow
{
    std::vector<const char*> models;
    // The dialog of modes 0 (any mode outside 1 to 4), 1, 2, 3, 4 and 5.
    std::array<std::optional<Dialog>, 6> byMode;
};

// Must keep the order of DialogRow::byMode, because the test uses one position for both. 0 and 5
// both stand for modes outside 1 to 4.
constexpr std::array<int, 6> kModes = {0, 1, 2, 3, 4, 5};

std::array<std::optional<Dialog>, 6> Always(Dialog dialog)
{
    return {dialog, dialog, dialog, dialog, dialog, dialog};
}

// The first dialog is for mode 1, the second for modes 3 and 4; modes 0, 2 and 5 open nothing.
std::array<std::optional<Dialog>, 6> PortsAndScreens(Dialog ports, Dialog screens)
{
    return {std::nullopt, ports, std::nullopt, screens, screens, std::nullopt};
}

// The 711A, 711B and 711C share their dialogs but not the settings: in mode 1 the width limits are
// 2560, 2048 and 4096, in modes 3 and 4 the codes are 13, 14 and 15. In the 713 group modes 1 and
// 3 share a dialog, and so do 2 and 4, with the flag set in modes 1 and 4. The 3500A opens nothing
// in mode 4.
std::vector<DialogRow> DialogRows()
{
    std::vector<DialogRow> rows = {
        {{"301"}, Always({CBCGPScreenVQ301Dlg})},
        {{"402", "703"}, Always({CBCGPScreenSingleDlg})},
        {{"404"}, Always({CBCGPScreenConfigDlg, 2})},
        {{"727"}, Always({CBCGPScreenConfigDlg, 0})},
        {{"727N"}, Always({CBCGPScreenConfigDlg, 9})},
        {{"412L"}, Always({CBCGPScreenConfigDlg, 6})},
        {{"313"}, Always({CBCGPScreenConfigDlg, 5})},
        {{"408"},
         PortsAndScreens({CBCGPScreen406SDlg, kNoModelCode, 4096, true},
                         {CBCGPScreen406DDlg, kNoModelCode, 4096, true})},
        {{"705"},
         {Dialog{CBCGPScreen705SDlg}, Dialog{CBCGPScreen705SDlg, kNoModelCode, 4096, true},
          Dialog{CBCGPScreen705SDlg}, Dialog{CBCGPScreen705SDlg}, Dialog{CBCGPScreen705SDlg},
          Dialog{CBCGPScreen705SDlg}}},
        {{"711A"},
         PortsAndScreens({CBCGPScreen705SDlg, kNoModelCode, 2560, true},
                         {CBCGPScreen705DDlg, 13, 4096, true})},
        {{"711B"},
         PortsAndScreens({CBCGPScreen705SDlg, kNoModelCode, 2048, true},
                         {CBCGPScreen705DDlg, 14, 4096, true})},
        {{"711C"},
         PortsAndScreens({CBCGPScreen705SDlg, kNoModelCode, 4096, true},
                         {CBCGPScreen705DDlg, 15, 4096, true})},
        {{"707"},
         PortsAndScreens({CBCGPScreen707SDlg, kNoModelCode, 2560, true},
                         {CBCGPScreen707DDlg, kNoModelCode, 4096, true})},
        {{"709"},
         PortsAndScreens({CBCGPScreen707SDlg, kNoModelCode, 4096, true},
                         {CBCGPScreen707DDlg, kNoModelCode, 4096, true})},
        {{"713", "717", "717D"},
         {std::nullopt, Dialog{CBCGPScreen713SDlg, kNoModelCode, 4096, true},
          Dialog{CBCGPScreen713DDlg, 4}, Dialog{CBCGPScreen713SDlg},
          Dialog{CBCGPScreen713DDlg, 4, 4096, true}, std::nullopt}},
        {{"3500A"},
         {Dialog{CBCGPScreen713DDlg, 8}, Dialog{CBCGPScreen713DDlg, 8},
          Dialog{CBCGPScreen713DDlg, 8}, Dialog{CBCGPScreen713DDlg, 8}, std::nullopt,
          Dialog{CBCGPScreen713DDlg, 8}}}};
    // These models open one dialog whatever the mode and differ in the code it is given, so their
    // rows are built from pairs.
    const std::pair<const char*, ModelCode> kParamModels[] = {
        {"729", 20},  {"723", 21},  {"719", 22},  {"3100", 23}, {"715E", 24},
        {"713P", 25}, {"717P", 26}, {"3150", 27}, {"Z9", 30},   {"7Y7", 33},
        {"721", 34},  {"725", 35},  {"731", 36}};
    for (const auto& [model, code] : kParamModels) {
        rows.push_back({{model}, Always({CScreenParamConfigDlg, code})});
    }
    return rows;
}

// A layout whose fields all differ, so that a field written by mistake shows.
std::unique_ptr<ScreenLayout> MakeLayout(int mode)
{
    auto layout = std::make_unique<ScreenLayout>();
    layout->modeId = mode;
    layout->currentWall = 1;
    layout->resolutionIndex = 13;
    layout->cellWidth = 1920;
    layout->cellHeight = 1080;
    layout->zoomX = 25;
    layout->zoomY = 30;
    layout->scrollWidth = 500;
    layout->scrollHeight = 600;
    layout->frameRate = 50;
    layout->rows = 2;
    layout->columns = 2;
    layout->cellCount = 4;
    layout->totalWidthText = QStringLiteral("3840");
    layout->totalHeightText = QStringLiteral("2160");
    // Cell n gets width text 1000 + n and height text 2000 + n, so a wrong value in a failure
    // tells its side and its cell. 20 cells reach past the 16 of the screen-parameter dialog,
    // which lets a test see that cell 16 is left alone.
    for (int cell = 0; cell < 20; ++cell) {
        layout->cellWidthTexts[cell] = QString::number(1000 + cell);
        layout->cellHeightTexts[cell] = QString::number(2000 + cell);
    }
    return layout;
}

// Accepts without editing: the model has to find that nothing differs and report no change.
bool Accept(ScreenDialogValues&)
{
    return true;
}

// Edits and then cancels: the values set here must not reach the layout.
bool Cancel(ScreenDialogValues& values)
{
    values.resolutionIndex = 2;
    values.cellWidthTexts[0] = QStringLiteral("1");
    return false;
}

// Runs the model's screen dialog with the script; returns the result and the one dialog call.
struct EditResult
{
    bool changed;
    std::vector<ScriptedScreenDialogs::Call> calls;
};

// Builds a new model for every call, so nothing but the layout, which is edited in place, carries
// over from one edit to the next.
EditResult Edit(const char* model, ScreenLayout& layout, ScriptedScreenDialogs::Script script,
                int language = 1)
{
    // The model is given a pointer to this object, so it has to live until EditScreenConfig is
    // done. The calls are copied into the result before it goes away.
    ScriptedScreenDialogs dialogs(std::move(script));
    const bool changed = MakeModel(model, {nullptr, &dialogs})->EditScreenConfig(language, layout);
    return {changed, dialogs.m_calls};
}

} // namespace

TEST(ScreenConfigTest, EachModelOpensItsDialogForTheMode)
{
    for (const DialogRow& row : DialogRows()) {
        for (const char* model : row.models) {
            for (std::size_t at = 0; at < kModes.size(); ++at) {
                SCOPED_TRACE(std::string(model) + " mode " + std::to_string(kModes[at]));
                const std::unique_ptr<ScreenLayout> layout = MakeLayout(kModes[at]);
                const ScreenLayout before = *layout;
                // Both scripts run on the same layout. Neither may change it, so Accept starts
                // from the same state as Cancel did.
                for (auto script : {&Cancel, &Accept}) {
                    const EditResult result = Edit(model, *layout, script, 2);
                    EXPECT_FALSE(result.changed);
                    EXPECT_EQ(*layout, before);
                    const std::optional<Dialog>& expected = row.byMode[at];
                    // This has to stop the test on failure, because front() below needs a recorded
                    // call.
                    ASSERT_EQ(result.calls.size(), expected ? 1U : 0U);
                    if (!expected) {
                        continue;
                    }
                    const ScriptedScreenDialogs::Call& call = result.calls.front();
                    EXPECT_EQ(call.kind, expected->kind);
                    EXPECT_EQ(call.language, 2);
                    EXPECT_EQ(call.given.modelCode, expected->code);
                    EXPECT_EQ(call.given.widthLimit, expected->widthLimit);
                    EXPECT_EQ(call.given.modeFlag, expected->modeFlag);
                    EXPECT_EQ(call.given.resolutionIndex, 13);
                }
            }
        }
    }
}

TEST(ScreenConfigTest, NoDialogFactoryChangesNothing)
{
    const std::unique_ptr<ScreenLayout> layout = MakeLayout(1);
    const ScreenLayout before = *layout;
    // MakeModel gets no dialogs here, so even the 729, which has a dialog for every mode tested
    // above, must return false.
    EXPECT_FALSE(MakeModel("729")->EditScreenConfig(0, *layout));
    EXPECT_EQ(*layout, before);
}

TEST(ScreenConfigTest, DialogsGetTheFieldsTheyEdit)
{
    // What a dialog must be handed: the texts of the first few cells, as many as cells says, and
    // the groups flagged true. The rest must arrive empty or 0.
    struct Given
    {
        const char* model;
        int mode;
        int cells;
        bool size;
        bool totals;
        bool modeId;
        // Stands for the cell count, the rows and the frame rate choice together.
        bool grid;
    };
    const Given kGiven[] = {
        {"301", 1, 1, false, false, false, false},  {"402", 2, 1, true, false, false, false},
        {"404", 3, 4, false, true, true, false},    {"727N", 1, 4, true, true, true, false},
        {"408", 1, 2, true, true, false, false},    {"408", 3, 2, true, false, false, false},
        {"705", 2, 2, true, true, false, false},    {"713", 2, 2, true, false, false, false},
        {"3500A", 1, 2, true, false, false, false}, {"729", 1, 16, true, false, false, true},
        {"3150", 7, 16, true, false, false, true}};
    for (const Given& g : kGiven) {
        SCOPED_TRACE(std::string(g.model) + " mode " + std::to_string(g.mode));
        const std::unique_ptr<ScreenLayout> layout = MakeLayout(g.mode);
        const EditResult result = Edit(g.model, *layout, &Cancel);
        ASSERT_EQ(result.calls.size(), 1U);
        // The recorded values are those from before the script ran: Cancel sets the first width to
        // 1, yet 1000 is expected below.
        const ScreenDialogValues& given = result.calls.front().given;
        for (int cell = 0; cell < ScreenDialogValues::kCells; ++cell) {
            EXPECT_EQ(given.cellWidthTexts[cell],
                      cell < g.cells ? QString::number(1000 + cell) : QString())
                << cell;
            EXPECT_EQ(given.cellHeightTexts[cell],
                      cell < g.cells ? QString::number(2000 + cell) : QString())
                << cell;
        }
        EXPECT_EQ(given.outputWidth, g.size ? 1920 : 0);
        EXPECT_EQ(given.outputHeight, g.size ? 1080 : 0);
        EXPECT_EQ(given.totalWidthText, g.totals ? QLatin1String("3840") : QString());
        EXPECT_EQ(given.modeId, g.modeId ? g.mode : 0);
        EXPECT_EQ(given.cellCount, g.grid ? 4 : 0);
        EXPECT_EQ(given.rows, g.grid ? 2 : 0);
        // The layout's frame rate of 50 is choice 1.
        EXPECT_EQ(given.frameRateChoice, g.grid ? 1 : 0);
    }
}

TEST(ScreenConfigTest, ANewIndexIsWrittenAndResetsTheDrawing)
{
    for (const char* model : {"301", "402", "404", "727N", "408", "705", "713", "3500A", "729"}) {
        SCOPED_TRACE(model);
        const std::unique_ptr<ScreenLayout> layout = MakeLayout(1);
        // Index 5 replaces 13. The layout starts with zoom 25 and 30 and scroll 500 and 600, so a
        // reset that is left out shows in the checks below.
        const EditResult result = Edit(model, *layout, [](ScreenDialogValues& values) {
            values.resolutionIndex = 5;
            return true;
        });
        EXPECT_TRUE(result.changed);
        EXPECT_EQ(layout->resolutionIndex, 5);
        EXPECT_EQ(layout->zoomX, 10);
        EXPECT_EQ(layout->zoomY, 10);
        EXPECT_EQ(layout->scrollWidth, 0);
        EXPECT_EQ(layout->scrollHeight, 0);
    }
}

TEST(ScreenConfigTest, CellChangesKeepTheDrawingExceptOnThe301)
{
    const auto widerFirstCell = [](ScreenDialogValues& values) {
        values.cellWidthTexts[0] = QStringLiteral("1280");
        return true;
    };
    // With the index unchanged these models store the new text but keep the zoom and scroll
    // position.
    for (const char* model : {"402", "404", "705", "729", "3100"}) {
        const std::unique_ptr<ScreenLayout> layout = MakeLayout(1);
        EXPECT_TRUE(Edit(model, *layout, widerFirstCell).changed) << model;
        EXPECT_EQ(layout->cellWidthTexts[0], QLatin1String("1280")) << model;
        EXPECT_EQ(layout->zoomX, 25) << model;
        EXPECT_EQ(layout->scrollWidth, 500) << model;
    }
    // The 301 treats a cell edit like a new index and also works out the total width again, over
    // the two cells of the first row.
    const std::unique_ptr<ScreenLayout> layout = MakeLayout(1);
    EXPECT_TRUE(Edit("301", *layout, widerFirstCell).changed);
    EXPECT_EQ(layout->zoomX, 10);
    EXPECT_EQ(layout->scrollHeight, 0);
    EXPECT_EQ(layout->totalWidthText, QLatin1String("2281")) << "1280 + 1001 recomputed";

    // Texts compare without regard to case.
    const std::unique_ptr<ScreenLayout> lettered = MakeLayout(1);
    lettered->cellWidthTexts[0] = QStringLiteral("auto");
    EXPECT_FALSE(Edit("402", *lettered, [](ScreenDialogValues& values) {
                     values.cellWidthTexts[0] = QStringLiteral("AUTO");
                     return true;
                 }).changed);
    // Since the edit is no change, the old spelling stays in the layout.
    EXPECT_EQ(lettered->cellWidthTexts[0], QLatin1String("auto"));
}

TEST(ScreenConfigTest, WhatCountsAsAChange)
{
    // Tells whether one edit alone makes the model write. Being handed a field is not enough for
    // that: the 727N gets the size and the 408 in mode 3 gets cell 1, yet neither counts by
    // itself.
    struct Case
    {
        const char* model;
        int mode;
        const char* what;
        std::function<void(ScreenDialogValues&)> edit;
        bool changed;
    };
    const auto size = [](ScreenDialogValues& v) {
        v.outputWidth = 1280;
    };
    const auto cell1 = [](ScreenDialogValues& v) {
        v.cellHeightTexts[1] = QStringLiteral("9");
    };
    const auto cell3 = [](ScreenDialogValues& v) {
        v.cellWidthTexts[3] = QStringLiteral("9");
    };
    const auto cell15 = [](ScreenDialogValues& v) {
        v.cellWidthTexts[15] = QStringLiteral("9");
    };
    const auto totals = [](ScreenDialogValues& v) {
        v.totalWidthText = QStringLiteral("9");
    };
    const auto grid = [](ScreenDialogValues& v) {
        v.columns = 4;
    };
    const auto rate = [](ScreenDialogValues& v) {
        v.frameRateChoice = 2;
    };
    // Models with the same dialog can differ: the totals count on the 313 but not on the 404, the
    // grid on the 3150 but not on the 729. The mode matters as well: cell 1 counts on the 408 in
    // mode 1 but not in 3, and on the 713 in mode 2 but not in 4.
    const Case kCases[] = {
        {"301", 1, "size", size, false},     {"402", 1, "size", size, true},
        {"402", 1, "cell 1", cell1, false},  {"404", 1, "size", size, false},
        {"404", 1, "cell 3", cell3, true},   {"727N", 1, "size", size, false},
        {"404", 1, "totals", totals, false}, {"313", 1, "totals", totals, true},
        {"408", 1, "cell 1", cell1, true},   {"408", 1, "totals", totals, false},
        {"408", 3, "cell 1", cell1, false},  {"408", 3, "size", size, true},
        {"713", 2, "cell 1", cell1, true},   {"713", 4, "cell 1", cell1, false},
        {"729", 1, "cell 15", cell15, true}, {"729", 1, "frame rate", rate, true},
        {"729", 1, "grid", grid, false},     {"3150", 1, "grid", grid, true},
        {"705", 3, "size", size, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.model) + " mode " + std::to_string(c.mode) + " " + c.what);
        const std::unique_ptr<ScreenLayout> layout = MakeLayout(c.mode);
        const ScreenLayout before = *layout;
        // Capturing c by reference is fine because the script runs before Edit returns.
        const EditResult result = Edit(c.model, *layout, [&c](ScreenDialogValues& values) {
            c.edit(values);
            return true;
        });
        EXPECT_EQ(result.changed, c.changed);
        // An edit that does not count must be dropped, not stored while the result says false.
        if (!c.changed) {
            EXPECT_EQ(*layout, before);
        }
    }
}

TEST(ScreenConfigTest, WriteBackOfEachDialogFamily)
{
    // Changes every group of fields at once, so that each dialog family shows which ones it
    // writes. Cell n gets 100 + n and 50 + n against the layout's 1000 + n and 2000 + n. The
    // totals are words, so totals taken from the dialog cannot be mistaken for recomputed sums.
    const auto editAll = [](ScreenDialogValues& values) {
        // The index MakeLayout sets, so the change has to come from the other fields.
        values.resolutionIndex = 13;
        for (int cell = 0; cell < ScreenDialogValues::kCells; ++cell) {
            values.cellWidthTexts[cell] = QString::number(100 + cell);
            values.cellHeightTexts[cell] = QString::number(50 + cell);
        }
        values.outputWidth = 1280;
        values.outputHeight = 720;
        values.totalWidthText = QStringLiteral("dialog w");
        values.totalHeightText = QStringLiteral("dialog h");
        values.rows = 3;
        values.columns = 1;
        values.frameRateChoice = 2;
        return true;
    };

    // Two ports: cells 0 and 1, the size and the dialog's totals.
    auto layout = MakeLayout(1);
    ASSERT_TRUE(Edit("408", *layout, editAll).changed);
    EXPECT_EQ(layout->cellWidthTexts[1], QLatin1String("101"));
    // Cell 2 lies past the two ports and keeps its text.
    EXPECT_EQ(layout->cellWidthTexts[2], QLatin1String("1002"));
    EXPECT_EQ(layout->cellWidth, 1280);
    EXPECT_EQ(layout->totalWidthText, QLatin1String("dialog w"));

    // Two screens: cell 1 becomes a copy of cell 0, totals recomputed over the 2 x 2 grid.
    layout = MakeLayout(3);
    ASSERT_TRUE(Edit("711A", *layout, editAll).changed);
    // The dialog's own values for cell 1, 101 and 51, are dropped in favour of those of cell 0.
    EXPECT_EQ(layout->cellWidthTexts[1], QLatin1String("100"));
    EXPECT_EQ(layout->cellHeightTexts[1], QLatin1String("50"));
    // The width adds up the first row, cells 0 and 1, as 100 + 100. The height adds up the first
    // column, cells 0 and 2, and cell 2 still holds the layout's 2002.
    EXPECT_EQ(layout->totalWidthText, QLatin1String("200"));
    EXPECT_EQ(layout->totalHeightText, QLatin1String("2052")) << "50 + 2002";

    // The 713 in mode 2: the totals are the current wall's cell.
    for (const auto& [wall, width, height] :
         {std::tuple{1, "100", "50"}, {2, "101", "51"}, {3, "3840", "2160"}}) {
        layout = MakeLayout(2);
        layout->currentWall = wall;
        ASSERT_TRUE(Edit("717", *layout, editAll).changed);
        EXPECT_EQ(layout->totalWidthText, QLatin1String(width)) << wall;
        EXPECT_EQ(layout->totalHeightText, QLatin1String(height)) << wall;
    }

    // The configuration dialog: cells 0 to 3 and its totals; the 727N also the size.
    layout = MakeLayout(1);
    ASSERT_TRUE(Edit("404", *layout, editAll).changed);
    EXPECT_EQ(layout->cellWidthTexts[3], QLatin1String("103"));
    EXPECT_EQ(layout->cellWidthTexts[4], QLatin1String("1004"));
    // The 404 leaves the size alone although the script set 1280.
    EXPECT_EQ(layout->cellWidth, 1920);
    EXPECT_EQ(layout->totalHeightText, QLatin1String("dialog h"));
    layout = MakeLayout(1);
    ASSERT_TRUE(Edit("412L", *layout, editAll).changed);
    // The 412L has the same dialog but takes the size over, so 720 replaces 1080.
    EXPECT_EQ(layout->cellHeight, 720);

    // The screen-parameter dialog: 16 cells, size, frame rate; rows and columns on the 3100.
    layout = MakeLayout(1);
    ASSERT_TRUE(Edit("729", *layout, editAll).changed);
    EXPECT_EQ(layout->cellWidthTexts[15], QLatin1String("115"));
    EXPECT_EQ(layout->cellWidthTexts[16], QLatin1String("1016"));
    EXPECT_EQ(layout->frameRate, 30);
    // The 729 ignores the dialog's 3 rows and 1 column. Its total width runs over the layout's own
    // 2 columns: 100 + 101 = 201.
    EXPECT_EQ(layout->rows, 2);
    EXPECT_EQ(layout->totalWidthText, QLatin1String("201"));
    layout = MakeLayout(1);
    ASSERT_TRUE(Edit("3100", *layout, editAll).changed);
    // The 3100 takes the new grid, and its totals follow it: with 3 rows of 1 column the width is
    // cell 0 alone and the height adds cells 0, 1 and 2.
    EXPECT_EQ(layout->rows, 3);
    EXPECT_EQ(layout->columns, 1);
    EXPECT_EQ(layout->totalWidthText, QLatin1String("100"));
    EXPECT_EQ(layout->totalHeightText, QLatin1String("153")) << "50 + 51 + 52";
}

TEST(ScreenConfigTest, FrameRateChoices)
{
    struct Case
    {
        int frameRate;
        // The choice the dialog must open with: 0 for 60, 1 for 50 and 2 for 30. The rates 24 and
        // 0 have no choice of their own and show as 0.
        int shown;
    };
    for (const Case& c : {Case{60, 0}, {50, 1}, {30, 2}, {24, 0}, {0, 0}}) {
        const std::unique_ptr<ScreenLayout> layout = MakeLayout(1);
        layout->frameRate = c.frameRate;
        const EditResult result = Edit("7Y7", *layout, [](ScreenDialogValues& values) {
            // The script leaves the frame rate alone; this cell edit is what makes the model
            // write. The rate is then stored from the choice shown, so a layout at 24 ends up at
            // 60.
            values.cellWidthTexts[0] = QStringLiteral("640");
            return true;
        });
        ASSERT_EQ(result.calls.size(), 1U);
        EXPECT_EQ(result.calls.front().given.frameRateChoice, c.shown) << c.frameRate;
        EXPECT_EQ(layout->frameRate, c.shown == 1 ? 50 : c.shown == 2 ? 30 : 60) << c.frameRate;
    }
    // Choices 7 and -1 are outside the three known ones and store 60, as choice 0 does.
    for (const auto& [choice, stored] : {std::pair{0, 60}, {1, 50}, {2, 30}, {7, 60}, {-1, 60}}) {
        const std::unique_ptr<ScreenLayout> layout = MakeLayout(1);
        layout->frameRate = 30;
        // Captured by copy: clang 14 cannot capture a structured binding.
        Edit("3150", *layout, [given = choice](ScreenDialogValues& values) {
            values.frameRateChoice = given;
            // A new index makes every case a change, even choice 2, which matches the 30 already
            // stored.
            values.resolutionIndex = 1;
            return true;
        });
        EXPECT_EQ(layout->frameRate, stored) << choice;
    }
}

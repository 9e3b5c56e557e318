/*
 * Checks the rules that decide whether a window may open on a wall, and the cell arithmetic that
 * goes with them. Rules builds a WindowOpeningRules from the fixture's wall, input types and
 * source groups; a test fills the wall through Add, makes a candidate with Window that is not in
 * the list, and compares the verdict with the expected message key and arguments. The rules point
 * at the fixture's wall, so windows added later count as well, and a call of Rules may change the
 * wall's per-output limit. A request may name a previous window, whose share is taken off if it
 * was counted.
 */
#include "wall/model/WindowOpeningRules.h"

#include "RecordingMessageBox.h"
#include "shell/language/LanguageText.h"
#include "wall/model/WallCells.h"
#include "wall/model/WallState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Failures name the verdict instead of its bytes.
void PrintTo(const RuleVerdict& verdict, std::ostream* out)
{
    *out << (verdict.allowed ? "allowed" : "refused") << " " << verdict.messageKey.toStdString();
    for (const QString& argument : verdict.arguments) {
        *out << " " << argument.toStdString();
    }
}

namespace {

// Wall 1: three columns of different widths (edges 1920, 3200, 4224) and two rows (edges 1080,
// 1800); wall 2: two columns of 1920 in one row. The layout shows wall 1.
void SetGrid(ScreenGroupInfo& group, const std::vector<int>& widths,
             const std::vector<int>& heights)
{
    const auto columns = static_cast<int>(widths.size());
    group.columnCountText = QString::number(columns);
    group.rowCountText = QString::number(heights.size());
    for (std::size_t c = 0; c < widths.size(); ++c) {
        group.cellWidthTexts[c] = QString::number(widths[c]);
    }
    for (std::size_t r = 0; r < heights.size(); ++r) {
        // Each height goes to the first cell of its row, at row times columns: on wall 1, with
        // three columns, the second row's 720 lands at index 3. Widths use the first row's cells,
        // 0 to 2.
        group.cellHeightTexts[r * static_cast<std::size_t>(columns)] = QString::number(heights[r]);
    }
}

const IntRect kWholeWall1 = {0, 0, 4224, 1800};
// Right and bottom edges are exclusive: 1920 is where column 1 begins, yet this rectangle covers
// cell 0 alone.
const IntRect kCell0 = {0, 0, 1920, 1080};
const IntRect kInsideCell0 = {100, 100, 1900, 1000};
const IntRect kCell4 = {1920, 1080, 3200, 1800};

class OpeningRulesTest : public testing::Test
{
protected:
    OpeningRulesTest()
    {
        SetGrid(wall.m_screenGroups[0], {1920, 1280, 1024}, {1080, 720});
        SetGrid(wall.m_screenGroups[1], {1920, 1920}, {1080});
        ScreenLayout& layout = wall.m_screenLayout;
        layout.columns = 3;
        layout.rows = 2;
        // Wall 1's grid is held twice because the helpers read different copies: MarkOutputUsage
        // takes the screen groups, CountWindowCores the layout. Both must describe the wall alike.
        layout.cellWidthTexts = wall.m_screenGroups[0].cellWidthTexts;
        layout.cellHeightTexts = wall.m_screenGroups[0].cellHeightTexts;
        layout.currentWall = 1;
        // Source n has the type at index n - 1. Source 1 then weighs 4, sources 2 and 3 weigh 2
        // and the other DVI ones 1; the lower-case hdmi4k is recognised too.
        types = QStringList(24, QStringLiteral("DVI"));
        types[0] = QStringLiteral("HDDP4K");
        types[1] = QStringLiteral("hdmi4k");
        types[2] = QStringLiteral("HDDP4K30");
    }

    static std::unique_ptr<CRectangle> Window(const IntRect& rect, SourceRef source = {0, 3, 0},
                                              int wallNumber = 1, bool hidden = false)
    {
        WindowRecord record;
        record.wallRect = rect;
        record.wallNumber = wallNumber;
        record.source = source;
        record.hidden = hidden ? 1 : 0;
        return std::make_unique<CRectangle>(record);
    }
    CRectangle* Add(const IntRect& rect, SourceRef source = {0, 3, 0}, int wallNumber = 1,
                    bool hidden = false)
    {
        return wall.m_pWindowList->Append(Window(rect, source, wallNumber, hidden));
    }

    // The separation family's limits as the device-kind switch sets them.
    WindowOpeningRules Rules(DeviceKind kind, ModelCode code)
    {
        struct Limits
        {
            ModelCode code;
            int perOutput;
            int sources;
            int cores;
        };
        static constexpr Limits kLimits[] = {
            {101, 2, 1024, 1024},  {102, 4, 1024, 1024}, {103, 2, 8, 16},
            {104, 4, 8, 16},       {105, 2048, 8, 16},   {106, 2048, 60, 1024},
            {107, 2048, 60, 1024}, {108, 2, 60, 1024},   {109, 4, 60, 1024},
        };
        OpeningRulesContext context;
        context.kind = kind;
        context.modelCode = code;
        context.wall = &wall;
        // A code without a row, such as 9, keeps the context's own source and core limits and
        // whatever per-output limit an earlier call left in the layout.
        for (const Limits& limits : kLimits) {
            if (limits.code == code) {
                // This limit lives in the shared layout, not in the context, so it also changes on
                // the wall that rules built earlier point at.
                wall.m_screenLayout.maxWindowsPerOutput = limits.perOutput;
                context.usableSourceLimit = limits.sources;
                context.usableCoreLimit = limits.cores;
            }
        }
        // Set types, groups and treeItems before calling Rules, since they are handed over here.
        context.inputTypeNames = types;
        context.sourceGroups = &groups;
        context.sourceTreeItemCount = treeItems;
        context.sourceTreePosition = [](int card, int input) {
            return 10 * card + input + 1;
        };
        return WindowOpeningRules(context);
    }
    WindowOpeningRules Separation(ModelCode code) { return Rules(DeviceKind::Separation, code); }

    static RuleVerdict Refused(const char* key, QStringList arguments = {})
    {
        return RuleVerdict::Refuse(QLatin1String(key), arguments);
    }

    CMURALINEDoc document;
    WallState wall{document};
    QStringList types;
    SourceGroups groups;
    int treeItems = 0;
};

} // namespace

TEST_F(OpeningRulesTest, CoveredCellsStopAtCellBoundaries)
{
    struct Row
    {
        IntRect rect;
        WallCells::Span span;
    };
    // Spans are half-open. The row {3200, 0, 4224, 1081} passes the edge at 1080 by one pixel and
    // so covers rows 0 and 1, written 0 to 2, in column 2 alone.
    const Row rows[] = {
        {kCell0, {0, 1, 0, 1}},
        {{1919, 0, 1921, 1080}, {0, 2, 0, 1}},
        {kCell4, {1, 2, 1, 2}},
        {{3200, 0, 4224, 1081}, {2, 3, 0, 2}},
        {kWholeWall1, {0, 3, 0, 2}},
        {{}, {0, 0, 0, 0}},
        // A right edge beyond the wall covers no column.
        {{100, 100, 5000, 500}, {0, 0, 0, 1}},
    };
    const WallCells::Grid grid = WallCells::GridOf(wall.m_screenGroups[0]);
    for (const Row& row : rows) {
        const WallCells::Span span = WallCells::CoveredCells(grid, row.rect);
        EXPECT_EQ(span.firstColumn, row.span.firstColumn) << row.rect.left;
        EXPECT_EQ(span.endColumn, row.span.endColumn) << row.rect.right;
        EXPECT_EQ(span.firstRow, row.span.firstRow) << row.rect.top;
        EXPECT_EQ(span.endRow, row.span.endRow) << row.rect.bottom;
    }
    EXPECT_EQ(WallCells::PlaceOf(wall.m_screenGroups, 2).base, 6);
    EXPECT_EQ(WallCells::PlaceOf(wall.m_screenGroups, 9).base, WallCells::kCellCount);
}

TEST_F(OpeningRulesTest, MarkOutputUsageAddsTheRectangleAndTakesTheSubtracted)
{
    WallCells::Counters usage = {};
    // A value other than 0 shows that the counters are added to and not reset: cell 7 gains 1 from
    // the rectangle, loses 1 to the subtracted one and stays 5.
    usage[7] = 5;
    WallCells::MarkOutputUsage(wall.m_screenGroups, 2, {0, 0, 3840, 1080}, {1920, 0, 3840, 1080},
                               usage);
    EXPECT_EQ(usage[6], 1);
    EXPECT_EQ(usage[7], 5);
    // Each of cells 0 to 5 gains 1 and cell 4 gives it back, while wall 2's counters at 6 and 7
    // stay as they were.
    WallCells::MarkOutputUsage(wall.m_screenGroups, 1, kWholeWall1, kCell4, usage);
    const std::vector<int> expected = {1, 1, 1, 1, 0, 1, 1, 5, 0};
    EXPECT_EQ(std::vector<int>(usage.begin(), usage.begin() + 9), expected);
}

TEST_F(OpeningRulesTest, CoresServeTwoNeighbouringColumnsOfARow)
{
    struct Row
    {
        IntRect rect;
        int cores;
    };
    // In each covered row, columns are taken in pairs and an odd one needs a core of its own:
    // three columns make 2 cores, times two rows is 4. The pairs start at the window's first
    // column, so columns 1 and 2 share a core.
    const Row rows[] = {
        {kWholeWall1, 4},            // three columns, two rows
        {{0, 0, 3200, 1080}, 1},     // two columns, one row
        {{1920, 0, 4224, 1800}, 2},  // two columns, two rows
        {{100, 100, 1900, 1800}, 2}, // one column, two rows
        {{1919, 10, 1921, 20}, 1},   // two columns by one pixel
        {{100, 100, 100, 500}, 0},
        {{0, 700, 4224, 700}, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WallCells::CountWindowCores(wall.m_screenLayout, row.rect), row.cores)
            << row.rect.left << "," << row.rect.top << "," << row.rect.right << ","
            << row.rect.bottom;
    }
}

// One scene for every kind and code: three windows over the whole of wall 1 showing a 4K
// DisplayPort source (weight 4) of input card 0, and a fourth asked for. Every output carries
// four windows, the one output card (every port on it) a weight of 16, the card 16 cores.
TEST_F(OpeningRulesTest, EachKindAndCodeAppliesItsOwnRules)
{
    wall.m_screenLayout.cardCount = 1;
    wall.m_screenLayout.outputPorts.fill(1);
    for (int i = 0; i < 3; ++i) {
        Add(kWholeWall1, {0, 1, 0});
    }
    const auto candidate = Window(kWholeWall1, {0, 1, 0});
    struct Row
    {
        DeviceKind kind;
        ModelCode code;
        RuleVerdict canOpen;
    };
    // The load on the card is 4 windows x 4 = 16, which 107 still carries and 106, 108 and 109 do
    // not. 101 and 103 fail on the outputs, with four windows against two per output; the same
    // count just meets the limit of 102 and 104.
    const Row rows[] = {
        {DeviceKind::Separation, 101, Refused("CanOpenWindowText", {"1", "2"})},
        {DeviceKind::Separation, 102, RuleVerdict::Allow()},
        {DeviceKind::Separation, 103, Refused("CanOpenWindowText", {"1", "2"})},
        {DeviceKind::Separation, 104, RuleVerdict::Allow()},
        {DeviceKind::Separation, 105, RuleVerdict::Allow()},
        {DeviceKind::Separation, 106, Refused("CardResOpenWindowText", {"1"})},
        {DeviceKind::Separation, 107, RuleVerdict::Allow()},
        {DeviceKind::Separation, 108, Refused("CardResOpenWindowText", {"1"})},
        {DeviceKind::Separation, 109, Refused("CardResOpenWindowText", {"1"})},
        {DeviceKind::Processor, 9, RuleVerdict::Allow()},
        {DeviceKind::VideoWall, 103, RuleVerdict::Allow()},
        {DeviceKind::EdgeBlending, 101, RuleVerdict::Allow()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code);
        const WindowOpeningRules rules = Rules(row.kind, row.code);
        EXPECT_EQ(rules.CanOpenWindow({.candidate = candidate.get()}), row.canOpen);
        // Four windows of 4 cores on card 0 are the 16 that codes 103 to 105 allow.
        EXPECT_EQ(rules.CheckUsableCores({.candidate = candidate.get()}), RuleVerdict::Allow());
        EXPECT_EQ(rules.CheckUsableSources({.candidate = candidate.get()}), RuleVerdict::Allow());
        EXPECT_EQ(rules.CanOpenWindow({}), RuleVerdict::Allow());
    }
}

TEST_F(OpeningRulesTest, OutputsCountWindowsPerOutputWithinTheirWall)
{
    Add(kCell0);
    CRectangle* second = Add(kInsideCell0);
    Add(kCell0, {}, 1, true); // hidden: never counts
    // 103 allows two windows per output and output 1 now has both, so another window over cell 0
    // is one too many.
    const WindowOpeningRules rules = Separation(103);
    struct Row
    {
        const char* what;
        IntRect rect;
        int wallNumber;
        RuleVerdict verdict;
    };
    // The first row reaches over cells 0 and 1; only output 1 is full, and the message names that
    // one, followed by the limit.
    const Row rows[] = {
        {"a third on output 1",
         {1900, 500, 2500, 700},
         1,
         Refused("CanOpenWindowText", {"1", "2"})},
        {"a third beside it", kCell4, 1, RuleVerdict::Allow()},
        {"an edge on the boundary", {1920, 0, 3200, 1080}, 1, RuleVerdict::Allow()},
        {"the same place on wall 2", kCell0, 2, RuleVerdict::Allow()},
    };
    for (const Row& row : rows) {
        const auto candidate = Window(row.rect, {}, row.wallNumber);
        EXPECT_EQ(rules.CanOpenWindow({.candidate = candidate.get()}), row.verdict) << row.what;
    }
    // Wall 2's outputs are numbered within it: its second output is "2".
    Add({1920, 0, 3840, 1080}, {}, 2);
    Add({2000, 0, 3000, 1080}, {}, 2);
    const auto onWall2 = Window({3000, 0, 3840, 1080}, {}, 2);
    EXPECT_EQ(rules.CanOpenWindow({.candidate = onWall2.get()}),
              Refused("CanOpenWindowText", {"2", "2"}));

    // A window moved within its outputs gives up its old place: it is not counted twice.
    const auto moved = Window({50, 50, 1800, 900});
    // With second as previous, output 1 comes to 2 - 1 + 1 = 2, within the limit; without it the
    // count is 3.
    EXPECT_EQ(rules.CanOpenWindow({.previous = second, .candidate = moved.get()}),
              RuleVerdict::Allow());
    EXPECT_EQ(rules.CanOpenWindow({.candidate = moved.get()}),
              Refused("CanOpenWindowText", {"1", "2"}));
    // A previous window that was not counted (hidden, or on another wall) takes nothing away.
    const CRectangle* hidden = wall.m_pWindowList->At(2);
    EXPECT_EQ(rules.CanOpenWindow({.previous = hidden, .candidate = moved.get()}),
              Refused("CanOpenWindowText", {"1", "2"}));
    const CRectangle* elsewhere = wall.m_pWindowList->At(3);
    EXPECT_EQ(rules.CanOpenWindow({.previous = elsewhere, .candidate = moved.get()}),
              Refused("CanOpenWindowText", {"1", "2"}));

    // Without output cards the card rule passes, and 108 and 109 ask the outputs after it.
    const auto third = Window({1900, 500, 2500, 700});
    EXPECT_EQ(Separation(108).CanOpenWindow({.candidate = third.get()}),
              Refused("CanOpenWindowText", {"1", "2"}));
    // 109 carries four windows per output, so the third one that 108 refuses fits.
    EXPECT_EQ(Separation(109).CanOpenWindow({.candidate = third.get()}), RuleVerdict::Allow());
}

TEST_F(OpeningRulesTest, CardsCarryTheWeightOfTheSourcesOnTheirOutputs)
{
    // Cells 0 and 1 on output card 0 (ports 1, 2), cell 2 on card 1 (port 7), cells 3 to 5 on
    // cards 1, 1 and 2.
    ScreenLayout& layout = wall.m_screenLayout;
    layout.cardCount = 3;
    // Six ports make a card, numbered from 1: (port - 1) / 6 gives card 0 for 1 and 2, card 1 for
    // 7 to 9 and card 2 for 13.
    const int ports[] = {1, 2, 7, 8, 9, 13};
    std::copy(std::begin(ports), std::end(ports), layout.outputPorts.begin());
    const SourceRef dp4k = {0, 1, 0};
    const SourceRef hdmi4k = {0, 2, 0};
    Add(kCell0, dp4k);
    Add({0, 0, 3200, 1080}, dp4k); // two outputs of card 0: its weight counts once
    const auto third = Window(kInsideCell0, dp4k);
    const auto smaller = Window(kInsideCell0, hdmi4k);
    // Card 0 already carries 4 + 4 = 8. The third window would make it 12 and the smaller one 10,
    // and 106 refuses both.
    EXPECT_EQ(Separation(106).CanOpenWindow({.candidate = third.get()}),
              Refused("CardResOpenWindowText", {"1"}));
    EXPECT_EQ(Separation(106).CanOpenWindow({.candidate = smaller.get()}),
              Refused("CardResOpenWindowText", {"1"}));
    // Taking the first window away leaves 4, and 4 + 4 = 8 is allowed.
    EXPECT_EQ(Separation(106).CanOpenWindow(
                  {.previous = wall.m_pWindowList->At(0), .candidate = third.get()}),
              RuleVerdict::Allow());
    EXPECT_EQ(Separation(107).CanOpenWindow({.candidate = third.get()}), RuleVerdict::Allow());
    // A window over cells 2 and 5 loads cards 1 and 2; card 1 then takes a 4K window on cell 3,
    // but not with a 4K HDMI window there too.
    Add({3200, 0, 4224, 1800}, dp4k);
    const auto onCard1 = Window({0, 1080, 1920, 1800}, dp4k); // cell 3: card 1
    // Card 1 has 4 from the window over cell 2; the candidate makes 8, which passes. The HDMI
    // window then adds 2, and 10 is refused, with the card shown as 2.
    EXPECT_EQ(Separation(109).CanOpenWindow({.candidate = onCard1.get()}), RuleVerdict::Allow());
    Add({0, 1080, 1920, 1800}, hdmi4k);
    EXPECT_EQ(Separation(109).CanOpenWindow({.candidate = onCard1.get()}),
              Refused("CardResOpenWindowText", {"2"}));
}

TEST_F(OpeningRulesTest, PortsAndCardCountsFromTheDeviceAreHeldToTheCardTable)
{
    ScreenLayout& layout = wall.m_screenLayout;
    layout.cardCount = 5000;
    const int ports[] = {0, -7, 390, 100000, 385, 1};
    std::copy(std::begin(ports), std::end(ports), layout.outputPorts.begin());
    for (int i = 0; i < 3; ++i) {
        Add(kWholeWall1, {0, 1, 0});
    }
    const auto candidate = Window(kWholeWall1, {0, 1, 0});
    // Ports 0 and -7 name no card; 390 and 100000 name cards beyond the 64 there is room for;
    // 385 is card 64, the first beyond; port 1 is card 0, which carries the load.
    EXPECT_EQ(Separation(107).CanOpenWindow({.candidate = candidate.get()}), RuleVerdict::Allow());
    // Card 0 had 3 x 4 plus the candidate's 4, which is the 16 that 107 allows; one more window
    // makes 20.
    Add(kWholeWall1, {0, 1, 0});
    EXPECT_EQ(Separation(107).CanOpenWindow({.candidate = candidate.get()}),
              Refused("CardResOpenWindowText", {"1"}));
}

TEST_F(OpeningRulesTest, CoresPerInputCard)
{
    for (int i = 0; i < 4; ++i) {
        Add(kWholeWall1, {0, 5, 2}); // 4 cores each on card 2
    }
    // Neither the hidden window nor the one on card 1 counts towards card 2, which stays at 4 x 4
    // = 16 cores.
    Add(kWholeWall1, {0, 5, 2}, 1, true);
    Add(kWholeWall1, {0, 9, 1});
    const auto oneMore = Window(kCell0, {0, 6, 2});
    const auto otherCard = Window(kCell0, {0, 6, 3});
    // The candidate covers one cell and needs 1 core: 16 + 1 is over the limit, while with a
    // 4-core window replaced it is 16 - 4 + 1 = 13. The message names card 2 as 3, then the limit.
    for (const ModelCode code : {103, 104, 105}) {
        EXPECT_EQ(Separation(code).CheckUsableCores({.candidate = oneMore.get()}),
                  Refused("UsableNuclearText", {"3", "16"}))
            << code;
        EXPECT_EQ(Separation(code).CheckUsableCores({.candidate = otherCard.get()}),
                  RuleVerdict::Allow());
        EXPECT_EQ(Separation(code).CheckUsableCores(
                      {.previous = wall.m_pWindowList->At(0), .candidate = oneMore.get()}),
                  RuleVerdict::Allow());
    }
    EXPECT_EQ(Separation(106).CheckUsableCores({.candidate = oneMore.get()}), RuleVerdict::Allow());
}

TEST_F(OpeningRulesTest, SourcesPerInputCard)
{
    for (int i = 0; i < 8; ++i) {
        Add(kCell4, {0, 3, 1}); // the same source counts once per window
    }
    Add(kCell4, {0, 3, 1}, 1, true);
    const auto ninth = Window(kCell0, {0, 4, 1});
    // Card 1 has 8 visible windows and 104 allows 8, so the ninth is refused under the card number
    // 2; leaving one out first gives 8 again.
    EXPECT_EQ(Separation(104).CheckUsableSources({.candidate = ninth.get()}),
              Refused("UsableSource8Text", {"2"}));
    EXPECT_EQ(Separation(104).CheckUsableSources(
                  {.previous = wall.m_pWindowList->At(3), .candidate = ninth.get()}),
              RuleVerdict::Allow());
    const auto otherCard = Window(kCell0, {0, 4, 0});
    EXPECT_EQ(Separation(105).CheckUsableSources({.candidate = otherCard.get()}),
              RuleVerdict::Allow());
    EXPECT_EQ(Separation(101).CheckUsableSources({.candidate = ninth.get()}), RuleVerdict::Allow());
}

TEST_F(OpeningRulesTest, WeightedSourcesCountEachSourceOnce)
{
    // Only source 1 is a 4K one here, so source 2, which weighs 2 with the fixture's own types,
    // now weighs 1.
    types = QStringList(448, QStringLiteral("DVI"));
    types[0] = QStringLiteral("HDDP4K");
    treeItems = 100;
    // 61 windows of one 4K source: 4 once, whatever the number of windows.
    for (int i = 0; i < 61; ++i) {
        Add(kCell0, {0, 1, 0});
    }
    const auto candidate = Window(kCell0, {0, 2, 0});
    // The repeated source counts 4 and the candidate 1, which makes 5 against a limit of 60.
    EXPECT_EQ(Separation(106).CheckUsableSources({.candidate = candidate.get()}),
              RuleVerdict::Allow());
    // 61 sources of weight 1 and one more.
    wall.ClearWindows();
    // Sources 2 to 62, so that 4K source 1 stays out and each window adds exactly 1.
    for (int source = 1; source <= 61; ++source) {
        Add(kCell0, {0, source + 1, 0});
    }
    // 61 + 1 is over 60. Even with one window left out the weight would be 61, so the pass that
    // follows comes from the number of windows, not from the weight.
    const auto another = Window(kCell0, {0, 100, 0});
    EXPECT_EQ(Separation(107).CheckUsableSources({.candidate = another.get()}),
              Refused("UsableSource15Text", {"60"}));
    // Not consulted while at most 60 other windows are open, nor while the tree is small.
    EXPECT_EQ(Separation(107).CheckUsableSources(
                  {.previous = wall.m_pWindowList->At(0), .candidate = another.get()}),
              RuleVerdict::Allow());
    treeItems = 60;
    EXPECT_EQ(Separation(108).CheckUsableSources({.candidate = another.get()}),
              RuleVerdict::Allow());
}

TEST_F(OpeningRulesTest, SourceWeights)
{
    // Group n is at index n - 1, so {1, 3} means this group. It weighs 2, as its hdmi4k entry
    // does, and not 3 as the sum of both.
    groups[2].used = 1;
    groups[2].entries = {{0, 0, 3}, {0, 0, 1}}; // positions 4 ("DVI") and 2 ("hdmi4k")
    // The entry below points at position 1, which would weigh 4; because the group is not used,
    // {1, 4} weighs 1.
    groups[3].used = 0;
    groups[3].entries = {{0, 0, 0}};
    groups[4].used = 1;
    const WindowOpeningRules rules = Separation(106);
    struct Row
    {
        SourceRef source;
        int weight;
    };
    // Weight 1 is also the answer for numbers with no type behind them, such as 0 or 500 among 24
    // types, and for a source of kind 2.
    const Row rows[] = {
        {{0, 1}, 4}, {{0, 2}, 2}, {{0, 3}, 2}, {{0, 4}, 1},  {{0, 0}, 1}, {{0, 500}, 1},
        {{1, 3}, 2}, {{1, 4}, 1}, {{1, 5}, 1}, {{1, 33}, 1}, {{1, 0}, 1}, {{2, 1}, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(rules.GetSourceWeight(row.source), row.weight)
            << row.source.kind << "/" << row.source.sourceNumber;
    }
}

TEST_F(OpeningRulesTest, WindowTotalOfTheProcessorKind)
{
    wall.m_screenLayout.maxWindows = 2;
    Add(kCell0);
    Add(kCell0, {}, 1, true);
    Add(kCell0, {}, 2);
    // One visible window on wall 1 is under the limit of 2; the hidden one and the one on wall 2
    // do not count.
    EXPECT_EQ(Rules(DeviceKind::Processor, 9).CheckWindowTotal(), RuleVerdict::Allow());
    Add(kCell4);
    EXPECT_EQ(Rules(DeviceKind::Processor, 9).CheckWindowTotal(), Refused("WindowTotalText"));
    EXPECT_EQ(Separation(101).CheckWindowTotal(), RuleVerdict::Allow());
}

TEST_F(OpeningRulesTest, SourceTablesOf711And707)
{
    // Y: a new source (column) may join a wall whose first other window shows the row's source.
    const std::vector<std::string> k711 = {"NNNYYYYY", "NNNYYYYY", "NNNYYYYY", "YYYYNYYY",
                                           "YYYNYYYY", "YYYYYYNN", "YYYYYNYN", "YYYYYNNY"};
    // The last column is Y throughout; source 7 is refused by a separate rule, which the
    // expectation below adds.
    const std::vector<std::string> k707 = {"YNYYYYY", "NYYYYYY", "YYYYYNY", "YYYYNYY",
                                           "YYYNYYY", "YYNYYYY", "YYYYYYY"};
    // changing: a window is being given another source (it is left out); else a new window.
    const auto run = [&](ModelCode code, const std::vector<std::string>& table, bool changing,
                         const auto& expected) {
        const auto size = static_cast<int>(table.size());
        for (int shown = 1; shown <= size; ++shown) {
            wall.ClearWindows();
            // Comes first in the list, because a hidden window must be passed over when the wall's
            // source is looked up.
            Add(kCell0, {}, 1, true);
            // Also placed before the window with the shown source, so comparing with its source 2
            // by mistake would fail the table.
            const CRectangle* changed = changing ? Add(kCell4, {0, 2}) : nullptr;
            Add(kCell0, {0, shown});
            for (int added = 1; added <= size; ++added) {
                // Sources count from 1, the table from 0. In k711, shown 4 and new 5 is row 3,
                // character 4: N, a refusal.
                const bool inTable = table[std::size_t(shown - 1)][std::size_t(added - 1)] == 'Y';
                const RuleVerdict verdict =
                    Rules(DeviceKind::Processor, code).CheckSourceCompatibility(added, changed);
                EXPECT_EQ(verdict.allowed, expected(added, inTable))
                    << "code " << code << " shown " << shown << " new " << added;
                EXPECT_TRUE(verdict.messageKey.isEmpty());
            }
        }
    };
    const auto byTable = [](int, bool inTable) {
        return inTable;
    };
    for (const ModelCode code : {13, 14, 15}) {
        run(code, k711, false, byTable);
        run(code, k711, true, byTable);
    }
    // The 707 family refuses its source 7 always and compares only a window being changed.
    for (const ModelCode code : {28, 29}) {
        run(code, k707, true, [](int added, bool inTable) { return added != 7 && inTable; });
        // For a new window the shown source plays no part, so just source 7 is refused.
        run(code, k707, false, [](int added, bool) { return added != 7; });
    }
    // Nothing else on the wall, another model or another kind: allowed.
    wall.ClearWindows();
    // k711 has N for source 2 beside source 1, so the passes below come from the missing other
    // window, the model or the kind. Source 9 lies outside the table and passes as well.
    const CRectangle* only = Add(kCell0, {0, 1});
    EXPECT_TRUE(Rules(DeviceKind::Processor, 13).CheckSourceCompatibility(2, only).allowed);
    EXPECT_TRUE(Rules(DeviceKind::Processor, 13).CheckSourceCompatibility(9, nullptr).allowed);
    EXPECT_TRUE(Rules(DeviceKind::Processor, 4).CheckSourceCompatibility(2, nullptr).allowed);
    EXPECT_TRUE(Rules(DeviceKind::Separation, 13).CheckSourceCompatibility(2, nullptr).allowed);
}

TEST_F(OpeningRulesTest, ARefusalShowsItsMessageWithTheInformationIcon)
{
    RecordingMessageBox boxes;
    LanguageText texts;
    EXPECT_FALSE(ShowRefusal(texts, Refused("CanOpenWindowText", {"3", "2"})));
    EXPECT_FALSE(ShowRefusal(texts, RuleVerdict::RefuseSilently()));
    EXPECT_TRUE(ShowRefusal(texts, RuleVerdict::Allow()));
    // One box for three calls: the silent refusal returns false without a box, and an allowed
    // verdict returns true without one.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].textKey, QLatin1String("CanOpenWindowText"));
    // The mask keeps the icon bits of the type, so the buttons chosen do not affect the check.
    EXPECT_EQ(boxes.Requests()[0].type & 0xF0u, 0x40u);
}

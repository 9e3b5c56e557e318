/*
 * Runs the wizard's window pages as plain functions on a WizardSettings record, with no dialog
 * open. A test builds a record with Screen, calls a page's step such as NextFromCount,
 * NextFromLayout or NextFromSizes, then compares the returned page number, the message key and the
 * words left in the record. A page number of -1 means the step refused and the operator stays
 * where they are. The steps share the change flags: a new count or arrangement sets them, accepted
 * sizes clear them, and the size page reads them to choose between fresh sizes and the stored
 * rectangles. The last tests cover zoom, model boxes and addresses.
 */
#include "WizardRects.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/CardParams.h"
#include "setup/NavigationConnect.h"
#include "setup/WindowPages.h"
#include "setup/WindowSizes.h"
#include "setup/WindowZoom.h"
#include "setup/WizardFlow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace WizardFlow;

// Turns a null message into "", since building a std::string from a null pointer is undefined.
// Outcomes without a message and table rows with nullptr then compare equal.
std::string Message(const char* message)
{
    return message ? message : "";
}

// Starts from WizardRecord::Defaults and overwrites just the screen size, the window count, the
// layout and the two change flags. Pass changed as false where a test must see a step set the
// flags, or must see the stored rectangles used. With the default of true the record looks like
// one whose screen size was just entered.
WizardSettings Screen(int width, int height, int windows, int layout, bool changed = true)
{
    WizardSettings record = WizardRecord::Defaults();
    record.words[WizardPlacement::kTotalWidth] = width;
    record.words[WizardPlacement::kTotalHeight] = height;
    record.words[WizardRecord::kWindowCount] = windows;
    record.words[WizardRecord::kWindowLayout] = layout;
    // Both flags are bytes of the same word, so they are written one byte at a time. Assigning the
    // whole word would wipe its other bytes.
    WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte,
                          changed ? 1 : 0);
    WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kHeightChangedByte,
                          changed ? 1 : 0);
    return record;
}

// True only when both flags are set. A false result therefore means that at least one is clear,
// not that both are.
bool Changed(const WizardSettings& record)
{
    return WizardRecord::Byte(record, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte) !=
               0 &&
           WizardRecord::Byte(record, WizardRecord::kFlagsWord, WizardRecord::kHeightChangedByte) !=
               0;
}

// The record starts with its flags clear, so a set flag after the call can only come from
// NextFromCount.
TEST(WizardWindowCount, AChangedCountSetsTheFlagsAndNoButtonStays)
{
    struct Case
    {
        int stored;
        int checked;
        int next;
        bool flagsSet;
    };
    // The count alone picks the page: two or three windows need an arrangement and go to
    // kWindowLayout, while one window has nothing to arrange and goes straight to kSource1.
    const Case cases[] = {
        {2, 2, kWindowLayout, false}, // the same count keeps the flags as they were
        {2, 3, kWindowLayout, true},
        {3, 1, kSource1, true},
        {3, 0, -1, false}, // a stored count without a button on the page, nothing chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.checked);
        WizardSettings record = Screen(1920, 1080, c.stored, 1, false);
        EXPECT_EQ(WindowPages::NextFromCount(record, c.checked).next, c.next);
        // A refusal must leave the stored count alone. In the last row 3 stays stored, rather than
        // being replaced by the 0 that stands for no button.
        EXPECT_EQ(record.words[WizardRecord::kWindowCount], c.next == -1 ? c.stored : c.checked);
        EXPECT_EQ(Changed(record), c.flagsSet);
    }
}

// The by-hand page takes source, left, top, width and height for each window. The source is an
// index into a list that starts at 0, and the record gets right and bottom edges instead of width
// and height.
TEST(WizardWindowsByHand, EntriesAreStoredAsEnteredOrRefusedWhole)
{
    using WindowPages::PlacedWindow;
    struct Case
    {
        const char* name;
        std::array<PlacedWindow, 3> placed;
        const char* message;
    };
    // Each row has one bad value beside an otherwise valid window, so the expected message can
    // only come from that value. Three of the rows put it in the second window or behind a valid
    // first one, or in the first window's position, to show that neither window is skipped.
    const Case cases[] = {
        {"zero width", {{{0, 0, 0, 100, 100}, {1, 10, 10, 0, 50}}}, "NavWindowParamText"},
        {"zero height", {{{0, 0, 0, 100, 0}, {1, 10, 10, 5, 50}}}, "NavWindowParamText"},
        {"no source", {{{0, 0, 0, 100, 100}, {-1, 10, 10, 5, 50}}}, "NavWindowSourceText"},
        {"too far", {{{0, 70000, 0, 100, 100}, {1, 10, 10, 5, 50}}}, "NavWindowEntryMaxText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardSettings record = Screen(1920, 1080, 2, 0);
        // The copy is compared word by word after the call. A step that wrote window 1 before
        // finding window 2 bad would fail here, so all entries have to be checked before the first
        // one is stored.
        const WizardSettings before = record;
        const WindowPages::Outcome outcome = WindowPages::NextFromManual(record, 2, c.placed);
        EXPECT_EQ(outcome.next, -1);
        EXPECT_EQ(Message(outcome.message), c.message);
        EXPECT_EQ(record.words, before.words);
    }

    // Partly outside the screen, a negative width: stored as entered; sources count from 1.
    WizardSettings record = Screen(1920, 1080, 3, 0);
    // Edges are sums: -100 + 400 gives right 300, 1800 + 300 gives 2100 although the screen ends
    // at 1920, and 500 - 200 gives 300, a right edge left of its own left edge. Zero is refused as
    // a size, a negative one is not.
    const WindowPages::Outcome outcome = WindowPages::NextFromManual(
        record, 3, {{{2, -100, 50, 400, 300}, {0, 1800, 900, 300, 500}, {4, 500, 500, -200, 10}}});
    // The by-hand page already collects the sources, so it goes to kSave without passing a source
    // page.
    EXPECT_EQ(outcome.next, kSave);
    EXPECT_EQ(Rects(record),
              (std::array<int, 12>{-100, 50, 300, 350, 1800, 900, 2100, 1400, 500, 500, 300, 510}));
    // The chosen indexes 2, 0 and 4 become 3, 1 and 5 in the record. Code that reads a stored
    // source back into a list has to subtract the 1 again.
    EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource], 3);
    EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource + 1], 1);
    EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource + 2], 5);
}

// The chosen layout decides the kind of page and the window count decides which variant of it.
// Layout 0 is placement by hand, 1 and 2 ask for sizes, and 3 and 4 go straight to the sources.
TEST(WizardWindowLayout, ANewArrangementSetsTheFlagsTheCountPicksThePage)
{
    struct Case
    {
        int windows;
        int stored;
        int chosen;
        int next;
        bool flagsSet;
    };
    // Rows whose chosen layout equals the stored one expect the flags to stay clear. This matters
    // because set flags make the size page drop the stored rectangles and offer halves or thirds
    // again.
    const Case cases[] = {
        {2, 1, 1, kWindowSizes2, false},
        {2, 1, 0, kWindowsByHand2, true},
        {2, 1, 3, kSource2, true},
        {3, 4, 2, kWindowSizes3, true},
        {3, 0, 0, kWindowsByHand3, false},
        {3, 1, 4, kSource3, true},
        {1, 1, 2, -1, false}, // a count no layout is for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.windows << " windows, " << c.stored << " -> " << c.chosen);
        WizardSettings record = Screen(1920, 1080, c.windows, c.stored, false);
        EXPECT_EQ(WindowSizes::NextFromLayout(record, c.chosen).next, c.next);
        EXPECT_EQ(Changed(record), c.flagsSet);
        EXPECT_EQ(record.words[WizardRecord::kWindowLayout], c.next == -1 ? c.stored : c.chosen);
    }
}

// Sizes holds just the first and second size, and the last window gets what is left. The clamps
// therefore have to reserve 50 for each window that follows, or the last one could shrink to
// nothing.
TEST(WizardWindowSizes, TheOfferAndTheTypedSizesKeepEveryWindowAtItsMinimum)
{
    // Three stacked windows on 1080 lines: thirds; 1000 typed leaves 980, 50 and 50.
    WizardSettings stacked = Screen(1920, 1080, 3, 2);
    const WindowSizes::Sizes offered = WindowSizes::Defaults(stacked, 3);
    EXPECT_EQ(offered.first, 360);
    EXPECT_EQ(offered.second, 360);
    // Length is the side the windows divide: the height for the stacked layout 2, the width for
    // layout 1. Clamping against the other side would allow sizes that do not fit.
    const int length = WindowSizes::Length(stacked);
    EXPECT_EQ(length, 1080);
    // Two windows still have to follow, so the most the first may take is 1080 - 2 * 50 = 980.
    const int first = WindowSizes::ClampFirstOfThree(1000, length);
    EXPECT_EQ(first, 980);
    // The first size leaves 1080 - 980 = 100, of which the second gets 50 so that the third keeps
    // 50 too. The first size has to be clamped before this call, because the second is worked out
    // from it.
    const int second = WindowSizes::SecondAfterFirst(first, length);
    EXPECT_EQ(second, 50);
    EXPECT_EQ(WindowSizes::ClampSecondOfThree(first, second, length), 50);
    EXPECT_EQ(length - first - second, 50);

    // Three side by side on 1920: 640 each; 1900 typed gives 1820 and 50.
    WizardSettings wide = Screen(1920, 1080, 3, 1);
    EXPECT_EQ(WindowSizes::Defaults(wide, 3).first, 640);
    EXPECT_EQ(WindowSizes::ClampFirstOfThree(1900, 1920), 1820);
    EXPECT_EQ(WindowSizes::SecondAfterFirst(1820, 1920), 50);
    // A second size that would squeeze the third is cut back to leave it 50.
    EXPECT_EQ(WindowSizes::ClampSecondOfThree(1000, 900, 1920), 870);
    // The limit is 1920 - 1000 - 50 = 870, and a value exactly on it passes through unchanged.
    EXPECT_EQ(WindowSizes::ClampSecondOfThree(1000, 870, 1920), 870);

    // Two windows on 1400 x 1080: halves of the width or of the height; 1380 becomes 1350.
    EXPECT_EQ(WindowSizes::Defaults(Screen(1400, 1080, 2, 1), 2).first, 700);
    EXPECT_EQ(WindowSizes::Defaults(Screen(1400, 1080, 2, 2), 2).first, 540);
    // Only one window follows here, so 50 is reserved once: 1400 - 50 = 1350.
    EXPECT_EQ(WindowSizes::ClampFirstOfTwo(1380, 1400), 1350);
    // A screen shorter than the minimums gives 0, which Next refuses, never a negative size.
    EXPECT_EQ(WindowSizes::ClampFirstOfThree(60, 80), 0);
    // 40 - 50 would be -10, and with three windows 80 - 100 would be -20. Both end at 0.
    EXPECT_EQ(WindowSizes::ClampFirstOfTwo(60, 40), 0);

    // Without a change the page shows the stored rectangles, not halves or thirds.
    WizardSettings kept = Screen(1920, 1080, 3, 1, false);
    // The sizes are read back from edges: 500 - 0 for the first window and 1200 - 500 = 700 for
    // the second. The third rectangle is not needed, as its size is the remainder.
    WizardRecord::SetWindowRect(kept, 0, 0, 0, 500, 1080);
    WizardRecord::SetWindowRect(kept, 1, 500, 0, 1200, 1080);
    const WindowSizes::Sizes shown = WindowSizes::Defaults(kept, 3);
    EXPECT_EQ(shown.first, 500);
    EXPECT_EQ(shown.second, 700);
    // The same record switched to the stacked layout must be measured from top to bottom: 300 - 0
    // and 420 - 300 = 120. Measuring widths would give 1920 for both.
    kept.words[WizardRecord::kWindowLayout] = 2;
    WizardRecord::SetWindowRect(kept, 0, 0, 0, 1920, 300);
    WizardRecord::SetWindowRect(kept, 1, 0, 300, 1920, 420);
    EXPECT_EQ(WindowSizes::Defaults(kept, 3).first, 300);
    EXPECT_EQ(WindowSizes::Defaults(kept, 3).second, 120);
}

// NextFromSizes does not clamp. It refuses sizes that do not work, so the page has to run the
// clamps on typed values before it gets here.
TEST(WizardWindowSizes, NextStoresTheRectanglesOfTheArrangement)
{
    struct Case
    {
        int windows;
        int layout;
        WindowSizes::Sizes sizes;
        int next;
        const char* message;
        std::array<int, 12> rects;
    };
    // The last window ends at the screen's edge: sizes 400 and 500 on 1400 give 0 to 400, 400 to
    // 900 and 900 to 1400. A size of 0 gets one message, and sizes that leave nothing for the last
    // window get another: 1400 of 1400, or 1000 + 80 of 1080. Rows with empty rectangles expect
    // all twelve edges to be 0, so nothing was written.
    const Case cases[] = {
        {2, 1, {700, 0}, kSource2, nullptr, {0, 0, 700, 1080, 700, 0, 1400, 1080}},
        {2, 2, {300, 0}, kSource2, nullptr, {0, 0, 1400, 300, 0, 300, 1400, 1080}},
        {3,
         1,
         {400, 500},
         kSource3,
         nullptr,
         {0, 0, 400, 1080, 400, 0, 900, 1080, 900, 0, 1400, 1080}},
        {3,
         2,
         {980, 50},
         kSource3,
         nullptr,
         {0, 0, 1400, 980, 0, 980, 1400, 1030, 0, 1030, 1400, 1080}},
        {2, 3, {700, 0}, kSource2, nullptr, {}}, // a centred box: its source page places it
        {2, 1, {0, 0}, -1, "NavPictureParamText", {}},
        {3, 1, {700, 0}, -1, "NavPictureParamText", {}},
        {2, 1, {1400, 0}, -1, "NavCorPictureParamText", {}},
        {3, 2, {1000, 80}, -1, "NavCorPictureParamText", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windows << " windows, layout " << c.layout << ", "
                                        << c.sizes.first << " and " << c.sizes.second);
        // The flags start set, as after a new screen size. Once accepted sizes clear them,
        // WindowSizes::Defaults shows the stored rectangles when the operator comes back. After a
        // refusal they must stay set, since there are no new rectangles to show.
        WizardSettings record = Screen(1400, 1080, c.windows, c.layout);
        const WindowSizes::Outcome outcome = WindowSizes::NextFromSizes(record, c.windows, c.sizes);
        EXPECT_EQ(outcome.next, c.next);
        EXPECT_EQ(Message(outcome.message), Message(c.message));
        EXPECT_EQ(Rects(record), c.rects);
        // The flags are cleared only when the sizes were taken.
        EXPECT_EQ(Changed(record), c.next == -1);
    }
}

// Every refusal of a number too large names the limit that applies, never only "above 0".
TEST(WizardLimits, EachRefusalNamesTheLimitThatApplies)
{
    // The inserts are the numbers the message text is filled with. The whole array is compared, so
    // places a row does not list must be empty.
    struct Case
    {
        const char* name;
        PageOutcome outcome;
        const char* message;
        std::array<QString, 3> inserts;
    };
    // Fills in one card and leaves the sizes of the other three at 0, which is enough for a card
    // count of 1.
    const auto card = [](ModelCode model, int width, int height) {
        WizardSettings record = WizardRecord::Defaults();
        return CardParams::Next(record, model, 1, CardParams::Cards{{width}, {height}});
    };
    const auto manual = [](int width) {
        WizardSettings record = Screen(1920, 1080, 2, 0);
        return WindowPages::NextFromManual(record, 2,
                                           {{{0, 0, 0, width, 100}, {1, 10, 10, 5, 50}}});
    };
    const auto sizes = [](int first) {
        WizardSettings record = Screen(1400, 1080, 2, 1);
        return WindowSizes::NextFromSizes(record, 2, {first, 0});
    };
    // The outcomes are computed while this table is built, and the loop only compares them.
    // "99999" reaches the card page as 65536, one above the limit its message names. The screen
    // message carries greatest width, greatest height and greatest pixel count. For model 10 that
    // is 1920, 1200 and their product 2304000, and 1921 x 1080 is only 2074680 pixels, so the
    // width alone refuses it.
    const Case cases[] = {
        {"a card of 99999",
         card(5, CardParams::ParseSize("99999"), 1080),
         "NavSendCardMaxText",
         {"65535"}},
        {"a screen too wide",
         card(5, 4096, 1080),
         "NavNotSupportScreenParamText",
         {"4095", "2000", "2600000"}},
        {"a screen too wide for the 301",
         card(10, 1921, 1080),
         "NavNotSupportScreenParamText",
         {"1920", "1200", "2304000"}},
        {"a window of 99999", manual(99999), "NavWindowEntryMaxText", {"65535", "65535"}},
        {"sizes that fill the screen", sizes(1400), "NavCorPictureParamText", {"1400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.outcome.next, -1);
        EXPECT_EQ(Message(c.outcome.message), c.message);
        EXPECT_EQ(c.outcome.inserts, c.inserts);
    }
}

// A zoom is kept in two places: a switch byte per window in one word, and a rectangle of four
// words per window stored as edges. Load turns edges into a width and height, and Store turns them
// back.
TEST(WizardWindowZoom, SwitchesAndRectanglesOfTheRecordsWindows)
{
    WizardSettings record = Screen(1920, 1080, 1, 1);
    for (int window = 0; window < 3; ++window)
        WizardRecord::SetByte(record, WizardRecord::kZoomOnWord, window, 1);
    // Left 10, top 20, right 110 and bottom 220, which Load has to report as 100 x 200.
    record.words[WizardRecord::kFirstZoomRect] = 10;
    record.words[WizardRecord::kFirstZoomRect + 1] = 20;
    record.words[WizardRecord::kFirstZoomRect + 2] = 110;
    record.words[WizardRecord::kFirstZoomRect + 3] = 220;
    const std::array<WindowZoom::Zoom, 3> loaded = WindowZoom::Load(record);
    EXPECT_TRUE(loaded[0].on);
    EXPECT_EQ(loaded[0].width, 100);
    EXPECT_EQ(loaded[0].height, 200);
    // One window: the others are off whatever their switches hold.
    EXPECT_FALSE(loaded[1].on);
    EXPECT_FALSE(loaded[2].on);
    // Windows are counted from 0 here, so 1 is the second window, which a record with one window
    // does not have.
    EXPECT_FALSE(WindowZoom::Available(record, 1));

    // Switched off: switch 0, the rectangle kept.
    std::array<WindowZoom::Zoom, 3> zooms = loaded;
    zooms[0].on = false;
    // A changed left edge on a zoom that is off shows whether Store writes the rectangle anyway.
    // The stored 10 has to survive, so switching the zoom on again brings back the old area.
    zooms[0].left = 999;
    EXPECT_TRUE(WindowZoom::Store(record, zooms, {}).stored);
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 0), 0);
    EXPECT_EQ(record.words[WizardRecord::kFirstZoomRect], 10);
    // Beyond the window count nothing changes.
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 1), 1);

    // Three windows: all stored.
    record.words[WizardRecord::kWindowCount] = 3;
    zooms = {{{true, 0, 0, 960, 540}, {false, 5, 5, 5, 5}, {true, 100, 200, 300, 400}}};
    EXPECT_TRUE(WindowZoom::Store(record, zooms, {}).stored);
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 0), 1);
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 1), 0);
    EXPECT_EQ(WizardRecord::Byte(record, WizardRecord::kZoomOnWord, 2), 1);
    // Each window takes four words, so word 8 is the third window's left edge. Its right edge in
    // word 10 is 100 + 300 = 400 and its bottom in word 11 is 200 + 400 = 600.
    const auto rect = [&](int word) {
        return record.words[static_cast<std::size_t>(WizardRecord::kFirstZoomRect + word)];
    };
    EXPECT_EQ(rect(2), 960);
    EXPECT_EQ(rect(3), 540);
    EXPECT_EQ(rect(8), 100);
    EXPECT_EQ(rect(10), 400);
    EXPECT_EQ(rect(11), 600);
}

// Store asks the lookup for the picture size of the window's source. Without an answer it cannot
// check against the picture, but negative positions and edges that are too large are still
// refused.
TEST(WizardWindowZoom, ARectangleOutsideItsSourcesPictureIsRefused)
{
    // Source 2 reported 1280 x 720; source 3 nothing yet.
    const WindowZoom::PictureOf picture = [](int source) -> std::optional<WindowZoom::Picture> {
        if (source == 2)
            return WindowZoom::Picture{1280, 720};
        return std::nullopt;
    };
    struct Case
    {
        int source;
        WindowZoom::Zoom zoom;
        bool stored;
    };
    // The edges decide, not the size alone: left 1 with width 1280 ends at 1281, and top 700 with
    // height 21 ends at 721, each one past the picture. For source 3 a right edge of 3100 passes,
    // while 65000 + 1000 = 66000 does not.
    const Case cases[] = {
        {2, {true, 0, 0, 1280, 720}, true},
        {2, {true, 1, 0, 1280, 720}, false},
        {2, {true, 0, 700, 100, 21}, false},
        {2, {true, -1, 0, 10, 10}, false},
        {2, {true, 10, 10, -5, 10}, false},
        {2, {false, -1, 0, 5000, 10}, true}, // off: not looked at
        {3, {true, 3000, 2000, 100, 100}, true},
        {3, {true, 65000, 0, 1000, 10}, false},
        {3, {true, 0, -4, 10, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "source " << c.source << " at " << c.zoom.left << "," << c.zoom.top << " "
                     << c.zoom.width << "x" << c.zoom.height);
        WizardSettings record = Screen(1920, 1080, 2, 1);
        // The zoom under test goes into the second window, so that window's source must be the one
        // the lookup is asked about.
        record.words[WizardRecord::kFirstWindowSource + 1] = c.source;
        const WizardSettings before = record;
        const WindowZoom::Outcome outcome =
            WindowZoom::Store(record, {{{true, 0, 0, 10, 10}, c.zoom, {}}}, picture);
        EXPECT_EQ(outcome.stored, c.stored);
        if (!c.stored) {
            EXPECT_EQ(Message(outcome.message), "NavZoomRectText");
            // The reported window counts from 1, so the second array element is window 2. The
            // first window's zoom is valid, and the comparison below shows that it was not stored
            // ahead of the refusal.
            EXPECT_EQ(outcome.window, 2);
            EXPECT_EQ(record.words, before.words);
        }
    }
}

// Reading stops at the first character that is not a digit, after an optional sign, and a leading
// blank already ends it. Values beyond the 32-bit range stop at its ends instead of wrapping
// round. The card page's ParseSize differs: it rejects the whole text for one stray letter.
TEST(WizardWindowZoom, AnEditsValueIsTheNumberItStartsWith)
{
    const std::pair<const char*, int> cases[] = {
        {"120", 120},
        {"12px", 12},
        {"px", 0},
        {"", 0},
        {"-40", -40},
        {"+7", 7},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {" 5", 0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WindowZoom::LeadingNumber(text), value);
    }
}

TEST(WizardConnect, ModelBoxesTheirLabelsAndWhatTakesInput)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath("Config.ini");
    // Dereferences the result of BoxOf, so it may only be called with a model that has a box.
    // Model 8 is asked through BoxOf directly for that reason.
    const auto box = [](ModelCode model) {
        return *NavigationConnect::BoxOf(model);
    };
    // No file, no section: the keys.
    EXPECT_EQ(NavigationConnect::BoxLabel(ini, box(10)), "VQ301");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[DeviceName]\nVQ301=Model 301\nVQ717D=717 Dual\n");
    // Closing flushes the buffered text to disk. Without it the labels read next might not find
    // the new entries.
    file.close();
    EXPECT_EQ(NavigationConnect::BoxLabel(ini, box(10)), "Model 301");
    EXPECT_EQ(NavigationConnect::BoxLabel(ini, box(7)), "717 Dual");
    // The section exists now but has no entry for this box, so the key itself is still the label.
    EXPECT_EQ(NavigationConnect::BoxLabel(ini, box(4)), "VQ713");
    EXPECT_EQ(box(6).command, 33035);
    EXPECT_FALSE(NavigationConnect::BoxOf(8)); // the 3500A has no box

    // Connecting opens one group of inputs, network or serial, depending on the second argument,
    // and locks the model boxes. Without connecting only the model boxes take input, and the
    // serial choice makes no difference.
    const auto enabled = [](bool connect, bool serial) {
        const NavigationConnect::Enabled e = NavigationConnect::EnabledFor(connect, serial);
        return std::array<bool, 3>{e.network, e.serial, e.models};
    };
    EXPECT_EQ(enabled(true, false), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(enabled(true, true), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(enabled(false, false), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(enabled(false, true), (std::array<bool, 3>{false, false, true}));
}

TEST(WizardConnect, AnAddressThatDoesNotParseWholeIsNeverTheBroadcastAddress)
{
    EXPECT_EQ(NavigationConnect::ShownAddress("127.0.0.1"), 0x7F000001U);
    for (const char* text : {"1.2.3.4.5", "a.b.c.d", "", "300.1.1.1", "10.0.0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NavigationConnect::ShownAddress(text), 0U);
    }
    // AcceptsAddress refuses 0 as well, so text that failed to parse cannot go on as an address.
    EXPECT_FALSE(NavigationConnect::AcceptsAddress(0));
    EXPECT_FALSE(NavigationConnect::AcceptsAddress(0xFFFFFFFF));
    EXPECT_TRUE(NavigationConnect::AcceptsAddress(0x7F000001));
}

} // namespace

/*
 * Checks what a channel publishes after key and mouse commands: the 16-bit words of its 180-byte
 * record, the gamma and remapping tables filled by sequences of codes, and the encoded map. A test
 * opens a GridSession, sends codes through it or straight to on_keyboard, and reads the result
 * through Word, published::Map or a snapshot. The record is read after an event on its own
 * channel, since that brings it up to date. The source size is a pair of globals, which InputSize
 * clears when a test ends.
 */
#include "GridSession.h"
#include "Published.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using published::Word;

// Sets the source size for a test and puts the default back.
class InputSize
{
public:
    InputSize(int width, int height)
    {
        input_w = width;
        input_h = height;
    }
    ~InputSize()
    {
        input_w = 0;
        input_h = 0;
    }
    // A copy would clear the globals at its own end, while the original was still in scope.
    InputSize(const InputSize&) = delete;
    InputSize& operator=(const InputSize&) = delete;
};

TEST(MeshbendRecord, ResetChannelHoldsTheFixedWords)
{
    // Declared before the session, so the size is in place when the session starts and is cleared
    // only after the session has ended.
    const InputSize size(1920, 1080);
    GridSession session;
    session.Key(0);
    // Words are stored low byte first: 0x68, 0x01 is word 5 with 360, and 0x80, 0x02 is word 6
    // with 640. Bytes not listed start at 0, so words that are not set below must be zero in the
    // record.
    unsigned char expected[180] = {0x55, 0x55, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x01,
                                   0x00, 0x68, 0x01, 0x80, 0x02, 0x14, 0x00, 0x14, 0x00};
    // Word 34 with 1920, which is 0x0780, puts 0x80 in byte 68 and 0x07 in byte 69.
    auto put = [&expected](int word, int value) {
        expected[2 * word] = static_cast<unsigned char>(value & 0xFF);
        expected[2 * word + 1] = static_cast<unsigned char>(value >> 8 & 0xFF);
    };
    put(17, 8);
    put(18, 8);
    put(23, 640);
    put(24, 360);
    for (int word = 31; word <= 33; ++word) {
        put(word, 128);
    }
    put(34, 1920);
    put(35, 1080);
    put(36, 0x0100);
    put(48, 8);
    // This gives one verdict on the whole record; the loop after it names each byte that differs.
    EXPECT_EQ(std::memcmp(cfg_data_dll[0], expected, sizeof expected), 0);
    for (int i = 0; i < 180; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(cfg_data_dll[0][i]), expected[i]) << "byte " << i;
    }
}

struct CommandCase
{
    unsigned code;
    int word;
    int value;
};

TEST(MeshbendRecord, NumericCommandsLandInTheirWords)
{
    // Many values are the code less the start of its range, held to the word's limits: 4700 asks
    // for 700 and gives 640, 117010 asks for 10 and gives 64, while 117065 gives 65. Words 28 to
    // 30 are centred on 128 and signed, so 24000 gives -128, which reads as 0xFF80, and 25255
    // gives 127. The last two codes must leave word 13 at 0.
    const CommandCase cases[] = {
        {4000 + 700, 13, 640},
        {6000 + 400, 51, 360},
        {3000 + 90, 14, 90},
        {4000 + 1200, 52, 200}, // past the left width's range: the bottom width
        {2155, 17, 31},
        {2160, 17, 0},
        {2168, 17, 8},
        {2100 + 45, 18, 31},
        {2050 + 20, 44, 10},
        {2000 + 15, 45, 5},
        {1200 + 70, 15, 70},
        {1000 + 80, 16, 80},
        {1600 + 50, 46, 50},
        {1400 + 60, 47, 60},
        {117000 + 10, 23, 64},
        {117000 + 65, 23, 65},
        {112000 + 10, 24, 64},
        {7000 + 5, 22, 5},
        {10000 + 9, 21, 9},
        {24500 + 7, 31, 7},
        {25500 + 9, 32, 9},
        {26500 + 11, 33, 11},
        {24000, 28, 0xFF80},
        {25000 + 255, 29, 127},
        {26000 + 128, 30, 0},
        {108000 + 3999, 37, 3999},
        {104000 + 5, 38, 5},
        {100000 + 6, 39, 6},
        {96000 + 7, 40, 7},
        {91000 + 255, 41, 255},
        {90500 + 1, 42, 1},
        {90000 + 2, 43, 2},
        {80500 + 499, 48, 499},
        {21001, 11, 1},
        {21501, 12, 1},
        {22001, 49, 1},
        {22501, 50, 1},
        {30000 + 105, 19, 10},
        {80000 + 200, 20, 1},
        {80000 + 180, 20, 0},
        {20021, 36, 0x0101},
        {20010, 36, 0},
        {20001, 2, 1},
        {MESHBEND_KEY_V, 2, 1},
        {MESHBEND_KEY_0 + 5, 3, 5},
        {MESHBEND_KEY_F9 + 2, 4, 3},
        {MESHBEND_KEY_F15, 4, 7},
        {81000 + 10, 13, 0},
        {1000000, 13, 0},
    };
    for (const CommandCase& c : cases) {
        // Each case needs its own session: the last two expect word 13 at 0, where the first case
        // puts 640.
        GridSession session;
        session.Key(c.code);
        EXPECT_EQ(Word(0, c.word), c.value) << "code " << c.code;
    }
}

TEST(MeshbendRecord, InputFormatReachesEveryChannel)
{
    GridSession first(0);
    GridSession second(1);
    on_keyboard(23500 + 300, 0, false, false);
    // The format code went to channel 0. Code 0 makes channel 1 publish its record again, so that
    // the shared value can be read there. 300 is 0x12C, and its low byte 0x2C is the 44 expected
    // in both.
    on_keyboard(0, 1, false, false);
    EXPECT_EQ(Word(0, 27), 44);
    EXPECT_EQ(Word(1, 27), 44);
    on_keyboard(23500 + 200, 1, false, false);
    EXPECT_EQ(Word(1, 27), 0xFFC8) << "the code is a signed byte";
}

TEST(MeshbendRecord, CursorWordsCarryTheSelectedPoint)
{
    GridSession session;
    EXPECT_EQ(session.Press(60, 40), MESHBEND_RECORD_CHANGED);
    EXPECT_EQ(Word(0, 25), 40);
    EXPECT_EQ(Word(0, 26), 60);
    session.Mouse(MESHBEND_MOUSE_RELEASE, 60, 40, false, false);
    session.Press(320, 1);
    EXPECT_EQ(Word(0, 25), 1) << "the top-centre guide point";
    EXPECT_EQ(Word(0, 26), 320);

    session.Key(MESHBEND_KEY_SPACE);
    // After SPACE neither a row nor a column is selected. S and D step from there to index 0, and
    // the words stay 0 until both are chosen.
    session.Key(MESHBEND_KEY_S);
    EXPECT_EQ(Word(0, 25), 0) << "a row alone selects no point";
    session.Key(MESHBEND_KEY_D);
    EXPECT_EQ(Word(0, 26), 1);
    session.Key(MESHBEND_KEY_A);
    EXPECT_EQ(Word(0, 25), 0) << "A from column 0 leaves no column selected";
    // With no column selected, a second A changes nothing, so one D is enough to return to column
    // 0. The two presses of W below show the same for rows.
    session.Key(MESHBEND_KEY_A);
    session.Key(MESHBEND_KEY_D);
    EXPECT_EQ(Word(0, 26), 1) << "D selects column 0 again";
    session.Key(MESHBEND_KEY_W);
    session.Key(MESHBEND_KEY_W);
    session.Key(MESHBEND_KEY_S);
    EXPECT_EQ(Word(0, 25), 1) << "back to row 0";
}

TEST(MeshbendRecord, CallerBytesSurviveAndLibraryBytesComeBack)
{
    GridSession session;
    session.Key(0);
    char* record = cfg_data_dll[0];
    // Bytes 106 to 179 belong to the caller and must come through a command unchanged. Byte 7, the
    // high byte of word 3, belongs to the library, which writes it again on the next command.
    std::memset(record + 106, 0x5A, 74);
    record[7] = 3; // the console's channel number
    session.Key(4000 + 100);
    EXPECT_EQ(record[7], 0);
    for (int i = 106; i < 180; ++i) {
        ASSERT_EQ(record[i], 0x5A) << "byte " << i;
    }
}

TEST(MeshbendSequences, CurvePointsFollowTheirSelector)
{
    GridSession session;
    // A sequence is read by position: the first code is a selector and the next sixteen are
    // points. Selector 1 fills all four rows of the left table, and selector 3 then replaces row 2
    // alone.
    session.Key(92000 + 1);
    for (int i = 0; i < 16; ++i) {
        session.Key(92000 + 100 + unsigned(i));
    }
    session.Key(92000 + 3); // the eighteenth code starts a new sequence: the green row
    for (int i = 0; i < 16; ++i) {
        session.Key(92000 + 500 + unsigned(i));
    }
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(define_left_gamma[0][i], 100 + i);
        EXPECT_EQ(define_left_gamma[1][i], 100 + i);
        EXPECT_EQ(define_left_gamma[2][i], 500 + i);
        EXPECT_EQ(define_left_gamma[3][i], 100 + i);
    }
    session.Key(92000 + 13);
    session.Key(92000 + 1999);
    EXPECT_EQ(define_bottom_gamma[0][0], 1024) << "a point is a level of at most 1024";
}

TEST(MeshbendSequences, AnInterruptedSequenceEndsAtTheNextOtherCode)
{
    GridSession session;
    session.Key(0);
    const int untouched = define_left_gamma[0][5];
    session.Key(92000 + 1);
    // Points are stored as they arrive, so breaking off after five leaves points 0 to 4 at 10 and
    // point 5 as it was.
    for (int i = 0; i < 5; ++i) {
        session.Key(92000 + 10);
    }
    session.Key(0); // the sender broke off; anything else ends the sequence
    // If the broken sequence were still open, this code would be stored as point 5 with the value
    // 7 instead of selecting a row of the right table.
    session.Key(92000 + 7);
    for (int i = 0; i < 16; ++i) {
        session.Key(92000 + 700 + unsigned(i));
    }
    EXPECT_EQ(define_left_gamma[0][4], 10);
    EXPECT_EQ(define_left_gamma[0][5], untouched);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(define_right_gamma[2][i], 700 + i) << "the selector was taken as one";
    }

    session.Key(94000 + 2);
    session.Key(94000 + 9);
    // A code from another range ends the green ramp after one level, so 94003 below is taken as
    // the selector of the blue ramp and not as a level of 3.
    session.Key(4000 + 10);
    session.Key(94000 + 3);
    for (int i = 0; i < 8; ++i) {
        session.Key(94000 + 20 + unsigned(i));
    }
    EXPECT_EQ(remapping_g[0], 9);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(remapping_b[i], 20 + i);
    }
    session.Key(94000 + 1);
    session.Key(94000 + 999);
    EXPECT_EQ(remapping_r[0], 255) << "a ramp level is at most 255";
}

TEST(MeshbendArrows, ArrowNudgesThePointOrItsLine)
{
    GridSession session;
    session.Press(100, 100); // row 5, column 5
    session.Mouse(MESHBEND_MOUSE_RELEASE, 100, 100, false, false);
    const SnapshotImage before = session.Snapshot();

    session.Key(MESHBEND_KEY_RIGHT);
    SnapshotImage after = session.Snapshot();
    EXPECT_NEAR(after.Current(5, 5).x, 100.6f, 1e-4f);
    EXPECT_EQ(after.Current(5, 5).y, 100.0f);
    EXPECT_EQ(after.Current(4, 5).x, before.Current(4, 5).x) << "a single point moves alone";
    EXPECT_GT(map_size_dll[0], 0) << "the nudge sends the map";

    // With the line-drag flag the target reaches the move operation with the point still in
    // place, so the whole column follows.
    session.SetLineDrag(true);
    session.Key(MESHBEND_KEY_LEFT);
    after = session.Snapshot();
    EXPECT_NEAR(after.Current(5, 5).x, 100.0f, 0.01f);
    for (int row = 0; row < kRows; ++row) {
        // Row 5 is left out because its point had first gone 0.6 to the right and is now back, a
        // net change near 0. The other rows have only the move to the left.
        if (row != 5) {
            const float moved = before.Current(row, 5).x - after.Current(row, 5).x;
            EXPECT_GT(moved, 0.5f) << "row " << row;
            EXPECT_LT(moved, 0.7f) << "row " << row;
        }
    }
    session.SetLineDrag(false);
    // After this code one press moves the point by 1.8, three times the 0.6 of the first nudge.
    session.Key(81500 + 2);
    session.Key(MESHBEND_KEY_DOWN);
    EXPECT_NEAR(session.Snapshot().Current(5, 5).y, 101.8f, 1e-3f);
}

TEST(MeshbendArrows, CtrlArrowsAdjustBlendWidthsInTheBlendModesOnly)
{
    GridSession session;
    session.Press(100, 100);
    session.Mouse(MESHBEND_MOUSE_RELEASE, 100, 100, false, false);
    const SnapshotImage before = session.Snapshot();
    on_keyboard(MESHBEND_KEY_LEFT, 0, true, false);
    EXPECT_EQ(session.Snapshot().Bytes(), before.Bytes()) << "grid editing: nothing changes";
    ASSERT_NE(cfg_data_dll[0], nullptr);

    session.Key(MESHBEND_KEY_0 + 2);
    session.Key(21001);
    session.Key(4000 + 50);
    session.Key(21501);
    session.Key(3000 + 90);
    // Ctrl with an arrow trades one width for the other: Left takes 50 and 90 to 49 and 91, and
    // two presses of Right then give 51 and 89.
    on_keyboard(MESHBEND_KEY_LEFT, 0, true, false);
    EXPECT_EQ(Word(0, 13), 49);
    EXPECT_EQ(Word(0, 14), 91);
    on_keyboard(MESHBEND_KEY_RIGHT, 0, true, false);
    on_keyboard(MESHBEND_KEY_RIGHT, 0, true, false);
    EXPECT_EQ(Word(0, 13), 51);
    EXPECT_EQ(Word(0, 14), 89);
    on_keyboard(MESHBEND_KEY_UP, 0, true, false);
    EXPECT_EQ(Word(0, 14), 89);
}

TEST(MeshbendMapCommands, BackspaceOnAFreshChannelStillEncodes)
{
    GridSession session;
    session.Key(0);
    // Code 0 publishes the record but no map, so the pointer stays null until Backspace has the
    // map encoded, even though nothing was edited.
    EXPECT_EQ(map_data_dll[0], nullptr);
    session.Key(MESHBEND_KEY_BACKSPACE);
    ASSERT_NE(map_data_dll[0], nullptr);
    std::string error;
    EXPECT_TRUE(MapDecoder::Published(map_data_dll[0], map_size_dll[0], error)) << error;
}

TEST(MeshbendMapCommands, HorizontalShiftMovesTheLatticeAndKeepsTheWarp)
{
    GridSession session;
    session.Key(30000 + 105);
    const SnapshotImage shifted = session.Snapshot();
    // Inner columns lie 20 apart, so a shift of ten puts column 1 at 10 and column 32 at 630. That
    // leaves room for one more column on the border at 640.
    EXPECT_EQ(shifted.Reference(0, 1).x, 10.0f);
    EXPECT_EQ(shifted.Reference(0, 33).x, 640.0f) << "34 columns";
    auto plane = published::Map(0);
    // Map entries count sixteenths of a pixel: half a pixel adds 8 to x, so pixel (1, 1) reads 16
    // + 8 = 24 and 16.
    EXPECT_EQ(published::At(plane, 1, 1), (published::Entry{24, 16})) << "half a pixel of shift";
    EXPECT_EQ(published::At(plane, 300, 200), (published::Entry{16 * 300 + 8, 16 * 200}));

    session.Key(MESHBEND_KEY_SPACE);
    session.Drag({1, 1}, {{41, 26}});
    const auto keystoned = published::Map(0);
    session.Key(30000 + 100);
    plane = published::Map(0);
    for (std::size_t i = 0; i < plane.size(); ++i) {
        if (keystoned[i] == -10000) {
            continue;
        }
        // The tolerance of 2 is an eighth of a pixel, so the warp has to survive the change of
        // lattice almost exactly.
        ASSERT_NEAR(plane[i], keystoned[i], 2) << "value " << i;
    }
}

} // namespace

/*
 * Lays out a channel's settings as a fixed sequence of 16-bit words, low byte first. BuildRecord
 * reads the state without changing it and places each value by its word number through
 * RecordWriter, so the order of the calls does not matter but the order of the RecordWord
 * enumerators does. The static_assert ties that order to the record's length.
 */
#include "ConfigRecord.h"

#include "meshbend.h"

namespace meshbend {

namespace {

constexpr int kRecordWords = kLibraryRecordBytes / 2;

// Writes words into a buffer it does not own. It makes no bounds check, so the buffer must hold
// kLibraryRecordBytes bytes and word numbers must stay below kRecordWords.
class RecordWriter
{
public:
    explicit RecordWriter(char* record) : m_record(record) {}

    // Values are kept modulo 65536, negative ones in two's complement.
    void Put(int word, int value)
    {
        // The conversion to unsigned makes the shift and masks well defined for negative values:
        // -28 becomes 0xFFE4 in its low 16 bits, stored as the bytes E4 FF.
        const unsigned bits = unsigned(value);
        m_record[2 * word] = char(bits & 0xFF);
        m_record[2 * word + 1] = char((bits >> 8) & 0xFF);
    }

    // Floats go in truncated toward zero; every float of the record is range-checked state.
    void Put(int word, float value) { Put(word, int(value)); }

private:
    char* m_record;
};

// Word numbers of the record.
enum RecordWord
{
    // The enumerators count up from 0, so inserting one moves all the words after it, and with
    // them what the reader of the record finds at each place.
    kMarkFirst = 0,
    kMarkSecond,
    kVideoFlag,
    kEditMode,
    kGridColour,
    kModelHeightWord,
    kModelWidthWord,
    kSpacingX,
    kSpacingY,
    kReservedFirst,
    kReservedSecond,
    kLeftOn,
    kRightOn,
    kLeftWidth,
    kRightWidth,
    kLeftRemoval,
    kRightRemoval,
    kLeftGamma,
    kRightGamma,
    kShift,
    kRotatedWord,
    kCropX,
    kCropY,
    kCropWidth,
    kCropHeight,
    // In the cursor pair y comes before x.
    kCursorY,
    kCursorX,
    kInputFormat,
    // Takes words 28 to 30, one per colour. The enumerator after such a block is set by adding the
    // block's length, because plain counting would step by just one.
    kBrightnessWords,                                 // red, green, blue
    kContrastWords = kBrightnessWords + kColourCount, // red, green, blue
    kInputWidth = kContrastWords + kColourCount,
    kInputHeight,
    kFormatFlags, // crop-adjust flag in the low byte, auto-format flag in the high byte
    kPositionWords,
    kLevelWords = kPositionWords + kBrightBandPositions,
    kTopGamma = kLevelWords + kBrightBandLevels,
    kBottomGamma,
    kTopRemoval,
    kBottomRemoval,
    kBrightBandParameter,
    kTopOn,
    kBottomOn,
    kTopWidth,
    kBottomWidth,
};

// Stops the build when a changed count or a new word shifts the layout. The four positions from
// word 37 and the three levels after them lead to 44, and the last word is 52, which makes 53
// words.
static_assert(kContrastWords == 31 && kInputWidth == 34 && kPositionWords == 37 &&
              kTopGamma == 44 && kBottomWidth + 1 == kRecordWords);

// The reference position of the point the cursor words carry: the selected grid point, else the
// selected guide point when its reference y is not 0. False when there is none.
bool CursorPoint(const WarpChannelState& state, float& x, float& y)
{
    const WarpSnapshot& live = state.Live();
    // The indices are tested before they are used on the grid, so a selection outside the current
    // grid falls through to the guide points.
    if (state.selectedRow >= 0 && state.selectedRow < state.gridRows && state.selectedColumn >= 0 &&
        state.selectedColumn < state.gridColumns) {
        x = live.grid[state.selectedRow][state.selectedColumn].refX;
        y = live.grid[state.selectedRow][state.selectedColumn].refY;
        return true;
    }
    // The reference y is cut to a whole number before the test, so 0.7 counts as 0 too.
    if (state.selectedGuide >= 0 && state.selectedGuide < kGuidePointCount &&
        int(live.guides[state.selectedGuide].refY) != 0) {
        x = live.guides[state.selectedGuide].refX;
        y = live.guides[state.selectedGuide].refY;
        return true;
    }
    return false;
}

} // namespace

void BuildRecord(const WarpChannelState& state, char* record)
{
    const WarpSnapshot& live = state.Live();
    RecordWriter words(record);
    words.Put(kMarkFirst, 0x5555);
    words.Put(kMarkSecond, 0xFFFF);
    words.Put(kVideoFlag, state.videoFlag);
    words.Put(kEditMode, state.editMode);
    words.Put(kGridColour, live.gridColour);
    words.Put(kModelHeightWord, kModelHeight);
    words.Put(kModelWidthWord, kModelWidth);
    words.Put(kSpacingX, kGridSpacing);
    words.Put(kSpacingY, kGridSpacing);
    words.Put(kReservedFirst, 0);
    words.Put(kReservedSecond, 0);
    words.Put(kLeftOn, live.leftBandOn);
    words.Put(kRightOn, live.rightBandOn);
    words.Put(kLeftWidth, live.leftBandWidth);
    words.Put(kRightWidth, live.rightBandWidth);
    words.Put(kLeftRemoval, live.leftBlackRemoval);
    words.Put(kRightRemoval, live.rightBlackRemoval);
    words.Put(kLeftGamma, live.leftGamma);
    words.Put(kRightGamma, live.rightGamma);
    // The record takes the whole part alone: a shift of 12.5 is written as 12.
    words.Put(kShift, live.horizontalShift);
    words.Put(kRotatedWord, state.rotationAngle != 0.0f ? 1 : 0);
    words.Put(kCropX, live.cropX);
    words.Put(kCropY, live.cropY);
    words.Put(kCropWidth, live.cropWidth);
    words.Put(kCropHeight, live.cropHeight);
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    // The result can be ignored: without a cursor point the two variables keep their 0, and both
    // words are written as 0.
    CursorPoint(state, cursorX, cursorY);
    words.Put(kCursorY, cursorY);
    words.Put(kCursorX, cursorX);
    // The signed code is widened with its sign, so -56 fills the word as 0xFFC8, not 0x00C8.
    words.Put(kInputFormat, int(state.inputFormatCode));
    for (int colour = 0; colour < kColourCount; ++colour) {
        words.Put(kBrightnessWords + colour, live.brightness[colour]);
        words.Put(kContrastWords + colour, live.contrast[colour]);
    }
    // The input size comes from library-wide variables, not from the channel, so it is the same in
    // the records of all channels built at that moment.
    words.Put(kInputWidth, input_w);
    words.Put(kInputHeight, input_h);
    // With both flags set the word is 0x101.
    words.Put(kFormatFlags, (state.autoFormat ? 0x100 : 0) | (state.cropAdjust ? 1 : 0));
    for (int i = 0; i < kBrightBandPositions; ++i) {
        words.Put(kPositionWords + i, live.brightBandPosition[i]);
    }
    for (int i = 0; i < kBrightBandLevels; ++i) {
        words.Put(kLevelWords + i, live.brightBandLevel[i]);
    }
    words.Put(kTopGamma, live.topGamma);
    words.Put(kBottomGamma, live.bottomGamma);
    words.Put(kTopRemoval, live.topBlackRemoval);
    words.Put(kBottomRemoval, live.bottomBlackRemoval);
    words.Put(kBrightBandParameter, live.brightBandParameter);
    words.Put(kTopOn, live.topBandOn);
    words.Put(kBottomOn, live.bottomBandOn);
    words.Put(kTopWidth, live.topBandWidth);
    words.Put(kBottomWidth, live.bottomBandWidth);
}

} // namespace meshbend

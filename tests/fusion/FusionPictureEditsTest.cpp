/*
 * Checks what a picture edit turns into: commands to the warp library, values stored on the
 * channel, and datagrams on the network link. Each test calls one of the captured dialog runs,
 * reads the recorded commands as numbers made of a base plus a value, then waits for the pushes to
 * end and inspects the 180-byte records. The runs count channels from one, while the recorded
 * calls, the stored channels and byte 7 of a record count from zero. Byte 119 of a record tells
 * which block of points or ramps it carries, 0 meaning none. The parameterised suite at the end
 * repeats single edits at the limits of their ranges.
 */
#include "FusionControllerFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using FusionValueSpans::BlendField;

// The fusion controller over the rig's in-memory network link in edge blending (channels 1 and
// 2 in use, channel 1 current). The four picture dialogs keep the run they were opened with, so
// that a test edits through it as the dialog would; the warp library's calls are recorded.
class FusionPictureEditsTest : public FusionControllerFixture
{
protected:
    // The callbacks only copy the run they are given, so a dialog counts as opened once its
    // optional is filled. They capture this and must be in place before the controller starts,
    // because the four commands run below call them.
    void SetUp() override
    {
        FusionDialogs dialogs;
        dialogs.showStatus = [this](const QString& text) {
            status.push_back(text);
        };
        dialogs.blendDialog = [this](const FusionBlendRun& run) {
            blend = run;
        };
        dialogs.curveDialog = [this](const FusionCurveRun& run) {
            curve = run;
        };
        dialogs.brightBandDialog = [this](const FusionBrightBandRun& run) {
            brightBand = run;
        };
        dialogs.gamutDialog = [this](const FusionGamutRun& run) {
            gamut = run;
        };
        // A fatal assertion inside a helper only leaves that helper; this wrapper makes SetUp stop
        // as well, so that no command runs on a controller that did not start.
        ASSERT_NO_FATAL_FAILURE(StartInEdgeBlending(std::move(dialogs)));
        for (const int command :
             {FusionController::ID_FUSION_BLEND, FusionController::ID_FUSION_CURVE,
              FusionController::ID_FUSION_BRIGHT_BAND, FusionController::ID_FUSION_GAMUT}) {
            ASSERT_TRUE(Run(command));
        }
        // The tests dereference these optionals without checking, so a dialog that did not open
        // has to fail here.
        ASSERT_TRUE(blend && curve && brightBand && gamut);
        MarkStart();
    }
    // The status list is checked after the fixture has shut down, so a message shown during the
    // shutdown also fails the test. The rule holds for every test of this class: no edit may
    // report anything to the status pane.
    void TearDown() override
    {
        FusionControllerFixture::TearDown();
        EXPECT_TRUE(status.empty());
    }

    // The cast keeps bytes above 127 positive: a level of 192 would otherwise read as -64 where
    // char is signed.
    static int At(const QByteArray& record, int offset) { return quint8(record.at(offset)); }
    // The sixteen points as the block carries them: each big-endian from byte 120.
    static std::vector<int> BlockPoints(const QByteArray& record)
    {
        std::vector<int> points;
        // Point k takes bytes 120 + 2k and 121 + 2k, so the block spans bytes 120 to 151. Point 1
        // of kDrawn is read from 122 and 123 as 02 BC, which is 2 * 256 + 188 = 700.
        for (int k = 0; k < 16; ++k) {
            points.push_back(At(record, 120 + 2 * k) * 256 + At(record, 121 + 2 * k));
        }
        return points;
    }

    std::vector<QString> status;
    std::optional<FusionBlendRun> blend;
    std::optional<FusionCurveRun> curve;
    std::optional<FusionBrightBandRun> brightBand;
    std::optional<FusionGamutRun> gamut;
};

// A curve whose points tell the positions apart: 700 is 02 BC, 1024 is 04 00 and 64 is 00 40.
constexpr FusionChannel::Curve kDrawn = {64,  700, 1024, 0,   300, 400, 500, 600,
                                         650, 701, 800,  850, 900, 950, 999, 1000};

// A curve block's code is side * 4 + row + 1, with sides left, right, top, bottom as 0 to 3 and
// rows white, red, green, blue as 0 to 3. Right green is 1 * 4 + 2 + 1 = 7.
TEST_F(FusionPictureEditsTest, TheRightGreenCurveGoesToTheLibraryAndInBlockSeven)
{
    curve->apply(1, 1, 2, kDrawn);
    // The library first hears which curve follows, 92000 + 7, and then the sixteen points in order
    // as 92000 + point: 92064, 92700, 93024 and so on.
    std::vector<unsigned> expected = {92007};
    for (const int point : kDrawn) {
        expected.push_back(92000 + unsigned(point));
    }
    EXPECT_EQ(RecordingMeshbend::Keys(0), expected);
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(At(sent[0], 119), 7);
    // The raw bytes are compared as well, so the byte order is pinned without relying on
    // BlockPoints.
    EXPECT_EQ(sent[0].mid(120, 6), QByteArray::fromHex("004002bc0400"));
    EXPECT_EQ(BlockPoints(sent[0]), std::vector<int>(kDrawn.begin(), kDrawn.end()));
    const FusionChannel& record = fusion->Channel(0);
    EXPECT_EQ(record.blendCurves[1][2], kDrawn);
    // Editing the green row leaves the white row of the same side at its default; only the white
    // row spreads to the others.
    EXPECT_EQ(record.blendCurves[1][0], FusionChannel::DefaultCurves()[1][0]);
    // The stored side counts from one, since 0 stands for no defined side.
    EXPECT_EQ(record.curveSide, 2);
    EXPECT_TRUE(record.curveDefined[1]);
    EXPECT_EQ(record.curveColour[1], 2);
    // The block's code is not carried by the records after it.
    EXPECT_EQ(At(*WarpEngine().Record(0), 119), 0);
    // The library was given the same points.
    EXPECT_EQ(WarpEngine().BlendCurve(1, 2), kDrawn);
}

// Top white is 2 * 4 + 0 + 1 = 9. One block goes out, yet all rows of that side are stored with
// the drawn curve.
TEST_F(FusionPictureEditsTest, AWhiteTopCurveSetsEveryTopRowInBlockNine)
{
    curve->apply(2, 2, 0, kDrawn);
    EXPECT_EQ(RecordingMeshbend::Keys(1).front(), 92009U);
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(At(sent[0], 7), 1);
    EXPECT_EQ(At(sent[0], 119), 9);
    for (const FusionChannel::Curve& row : fusion->Channel(1).blendCurves[2]) {
        EXPECT_EQ(row, kDrawn);
    }
    EXPECT_EQ(fusion->Channel(1).curveSide, 3);
}

TEST_F(FusionPictureEditsTest, ApplyingWithoutADefinedSideSendsTheBareRecord)
{
    // A block code left in the record from before must not go out again.
    ASSERT_TRUE(WarpEngine().SetRecordByte(0, 119, 7));
    // With side -1 the drawn points are ignored: the library gets no call and the stored curves
    // stay at their defaults, but a record still goes out.
    curve->apply(1, -1, 0, kDrawn);
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(At(sent[0], 119), 0);
    EXPECT_EQ(fusion->Channel(0).curveSide, 0);
    EXPECT_EQ(fusion->Channel(0).blendCurves, FusionChannel::DefaultCurves());
}

// The toggle has no on/off argument: the same call switches the left band on and then off again.
// Both times the width follows the switch, as 4000 + 100 = 4100.
TEST_F(FusionPictureEditsTest, SwitchingABandOnSendsItsWidthAndItsCommonCurve)
{
    blend->toggle(2, 0, 100);
    EXPECT_EQ(RecordingMeshbend::Keys(1), (std::vector<unsigned>{21001, 4100}));
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(At(sent[0], 119), 1);
    const std::optional<FusionChannel::Curve> common = WarpEngine().BlendCurve(0, 0);
    ASSERT_TRUE(common);
    EXPECT_EQ(BlockPoints(sent[0]), std::vector<int>(common->begin(), common->end()));
    EXPECT_EQ(At(*WarpEngine().Record(1), 119), 0);
    EXPECT_TRUE(fusion->Channel(1).blendLeftOn);
    EXPECT_EQ(fusion->Channel(1).blendLeftWidth, 100);

    blend->toggle(2, 0, 100);
    // The recorded calls were not cleared in between, so the list holds both toggles.
    EXPECT_EQ(RecordingMeshbend::Keys(1), (std::vector<unsigned>{21001, 4100, 21000, 4100}));
    EXPECT_FALSE(fusion->Channel(1).blendLeftOn);
}

TEST_F(FusionPictureEditsTest, AGammaTakesTheLibrarysNewCurvesAndUndefinesTheSide)
{
    curve->apply(1, 1, 3, kDrawn);
    // Waiting here ends the curve's own push before the gamma edit, so its datagram is the first
    // of the two counted below.
    AfterPushes(1);
    ASSERT_TRUE(fusion->Channel(0).curveDefined[1]);
    RecordingMeshbend::Clear();
    blend->change(1, 1, BlendField::Gamma, 22);
    // The right side's gamma command is 2100 + 22.
    EXPECT_EQ(RecordingMeshbend::Keys(0), (std::vector<unsigned>{2122}));
    const FusionChannel& record = fusion->Channel(0);
    EXPECT_FALSE(record.curveDefined[1]);
    EXPECT_EQ(record.blendRightGamma, 22);
    for (int row = 0; row < 4; ++row) {
        // The library returns an optional, and an empty one never equals a curve, so this also
        // proves that the library holds each row.
        EXPECT_EQ(record.blendCurves[1][std::size_t(row)], WarpEngine().BlendCurve(1, row));
    }
    EXPECT_NE(record.blendCurves[1][3], kDrawn);
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 2U);
    // A gamma change sends the side's white curve: 1 * 4 + 0 + 1 = 5.
    EXPECT_EQ(At(sent[1], 119), 5);
}

// The commands go out in a fixed order: four positions, three levels, then the threshold. Each
// value has its own base, for example 108000 + 40 for the first position and 80500 + 8 for the
// threshold.
TEST_F(FusionPictureEditsTest, TheBrightBandGoesOutInItsOrderThenOneRecord)
{
    brightBand->apply(1, {40, 60, 420, 440, 10, 10, 10}, 8);
    EXPECT_EQ(RecordingMeshbend::Keys(0),
              (std::vector<unsigned>{108040, 104060, 100420, 96440, 91010, 90510, 90010, 80508}));
    EXPECT_EQ(fusion->Channel(0).brightBand, (std::array<int, 7>{40, 60, 420, 440, 10, 10, 10}));
    EXPECT_EQ(fusion->Channel(0).brightBandParam, 8);
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(At(sent[0], 119), 0);
}

// One changed entry sends all three ramps again, each as 94001, 94002 or 94003 for its colour
// followed by eight values as 94000 + level. Only the third red value differs from the other
// colours: 94224 instead of 94192.
TEST_F(FusionPictureEditsTest, ARampEntryIsPushedInTheRampBlockWithTheGamutBytes)
{
    gamut->setRamp(1, 2, 0, 224);
    std::vector<unsigned> expected = {94001, 94255, 94224, 94224, 94160, 94128, 94096,
                                      94064, 94032, 94002, 94255, 94224, 94192, 94160,
                                      94128, 94096, 94064, 94032, 94003, 94255, 94224,
                                      94192, 94160, 94128, 94096, 94064, 94032};
    EXPECT_EQ(RecordingMeshbend::Keys(0), expected);
    EXPECT_EQ(fusion->Channel(0).rampRed[2], 224);
    EXPECT_EQ(fusion->Channel(0).gradationIndex, 2);
    const Bytes sent = AfterPushes(1);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(At(sent[0], 119), 20);
    EXPECT_EQ(At(sent[0], 6), 8);
    // Byte 30 holds the level that entry 2 has in an unedited ramp, 192, and not the new red value
    // 224.
    EXPECT_EQ(At(sent[0], 30), 192);
    EXPECT_EQ(At(sent[0], 22), 0);
    EXPECT_EQ(At(sent[0], 24), 0);
    // Entry 7 first, each red, green, blue; the red entry 2 is the sixth from the end.
    EXPECT_EQ(sent[0].mid(120, 3), QByteArray::fromHex("202020"));
    // Entry e starts at 120 + 3 * (7 - e), so entry 2 is at 135: red e0 is the edit, green and
    // blue keep c0. Entries 1 and 0 follow.
    EXPECT_EQ(sent[0].mid(135, 9), QByteArray::fromHex("e0c0c0e0e0e0ffffff"));
    EXPECT_EQ(At(*WarpEngine().Record(0), 119), 0);
}

TEST_F(FusionPictureEditsTest, TheGradationAndTheTestPatternReachEveryChannelInUse)
{
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_ADD));
    // A channel publishes its record once the library has built it.
    WarpEngine().RebuildRecord(1);
    WarpEngine().RebuildRecord(2);
    RecordingMeshbend::Clear();
    gamut->setGradation(7);
    Bytes sent = AfterPushes(3);
    ASSERT_EQ(sent.size(), 3U);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(At(sent[std::size_t(channel)], 7), channel);
        EXPECT_EQ(At(sent[std::size_t(channel)], 30), 32);
        EXPECT_EQ(fusion->Channel(channel).gradationIndex, 7);
    }

    gamut->setUseTestPattern(true);
    for (int channel = 0; channel < 3; ++channel) {
        // The calls were last cleared before the gradation was set, so a list of just 50 also
        // shows that the gradation itself made no library call.
        EXPECT_EQ(RecordingMeshbend::Keys(channel), std::vector<unsigned>{50});
        EXPECT_TRUE(fusion->Channel(channel).useTestPattern);
        EXPECT_EQ(fusion->Channel(channel).testPattern, 1);
    }
    AfterPushes(3);
    gamut->setUseTestPattern(false);
    sent = AfterPushes(3);
    ASSERT_EQ(sent.size(), 9U);
    // The datagrams accumulate over the test: 0 to 2 carry the gradation, 3 to 5 the pattern
    // switched on, 6 to 8 the pattern switched off. The last three show that gradation 7, level
    // 32, comes back.
    for (std::size_t k = 6; k < 9; ++k) {
        EXPECT_EQ(At(sent[k], 6), 8);
        EXPECT_EQ(At(sent[k], 30), 32);
    }
    EXPECT_FALSE(fusion->Channel(2).useTestPattern);
}

// While the worker is busy with the map, curve blocks of two sides and a bare record of the same
// channel queue up: none takes the place of another, so both blocks reach the controller.
TEST_F(FusionPictureEditsTest, QueuedCurveBlocksOfTwoSidesAreNotDropped)
{
    ASSERT_TRUE(fusion->PushCurrent(true));
    curve->apply(1, 0, 0, kDrawn);
    curve->apply(1, 1, 0, kDrawn);
    ASSERT_TRUE(fusion->PushRecord(0));
    const Bytes sent = AfterPushes(4);
    std::vector<int> codes;
    for (const QByteArray& datagram : sent) {
        // The map's pieces share the link and have another size; only whole records have a block
        // code to read.
        if (datagram.size() == 180) {
            codes.push_back(At(datagram, 119));
        }
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 5, 0}));
}

// Every value is held within its command's span: at its lowest and highest, and one beyond each.
enum class Edit
{
    Blend,
    // Values 0 to 3 are positions, held to 0..2000, and 4 to 6 are levels, held to 0..255.
    BrightBand,
    Threshold,
    CurvePoint,
    RampEntry,
};

struct SpanCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    Edit edit;
    int which; // the side of a blend field, the bright-band value
    // Read only for blend edits; the other rows pass W as a filler.
    BlendField field;
    int value;
    // The whole command expected, base plus the value after it was held in its span.
    unsigned command;
    int stored;
};

class FusionSpanTest : public FusionPictureEditsTest, public ::testing::WithParamInterface<SpanCase>
{};

TEST_P(FusionSpanTest, TheCommandStaysInItsSpan)
{
    const SpanCase& row = GetParam();
    std::vector<unsigned> keys;
    int stored = 0;
    switch (row.edit) {
    case Edit::Blend:
        blend->change(1, row.which, row.field, row.value);
        keys = RecordingMeshbend::Keys(0);
        stored = BlendValue(fusion->Channel(0), row.which, row.field);
        break;
    case Edit::BrightBand: {
        std::array<int, 7> band{};
        band[std::size_t(row.which)] = row.value;
        brightBand->apply(1, band, 0);
        // The bright-band commands follow the order of the values, so the value's index is also
        // the command's index.
        keys = {RecordingMeshbend::Keys(0).at(std::size_t(row.which))};
        stored = fusion->Channel(0).brightBand[std::size_t(row.which)];
        break;
    }
    case Edit::Threshold:
        brightBand->apply(1, {}, row.value);
        keys = {RecordingMeshbend::Keys(0).back()};
        stored = fusion->Channel(0).brightBandParam;
        break;
    case Edit::CurvePoint: {
        FusionChannel::Curve points = kDrawn;
        points[3] = row.value;
        curve->apply(1, 0, 0, points);
        // Key 0 names the curve, so point 3 is at index 4.
        keys = {RecordingMeshbend::Keys(0).at(4)};
        stored = fusion->Channel(0).blendCurves[0][0][3];
        break;
    }
    case Edit::RampEntry:
        gamut->setRamp(1, 0, 1, row.value);
        // Green entry 0 is at index 10, after 94001, eight red values and 94002.
        keys = {RecordingMeshbend::Keys(0).at(10)};
        stored = fusion->Channel(0).rampGreen[0];
        break;
    }
    // For blend edits this is the full list of calls, so it also shows that no second command was
    // sent.
    EXPECT_EQ(keys, std::vector<unsigned>{row.command});
    EXPECT_EQ(stored, row.stored);
    AfterPushes(1);
}

constexpr BlendField W = BlendField::Width;
constexpr BlendField G = BlendField::Gamma;
constexpr BlendField R = BlendField::Removal;

// Without the limits a value would run into another command's range: a left removal of 200 would
// give 1200 + 200 = 1400, which is bottom removal 0, and a right gamma of 60 would give 2160,
// which is left gamma 10. Ramp entry 0 has a lower limit above zero, so 223 is raised to 224.
INSTANTIATE_TEST_SUITE_P(
    Spans, FusionSpanTest,
    ::testing::Values(SpanCase{"LeftWidthBelow", Edit::Blend, 0, W, -1, 4000, 0},
                      SpanCase{"LeftWidthLowest", Edit::Blend, 0, W, 0, 4000, 0},
                      SpanCase{"LeftWidthHighest", Edit::Blend, 0, W, 999, 4999, 999},
                      SpanCase{"LeftWidthAbove", Edit::Blend, 0, W, 1000, 4999, 999},
                      SpanCase{"LeftWidth1200", Edit::Blend, 0, W, 1200, 4999, 999},
                      SpanCase{"RightWidthAbove", Edit::Blend, 1, W, 1000, 3999, 999},
                      SpanCase{"TopWidthAbove", Edit::Blend, 2, W, 2000, 6999, 999},
                      SpanCase{"BottomWidthHighest", Edit::Blend, 3, W, 999, 5999, 999},
                      SpanCase{"LeftGammaBelow", Edit::Blend, 0, G, -1, 2150, 0},
                      SpanCase{"LeftGammaHighest", Edit::Blend, 0, G, 49, 2199, 49},
                      SpanCase{"LeftGammaAbove", Edit::Blend, 0, G, 50, 2199, 49},
                      SpanCase{"RightGamma60", Edit::Blend, 1, G, 60, 2149, 49},
                      SpanCase{"TopGammaAbove", Edit::Blend, 2, G, 500, 2099, 49},
                      SpanCase{"BottomGammaLowest", Edit::Blend, 3, G, 0, 2000, 0},
                      SpanCase{"LeftRemovalBelow", Edit::Blend, 0, R, -1, 1200, 0},
                      SpanCase{"LeftRemovalHighest", Edit::Blend, 0, R, 199, 1399, 199},
                      SpanCase{"LeftRemoval200", Edit::Blend, 0, R, 200, 1399, 199},
                      SpanCase{"RightRemovalAbove", Edit::Blend, 1, R, 255, 1199, 199},
                      SpanCase{"TopRemovalAbove", Edit::Blend, 2, R, 200, 1799, 199},
                      SpanCase{"BottomRemovalLowest", Edit::Blend, 3, R, 0, 1400, 0},
                      SpanCase{"PositionBelow", Edit::BrightBand, 0, W, -1, 108000, 0},
                      SpanCase{"PositionHighest", Edit::BrightBand, 0, W, 2000, 110000, 2000},
                      SpanCase{"PositionAbove", Edit::BrightBand, 0, W, 2001, 110000, 2000},
                      SpanCase{"FourthPositionAbove", Edit::BrightBand, 3, W, 4000, 98000, 2000},
                      SpanCase{"LevelBelow", Edit::BrightBand, 4, W, -1, 91000, 0},
                      SpanCase{"LevelHighest", Edit::BrightBand, 4, W, 255, 91255, 255},
                      SpanCase{"LevelAbove", Edit::BrightBand, 4, W, 256, 91255, 255},
                      SpanCase{"ThirdLevelAbove", Edit::BrightBand, 6, W, 500, 90255, 255},
                      SpanCase{"ThresholdBelow", Edit::Threshold, 0, W, -1, 80500, 0},
                      SpanCase{"ThresholdHighest", Edit::Threshold, 0, W, 255, 80755, 255},
                      SpanCase{"ThresholdAbove", Edit::Threshold, 0, W, 256, 80755, 255},
                      SpanCase{"CurvePointBelow", Edit::CurvePoint, 0, W, -1, 92000, 0},
                      SpanCase{"CurvePointHighest", Edit::CurvePoint, 0, W, 1024, 93024, 1024},
                      SpanCase{"CurvePointAbove", Edit::CurvePoint, 0, W, 1025, 93024, 1024},
                      SpanCase{"RampEntryBelowTheLevel", Edit::RampEntry, 0, W, 223, 94224, 224},
                      SpanCase{"RampEntryLowest", Edit::RampEntry, 0, W, 224, 94224, 224},
                      SpanCase{"RampEntryHighest", Edit::RampEntry, 0, W, 255, 94255, 255},
                      SpanCase{"RampEntryAbove", Edit::RampEntry, 0, W, 256, 94255, 255}),
    [](const ::testing::TestParamInfo<SpanCase>& row) { return std::string(row.param.name); });

} // namespace

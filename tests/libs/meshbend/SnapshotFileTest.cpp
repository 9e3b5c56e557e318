/*
 * Pins down the layout of the snapshot file and what loading one does to the live state. The
 * loading tests take an image of a channel, change fields at named offsets or cut it short, offer
 * it back, and compare a second image with what should have been kept or replaced. A sound file
 * replaces the state, an unsound one is refused as a whole, and a missing one resets the channel.
 * A short file overwrites only the part it covers.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace {

using P = SnapshotImage::Point;

// Compares without a tolerance, which works because the expected coordinates are whole numbers
// that a float holds exactly.
void ExpectPoint(P actual, P expected, const std::string& what)
{
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
}

// The columns of a lattice shifted by ten pixels: 1, 10, 30, ..., 630, 640.
float ShiftedLatticeX(int column)
{
    // The formula below would give -10 for column 0 and 650 for column 33, so both are set to the
    // borders instead. Between them it gives 10 for column 1 and 630 for column 32.
    if (column == 0) {
        return 1.0f;
    }
    if (column == 33) {
        return 640.0f;
    }
    return 20.0f * float(column) - 10.0f;
}

} // namespace

TEST(MeshbendSnapshot, ResetStateSitsAtItsFileOffsets)
{
    GridSession session;
    const SnapshotImage s = session.Snapshot();
    // Walks all the slots in the file, not just the lattice in use, so slots past kRows and
    // kColumns must hold zeros after a reset.
    for (int row = 0; row < SnapshotImage::kRowSlots; ++row) {
        for (int column = 0; column < SnapshotImage::kColumnSlots; ++column) {
            const bool used = row < kRows && column < kColumns;
            const P expected = used ? P{LatticeX(column), LatticeY(row)} : P{0, 0};
            const std::string where = std::to_string(row) + "," + std::to_string(column);
            ExpectPoint(s.Reference(row, column), expected, "reference " + where);
            ExpectPoint(s.Current(row, column), expected, "current " + where);
        }
    }
    const P guides[5] = {{320, 1}, {320, 180}, {320, 360}, {1, 180}, {640, 180}};
    for (int guide = 0; guide < 5; ++guide) {
        ExpectPoint(s.Guide(guide), guides[guide], "guide " + std::to_string(guide));
        // A guide's first eight bytes are its reference point; the current point, read by Guide
        // above, is checked separately.
        ExpectPoint({s.Float(SnapshotImage::GuideOffset(guide)),
                     s.Float(SnapshotImage::GuideOffset(guide) + 4)},
                    guides[guide], "guide reference " + std::to_string(guide));
    }
    ExpectPoint(
        {s.Float(SnapshotImage::kKeystoneOrigin), s.Float(SnapshotImage::kKeystoneOrigin + 4)},
        {1, 1}, "keystone origin");
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s.Float(SnapshotImage::kKeystoneMatrix + 4 * i), identity[i]) << "matrix " << i;
        // There are eight corner offsets but nine matrix entries, so i % 8 keeps the read in range
        // and the ninth pass reads the first offset again.
        EXPECT_EQ(s.Float(SnapshotImage::kKeystoneCornerOffsets + 4 * (i % 8)), 0.0f);
    }
    const P corners[4] = {{1, 1}, {640, 1}, {1, 360}, {640, 360}};
    for (int corner = 0; corner < 4; ++corner) {
        ExpectPoint(s.KeystoneCorner(corner), corners[corner], "corner " + std::to_string(corner));
    }

    const std::pair<std::size_t, float> floats[] = {
        {SnapshotImage::kHorizontalShift, 0}, {SnapshotImage::kLeftBandWidth, 0},
        {SnapshotImage::kRightBandWidth, 0},  {SnapshotImage::kLeftGamma, 8},
        {SnapshotImage::kRightGamma, 8},      {SnapshotImage::kTopGamma, 0},
        {SnapshotImage::kBottomGamma, 0},     {SnapshotImage::kBowBias, 0},
        {SnapshotImage::kShiftFraction, 0},
    };
    for (const auto& [offset, value] : floats) {
        EXPECT_EQ(s.Float(offset), value) << "float at " << offset;
    }
    // Where a field is an array, the number added to its offset picks an element at four bytes
    // each: kCrop + 8 is the third value, the crop width.
    const std::pair<std::size_t, int> ints[] = {
        {SnapshotImage::kLeftBandOn, 0},
        {SnapshotImage::kBottomBandOn, 0},
        {SnapshotImage::kGridColour, 1},
        {SnapshotImage::kCrop, 0},
        {SnapshotImage::kCrop + 4, 0},
        {SnapshotImage::kCrop + 8, 640},
        {SnapshotImage::kCrop + 12, 360},
        {SnapshotImage::kContrast, 128},
        {SnapshotImage::kContrast + 8, 128},
        {SnapshotImage::kBrightness + 4, 0},
        {SnapshotImage::kBrightBandPositions + 12, 0},
        {SnapshotImage::kBrightBandLevels + 8, 0},
        {SnapshotImage::kBrightBandParameter, 8},
    };
    for (const auto& [offset, value] : ints) {
        EXPECT_EQ(s.Int(offset), value) << "int at " << offset;
    }
    const int ramp[8] = {255, 224, 192, 160, 128, 96, 64, 32};
    for (int colour = 0; colour < 3; ++colour) {
        for (int i = 0; i < 8; ++i) {
            // The three ramps follow one another with eight ints each, so entry 3 of the last ramp
            // is 4 * (16 + 3) = 76 bytes from the start.
            EXPECT_EQ(s.Int(SnapshotImage::kColourRamps + 4 * (8 * colour + i)), ramp[i]);
        }
    }
}

TEST(MeshbendSnapshot, FileNameCarriesTheChannelCharacter)
{
    // The character is '1' advanced by the channel number, not a decimal number: channel 9 gives
    // ':', which follows '9' in ASCII, and channel 15 gives '@'.
    const std::pair<int, const char*> cases[] = {
        {0, "config_1.dat"}, {8, "config_9.dat"}, {9, "config_:.dat"}, {15, "config_@.dat"}};
    for (const auto& [channel, name] : cases) {
        GridSession session(channel);
        session.Key(MESHBEND_KEY_B);
        EXPECT_EQ(session.SnapshotPath().filename(), name);
        EXPECT_EQ(std::filesystem::file_size(session.SnapshotPath()), SnapshotImage::kBytes)
            << name;
    }
}

TEST(MeshbendSnapshot, SoundFileReplacesTheLiveState)
{
    GridSession session;
    SnapshotImage edited = session.Snapshot();
    // A float holds 103.5 and 98.25 exactly, and the values set here are within their ranges, so
    // the test can demand the same bytes back.
    edited.SetCurrent(5, 5, {103.5f, 98.25f});
    edited.SetInt(SnapshotImage::kLeftBandOn, 1);
    edited.SetFloat(SnapshotImage::kLeftBandWidth, 120);
    edited.SetInt(SnapshotImage::kBlendCurves + 4 * 7, 500);
    session.Load(edited);
    EXPECT_EQ(session.Snapshot().Bytes(), edited.Bytes());
}

TEST(MeshbendSnapshot, ShiftedLatticeLoadsWithItsBorderColumns)
{
    GridSession session;
    SnapshotImage shifted = session.Snapshot();
    // The shift of 10.5 has ten whole pixels, which move the lattice columns, and a half that is
    // stored on its own in kShiftFraction.
    shifted.SetFloat(SnapshotImage::kHorizontalShift, 10.5f);
    shifted.SetFloat(SnapshotImage::kShiftFraction, 0.5f);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 34; ++column) {
            const std::size_t offset = SnapshotImage::PointOffset(row, column);
            // Part 0 writes the reference point and part 1, eight bytes further on, the current
            // one. Both get the same place, so the grid is shifted but not warped.
            for (int part = 0; part < 2; ++part) {
                shifted.SetFloat(offset + 8 * part, ShiftedLatticeX(column));
                shifted.SetFloat(offset + 8 * part + 4, LatticeY(row));
            }
        }
    }
    session.Load(shifted);
    const SnapshotImage loaded = session.Snapshot();
    EXPECT_EQ(loaded.Bytes(), shifted.Bytes());
    EXPECT_EQ(loaded.Current(7, 0).x, 1.0f);
    EXPECT_EQ(loaded.Current(7, 33).x, 640.0f);

    // The same points under an unshifted lattice's 33 columns do not match and are refused.
    SnapshotImage mismatched = shifted;
    // The fraction of 0.5 still agrees with this shift, so only the columns are wrong: column 1
    // belongs at 20 here, but the file has it at 10.
    mismatched.SetFloat(SnapshotImage::kHorizontalShift, 0.5f);
    session.Load(mismatched);
    EXPECT_EQ(session.Snapshot().Bytes(), shifted.Bytes());
}

TEST(MeshbendSnapshot, UnsoundFileIsRefusedAndTheStateKept)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        std::size_t offset;
        bool isFloat;
        // Integer fields share this member and are cast when stored, which loses nothing for the
        // whole numbers used.
        float value;
    };
    // Within a point, +0 and +4 are the reference x and y, and +8 and +12 the current ones. The
    // first row therefore spoils a current x, while the row with 45 moves a reference x off its
    // lattice place at 40.
    const Case cases[] = {
        {"point not a number", SnapshotImage::PointOffset(3, 4) + 8, true, nan},
        {"unused slot infinite", SnapshotImage::PointOffset(19, 33) + 12, true, inf},
        {"point far away", SnapshotImage::PointOffset(3, 4) + 12, true, 20000},
        {"reference off the lattice", SnapshotImage::PointOffset(2, 2), true, 45},
        {"guide not a number", SnapshotImage::GuideOffset(1) + 8, true, nan},
        {"matrix infinite", SnapshotImage::kKeystoneMatrix + 16, true, -inf},
        {"keystone corner far away", SnapshotImage::kKeystoneCorners, true, -30000},
        {"shift negative", SnapshotImage::kHorizontalShift, true, -1},
        {"left width above 640", SnapshotImage::kLeftBandWidth, true, 700},
        {"top width above 360", SnapshotImage::kTopBandWidth, true, 400},
        {"gamma above 31", SnapshotImage::kRightGamma, true, 40},
        {"removal above 199", SnapshotImage::kBottomBlackRemoval, true, 250},
        {"bow bias not a number", SnapshotImage::kBowBias, true, nan},
        {"band switch 2", SnapshotImage::kTopBandOn, false, 2},
        {"grid colour 0", SnapshotImage::kGridColour, false, 0},
        {"crop width 10", SnapshotImage::kCrop + 8, false, 10},
        {"contrast 300", SnapshotImage::kContrast + 4, false, 300},
        {"brightness -200", SnapshotImage::kBrightness, false, -200},
        {"bright-band parameter 500", SnapshotImage::kBrightBandParameter, false, 500},
        {"curve point 2000", SnapshotImage::kBlendCurves + 4 * 100, false, 2000},
        {"ramp level -1", SnapshotImage::kColourRamps + 4 * 20, false, -1},
    };
    GridSession session;
    // The drag makes the kept state differ from a reset one, so a refusal that reset the channel
    // would be noticed.
    session.Drag({100, 100}, {{104, 97}});
    const SnapshotImage kept = session.Snapshot();
    for (const Case& c : cases) {
        // Starting from the kept image each time leaves the one bad field as the only ground for
        // refusal.
        SnapshotImage bad = kept;
        if (c.isFloat) {
            bad.SetFloat(c.offset, c.value);
        } else {
            bad.SetInt(c.offset, std::int32_t(c.value));
        }
        testing::internal::CaptureStderr();
        session.Load(bad);
        // The capture has to end in each pass before the next one starts its own, since googletest
        // allows only one at a time.
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("config_1.dat refused"), std::string::npos) << c.name;
        EXPECT_EQ(session.Snapshot().Bytes(), kept.Bytes()) << c.name;
    }
}

TEST(MeshbendSnapshot, ShortFileReplacesOnlyTheBytesItHolds)
{
    GridSession session;
    session.Key(21000 + 1); // left band on, kept from the live state
    SnapshotImage grid = session.Snapshot();
    // The point's lattice place is (120, 80), so these numbers can only come from the file.
    grid.SetCurrent(4, 6, {125, 77});
    // The file stops where the guides begin, so it holds the grid points alone. The band switch is
    // not in it and has to keep its live value of 1.
    std::vector<unsigned char> gridOnly(grid.Bytes().begin(),
                                        grid.Bytes().begin() + SnapshotImage::kGuides);
    session.WriteSnapshotFile(gridOnly);
    session.Key(MESHBEND_KEY_H);
    const SnapshotImage loaded = session.Snapshot();
    EXPECT_EQ(loaded.Current(4, 6).x, 125.0f);
    EXPECT_EQ(loaded.Current(4, 6).y, 77.0f);
    EXPECT_EQ(loaded.Int(SnapshotImage::kLeftBandOn), 1);
}

TEST(MeshbendSnapshot, MissingFileResetsTheChannel)
{
    GridSession session;
    // Taken before any edit, this is the reset state that the end of the test compares with.
    const SnapshotImage fresh = session.Snapshot();
    session.Drag({200, 100}, {{210, 110}});
    session.Key(4000 + 80);
    // With the file gone, H has nothing to load, and both the dragged point and the width of 80
    // must go back to their reset values. remove returns false for a file that does not exist, so
    // it does not matter whether one had been written.
    std::filesystem::remove(session.SnapshotPath());
    session.Key(MESHBEND_KEY_H);
    EXPECT_EQ(session.Snapshot().Bytes(), fresh.Bytes());
}

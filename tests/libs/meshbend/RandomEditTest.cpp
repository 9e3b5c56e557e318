/*
 * Drives one channel with a repeatable stream of mouse events, key codes and altered snapshot
 * files, and checks that the state it saves stays finite and within its ranges. Each step draws an
 * action and sends it to the library; at intervals a snapshot is taken and handed to ExpectSound.
 * The bytes of that snapshot are also raw material, since later steps change a few of them and
 * offer the result for loading. The seed is fixed, so with the same standard library a step named
 * in a failure can be reached again.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

constexpr float kCoordinateLimit = 10000.0f; // what the library promises for every point
constexpr int kDefaultSteps = 300;
constexpr int kMostSteps = 1000000;
// With the default 300 steps the checks fall on steps 0, 40, ..., 280 and on the last one, 299, so
// a failure can name a step up to 39 after the edit that caused it.
constexpr int kCheckEvery = 40;

// A few hundred steps in every test run; the long run (CTest label "long") asks for thousands
// through MESHBEND_RANDOM_EDIT_STEPS. A value that is not a count in range gives 0, which fails.
int StepCount()
{
    const char* text = std::getenv("MESHBEND_RANDOM_EDIT_STEPS");
    if (text == nullptr) {
        return kDefaultSteps;
    }
    int steps = 0;
    const char* end = text + std::strlen(text);
    // from_chars stops at the first character it cannot use, so "300x" fails because stop is not
    // end, and a number too large for an int fails through error. "0" and "1000001" parse, but lie
    // outside the range.
    const auto [stop, error] = std::from_chars(text, end, steps);
    return error == std::errc() && stop == end && steps > 0 && steps <= kMostSteps ? steps : 0;
}

// Codes the library understands, with the numeric commands spread over their ranges by the caller.
constexpr unsigned kKeys[] = {0,
                              MESHBEND_KEY_BACKSPACE,
                              MESHBEND_KEY_SPACE,
                              MESHBEND_KEY_0,
                              MESHBEND_KEY_0 + 1,
                              MESHBEND_KEY_0 + 1,
                              MESHBEND_KEY_0 + 1,
                              MESHBEND_KEY_0 + 2,
                              MESHBEND_KEY_B,
                              MESHBEND_KEY_H,
                              MESHBEND_KEY_E,
                              MESHBEND_KEY_G};
// Paired by index with kRangeSpans: the fifth pair gives the codes 22000 and 22001, the first
// 80000 to 80499. The step loop bounds its index by this array alone, so an entry added here needs
// its partner there.
constexpr unsigned kRangeStarts[] = {80000, 81000, 21000, 21500, 22000, 22500, 4000, 3000, 6000,
                                     5000,  2150,  2100,  2050,  2000,  1200,  1000, 1600, 1400};
constexpr unsigned kRangeSpans[] = {500,  500, 2,  2,  2,  2,   1000, 1000, 1000,
                                    1000, 50,  50, 50, 50, 200, 200,  200,  200};

// The ASSERT macros return from this function only, so the caller has to ask HasFatalFailure to
// stop the run. The EXPECT checks on column 0 record a failure and go on.
void ExpectSound(const SnapshotImage& s, int step)
{
    const std::vector<unsigned char>& bytes = s.Bytes();
    // Takes the points and the five guides, 16 bytes each, as one run of 4-byte floats, so slots
    // outside the lattice in use are checked too.
    for (std::size_t offset = 0; offset < SnapshotImage::kGuides + 5 * 16; offset += 4) {
        const float value = s.Float(offset);
        ASSERT_TRUE(std::isfinite(value)) << "step " << step << " offset " << offset;
        ASSERT_LE(std::fabs(value), kCoordinateLimit) << "step " << step << " offset " << offset;
    }
    for (std::size_t offset = SnapshotImage::kHorizontalShift; offset < SnapshotImage::kLeftBandOn;
         offset += 4) {
        ASSERT_TRUE(std::isfinite(s.Float(offset))) << "step " << step << " offset " << offset;
    }
    const std::pair<std::size_t, float> widths[] = {
        {SnapshotImage::kLeftBandWidth, 640},
        {SnapshotImage::kRightBandWidth, 640},
        {SnapshotImage::kTopBandWidth, 360},
        {SnapshotImage::kBottomBandWidth, 360},
    };
    for (const auto& [offset, limit] : widths) {
        ASSERT_GE(s.Float(offset), 0.0f) << "step " << step;
        ASSERT_LE(s.Float(offset), limit) << "step " << step;
    }
    for (std::size_t offset : {SnapshotImage::kLeftGamma, SnapshotImage::kRightGamma,
                               SnapshotImage::kTopGamma, SnapshotImage::kBottomGamma}) {
        ASSERT_GE(s.Float(offset), 0.0f);
        ASSERT_LE(s.Float(offset), 31.0f);
    }
    for (int i = 0; i < 256; ++i) {
        const int point = s.Int(SnapshotImage::kBlendCurves + 4 * std::size_t(i));
        ASSERT_GE(point, 0) << "step " << step;
        ASSERT_LE(point, 1024) << "step " << step;
    }
    // Column 0 of the reference lattice stays on the border at x = 1 even when a horizontal shift
    // moves the inner columns, so its place can be checked after any edit.
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(s.Reference(row, 0).x, 1.0f) << "step " << step;
        EXPECT_EQ(s.Reference(row, 0).y, LatticeY(row)) << "step " << step;
    }
    ASSERT_EQ(bytes.size(), SnapshotImage::kBytes);
}

// Refused snapshot files are reported on standard error; the run offers hundreds of them.
class QuietStandardError
{
public:
    // googletest allows one capture of standard error at a time, so nothing may start another
    // while this object lives.
    QuietStandardError() { testing::internal::CaptureStderr(); }
    ~QuietStandardError() { testing::internal::GetCapturedStderr(); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
};

} // namespace

TEST(MeshbendRandomEdits, GridStaysFiniteAndInRange)
{
    const int steps = StepCount();
    ASSERT_GT(steps, 0) << "MESHBEND_RANDOM_EDIT_STEPS is not a count from 1 to " << kMostSteps;
    GridSession session;
    // Declared after the session and so destroyed before it, which ends the capture before the
    // session is torn down.
    const QuietStandardError quiet;
    std::mt19937 random(20240517u);
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Mostly near the grid so that points get grabbed, now and then anywhere an int reaches.
    auto coordinate = [&](int extent) {
        // The second draw happens only if the first fails: about 3 % of coordinates are an int
        // extreme, 4.85 % lie within 100000 of zero, and the rest reach at most 40 past either
        // edge.
        if (chance(3)) {
            return pick(0, 1) == 0 ? INT_MIN : INT_MAX;
        }
        if (chance(5)) {
            return pick(-100000, 100000);
        }
        return pick(-40, extent + 40);
    };
    std::vector<unsigned char> lastSaved;

    for (int step = 0; step < steps; ++step) {
        // The thresholds below split the steps into 20 % presses, 35 % moves, 10 % releases, 15 %
        // fixed keys, 15 % ranged codes, 2 % arbitrary codes and 3 % snapshot files.
        const int action = pick(0, 99);
        const bool ctrl = chance(60);
        const bool shift = chance(30);
        if (action < 20) {
            // Presses near grid points, so that drags start often.
            const int x = 8 + 20 * pick(0, 32) + pick(-6, 6);
            const int y = 8 + 20 * pick(0, 18) + pick(-6, 6);
            on_mouse(MESHBEND_MOUSE_PRESS, x, y, ctrl, shift, 0);
        } else if (action < 55) {
            on_mouse(MESHBEND_MOUSE_MOVE, coordinate(656), coordinate(376), ctrl, shift, 0);
        } else if (action < 65) {
            on_mouse(MESHBEND_MOUSE_RELEASE, coordinate(656), coordinate(376), ctrl, shift, 0);
        } else if (action < 80) {
            on_keyboard(kKeys[pick(0, int(std::size(kKeys)) - 1)], 0, ctrl, shift);
        } else if (action < 95) {
            const int range = pick(0, int(std::size(kRangeStarts)) - 1);
            on_keyboard(kRangeStarts[range] + unsigned(pick(0, int(kRangeSpans[range]) - 1)), 0,
                        ctrl, shift);
        } else if (action < 97) {
            on_keyboard(unsigned(pick(0, INT_MAX)), 0, ctrl, shift);
        } else {
            // A damaged copy of a file the channel wrote, or noise, offered as its snapshot.
            std::vector<unsigned char> bytes = lastSaved;
            // lastSaved is empty only on step 0, before the first check. That case must take this
            // branch, because the other one would draw an index from 0 to -1.
            if (bytes.empty() || chance(30)) {
                bytes.resize(std::size_t(pick(0, 13000)));
                for (auto& byte : bytes) {
                    byte = static_cast<unsigned char>(pick(0, 255));
                }
            } else {
                // The four positions are drawn independently and a new value may equal the old
                // one, so the file can differ in fewer than four bytes and may still load.
                for (int i = 0; i < 4; ++i) {
                    bytes[std::size_t(pick(0, int(bytes.size()) - 1))] =
                        static_cast<unsigned char>(pick(0, 255));
                }
            }
            session.WriteSnapshotFile(bytes);
            on_keyboard(MESHBEND_KEY_H, 0, ctrl, shift);
        }
        ASSERT_GE(*select_valid_dll[0], 0);
        ASSERT_LE(*select_valid_dll[0], 1);
        if (step % kCheckEvery == 0 || step == steps - 1) {
            const SnapshotImage s = session.Snapshot();
            ExpectSound(s, step);
            lastSaved = s.Bytes();
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

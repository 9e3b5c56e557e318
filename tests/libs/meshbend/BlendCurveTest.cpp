/*
 * Checks the sixteen-point blend curves of the four sides, and the gamma that numeric key codes
 * select, both read back from session snapshots. In each test one session serves all the cases, so
 * every case begins with the space key, which brings back the default settings.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

namespace {

using Curve = std::array<int, 16>;

constexpr Curve kGamma8 = {24,  97,  207, 294, 384, 478,  575,  676,
                           766, 840, 899, 945, 980, 1005, 1019, 1024};
// With t = (point + 1) / 16 the curve is 2t² up to the middle and 1 - 2(1 - t)² beyond, scaled to
// 1024. Point 3 gives 2 x 1/16 x 1024 = 128, and point 8 gives 1024 - 392 = 632.
constexpr Curve kGamma0 = {8,   32,  72,  128, 200, 288, 392,  512,
                           632, 736, 824, 896, 952, 992, 1016, 1024};
constexpr Curve kGamma8Removal50 = {35,  140, 298, 444, 581,  696,  792,  876,
                                    935, 971, 988, 995, 1001, 1011, 1019, 1024};

enum Side
{
    kLeft,
    kRight,
    kTop,
    kBottom
};

} // namespace

TEST(MeshbendBlendCurves, GeneratedFromGammaAndBlackBandRemoval)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned> commands;
        Side side;
        const Curve& expected;
    };
    // A code is a command base plus a value: 1200 + 50 sets a removal of 50 on the left, and 2160
    // + 0 sets gamma 0 there.
    const Case cases[] = {
        {"left after reset (gamma 8)", {}, kLeft, kGamma8},
        {"right after reset (gamma 8)", {}, kRight, kGamma8},
        {"top after reset (gamma 0)", {}, kTop, kGamma0},
        {"bottom after reset (gamma 0)", {}, kBottom, kGamma0},
        {"left with removal 50", {1200 + 50}, kLeft, kGamma8Removal50},
        {"right with removal 50", {1000 + 50}, kRight, kGamma8Removal50},
        {"top at gamma 8 with removal 50", {2060 + 8, 1600 + 50}, kTop, kGamma8Removal50},
        {"bottom at gamma 8", {2010 + 8}, kBottom, kGamma8},
        {"left back to gamma 0", {2160}, kLeft, kGamma0},
        {"reset regenerates", {1200 + 50, 2160, MESHBEND_KEY_SPACE}, kLeft, kGamma8},
    };
    GridSession session;
    for (const Case& c : cases) {
        session.Key(MESHBEND_KEY_SPACE);
        for (unsigned code : c.commands) {
            session.Key(code);
        }
        const SnapshotImage snapshot = session.Snapshot();
        // The four rows of a side are expected to hold the same curve.
        for (int row = 0; row < 4; ++row) {
            for (int point = 0; point < 16; ++point) {
                EXPECT_EQ(snapshot.Curve(c.side, row, point), c.expected[point])
                    << c.name << ", row " << row << ", point " << point;
            }
        }
    }
}

TEST(MeshbendBlendCurves, GammaCodesOutsideTheSettingsMeanTheSteepest)
{
    // From 2160 to 2190 the gamma is the code minus 2160. Codes below that range are not clamped
    // to the nearest setting: 2159 gives 31, not 0.
    const std::pair<unsigned, float> cases[] = {
        {2150, 31}, {2155, 31}, {2159, 31}, {2160, 0},
        {2168, 8},  {2190, 30}, {2191, 31}, {2199, 31},
    };
    GridSession session;
    for (const auto& [code, gamma] : cases) {
        session.Key(MESHBEND_KEY_SPACE);
        session.Key(code);
        EXPECT_EQ(session.Snapshot().Float(SnapshotImage::kLeftGamma), gamma) << code;
    }
}

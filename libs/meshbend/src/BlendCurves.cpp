/*
 * Computes how brightness falls across a blend band, either as sixteen integer points per curve or
 * as a continuous share. Both forms take the same path: an S-shaped fall-off, a gamma correction
 * interpolated in a small power table, then a lift for black removal and a cap at full brightness.
 * A change to the law in BlendCurve has to be repeated in BandShading::At, or the two drift apart.
 */
#include "BlendCurves.h"

#include "BandSide.h"

#include <algorithm>
#include <cmath>

namespace meshbend {

namespace {

// The fall-off of the band at position x (0 at the inner end, 1 at the outer end).
float FallOff(float x)
{
    // Two parabolas that meet at x = 0.5, where both give 0.5; x = 0.25 gives 0.875.
    return x < 0.5f ? 1.0f - 2.0f * x * x : 2.0f * (1.0f - x) * (1.0f - x);
}

// The bump that the black-band removal lifts the middle of the band by; zero at both ends.
float Bump(float x)
{
    // Four parabola pieces that join at 0.5 for x = 0.25 and x = 0.75 and peak at 1 in the middle.
    if (x < 0.25f) {
        return 8.0f * x * x;
    }
    if (x < 0.5f) {
        return 1.0f - 8.0f * (0.5f - x) * (0.5f - x);
    }
    if (x < 0.75f) {
        return 1.0f - 8.0f * (x - 0.5f) * (x - 0.5f);
    }
    return 8.0f * (1.0f - x) * (1.0f - x);
}

// The power table of a gamma setting: (m / 16) to the power 1 - 0.05 gamma, 0 for m = 0.
void FillPowerTable(float gamma, float (&power)[kCurvePoints + 1])
{
    // Gamma 0 gives a straight line. Above 20 the exponent turns negative and entries exceed 1,
    // which the callers' final cap absorbs; entry 0 is set apart because zero to a negative power
    // is infinite.
    const float exponent = 1.0f - 0.05f * gamma;
    power[0] = 0.0f;
    for (int m = 1; m <= kCurvePoints; ++m) {
        power[m] = std::pow(float(m) / float(kCurvePoints), exponent);
    }
}

} // namespace

std::array<std::int32_t, kCurvePoints> BlendCurve(float gamma, float blackRemoval)
{
    float power[kCurvePoints + 1];
    FillPowerTable(gamma, power);

    std::array<std::int32_t, kCurvePoints> curve{};
    for (int j = 0; j < kCurvePoints; ++j) {
        // The curve runs from the outer end inwards: j = 0 is x = 15/16 and j = 15 is x = 0, which
        // gives the full 1024.
        const float x = float(kCurvePoints - 1 - j) / float(kCurvePoints);
        const float s = FallOff(x);
        const float lift = 2.0f * x * Bump(x);
        const float scaled = float(kCurvePoints) * s;
        const int k = int(scaled);
        const float fraction = scaled - float(k);
        std::int32_t level = 0;
        // With k at 16, power[k + 1] would lie past the table's 17 entries, so full level takes
        // the direct path.
        if (k == kCurvePoints || s == 1.0f || gamma == 0.0f) {
            level = std::int32_t(float(kCurveFull) * s);
        } else {
            level = std::int32_t(
                float(kCurveFull) * (power[k] + (power[k + 1] - power[k]) * fraction) + 0.5f);
        }
        // At x = 0.5 with gamma 0 and a removal of 100, the base of 512 gains 400 and becomes 912.
        // A removal of 199 would reach 1308 and is capped at 1024.
        level += std::int32_t(4.0f * lift * blackRemoval);
        curve[j] = std::min(level, kCurveFull);
    }
    return curve;
}

void GenerateBlendCurves(WarpSnapshot& snapshot)
{
    for (int side = 0; side < kSideCount; ++side) {
        const BandSide& fields = kBandSides[side];
        const auto curve = BlendCurve(snapshot.*fields.gamma, snapshot.*fields.blackRemoval);
        for (auto& row : snapshot.blendCurves[side]) {
            std::copy(curve.begin(), curve.end(), row);
        }
    }
}

BandShading::BandShading(float gamma, float blackRemoval)
    : m_gamma(gamma), m_blackRemoval(blackRemoval)
{
    FillPowerTable(gamma, m_power);
}

// Expects t within 0 to 1, which keeps the fall-off in that range and the table index valid. The
// lift is divided by kCurveFull because levels here are shares, not steps of 1024.
float BandShading::At(float t) const
{
    const float s = FallOff(t);
    const float scaled = float(kCurvePoints) * s;
    const int k = int(scaled);
    float level = s;
    if (k < kCurvePoints && s != 1.0f && m_gamma != 0.0f) {
        const float fraction = scaled - float(k);
        level = m_power[k] + (m_power[k + 1] - m_power[k]) * fraction;
    }
    level += 4.0f * 2.0f * t * Bump(t) * m_blackRemoval / float(kCurveFull);
    return std::min(level, 1.0f);
}

} // namespace meshbend

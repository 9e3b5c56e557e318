// The map encoder on its own, with maps that no edit produces: the nibble limits, a checksum of 0,
// and maps too irregular for the published buffer. Decoded by the controller's side in
// MapDecoder.h.
#include "MapDecoder.h"
#include "MapEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kValues = MapDecoder::kValues;
constexpr std::size_t kPublishedWords = 230400;

using Plane = std::vector<std::int16_t>;

std::vector<std::uint16_t> Encode(const Plane& plane, std::size_t capacity = kPublishedWords)
{
    std::vector<std::uint16_t> out(capacity);
    const std::size_t words =
        meshbend::EncodeWarpMap(plane.data(), plane.size(), out.data(), capacity);
    out.resize(words);
    return out;
}

// The plane whose stream of second differences is s: the differences integrated twice.
Plane Integrate(const std::vector<std::int16_t>& s)
{
    Plane plane(s.size());
    std::int16_t first[2] = {};
    std::int16_t value[2] = {};
    for (std::size_t k = 0; k < s.size(); ++k) {
        const std::size_t c = k % 2;
        const std::int16_t d1 = k / 2 < 2 ? s[k] : std::int16_t(s[k] + first[c]);
        value[c] = k / 2 == 0 ? d1 : std::int16_t(value[c] + d1);
        first[c] = d1;
        plane[k] = value[c];
    }
    return plane;
}

TEST(MeshbendEncoder, NibblesHoldSevenAndEscapeEight)
{
    std::vector<std::int16_t> s(kValues, 0);
    const std::int16_t head[] = {100, -200, 300, -400, 7, -7, 8, -8, 1, 0, 0, 0, -1};
    std::copy(std::begin(head), std::end(head), s.begin());
    const auto words = Encode(Integrate(s));
    ASSERT_GT(words.size(), 16u);
    const std::vector<std::uint16_t> expected = {
        0x5555,   0xAAAA,
        words[2], words[3],
        100,      std::uint16_t(-200),
        300,      std::uint16_t(-400),
        0x7980,   0x0008,            // 7, -7, then 8 escaped, closing its word
        0x8000,   std::uint16_t(-8), // -8 escaped at the start of a word
    };
    EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.begin() + 12), expected);
    EXPECT_EQ(words[12], 0x1000) << "1, 0, 0, 0";
    EXPECT_EQ(words[13], 0xF000) << "-1, 0, 0, 0";
    EXPECT_EQ(MapDecoder::Decode(words).plane, Integrate(s));
}

TEST(MeshbendEncoder, LastValueFlushesItsPartialWord)
{
    std::vector<std::int16_t> s(kValues, 0);
    s[kValues - 2] = 3;
    s[kValues - 1] = -2;
    const auto words = Encode(Integrate(s));
    // 460796 packed values: 115199 words, the last holding 0, 0, 3, -2.
    ASSERT_EQ(words.size(), 8u + 115199u + 1u);
    EXPECT_EQ(words[words.size() - 2], 0x003E);
    EXPECT_EQ(MapDecoder::Decode(words).plane, Integrate(s));
}

TEST(MeshbendEncoder, ChecksumOfWordsSummingToAMultipleOf65536IsZero)
{
    // A constant x leaves only the first value; with it, header and count sum to 0x10000.
    Plane plane(kValues, 0);
    for (std::size_t k = 0; k < kValues; k += 2) {
        plane[k] = 0x3DF9;
    }
    const auto words = Encode(plane);
    ASSERT_EQ(words.size(), 8u + 115199u + 1u);
    EXPECT_EQ(words.back(), 0);
    EXPECT_EQ(MapDecoder::Decode(words).error, "");
}

// Smooth random warps: a perspective with a bow and a little noise, with holes where it leaves
// the model, as edits produce them.
Plane RandomWarp(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double a = 1.0 + 0.2 * unit(random);
    const double b = 0.2 * unit(random);
    const double c = 40.0 * unit(random);
    const double d = 0.2 * unit(random);
    const double e = 1.0 + 0.2 * unit(random);
    const double f = 40.0 * unit(random);
    const double g = 0.0004 * unit(random);
    const double h = 0.0004 * unit(random);
    const double bow = 30.0 * unit(random);
    std::uniform_int_distribution<int> noise(-1, 1);
    Plane plane(kValues);
    for (int y = 1; y <= 360; ++y) {
        for (int x = 1; x <= 640; ++x) {
            const double w = 1.0 + g * x + h * y;
            double sx = (a * x + b * y + c) / w;
            double sy = (d * x + e * y + f) / w + bow * std::sin(x / 640.0 * 3.14159);
            const std::size_t pair = std::size_t(y - 1) * 640 + std::size_t(x - 1);
            if (sx < -3 || sx > 643 || sy < -3 || sy > 363) {
                plane[2 * pair] = plane[2 * pair + 1] = -10000;
                continue;
            }
            plane[2 * pair] = std::int16_t(std::trunc(16 * sx) + noise(random));
            plane[2 * pair + 1] = std::int16_t(std::trunc(16 * sy) + noise(random));
        }
    }
    return plane;
}

TEST(MeshbendEncoder, RandomWarpsDecodeToTheirMaps)
{
    std::mt19937 random(20240611u);
    for (int round = 0; round < 12; ++round) {
        const Plane plane = RandomWarp(random);
        const auto words = Encode(plane);
        ASSERT_FALSE(words.empty()) << "round " << round;
        const MapDecoder::Result decoded = MapDecoder::Decode(words);
        ASSERT_EQ(decoded.error, "") << "round " << round;
        ASSERT_EQ(decoded.plane, plane) << "round " << round;
    }
}

TEST(MeshbendEncoder, AMapThatCannotFitIsRefusedWithoutWritingPastTheBuffer)
{
    // Every value escaped: about four words per pixel, four times what may be published.
    Plane plane(kValues);
    for (std::size_t k = 0; k < kValues; ++k) {
        plane[k] = std::int16_t((k / 2) % 2 == 0 ? 0 : 0x2000);
    }
    constexpr std::uint16_t kGuard = 0xBEEF;
    std::vector<std::uint16_t> out(kPublishedWords + 64, kGuard);
    EXPECT_EQ(meshbend::EncodeWarpMap(plane.data(), plane.size(), out.data(), kPublishedWords), 0u);
    for (std::size_t i = kPublishedWords; i < out.size(); ++i) {
        ASSERT_EQ(out[i], kGuard) << i;
    }

    // A map that fits exactly fits; one word less is refused.
    Plane smooth(kValues, 0);
    const std::size_t needed = Encode(smooth).size();
    EXPECT_EQ(Encode(smooth, needed).size(), needed);
    EXPECT_TRUE(Encode(smooth, needed - 1).empty());
}

} // namespace

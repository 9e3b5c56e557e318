#include "GridSession.h"
#include "Published.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using published::At;
using published::Colour;
using published::Entry;
using published::Preview;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{0, 0, 255};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{255, 0, 0};
constexpr Colour kYellow{0, 255, 255};
constexpr Colour kMagenta{255, 0, 255};

TEST(MeshbendMap, UnwarpedChannelMapsEveryPixelToItself)
{
    GridSession session;
    const auto plane = published::Map(0);
    for (int y = 1; y <= 360; ++y) {
        for (int x = 1; x <= 640; ++x) {
            ASSERT_EQ(At(plane, x, y), (Entry{16 * x, 16 * y})) << x << ", " << y;
        }
    }
}

TEST(MeshbendMap, UnwarpedMapEncodesToZeroNibblesAndRowStartEscapes)
{
    GridSession session;
    session.Key(MESHBEND_KEY_SPACE);
    const auto words = MapDecoder::Words(map_data_dll[0], map_size_dll[0]);
    // Each row but the first starts with four escaped values: x jumps back from 16 x 640 to 16
    // (second differences -10240, then 10240) and y steps by 16 (16, then -16).
    constexpr std::size_t kRowWords = 319; // 1276 zero values, four to a word
    constexpr std::size_t n = 8 + kRowWords + 359 * (8 + kRowWords);
    ASSERT_EQ(words.size(), n + 1);
    EXPECT_EQ(map_size_dll[0], int(2 * (n + 1)));
    const std::vector<std::uint16_t> head = {
        0x5555, 0xAAAA, std::uint16_t(n >> 16), std::uint16_t(n & 0xFFFF), 16, 16, 16, 0};
    EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.begin() + 8), head);
    for (std::size_t i = 8; i < 8 + kRowWords; ++i) {
        ASSERT_EQ(words[i], 0) << i;
    }
    const std::vector<std::uint16_t> rowStart = {0x8000, 0xD800, 0x8000, 0x0010,
                                                 0x8000, 0x2800, 0x8000, 0xFFF0};
    for (std::size_t row = 1; row < 360; ++row) {
        const std::size_t start = 8 + kRowWords + (row - 1) * (8 + kRowWords);
        ASSERT_EQ(std::vector<std::uint16_t>(words.begin() + long(start),
                                             words.begin() + long(start + 8)),
                  rowStart)
            << "row " << row;
    }
    // The row starts sum to a multiple of 65536, so only the header and raw words count.
    EXPECT_EQ(words[n], std::uint16_t(0xFFFF + (n >> 16) + (n & 0xFFFF) + 48));
}

TEST(MeshbendMap, KeystoneLeavesPixelsOutsideTheQuadrilateralUnmapped)
{
    GridSession session;
    session.Drag({1, 1}, {{61, 41}});
    const auto plane = published::Map(0);
    EXPECT_EQ(At(plane, 1, 1), (Entry{-10000, -10000}));
    EXPECT_EQ(At(plane, 30, 30), (Entry{-10000, -10000}));
    EXPECT_EQ(Preview(0, 30, 30), kBlack);
    const Entry corner = At(plane, 640, 360);
    EXPECT_NEAR(corner.x, 16 * 640, 16);
    EXPECT_NEAR(corner.y, 16 * 360, 16);
    // The pixel at the moved corner fetches from the model's first pixel.
    const Entry moved = At(plane, 61, 41);
    EXPECT_NEAR(moved.x, 16, 16);
    EXPECT_NEAR(moved.y, 16, 16);
}

TEST(MeshbendMap, PixelsWithinThreeOfTheBorderStillMap)
{
    GridSession session;
    session.Drag({1, 1}, {{21, 1}});
    session.Drag({1, 360}, {{21, 360}});
    const auto plane = published::Map(0);
    EXPECT_NE(At(plane, 19, 180), (Entry{-10000, -10000})) << "2 pixels outside the left edge";
    EXPECT_LT(At(plane, 19, 180).x, 16) << "beyond the model's first column";
    EXPECT_EQ(At(plane, 17, 180), (Entry{-10000, -10000})) << "4 pixels outside";
    EXPECT_NE(At(plane, 640, 180), (Entry{-10000, -10000}));
}

TEST(MeshbendMap, OutputWindowStretchesItsPartOfTheMapOverTheOutput)
{
    GridSession session;
    session.Key(83000 + 320);
    session.Key(82000 + 180);
    session.Key(80000 + 180); // a rotation by nothing, which applies the window as well
    const auto plane = published::Map(0);
    // Enter re-encodes the current map: the windowed one.
    for (int j = 0; j < 360; j += 2) {
        for (int i = 0; i < 640; i += 2) {
            ASSERT_EQ(At(plane, i + 1, j + 1), (Entry{16 * (i / 2 + 1), 16 * (j / 2 + 1)}))
                << i << ", " << j;
        }
    }
    EXPECT_EQ(At(plane, 2, 2), (Entry{24, 24})) << "half way between two entries";
}

TEST(MeshbendMap, WindowOriginBeyondThePlaneIsHeldAtItsLastEntry)
{
    GridSession session;
    session.Key(85000 + 999);
    session.Key(84000 + 999);
    session.Key(83000 + 640);
    session.Key(82000 + 360);
    const auto plane = published::Map(0);
    for (int y = 1; y <= 360; y += 17) {
        for (int x = 1; x <= 640; x += 13) {
            ASSERT_EQ(At(plane, x, y), (Entry{16 * 640, 16 * 360})) << x << ", " << y;
        }
    }
}

TEST(MeshbendPreview, LeftBandDarkensTowardTheEdgeOnlyInTheBlendModes)
{
    GridSession session;
    session.Key(21001);
    session.Key(4000 + 120);
    // Grid editing: the lattice line at x = 20 lies in the band and takes the grid colour, red,
    // unshaded.
    EXPECT_EQ(Preview(0, 20, 100), kRed);

    session.Key(MESHBEND_KEY_0 + 2);
    int previous = -1;
    for (int x = 1; x <= 121; ++x) {
        const Colour c = Preview(0, x, 180);
        EXPECT_EQ(c.blue, c.red);
        EXPECT_GE(c.blue, previous) << "darker toward the edge, x = " << x;
        previous = c.blue;
    }
    EXPECT_LT(Preview(0, 1, 180).blue, 20);
    EXPECT_GT(Preview(0, 60, 180).blue, Preview(0, 10, 180).blue);
    EXPECT_EQ(Preview(0, 121, 180), kWhite) << "the band ends at its width";
    EXPECT_EQ(Preview(0, 639, 180), kWhite);
}

struct PictureCase
{
    int mode;
    int x;
    int y;
    Colour expected;
};

TEST(MeshbendPreview, EditModesShowTheirTestPictures)
{
    // Unwarped, the preview shows the source picture pixel for pixel. The left band is on and 100
    // wide, so the blend modes mark its edge at x = 101 in the bottom 80 rows.
    const PictureCase cases[] = {
        {2, 300, 100, kWhite},       {3, 300, 100, kBlack},
        {4, 300, 100, kRed},         {5, 300, 100, kGreen},
        {6, 300, 100, kBlue},        {7, 300, 1, {32, 32, 32}},
        {7, 300, 100, {96, 96, 96}}, {7, 300, 360, {255, 255, 255}},
        {8, 300, 100, {0, 96, 96}},  {9, 300, 100, {96, 96, 0}},
        {2, 101, 300, kRed},         {2, 101, 280, kWhite},
        {3, 101, 281, kRed},         {4, 101, 360, kWhite},
        {7, 101, 300, kRed},         {9, 101, 300, kBlack},
        {0, 300, 100, kBlack},       {1, 30, 35, kBlack},
        {1, 300, 1, kWhite},         {1, 100, 1, kRed},
        {1, 30, 30, kBlue},          {1, 390, 30, kGreen},
        {1, 210, 150, kGreen},       {1, 3, 3, kYellow},
        {1, 318, 3, kYellow},
    };
    GridSession session;
    session.Key(21001);
    session.Key(4000 + 100);
    for (const PictureCase& c : cases) {
        session.Key(MESHBEND_KEY_0 + unsigned(c.mode));
        EXPECT_EQ(Preview(0, c.x, c.y), c.expected)
            << "mode " << c.mode << " at " << c.x << ", " << c.y;
    }
}

TEST(MeshbendPreview, MarkersFollowTheSelectionAndTheKeystoneFlag)
{
    GridSession session;
    session.Key(MESHBEND_KEY_S); // row 0
    session.Key(MESHBEND_KEY_D); // column 0
    EXPECT_EQ(Preview(0, 3, 3), kMagenta) << "the selected corner";
    session.Key(MESHBEND_KEY_S);
    session.Key(MESHBEND_KEY_D); // the point at (20, 20)
    EXPECT_EQ(Preview(0, 22, 22), kMagenta);
    EXPECT_EQ(Preview(0, 3, 3), kYellow) << "a handle again";

    session.Key(MESHBEND_KEY_G); // the corners no longer move the keystone: no handles
    EXPECT_EQ(Preview(0, 3, 3), kBlue) << "the diagonal under the marker";
    EXPECT_EQ(Preview(0, 318, 3), kBlack);
}

} // namespace

namespace {

std::vector<int> PreviewCopy(int channel)
{
    return {grid_rec_dll[channel], grid_rec_dll[channel] + 656 * 376 * 3};
}

TEST(MeshbendPreview, RowsLeftAloneByAnEditMatchAFullRepaint)
{
    GridSession session;
    session.Drag({100, 100}, {{107, 95}, {109, 93}});
    session.SetLineDrag(true);
    session.Press(200, 200);
    session.Mouse(MESHBEND_MOUSE_MOVE, 203, 211, true, true);
    const std::vector<int> afterEdits = PreviewCopy(0);
    // A new test picture repaints every row.
    session.Key(MESHBEND_KEY_0 + 2);
    session.Key(MESHBEND_KEY_0 + 1);
    EXPECT_EQ(PreviewCopy(0), afterEdits);
}

} // namespace

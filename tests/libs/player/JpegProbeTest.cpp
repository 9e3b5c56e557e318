#include "JpegProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using zr::player::ProbeJpegSize;

namespace {

void Append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes)
{
    out.insert(out.end(), bytes);
}

// A marker segment with its length (which counts itself) and payload.
void Segment(std::vector<std::uint8_t>& out, std::uint8_t marker,
             const std::vector<std::uint8_t>& payload)
{
    const std::size_t length = payload.size() + 2;
    Append(out, {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                 static_cast<std::uint8_t>(length)});
    out.insert(out.end(), payload.begin(), payload.end());
}

std::vector<std::uint8_t> Sof0(std::uint16_t width, std::uint16_t height)
{
    return {8,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            1,
            1,
            0x11,
            0};
}

// A small picture: SOI, optional segments, SOF0, scan data with a stray FF C0 in it, EOI.
std::vector<std::uint8_t> Picture(std::uint16_t width, std::uint16_t height,
                                  const std::vector<std::uint8_t>& before = {})
{
    std::vector<std::uint8_t> out = {0xFF, 0xD8};
    out.insert(out.end(), before.begin(), before.end());
    Segment(out, 0xC0, Sof0(width, height));
    Segment(out, 0xDA, {1, 1, 0, 0, 0x3F, 0});
    Append(out, {0x12, 0xFF, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x00, 0x22, 0x33, 0xFF, 0xD9});
    return out;
}

TEST(JpegProbe, TheFrameHeaderOfThePictureGivesItsSize)
{
    const std::vector<std::uint8_t> picture = Picture(1920, 1080);
    const std::optional<zr::player::JpegSize> size = ProbeJpegSize(picture.data(), picture.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1920);
    EXPECT_EQ(size->height, 1080);
}

TEST(JpegProbe, AThumbnailInsideAnApplicationSegmentIsNotThePicture)
{
    // EXIF-like APP1 carrying a whole 160x120 picture before the main frame header.
    std::vector<std::uint8_t> app1 = {'E', 'x', 'i', 'f', 0, 0};
    const std::vector<std::uint8_t> thumbnail = Picture(160, 120);
    app1.insert(app1.end(), thumbnail.begin(), thumbnail.end());
    std::vector<std::uint8_t> before;
    Segment(before, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    Segment(before, 0xE1, app1);
    Append(before, {0xFF, 0xFF});
    const std::vector<std::uint8_t> picture = Picture(1280, 720, before);
    const auto size = ProbeJpegSize(picture.data(), picture.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1280);
    EXPECT_EQ(size->height, 720);

    // A thumbnail's SOF0 behind the main one, in the entropy-coded data, is not reached either.
    std::vector<std::uint8_t> trailing = Picture(640, 480);
    trailing.insert(trailing.end() - 2, thumbnail.begin(), thumbnail.end());
    const auto main = ProbeJpegSize(trailing.data(), trailing.size());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->width, 640);
}

TEST(JpegProbe, DamagedPicturesGiveNoSize)
{
    const std::vector<std::uint8_t> good = Picture(320, 240);
    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.push_back({});
    damaged.push_back({0xFF, 0xD8, 0xFF});
    // Cut inside the frame header.
    damaged.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 8));
    // No start of image.
    damaged.push_back(std::vector<std::uint8_t>(good.begin() + 2, good.end()));
    // A segment length of 1, and one running past the end.
    std::vector<std::uint8_t> shortLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0};
    damaged.push_back(shortLength);
    std::vector<std::uint8_t> longLength = {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xF0, 0x00};
    damaged.push_back(longLength);
    // A frame header with a zero height, and a scan before any frame header.
    damaged.push_back(Picture(320, 0));
    std::vector<std::uint8_t> scanFirst = {0xFF, 0xD8};
    Segment(scanFirst, 0xDA, {1, 1, 0, 0, 0x3F, 0});
    Segment(scanFirst, 0xC0, Sof0(320, 240));
    damaged.push_back(scanFirst);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_FALSE(ProbeJpegSize(damaged[i].data(), damaged[i].size())) << "case " << i;
    }
}

} // namespace

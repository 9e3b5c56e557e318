/*
 * Makes short clips with ffmpeg, strips each down to its bare video stream and parses the headers
 * with the player's own code. The size and rate found are compared with what ffprobe says of the
 * same clip, once for each row of the shared clip table.
 */
#include "ClipTools.h"
#include "JpegProbe.h"
#include "SequenceParameterSet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using player_test::ClipFormat;

class ClipProbe : public testing::TestWithParam<ClipFormat>
{};

// The stream's own headers give what ffprobe reports: the SPS of the Annex B stream (taken out of
// an MP4 by ffmpeg), the frame header of the first MJPEG picture.
TEST_P(ClipProbe, HeadersGiveTheSizeAndRateThatFfprobeReports)
{
    if (!player_test::ClipToolsAvailable()) {
        GTEST_SKIP() << "ffmpeg and ffprobe are needed to make and probe the clips";
    }
    const ClipFormat& format = GetParam();
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string clip = player_test::MakeClip(dir, format, 3);
    ASSERT_FALSE(clip.empty());
    const player_test::ProbedStream expected = player_test::Probe(clip);
    // Probe returns zeros when ffprobe fails, so this stops the test before anything is compared
    // with them.
    ASSERT_EQ(expected.width, format.width);

    const bool jpeg = std::string(format.container) == "avi";
    const std::string elementary = dir + (jpeg ? "/first.jpg" : "/stream.h264");
    if (jpeg) {
        ASSERT_TRUE(player_test::Ffmpeg(
            {"-i", clip, "-c", "copy", "-frames:v", "1", "-f", "mjpeg", elementary}));
    } else {
        // MP4 stores lengths in front of its units and keeps the parameter sets apart. The filter
        // writes start codes and puts the sets into the stream, where the parser can find them.
        ASSERT_TRUE(player_test::Ffmpeg(
            {"-i", clip, "-c", "copy", "-bsf:v", "h264_mp4toannexb", "-f", "h264", elementary}));
    }
    const std::vector<std::uint8_t> bytes = player_test::ReadBytes(elementary);
    if (jpeg) {
        const auto size = zr::player::ProbeJpegSize(bytes.data(), bytes.size());
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, expected.width);
        EXPECT_EQ(size->height, expected.height);
        // A JPEG header holds no frame rate, so the fixed one has to match the 25 of the clip.
        EXPECT_EQ(zr::player::kJpegFrameRate, expected.frameRate);
        return;
    }
    zr::player::SpsRecord record;
    zr::player::SpsValues values;
    ASSERT_TRUE(zr::player::ParseSpsUnits(bytes.data(), bytes.size(), record, values));
    EXPECT_EQ(values.width, expected.width);
    // 1080 is not a multiple of 16: such a stream codes 1088 lines, and the height is right only
    // after cropping.
    EXPECT_EQ(values.height, expected.height);
    EXPECT_EQ(values.frameRate, expected.frameRate);
    EXPECT_EQ(record.frame_mbs_only_flag, format.interlaced ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipProbe, testing::ValuesIn(player_test::kProbeClips),
                         player_test::ClipRowName);

} // namespace

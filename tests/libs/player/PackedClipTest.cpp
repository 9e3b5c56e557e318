#include "ClipTools.h"
#include "PackerFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <fstream>
#include <string>

namespace {

using player_test::ClipFormat;

struct PackedCase
{
    ClipFormat format;
    int frames;
    std::vector<std::string> encoder;
};

// Pushes every access unit of a raw H.264 file, as libavformat splits it, to the source at 25 per
// second; the number of units pushed, or -1 when the file cannot be read.
int PushAccessUnits(const std::string& path, zr::player::StreamSource& source)
{
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) != 0) {
        return -1;
    }
    AVPacket* packet = av_packet_alloc();
    int units = 0;
    while (av_read_frame(input, packet) == 0) {
        ZR_StreamBlock* block = player_test::MakeBlock(
            ZR_CODEC_H264, std::vector<std::uint8_t>(packet->data, packet->data + packet->size),
            (packet->flags & AV_PKT_FLAG_KEY) != 0, units * std::int64_t{40000});
        source.Push(*block);
        ZR_StreamBlockFree(block);
        av_packet_unref(packet);
        ++units;
    }
    av_packet_free(&packet);
    avformat_close_input(&input);
    return units;
}

class PackedClip : public testing::TestWithParam<PackedCase>
{};

// The program stream is one that ffmpeg reads as MPEG-PS with one H.264 stream of the clip's
// size, and decodes to the very pictures of the clip.
TEST_P(PackedClip, FfmpegReadsTheProgramStreamAsTheClip)
{
    if (!player_test::ClipToolsAvailable()) {
        GTEST_SKIP() << "ffmpeg and ffprobe are needed to make and check the clips";
    }
    const PackedCase& row = GetParam();
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string clip = player_test::MakeClip(dir, row.format, row.frames, row.encoder);
    ASSERT_FALSE(clip.empty());

    zr::player::StreamSource source(&zr::player::StreamSource::LocalTime);
    player_test::PieceRecorder recorder;
    source.AddConsumer(&player_test::PieceRecorder::Consume, &recorder);
    ASSERT_EQ(PushAccessUnits(clip, source), row.frames);
    const std::string packed = dir + "/packed.ps";
    {
        const std::vector<std::uint8_t> bytes = recorder.Joined();
        std::ofstream out(packed, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    for (const auto& piece : recorder.pieces) {
        ASSERT_LE(piece.size(), 5120u);
    }

    EXPECT_EQ(player_test::ProbeText(
                  {"-show_entries", "format=format_name", "-of", "default=nw=1", packed}),
              "format_name=mpeg\n");
    EXPECT_EQ(player_test::ProbeText(
                  {"-show_entries", "stream=codec_type,codec_name", "-of", "csv=p=0", packed}),
              "h264,video\n");
    const player_test::ProbedStream original = player_test::Probe(clip);
    const player_test::ProbedStream stream = player_test::Probe(packed, "mpeg");
    EXPECT_EQ(stream.width, row.format.width);
    EXPECT_EQ(stream.height, row.format.height);
    EXPECT_EQ(stream.frames, original.frames);
    const std::vector<std::string> hashes = player_test::PictureHashes(clip);
    ASSERT_EQ(hashes.size(), static_cast<std::size_t>(row.frames));
    EXPECT_EQ(player_test::PictureHashes(packed, "mpeg"), hashes);
}

INSTANTIATE_TEST_SUITE_P(Clips, PackedClip,
                         testing::Values(
                             // Four slices per picture and a key frame every five.
                             PackedCase{{"four_slices_320x240", 320, 240, false, "h264"},
                                        10,
                                        {"-g", "5", "-x264-params", "slices=4"}},
                             // Slices far longer than one PES.
                             PackedCase{{"interlaced_1920x1080", 1920, 1080, true, "h264"}, 3, {}}),
                         [](const testing::TestParamInfo<PackedCase>& row) {
                             return std::string(row.param.format.name);
                         });

} // namespace

/*
 * Plays real clips through the FFmpeg decoder, first directly and then by way of the C interface
 * with a widget to draw into. Each player test makes a clip, opens a player whose events go to a
 * log, and waits for an event or a time before it checks state, pictures or the order of events.
 * Files are read by the player itself, while the stream tests push their pictures block by block.
 */
#include "ClipTools.h"
#include "EventLog.h"
#include "FfmpegDecoder.h"
#include "JpegProbe.h"
#include "PackerFixture.h"
#include "SpinUntil.h"
#include "ZR_Player.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using player_test::ClipFormat;
using EventList = std::vector<int>;

using player_test::SpinUntil;

class FfmpegProbe : public testing::TestWithParam<ClipFormat>
{};

// The port reads the size and frame rate that ffprobe reports from every kind of clip.
TEST_P(FfmpegProbe, TheOpenFileHasTheSizeAndRateThatFfprobeReports)
{
    if (!player_test::ClipToolsAvailable()) {
        GTEST_SKIP() << "ffmpeg and ffprobe are needed to make and probe the clips";
    }
    QTemporaryDir folder;
    const std::string clip = player_test::MakeClip(folder.path().toStdString(), GetParam(), 3);
    ASSERT_FALSE(clip.empty());
    const player_test::ProbedStream expected = player_test::Probe(clip);
    zr::player::FfmpegDecoder decoder;
    // The mode is set before the file is opened, and the test stops if it is refused.
    ASSERT_TRUE(decoder.SetStreamOpenMode(1));
    ASSERT_TRUE(decoder.OpenFile(clip));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(decoder.GetPictureSize(width, height));
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(height, expected.height);
    EXPECT_EQ(decoder.FileFrameRate(), expected.frameRate);
    // A path that does not exist has to fail even on a decoder that has already opened a file.
    EXPECT_FALSE(decoder.OpenFile(clip + ".missing"));
}

INSTANTIATE_TEST_SUITE_P(Clips, FfmpegProbe, testing::ValuesIn(player_test::kProbeClips),
                         player_test::ClipRowName);

// A player of the C interface over the FFmpeg port, drawing into a widget of its own.
class FfmpegPlayer : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!player_test::ClipToolsAvailable()) {
            GTEST_SKIP() << "ffmpeg and ffprobe are needed to make the clips";
        }
        ASSERT_EQ(libZR_Player_Init(), 0);
        widget.resize(320, 240);
        widget.show();
    }
    // Runs before the members are destroyed, so the players are closed while the widget and the
    // log they point to still exist. It also runs after a skipped SetUp, when there was no Init.
    void TearDown() override { libZR_Player_Fini(); }

    int OpenPlayer(const std::string& mrl)
    {
        const int id = ZR_PlayerOpen(mrl.c_str());
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_GT(id, 0);
        EXPECT_EQ(ZR_PlayerSetVideoWindow(id, &widget), 0);
        EXPECT_EQ(ZR_PlayerAttachAllEvents(id), 1);
        // The callback is added before the caller plays anything, so the log holds the events from
        // the first one on. Success is 1 for the two event calls but 0 for the window.
        EXPECT_EQ(ZR_PlayerAddEventCallback(id, &player_test::EventLog::Record, log.User()), 1);
        return id;
    }
    std::string Clip(int frames)
    {
        return player_test::MakeClip(dir, {"clip", 320, 240, false, "mp4"}, frames);
    }
    bool Saw(int event)
    {
        // Searches the unfiltered log, so it would also find the two events that Events leaves
        // out.
        const EventList events = log.Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    EventList Events()
    {
        EventList events = log.Events();
        // Drops 267 and 268, so the exact lists in the tests hold however many of them arrive.
        events.erase(std::remove_if(events.begin(), events.end(),
                                    [](int e) { return e == 267 || e == 268; }),
                     events.end());
        return events;
    }

    QTemporaryDir folder;
    // Built from folder, which therefore has to be declared before it.
    const std::string dir = folder.path().toStdString();
    player_test::EventLog log;
    QWidget widget;
};

TEST_F(FfmpegPlayer, AFilePlaysToItsEndIntoTheWidget)
{
    const std::string clip = Clip(25);
    ASSERT_FALSE(clip.empty());
    const int id = OpenPlayer("file://" + clip);
    EXPECT_EQ(ZR_PlayerIsSeekAble(id), 1);
    ASSERT_EQ(ZR_PlayerPlay(id), 0);
    EXPECT_EQ(ZR_PlayerGetState(id), 2);
    // 25 pictures at 25 per second last 1000 ms.
    EXPECT_EQ(ZR_PlayerGetTotalTime(id), 1000);
    ASSERT_TRUE(SpinUntil([&] { return Saw(262); }));
    // Read only after 262 has been seen, so the list is complete. The size is still known after
    // the stop.
    EXPECT_EQ(Events(), (EventList{258, 259, 274, 265, 262}));
    EXPECT_EQ(ZR_PlayerIsStopped(id), 1);
    int width = 0;
    int height = 0;
    EXPECT_EQ(ZR_PlayerGetVideoSize(id, &width, &height), 0);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    // The last picture stays in the widget; the test pattern is not black in its middle.
    const QImage shown = widget.grab().toImage();
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
    ZR_PlayerClose(id);
}

TEST_F(FfmpegPlayer, PausedAFileSeeksStepsAndSnapshots)
{
    const std::string clip = Clip(50);
    ASSERT_FALSE(clip.empty());
    const int id = OpenPlayer(clip);
    ASSERT_EQ(ZR_PlayerPlay(id), 0);
    // Waits for 274 so that the pause comes after playback has got going, which also fixes the
    // place of 274 in the list checked at the end.
    ASSERT_TRUE(SpinUntil([&] { return Saw(274); }));
    ZR_PlayerPause(id, 1);
    EXPECT_EQ(ZR_PlayerIsPaused(id), 1);
    ZR_PlayerSetTime(id, 1000);
    ASSERT_TRUE(SpinUntil([&] { return ZR_PlayerGetTime(id) == 1000; }));
    ZR_PlayerPlayNextFrame(id);
    // One picture further at 25 per second is 40 ms.
    ASSERT_TRUE(SpinUntil([&] { return ZR_PlayerGetTime(id) == 1040; }));
    EXPECT_EQ(ZR_PlayerIsPaused(id), 1);
    // The 50 pictures last 2000 ms, so 0.24 is 480 ms, the start of picture 12. A time rounded
    // down to 479 still ends there.
    ZR_PlayerSetPosition(id, 0.24f);
    // The first picture at or after the time: 480 ms.
    ASSERT_TRUE(SpinUntil([&] { return ZR_PlayerGetTime(id) == 480; }));
    EXPECT_NEAR(ZR_PlayerGetPosition(id), 0.24f, 0.001f);

    const std::string bmp = dir + "/shot.bmp";
    const std::string jpg = dir + "/shot.jpg";
    ASSERT_EQ(ZR_PlayerSnapshot(id, bmp.c_str()), 0);
    ASSERT_EQ(ZR_PlayerSnapshot(id, jpg.c_str()), 0);
    // The extension chooses the format, and one other than the two above is refused.
    EXPECT_EQ(ZR_PlayerSnapshot(id, (dir + "/shot.png").c_str()), -1);
    const std::vector<std::uint8_t> bytes = player_test::ReadBytes(bmp);
    // A header of 54 bytes and three bytes a pixel. A row of 960 bytes is already a multiple of
    // four, so no padding is added.
    ASSERT_EQ(bytes.size(), 54u + 320u * 3u * 240u);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 30);
    // Little-endian fields: 00038436 is the file size 230454, 36 the 54 bytes before the pixels,
    // 28 the 40 of the info header, then 320, 240, one plane and 24 bits.
    EXPECT_EQ(header, player_test::Hex("424D 36840300 00000000 36000000 28000000 40010000 F0000000"
                                       "0100 1800"));
    const std::vector<std::uint8_t> jpeg = player_test::ReadBytes(jpg);
    ASSERT_GT(jpeg.size(), 4u);
    // FF D8 is the start-of-image marker of a JPEG.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const auto size = zr::player::ProbeJpegSize(jpeg.data(), jpeg.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 320);
    EXPECT_EQ(size->height, 240);
    // Both files hold the same picture: the middle pixels agree up to the JPEG's loss.
    const QImage fromBmp(QString::fromStdString(bmp));
    const QImage fromJpeg(QString::fromStdString(jpg));
    ASSERT_EQ(fromBmp.size(), QSize(320, 240));
    ASSERT_EQ(fromJpeg.size(), QSize(320, 240));
    const QColor a = fromBmp.pixelColor(100, 120);
    const QColor b = fromJpeg.pixelColor(100, 120);
    EXPECT_NEAR(a.red(), b.red(), 24);
    EXPECT_NEAR(a.green(), b.green(), 24);
    EXPECT_NEAR(a.blue(), b.blue(), 24);

    // Faster to the end.
    EXPECT_EQ(ZR_PlayerSetRate(id, 4.0f), 0);
    EXPECT_EQ(ZR_PlayerGetRate(id), 4.0f);
    ZR_PlayerPause(id, 0);
    EXPECT_EQ(ZR_PlayerIsPlaying(id), 1);
    ASSERT_TRUE(SpinUntil([&] { return Saw(262); }));
    // The match is exact, so the seeks, the step, the snapshots and the new rate may not add
    // events of their own beyond the two filtered out.
    EXPECT_EQ(Events(), (EventList{258, 259, 274, 261, 260, 265, 262}));
}

// Sharpening changes the picture shown; back at level 0 it is the decoded picture to the byte.
TEST_F(FfmpegPlayer, SharpnessChangesThePictureAndLevelZeroKeepsItAsDecoded)
{
    const std::string clip = Clip(50);
    ASSERT_FALSE(clip.empty());
    const int id = OpenPlayer(clip);
    ASSERT_EQ(ZR_PlayerPlay(id), 0);
    ASSERT_TRUE(SpinUntil([&] { return Saw(274); }));
    ZR_PlayerPause(id, 1);
    // Away and back while paused, so that the picture at 480 ms is made again at the level set.
    const auto pictureAt480 = [&](const std::string& name) {
        // Going to 1000 first also gives the second wait a meaning: a player already at 480 would
        // pass it at once, before a new picture was made.
        ZR_PlayerSetTime(id, 1000);
        EXPECT_TRUE(SpinUntil([&] { return ZR_PlayerGetTime(id) == 1000; }));
        ZR_PlayerSetTime(id, 480);
        EXPECT_TRUE(SpinUntil([&] { return ZR_PlayerGetTime(id) == 480; }));
        const std::string path = dir + "/" + name + ".bmp";
        EXPECT_EQ(ZR_PlayerSnapshot(id, path.c_str()), 0);
        return player_test::ReadBytes(path);
    };
    const std::vector<std::uint8_t> decoded = pictureAt480("decoded");
    ZR_PlayerSetVideoSharpness(id, 9);
    EXPECT_EQ(ZR_PlayerGetVideoSharpness(id), 9);
    const std::vector<std::uint8_t> sharpened = pictureAt480("sharpened");
    ZR_PlayerSetVideoSharpness(id, 0);
    const std::vector<std::uint8_t> restored = pictureAt480("restored");
    // Without the size check two files that both failed to be written could count as equal.
    ASSERT_EQ(decoded.size(), 54u + 320u * 3u * 240u);
    ASSERT_EQ(sharpened.size(), decoded.size());
    EXPECT_NE(sharpened, decoded);
    EXPECT_EQ(restored, decoded);
    ZR_PlayerClose(id);
}

// Pushes the access units of a raw H.264 file as blocks, one each 40 ms of stream time.
int PushAccessUnits(int id, const std::string& path)
{
    int packed = 0;
    std::int64_t unit = 0;
    for (const player_test::AccessUnit& access : player_test::ReadAccessUnits(path)) {
        // Times are in microseconds: unit 0 gets 0, unit 1 gets 40000, unit 9 gets 360000. The
        // block still belongs to this function after the push and is freed whatever the answer
        // was.
        ZR_StreamBlock* block =
            player_test::MakeBlock(ZR_CODEC_H264, access.bytes, access.keyFrame, unit++ * 40000);
        packed += ZR_PlayerPushStreamBlockData(id, block) == 1 ? 1 : 0;
        ZR_StreamBlockFree(block);
    }
    return packed;
}

TEST_F(FfmpegPlayer, PushedBlocksArePlayedAsAProgramStream)
{
    // -g 5 keeps key frames at most five pictures apart, so the ten pictures hold more than one.
    const std::string clip =
        player_test::MakeClip(dir, {"live", 320, 240, false, "h264"}, 10, {"-g", "5"});
    ASSERT_FALSE(clip.empty());
    const int id = OpenPlayer("rtsp://192.0.2.1/live");
    EXPECT_EQ(ZR_PlayerIsSeekAble(id), 0);
    ASSERT_EQ(ZR_PlayerPlay(id), 0);
    EXPECT_EQ(PushAccessUnits(id, clip), 10);
    EXPECT_EQ(ZR_PlayerIsPlaying(id), 1);
    ASSERT_TRUE(SpinUntil([&] { return Saw(274); }));
    int width = 0;
    int height = 0;
    ZR_PlayerGetVideoSize(id, &width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    // Unlike a file, the pushed stream reports 260 between 259 and 274.
    EXPECT_EQ(Events(), (EventList{258, 259, 260, 274}));
    ZR_PlayerClose(id);
    // Nothing waits here, so 262 has to be in the log by the time Close returns.
    EXPECT_EQ(Events().back(), 262);
}

TEST_F(FfmpegPlayer, JpegBlocksReopenTheStreamAndPlay)
{
    const std::string clip = player_test::MakeClip(dir, {"pictures", 320, 240, false, "avi"}, 4);
    ASSERT_FALSE(clip.empty());
    const std::string raw = dir + "/pictures.mjpeg";
    ASSERT_TRUE(player_test::Ffmpeg({"-i", clip, "-c", "copy", "-f", "mjpeg", raw}));
    const std::vector<std::uint8_t> bytes = player_test::ReadBytes(raw);
    const int id = OpenPlayer("icbx://7");
    ASSERT_EQ(ZR_PlayerPlay(id), 0);
    // Each picture from its start-of-image to its end-of-image marker.
    int pushed = 0;
    // start is the first byte of the current picture and moves just past each end marker. The
    // search begins at 2, behind the first start marker.
    std::size_t start = 0;
    for (std::size_t i = 2; i + 1 < bytes.size(); ++i) {
        // Inside the compressed data a byte FF is followed by 00 or a restart marker, so FF D9
        // there can only be the end of the picture.
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xD9) {
            ZR_StreamBlock* block = player_test::MakeBlock(
                ZR_CODEC_JPEG,
                std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(i + 2)),
                false, pushed * std::int64_t{40000});
            const int result = ZR_PlayerPushStreamBlockData(id, block);
            ZR_StreamBlockFree(block);
            // The first picture changes the codec and is dropped with the old stream.
            EXPECT_EQ(result, pushed == 0 ? 0 : 1) << pushed;
            ++pushed;
            start = i + 2;
        }
    }
    // Makes sure that the split found all four pictures; three of them were accepted. The player
    // is left open for Fini in TearDown.
    ASSERT_EQ(pushed, 4);
    ASSERT_TRUE(SpinUntil([&] { return Saw(274); }));
    int width = 0;
    int height = 0;
    ZR_PlayerGetVideoSize(id, &width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
}

} // namespace

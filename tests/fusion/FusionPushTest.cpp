#include "ControllerRig.h"
#include "FusionTestLinks.h"
#include "SessionChannel.h"
#include "fusion/FusionController.h"
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<QByteArray>;

// The fusion controller over the rig's in-memory network link, three channels in use, each with
// its grid, first map and first record; what the status pane was told is kept.
class FusionPushTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int channel = 0; channel < 3; ++channel) {
            ASSERT_TRUE(warp.CreateGrid(channel));
            // The reset encodes the channel's first map and publishes its record.
            warp.ResetChannel(channel);
        }
        FusionDialogs dialogs;
        dialogs.repaintPreview = [this] {
            ++repaints;
        };
        dialogs.showStatus = [this](const QString& text) {
            status.push_back(text);
        };
        fusion.emplace(rig.session.Device().Context(), links.Links(), std::move(dialogs));
        fusion->SetChannelCount(3);
        QObject::connect(&fusion->Pushes(), &FusionPushWorker::finished, &rig.context,
                         [this](int, int sent, int total) {
                             ++finished;
                             complete = complete && sent == total;
                         });
    }
    void TearDown() override
    {
        fusion.reset();
        for (int channel = 0; channel < 3; ++channel) {
            warp.DeleteGrid(channel);
        }
    }

    // Waits until pushes pushes have ended, and gives what the link took since the start.
    Bytes AfterPushes(int pushes)
    {
        EXPECT_TRUE(SpinEventLoop([&] { return finished >= pushes; }));
        EXPECT_TRUE(complete);
        return rig.network.Writes();
    }
    QByteArray Record(int channel) const { return *warp.Record(channel); }
    int MapCount() const { return fusion->MapSendCount(); }

    ControllerRig rig;
    FusionTestLinks links{rig.session.Device(), &rig.context};
    WarpEngine warp;
    std::optional<FusionController> fusion;
    int repaints = 0;
    std::vector<QString> status;
    int finished = 0;
    bool complete = true;
};

} // namespace

// The record goes whole as the library holds it, with the index as sent in byte 7; an index or a
// channel not in use sends nothing.
TEST_F(FusionPushTest, TheRecordCarriesItsIndexAndOnlyChannelsInUseGo)
{
    ASSERT_TRUE(fusion->SendFusionConfig(130));
    const Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 1u);
    ASSERT_EQ(written[0].size(), 180);
    EXPECT_EQ(std::uint8_t(written[0][7]), 0x82);
    EXPECT_EQ(written[0], Record(2));
    EXPECT_EQ(written[0].left(4), QByteArray::fromHex("5555FFFF"));

    for (const int index : {3, 16, 127, 131, 144, -1}) {
        EXPECT_FALSE(fusion->SendFusionConfig(index)) << index;
    }
    warp.DeleteGrid(1);
    EXPECT_FALSE(fusion->SendFusionConfig(1));
    EXPECT_FALSE(fusion->PushRecord(1));
    fusion->SetCurrentChannel(2);
    EXPECT_FALSE(fusion->PushCurrent(true));
    EXPECT_EQ(MapCount(), 0);
    RunPostedEvents();
    EXPECT_EQ(rig.network.Writes().size(), 1u);
}

// With a second unit every record goes twice: index n, then n + 128; the library's record keeps n.
TEST_F(FusionPushTest, ASecondUnitTakesACopyOfEveryRecord)
{
    FusionDeviceOptions options;
    options.flags[FusionDeviceOptions::kSecondUnitFlag] = true;
    fusion->SetDeviceOptions(options);
    ASSERT_TRUE(fusion->PushRecord(1));
    const Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(std::uint8_t(written[0][7]), 1);
    EXPECT_EQ(std::uint8_t(written[1][7]), 129);
    EXPECT_EQ(written[0].mid(8), written[1].mid(8));
    EXPECT_EQ(Record(1)[7], 1);
}

// The update of the current channel: the preview drawn again, the map's pieces, then the record;
// each transfer moves the pacing on.
TEST_F(FusionPushTest, TheCurrentChannelsMapGoesInPiecesBeforeItsRecord)
{
    fusion->SetCurrentChannel(2);
    ASSERT_TRUE(fusion->PushCurrent(true));
    const WarpMap map = warp.Map(1);
    ASSERT_GT(map.size, 0);
    const std::size_t pieces = std::size_t((map.size + 1023) / 1024);
    const Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), pieces + 1);
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        EXPECT_EQ(written[piece], QByteArray(map.buffer.data() + piece * 1024, 1024)) << piece;
    }
    EXPECT_EQ(written.back(), Record(1));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(MapCount(), 1);
    EXPECT_EQ(fusion->State().mapPacing, 18000);

    ASSERT_TRUE(fusion->PushCurrent(false));
    EXPECT_EQ(AfterPushes(2).size(), pieces + 2);
    EXPECT_EQ(MapCount(), 1);
    ASSERT_TRUE(fusion->SendFusionMap(1));
    EXPECT_EQ(AfterPushes(3).size(), 2 * pieces + 2);
    EXPECT_EQ(fusion->State().mapPacing, 21001);
}

// Taking the edge-blending kind starts the count of map transfers afresh: the next one is paced
// as the first.
TEST_F(FusionPushTest, TakingEdgeBlendingStartsTheMapCountAfresh)
{
    ASSERT_TRUE(fusion->SendFusionMap(0));
    AfterPushes(1);
    EXPECT_EQ(MapCount(), 1);
    ASSERT_TRUE(rig.session.Device().Commands().Dispatch(WallSession::ID_SWITCH_EDGE_BLENDING));
    EXPECT_EQ(MapCount(), 0);
    EXPECT_EQ(fusion->State().mapPacing, 20000);
}

// A link down sends nothing, says so, and counts no map transfer.
TEST_F(FusionPushTest, ALinkDownSendsNothingAndSaysSo)
{
    SessionChannel(rig.session.Device()).SetNetLinked(false);
    fusion->SetCurrentChannel(1);
    EXPECT_FALSE(fusion->SendFusionConfig(0));
    EXPECT_FALSE(fusion->SendFusionMap(0));
    EXPECT_FALSE(fusion->PushRecord(0));
    EXPECT_FALSE(fusion->PushCurrent(true));
    EXPECT_EQ(status.size(), 4u);
    EXPECT_EQ(MapCount(), 0);
    EXPECT_EQ(fusion->State().mapPacing, 20000);
    RunPostedEvents();
    EXPECT_TRUE(rig.network.Writes().empty());
}

// While one push is held up, two more for the same channel queue: the later takes the earlier's
// place, and each push's datagrams leave together.
TEST_F(FusionPushTest, ANewerPushReplacesAQueuedOneAndNoneInterleave)
{
    rig.network.StallWrites(std::chrono::milliseconds(10000));
    ASSERT_TRUE(fusion->PushRecord(0));
    ASSERT_TRUE(warp.SetRecordByte(1, 150, char(0xA1)));
    ASSERT_TRUE(fusion->PushRecord(1));
    ASSERT_TRUE(fusion->SendFusionConfig(2));
    ASSERT_TRUE(warp.SetRecordByte(1, 150, char(0xA2)));
    ASSERT_TRUE(fusion->PushRecord(1));
    rig.network.ReleaseWrites();
    const Bytes written = AfterPushes(3);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(std::uint8_t(written[0][7]), 0);
    EXPECT_EQ(std::uint8_t(written[1][7]), 1);
    EXPECT_EQ(std::uint8_t(written[1][150]), 0xA2);
    EXPECT_EQ(std::uint8_t(written[2][7]), 2);
}

// A bare record does not take the place of a queued map and record of its channel, nor does
// anything take the place of the curve blocks: each queues behind, and the map still goes.
TEST_F(FusionPushTest, APushThatCarriesLessQueuesBehindTheQueuedOne)
{
    fusion->SetCurrentChannel(1);
    rig.network.StallWrites(std::chrono::milliseconds(10000));
    ASSERT_TRUE(fusion->PushRecord(1));
    ASSERT_TRUE(fusion->PushCurrent(true));
    ASSERT_TRUE(fusion->SendFusionConfig(0));
    ASSERT_TRUE(fusion->PushCurvesAndRamps(0, false));
    ASSERT_TRUE(fusion->PushRecord(0));
    rig.network.ReleaseWrites();
    const WarpMap map = warp.Map(0);
    const std::size_t pieces = std::size_t((map.size + 1023) / 1024);
    ASSERT_GT(pieces, 0u);
    const Bytes written = AfterPushes(5);
    std::size_t maps = 0;
    std::vector<int> records;
    for (const QByteArray& datagram : written) {
        if (datagram.size() == 1024) {
            ++maps;
        } else if (datagram.size() == 180) {
            records.push_back(std::uint8_t(datagram[7]));
        }
    }
    EXPECT_EQ(maps, pieces);
    // Channel 1's record, channel 0's with its map, the bare record, the blocks, the last record.
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records.front(), 1);
    EXPECT_EQ(records.back(), 0);
}

// The reset's blocks: rows red, green and blue of each side as the library holds them, then the
// channel's ramps; after a load each goes to the second unit too. The library's record keeps the
// last values, its block code back at 0.
TEST_F(FusionPushTest, TheCurvesAndRampsGoBlockByBlock)
{
    FusionDeviceOptions options;
    options.flags[FusionDeviceOptions::kSecondUnitFlag] = true;
    fusion->SetDeviceOptions(options);
    ASSERT_TRUE(fusion->PushCurvesAndRamps(1, false));
    Bytes written = AfterPushes(1);
    const std::vector<int> codes = {2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 20};
    ASSERT_EQ(written.size(), codes.size());
    for (std::size_t block = 0; block < codes.size(); ++block) {
        EXPECT_EQ(int(written[block][119]), codes[block]) << block;
        EXPECT_EQ(int(written[block][7]), 1) << block;
    }
    // Top (side 2) green (row 2): code 11, the library's points big-endian.
    const std::array<int, 16> topGreen = *warp.BlendCurve(2, 2);
    for (int point = 0; point < 16; ++point) {
        const QByteArray& block = written[7];
        EXPECT_EQ(std::uint8_t(block[120 + 2 * point]) * 256 + std::uint8_t(block[121 + 2 * point]),
                  topGreen[std::size_t(point)])
            << point;
    }
    // The ramps: entry 7 first, 32 for each colour.
    EXPECT_EQ(written[12].mid(120, 3), QByteArray::fromHex("202020"));
    EXPECT_EQ(written[12].mid(141, 3), QByteArray::fromHex("FFFFFF"));
    EXPECT_EQ(Record(1)[119], 0);
    EXPECT_EQ(Record(1).mid(120, 24), written[12].mid(120, 24));

    ASSERT_TRUE(fusion->PushCurvesAndRamps(1, true));
    written = AfterPushes(2);
    ASSERT_EQ(written.size(), codes.size() * 3);
    for (std::size_t block = 0; block < codes.size(); ++block) {
        const QByteArray& first = written[codes.size() + 2 * block];
        const QByteArray& second = written[codes.size() + 2 * block + 1];
        EXPECT_EQ(int(first[119]), codes[block]);
        EXPECT_EQ(std::uint8_t(first[7]), 1);
        EXPECT_EQ(std::uint8_t(second[7]), 129);
        EXPECT_EQ(first.mid(8), second.mid(8));
    }
}

// A drag of the top-left corner with Ctrl: the press grabs it and sends the record, the release
// sends the new map; the preview is drawn again after each step.
TEST_F(FusionPushTest, ADraggedCornerSendsTheRecordAndThenTheMap)
{
    fusion->SetCurrentChannel(1);
    const QPoint corner = fusion->GridOrigin() + QPoint(8, 8);
    fusion->GridMouse(FusionGridInput::Mouse::Press, corner, true, false);
    Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].size(), 180);
    EXPECT_TRUE(warp.PointHeld(0));
    const QByteArray mapBefore(warp.Map(0).buffer.data(), warp.Map(0).size);

    fusion->GridMouse(FusionGridInput::Mouse::Move, corner + QPoint(20, 15), true, false);
    fusion->GridMouse(FusionGridInput::Mouse::Release, corner + QPoint(20, 15), true, false);
    written = AfterPushes(2);
    const WarpMap map = warp.Map(0);
    const std::size_t pieces = std::size_t((map.size + 1023) / 1024);
    ASSERT_EQ(written.size(), 1 + pieces);
    EXPECT_NE(QByteArray(map.buffer.data(), map.size), mapBefore);
    EXPECT_EQ(written.back(), QByteArray(map.buffer.data() + (pieces - 1) * 1024, 1024));
    EXPECT_EQ(repaints, 3);
    EXPECT_EQ(MapCount(), 1);
}

// Keys: an arrow sends the map and the record; with Ctrl nothing goes; Esc also tells channel
// 0's controller with option command 200, which the record does not keep.
TEST_F(FusionPushTest, KeysSendWhatTheyChanged)
{
    fusion->SetCurrentChannel(2);
    fusion->GridKey(0x25, false, false);
    Bytes written = AfterPushes(1);
    const std::size_t pieces = std::size_t((warp.Map(1).size + 1023) / 1024);
    ASSERT_EQ(written.size(), pieces + 1);
    EXPECT_EQ(written.back(), Record(1));

    fusion->GridKey(0x41, true, false);
    fusion->GridKey(0x1B, false, false);
    written = AfterPushes(3);
    ASSERT_EQ(written.size(), pieces + 3);
    EXPECT_EQ(std::uint8_t(written[pieces + 1][7]), 1);
    EXPECT_EQ(std::uint8_t(written[pieces + 1][18]), 0);
    EXPECT_EQ(std::uint8_t(written[pieces + 2][7]), 0);
    EXPECT_EQ(std::uint8_t(written[pieces + 2][18]), 200);
    EXPECT_EQ(Record(0)[18], 0);
    EXPECT_EQ(repaints, 3);
}

// Without a channel in use nothing reaches the library or the link.
TEST_F(FusionPushTest, NoChannelInUseTakesNoInput)
{
    fusion->SetCurrentChannel(4);
    fusion->GridKey(0x25, false, false);
    fusion->GridMouse(FusionGridInput::Mouse::Press, fusion->GridOrigin() + QPoint(8, 8), false,
                      false);
    EXPECT_EQ(repaints, 0);
    RunPostedEvents();
    EXPECT_TRUE(rig.network.Writes().empty());
}

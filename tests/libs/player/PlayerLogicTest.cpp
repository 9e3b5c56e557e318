/*
 * Drives players made by PlayerCore against ports that write down each call, and compares those
 * calls, the event numbers and the player states with exact lists. Open in the fixture clears both
 * logs, so an expected list starts after the player is opened and its window set. Nothing decodes
 * here: a test plays the port's part by sending window messages, by setting the values the port
 * reports, or by naming calls in refused so that they fail. StreamPlayer adds a stream that is
 * already playing, for the tests that push blocks.
 */
#include "PackerFixture.h"
#include "PlayerFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using player_test::PlayerLogic;
using Strings = std::vector<std::string>;
using EventList = std::vector<int>;
using zr::player::PlayMode;

namespace {

TEST_F(PlayerLogic, PlayWithoutAWindowFailsAndSaysNothing)
{
    auto player = Open(fileMrl, false);
    EXPECT_EQ(player->Play(), -1);
    EXPECT_TRUE(log.Events().empty());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayerLogic, AFileOpensStartsPausesResumesAndReachesItsEnd)
{
    auto player = Open(fileMrl);
    ASSERT_EQ(player->Play(), 0);
    // The numbers here are the window messages sent further down: 32769 is 0x8001 and 32770 is
    // 0x8002. The comparison covers order as well as content, so moving a call in Play breaks it.
    EXPECT_EQ(Calls(), (Strings{"SetStreamOpenMode 1", "SetFileEndMsg 32770",
                                "OpenFile " + clipPath, "SetDisplayBuf 5", "ResetSourceBuffer",
                                "SkipErrorData", "SetEncChangeMsg 32769", "Play"}));
    EXPECT_EQ(player->State(), 2);
    Send(0x8001);
    // Both outputs may be null; the call still succeeds.
    EXPECT_EQ(player->VideoSize(nullptr, nullptr), 0);
    int width = 0;
    int height = 0;
    player->VideoSize(&width, &height);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);

    player->Pause(true);
    EXPECT_EQ(player->State(), 4);
    player->Pause(false);
    EXPECT_EQ(player->State(), 3);
    // A pause the port refuses must leave the player in the state it had, here 3.
    Port()->refused = {"Pause"};
    player->Pause(true);
    EXPECT_EQ(player->State(), 3);

    Calls().clear();
    // Play on a player that is already running only repeats the port's Play and does not open the
    // file again.
    EXPECT_EQ(player->Play(), 0);
    EXPECT_EQ(Calls(), Strings{"Play"});
    Send(0x8002);
    EXPECT_EQ(player->State(), 5);
    // 261 stands here once although Pause(true) was called twice, because the refused pause
    // announces nothing.
    EXPECT_EQ(Events(), (EventList{258, 259, 274, 261, 260, 265, 262}));
    // Stopped, it opens again.
    log.Clear();
    EXPECT_EQ(player->Play(), 0);
    EXPECT_EQ(Events(), (EventList{258, 259}));
}

TEST_F(PlayerLogic, AFailedOpenOrStartLeavesThePlayerWithoutPort)
{
    // All the ports share one record, so the refusal set before Open also applies to the port the
    // new player gets.
    Port()->refused = {"OpenFile"};
    auto player = Open(fileMrl);
    EXPECT_EQ(player->Play(), -1);
    EXPECT_EQ(Events(), (EventList{258, 266}));
    EXPECT_EQ(player->State(), 1);
    Port()->refused.clear();
    // Lifting the refusal does not revive the player: after a failed open, Play keeps failing.
    EXPECT_EQ(player->Play(), -1);

    // Here the file opens and only the start is refused, so the player has to undo the open:
    // CloseFile must be among the calls and DetachWindow the last of them.
    Port()->refused = {"Play"};
    auto second = Open(fileMrl);
    EXPECT_EQ(second->Play(), -1);
    EXPECT_EQ(Calls().back(), "DetachWindow");
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "CloseFile"), Calls().end());
    EXPECT_EQ(Events(), (EventList{258, 266}));

    Port()->refused.clear();
    // An unsupported scheme fails with the same two events as a refused open.
    auto web = Open("http://192.0.2.1/clip.mp4");
    EXPECT_EQ(web->Play(), -1);
    EXPECT_EQ(web->Mode(), PlayMode::Unsupported);
    EXPECT_EQ(Events(), (EventList{258, 266}));
}

TEST_F(PlayerLogic, ModesComeFromTheMrl)
{
    // A file scheme decides the mode without looking at the disk, while a bare path counts as a
    // file only if it exists. The 3000-character rows check that neither a very long scheme nor a
    // very long remainder upsets the choice, and the last one that a stream scheme needs no
    // slashes after its colon.
    const std::vector<std::pair<std::string, PlayMode>> rows = {
        {"rtsp://192.0.2.1/live", PlayMode::Stream},
        {"icbx://7", PlayMode::Stream},
        {"rtp://192.0.2.1:5000", PlayMode::Stream},
        {fileMrl, PlayMode::File},
        {"file:///does/not/matter", PlayMode::File},
        {clipPath, PlayMode::File},
        {clipPath + ".missing", PlayMode::Unsupported},
        {"http://192.0.2.1/x", PlayMode::Unsupported},
        // A file whose name begins like a scheme is no stream.
        {"rtsp_recording.mp4", PlayMode::Unsupported},
        {std::string(3000, 'a') + "://x", PlayMode::Unsupported},
        {"rtsp:" + std::string(3000, 'x'), PlayMode::Stream}};
    for (const auto& [mrl, mode] : rows) {
        EXPECT_EQ(zr::player::ModeOfMrl(mrl), mode) << mrl.substr(0, 40);
    }
    EXPECT_EQ(zr::player::PathOfMrl("file:///home/a b.mp4"), "/home/a b.mp4");
    EXPECT_EQ(zr::player::PathOfMrl("file:\\\\\\C:\\a.mp4"), "C:\\a.mp4");
    EXPECT_EQ(zr::player::PathOfMrl("/media/a.mp4"), "/media/a.mp4");
}

TEST_F(PlayerLogic, RateStepsThroughTheFastAndSlowCalls)
{
    auto player = Open(fileMrl);
    ASSERT_EQ(player->Play(), 0);
    struct Row
    {
        float rate;
        int result;
        float after;
        Strings calls;
    };
    // Each row starts from the rate the row before left. A step doubles or halves the rate: 1 to 4
    // takes two Fast calls, and 0.25 to 8 takes five, through 0.5, 1, 2 and 4. The 1.5 row goes
    // back to 1 with a plain Play, and the rows that give -1 make no port call and keep 0.25.
    const std::vector<Row> rows = {{4.0f, 0, 4.0f, {"Fast", "Fast"}},
                                   {1.5f, 0, 1.0f, {"Play"}},
                                   {0.25f, 0, 0.25f, {"Slow", "Slow"}},
                                   {0.25f, -1, 0.25f, {}},
                                   {0.0005f, -1, 0.25f, {}},
                                   {11.0f, -1, 0.25f, {}},
                                   {0.4f, -1, 0.25f, {}},
                                   {8.0f, 0, 8.0f, {"Fast", "Fast", "Fast", "Fast", "Fast"}}};
    for (const Row& row : rows) {
        Calls().clear();
        EXPECT_EQ(player->SetRate(row.rate), row.result) << row.rate;
        EXPECT_EQ(player->Rate(), row.after) << row.rate;
        EXPECT_EQ(Calls(), row.calls) << row.rate;
    }
    // A refused step keeps the rate it had.
    Port()->refused = {"Slow"};
    EXPECT_EQ(player->SetRate(2.0f), -1);
    EXPECT_EQ(player->Rate(), 8.0f);
    // Rates are for files; a stream refuses them.
    auto stream = Open("rtsp://192.0.2.1/live");
    EXPECT_EQ(stream->SetRate(4.0f), -1);
}

TEST_F(PlayerLogic, UnitsOfTheInterfaceBecomeThoseOfThePort)
{
    auto player = Open(fileMrl);
    ASSERT_EQ(player->Play(), 0);
    Calls().clear();
    player->SetScale(0.5f);
    EXPECT_TRUE(Calls().empty()) << "no picture size yet";
    Send(0x8001);
    Calls().clear();
    // Neither 0 nor 1.5 reaches the port. Only 0.5 does, as half of 1920x1080, which is the region
    // 960x540 in the list below.
    player->SetScale(0.0f);
    player->SetScale(1.5f);
    player->SetScale(0.5f);
    EXPECT_EQ(player->Scale(), 0.5f);

    // Percent maps to 0..65535, rounded down: 50 gives 32767. Values outside 0..100 are clamped
    // and still succeed, so 150 gives 65535 and -3 gives 0.
    EXPECT_EQ(player->SetVolume(50), 0);
    EXPECT_EQ(player->SetVolume(150), 0);
    EXPECT_EQ(player->SetVolume(-3), 0);
    Port()->volume = 65535;
    EXPECT_EQ(player->Volume(), 100);

    // The port counts colours from 0 to 128, so 128 reads as 100 and 32 as 25. Setting one colour
    // first reads all four and writes them back with one replaced: contrast 75 becomes 96 and the
    // others stay. Resetting writes 64, the middle, to each.
    Port()->color = {128, 64, 0, 32};
    EXPECT_EQ(player->GetColor(zr::player::Player::Color::Brightness), 100);
    EXPECT_EQ(player->GetColor(zr::player::Player::Color::Hue), 25);
    player->SetColor(zr::player::Player::Color::Contrast, 75);
    player->ResetColors();

    player->SetNetworkCaching(200);
    EXPECT_EQ(player->NetworkCaching(), 120);
    // Times are clamped to what 32 unsigned bits hold: -5 goes out as 0 and 2 to the power of 40
    // as 4294967295.
    player->SetTime(-5);
    player->SetTime(int64_t{1} << 40);
    // The port gives the length in seconds and the played time in milliseconds. With 10 seconds,
    // position 0.5 is sent as 5000, and 7.0 is held to the end at 10000.
    Port()->fileSeconds = 10;
    Port()->played = 2500;
    EXPECT_EQ(player->TotalTime(), 10000);
    EXPECT_FLOAT_EQ(player->Position(), 0.25f);
    player->SetPosition(0.5f);
    player->SetPosition(7.0f);
    EXPECT_EQ(
        Calls(),
        (Strings{"SetDisplayRegion 0,0,960,540", "SetVolume 32767", "SetVolume 65535",
                 "SetVolume 0", "GetColor", "GetColor", "GetColor", "SetColor 128,96,0,32",
                 "SetColor 64,64,64,64", "SetDisplayBuf 5", "SetPlayedTimeEx 0",
                 "SetPlayedTimeEx 4294967295", "SetPlayedTimeEx 5000", "SetPlayedTimeEx 10000"}));
}

TEST_F(PlayerLogic, EnhancementLevelsReadBackFromWhereTheyAreWritten)
{
    auto player = Open(fileMrl);
    player->SetSharpness(9);
    player->SetSmoothness(6);
    // Level 10 is out of range: it makes no port call, and the 6 set before stays.
    player->SetSmoothness(10);
    EXPECT_EQ(player->Sharpness(), 9);
    EXPECT_EQ(player->Smoothness(), 6);
    // Records are kept by module number, 16 for sharpness and 8 for smoothness. The level is
    // scaled so that 9 becomes 255 and 6 becomes 6 * 255 / 9 = 170, and the two modules keep it at
    // different offsets, 48 and 44.
    const zr::player::EnhancementRecord& sharpen = Port()->records[16];
    EXPECT_EQ(zr::player::RecordWord(sharpen, 0), 16u);
    EXPECT_EQ(zr::player::RecordWord(sharpen, 48), 255u);
    EXPECT_EQ(zr::player::RecordWord(sharpen, 52), 1u);
    EXPECT_EQ(zr::player::RecordWord(sharpen, 56), 10u);
    const zr::player::EnhancementRecord& smooth = Port()->records[8];
    EXPECT_EQ(zr::player::RecordWord(smooth, 44), 170u);
    EXPECT_EQ(zr::player::RecordWord(smooth, 60), 0u);
    // The two GetParameterConfig calls come from the getters, which ask the port for the level.
    EXPECT_EQ(Calls(), (Strings{"SetModuleConfig 16 1", "SetParameterConfig", "SetModuleConfig 8 1",
                                "SetParameterConfig", "GetParameterConfig", "GetParameterConfig"}));
    Port()->refused = {"SetModuleConfig"};
    Calls().clear();
    common_test::LogCapture capture;
    player->SetSharpness(0);
    // Level 0 turns the module off. Once that call is refused, no parameters are written and one
    // record is logged.
    EXPECT_EQ(Calls(), Strings{"SetModuleConfig 16 0"});
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].text, "Failed to set module configeration.");
}

TEST_F(PlayerLogic, SnapshotsCaptureBeforeTheFileIsMade)
{
    auto player = Open(fileMrl);
    const std::string png = folder.filePath("shot.png").toStdString();
    // The file type is taken from the extension. An unknown or absent one fails before the port is
    // asked, so no file is left behind.
    EXPECT_EQ(player->Snapshot(png), -1);
    EXPECT_EQ(player->Snapshot(folder.filePath("shot").toStdString()), -1);
    EXPECT_FALSE(common_test::FileExists(png));
    EXPECT_TRUE(Calls().empty());

    const std::string bmp = folder.filePath("shot.bmp").toStdString();
    ASSERT_EQ(player->Snapshot(bmp), 0);
    EXPECT_EQ(Calls().back(), "GetBMP");
    // The buffer is sized for 1920x1080 at four bytes a pixel plus the 54 bytes of BMP headers:
    // 1920 * 1080 * 4 + 54 = 8294454.
    EXPECT_EQ(Port()->captureBuffer, 8294454u);
    // The file holds just the bytes the port delivered, not the whole capture buffer.
    EXPECT_EQ(common_test::ReadWholeFile(bmp), "PIC");
    // Upper case in the extension does not matter. The JPEG buffer is 1920 * 1080 * 3 / 2 =
    // 3110400 bytes.
    ASSERT_EQ(player->Snapshot(folder.filePath("shot.JPG").toStdString()), 0);
    EXPECT_EQ(Calls().back(), "GetJPEG");
    EXPECT_EQ(Port()->captureBuffer, 3110400u);
    // A larger picture gets a buffer it fits.
    Port()->width = 3840;
    Port()->height = 2160;
    ASSERT_EQ(player->Snapshot(bmp), 0);
    EXPECT_EQ(Port()->captureBuffer, 54u + 3840u * 3u * 2160u);

    // A refused capture must leave no empty file.
    Port()->refused = {"GetJPEG"};
    const std::string failed = folder.filePath("failed.jpg").toStdString();
    EXPECT_EQ(player->Snapshot(failed), -1);
    EXPECT_FALSE(common_test::FileExists(failed));
}

class StreamPlayer : public PlayerLogic
{
protected:
    StreamPlayer()
    {
        // Play runs here and the logs are cleared afterwards, so tests see only what their own
        // pushes and messages cause.
        player = Open("rtsp://192.0.2.1/live");
        player->Play();
        Calls().clear();
        log.Clear();
    }

    int Push(std::uint32_t codec, const std::vector<std::uint8_t>& bytes, bool key = false)
    {
        ZR_StreamBlock* block = player_test::MakeBlock(codec, bytes, key, 0);
        const int result = player->PushBlock(block);
        // The block is freed as soon as PushBlock returns, so each push hands the player a block
        // that lives only for the call.
        ZR_StreamBlockFree(block);
        return result;
    }
    std::vector<std::uint8_t> KeyFrame() const
    {
        // An H.264 key picture as start-code units: the sequence parameters (0x67), the picture
        // parameters (0x68) and an IDR slice (0x65).
        return player_test::Concat(
            {player_test::Hex("00000001 6742c00dda0507ec0440000003004000000c83c50aa8"),
             player_test::Hex("00000001 68ce3c80"), player_test::Unit(300, 0x65)});
    }

    std::shared_ptr<zr::player::Player> player;
};

TEST_F(StreamPlayer, PushedBlocksArePackedAndFedToThePort)
{
    // A slice that is no key picture cannot start the stream: the push gives 0 and the port gets
    // nothing.
    EXPECT_EQ(Push(ZR_CODEC_H264, player_test::Unit(100, 0x41)), 0);
    EXPECT_TRUE(Calls().empty());
    // The picture size is taken only once the stream has started.
    Send(0x8001);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Push(ZR_CODEC_H264, KeyFrame(), true), 1);
    EXPECT_EQ(Calls(), (Strings{"InputData", "InputData", "InputData", "InputData"}));
    EXPECT_EQ(Port()->inputBytes, 116u + 44u + 20u + 312u);
    EXPECT_EQ(player->State(), 3);
    Send(0x8001);
    EXPECT_EQ(Events(), (EventList{260, 274}));

    // Audio only while sound is on; a program stream goes to the port as it is.
    Calls().clear();
    // A player starts muted, so this sound block is passed over with 0, which is no error.
    EXPECT_EQ(Push(ZR_CODEC_G711_ALAW, std::vector<std::uint8_t>(160, 0xD5)), 0);
    EXPECT_TRUE(Calls().empty());
    player->SetMute(false);
    EXPECT_EQ(Push(ZR_CODEC_G711_ALAW, std::vector<std::uint8_t>(160, 0xD5)), 1);
    EXPECT_EQ(Push(ZR_CODEC_MPEG2_PS, std::vector<std::uint8_t>(64, 0)), 0);
    EXPECT_EQ(Push(ZR_FOURCC('X', 'X', 'X', 'X'), std::vector<std::uint8_t>(64, 0)), 0);
    // Three pushes lead to two InputData calls, because the unknown code is ignored. A result of 0
    // therefore does not tell whether data reached the port: the program stream gives 0 as well.
    EXPECT_EQ(Calls(), (Strings{"PlaySoundShare", "InputData", "InputData"}));
    Port()->refused = {"InputData"};
    EXPECT_EQ(Push(ZR_CODEC_MPEG2_PS, std::vector<std::uint8_t>(64, 0)), -1);
    EXPECT_EQ(player->PushBlock(nullptr), -1);

    // PauseAll refuses pushed data until resumed.
    Port()->refused.clear();
    player->PauseAll(true);
    EXPECT_EQ(Push(ZR_CODEC_H264, KeyFrame(), true), -1);
    player->PauseAll(false);
    EXPECT_EQ(Push(ZR_CODEC_H264, KeyFrame(), true), 1);
}

TEST_F(StreamPlayer, ANewVideoCodecReopensTheStreamAndDropsItsFirstBlock)
{
    ASSERT_EQ(Push(ZR_CODEC_H264, KeyFrame(), true), 1);
    Calls().clear();
    // A bare JPEG frame whose size fields, 00F0 and 0140, say 240 lines of 320 pixels.
    std::vector<std::uint8_t> jpeg =
        player_test::Hex("FFD8 FFC0 000B 08 00F0 0140 01 01 11 00 FFDA 0008 0101 00003F00 FFD9");
    EXPECT_EQ(Push(ZR_CODEC_JPEG, jpeg), 0);
    ASSERT_EQ(Calls().size(), 6u);
    // The old stream is stopped and closed before the new one is opened, and Play comes last.
    EXPECT_EQ(Calls()[0], "Stop");
    EXPECT_EQ(Calls()[1], "CloseStream");
    EXPECT_EQ(Calls()[2], "SetEncChangeMsg 32769");
    EXPECT_EQ(Calls()[3], "SetStreamOpenMode 0");
    // The default header now names JPEG video and A-law audio.
    EXPECT_EQ(Calls()[4], "OpenStream 494d4b4801010000020004001171011040"
                          "1f000000fa000000000000000000000000000000000000 2097152");
    EXPECT_EQ(Calls()[5], "Play");
    Calls().clear();
    EXPECT_EQ(Push(ZR_CODEC_JPEG, jpeg), 1);
    EXPECT_EQ(Calls(), (Strings{"InputData", "InputData"}));

    // A media header of the current codec changes nothing; one of another codec reopens with it.
    Calls().clear();
    std::vector<std::uint8_t> header(40, 0);
    // Byte 10 is the low byte of the video codec: 4 is the JPEG already playing and 1 is H.264.
    header[10] = 4;
    EXPECT_EQ(Push(ZR_CODEC_PLAYER_HEADER, header), 0);
    EXPECT_TRUE(Calls().empty());
    // One byte short of the 40 the header needs, so it is refused.
    EXPECT_EQ(Push(ZR_CODEC_PLAYER_HEADER, std::vector<std::uint8_t>(39, 0)), -1);
    header[10] = 1;
    Port()->refused = {"OpenStream"};
    // The push itself gives 0 even though the reopen fails; the failure shows in the pushes that
    // follow.
    EXPECT_EQ(Push(ZR_CODEC_PLAYER_HEADER, header), 0);
    // The failed reopen keeps input blocked.
    Port()->refused.clear();
    EXPECT_EQ(Push(ZR_CODEC_H264, KeyFrame(), true), -1);
}

TEST_F(PlayerLogic, CallbacksAndAttachedEvents)
{
    auto player = Open(fileMrl);
    player_test::EventLog other;
    auto& events = player->Events();
    // The same function and user pair is taken once in each of the two lists; adding it again
    // gives 0.
    EXPECT_EQ(events.AddCallback(&player_test::EventLog::Record, other.User()), 1);
    EXPECT_EQ(events.AddCallback(&player_test::EventLog::Record, other.User()), 0);
    EXPECT_EQ(events.AddCallbackEx(&player_test::EventLog::Record, other.User()), 1);
    EXPECT_EQ(events.AddCallbackEx(&player_test::EventLog::Record, other.User()), 0);
    // Open attached every event, so 259 is taken away here and attaching 258 again changes
    // nothing.
    player->DetachEvent(259);
    EXPECT_EQ(player->AttachEvent(258), 0);
    player->Play();
    // The pair stands in both lists, yet it records 258 once.
    EXPECT_EQ(other.Events(), EventList{258});
    EXPECT_EQ(events.DelCallback(&player_test::EventLog::Record, other.User()), 1);
    EXPECT_EQ(events.DelCallbackEx(&player_test::EventLog::Record, other.User()), 1);
    player->Stop();
    EXPECT_EQ(other.Events(), EventList{258});
    EXPECT_EQ(Events(), (EventList{258, 262}));
}

TEST_F(PlayerLogic, TheTimerRunsWhileFilePlayersHaveTimeEventsAttached)
{
    auto stream = Open("rtsp://192.0.2.1/live");
    // Attaching time events to a stream succeeds but does not count towards the timer.
    EXPECT_EQ(stream->AttachEvent(267), 0);
    EXPECT_EQ(stream->AttachEvent(268), 0);
    EXPECT_EQ(core->Timer().Users(), 0);
    EXPECT_FALSE(core->Timer().Running());

    auto first = Open(fileMrl);
    auto second = Open(fileMrl);
    // Two file players with two time events each, 267 and 268, make four users.
    EXPECT_EQ(core->Timer().Users(), 4);
    EXPECT_TRUE(core->Timer().Running());
    // Ticks bring position, then time, to both file players' callbacks.
    for (int i = 0; i < 500 && log.Events().size() < 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const EventList ticks = log.Events();
    ASSERT_GE(ticks.size(), 4u);
    EXPECT_EQ(ticks[0], 268);
    EXPECT_EQ(ticks[1], 267);
    first->DetachAllEvents();
    EXPECT_EQ(core->Timer().Users(), 2);
    second->DetachEvent(267);
    // Detaching the same event twice must lower the count only once, or the timer would stop while
    // 268 is still attached.
    second->DetachEvent(267);
    second->DetachEvent(268);
    EXPECT_EQ(core->Timer().Users(), 0);
    EXPECT_FALSE(core->Timer().Running());
    second->AttachEvent(267);
    EXPECT_TRUE(core->Timer().Running());
}

TEST_F(PlayerLogic, IdsFromOneTo256)
{
    const int first = core->Open(fileMrl);
    EXPECT_EQ(first, 1);
    for (int id = 2; id <= 256; ++id) {
        ASSERT_EQ(core->Open("rtsp://192.0.2.1/live"), id);
    }
    // With all 256 ids taken, Open gives 0, which is never an id.
    EXPECT_EQ(core->Open(fileMrl), 0);
    core->Close(5);
    // Closing an id again, or one that was never given out, does nothing; the freed 5 is then the
    // lowest free id and is given out next.
    core->Close(5);
    core->Close(999);
    EXPECT_EQ(core->Find(5), nullptr);
    EXPECT_EQ(core->Open(fileMrl), 5);
}

TEST_F(PlayerLogic, APlayerWithoutPortFailsEveryCall)
{
    // Set before Open, because the port is asked for while the player is being made. The player
    // still exists and is found by its id.
    ports->refuse = true;
    common_test::LogCapture capture;
    auto player = Open(fileMrl);
    ASSERT_TRUE(player);
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].text, "Failed to get player port.");
    EXPECT_EQ(player->Play(), -1);
    EXPECT_EQ(player->Snapshot(folder.filePath("a.bmp").toStdString()), -1);
    EXPECT_EQ(player->SetVolume(10), -1);
    player->Stop();
    EXPECT_TRUE(log.Events().empty());
}

TEST_F(PlayerLogic, ClosingStopsAndReleasesEverything)
{
    auto player = Open(fileMrl);
    player->Play();
    Calls().clear();
    log.Clear();
    // The test's own pointer keeps the player object alive after the core lets go of it, so the
    // calls below are valid and must simply fail.
    core->Close(1);
    EXPECT_EQ(Calls(), (Strings{"CloseFile", "Stop", "DetachWindow", "CloseFile"}));
    EXPECT_EQ(Events(), EventList{262});
    EXPECT_EQ(core->Timer().Users(), 0);
    EXPECT_EQ(player->Play(), -1);
    EXPECT_EQ(player->Window(), nullptr);
}

} // namespace

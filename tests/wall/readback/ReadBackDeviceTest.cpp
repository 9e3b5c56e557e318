#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "SpliceReplyFixtures.h"
#include "StateReplyFixtures.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "link/session/DeviceConnector.h"
#include "scenes/ScenePersistence.h"
#include "settings/OutputPlaybackCommands.h"
#include "wall/commands/WallCommands.h"
#include "wall/view/CMURALINEView.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

void Dispatch(Console& view, const QByteArray& frame)
{
    view.Session().Device().Dispatch(
        {reinterpret_cast<const std::uint8_t*>(frame.constData()), std::size_t(frame.size())});
}

std::vector<QByteArray> FramesOf(const DeviceSimulator& device, std::uint8_t command)
{
    std::vector<QByteArray> found;
    for (const QByteArray& frame : device.Frames()) {
        if (frame.size() > 3 && std::uint8_t(frame[2]) == command) {
            found.push_back(frame);
        }
    }
    return found;
}

} // namespace

// The operator connects to a 729 and accepts the offer to read the device's settings: the device
// answers the read with its state, the wall takes the device's two windows, the window state is
// asked for next, and the next layout the console sends is the device's.
TEST(ReadBackDevice, AConnectedWallTakesTheDevicesWindowsAndSendsThemBackUnchanged)
{
    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    RecordingMessageBox boxes{MessageBoxSeam::IDOK};
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
    device.AddRule(
        {FramePattern(QStringLiteral("E9 01 05")), {DeviceReply(StateReplyFixtures::Reply729())}});
    ScenePersistence persistence;
    ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
    environment.persistence = &persistence;
    Console view(environment);
    view.View().resize(1000, 600);

    view.OnCommand(DeviceConnector::ID_CONNECT);
    WallState& wall = view.Session().Wall();
    ASSERT_TRUE(SpinEventLoop([&] { return wall.m_pWindowList->Count() == 2; }));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("SyncDeviceText")});
    ASSERT_EQ(FramesOf(device, 0x05).size(), 1u);
    EXPECT_EQ(FramesOf(device, 0x05)[0], HexBytes(QStringLiteral("E9 01 05 00 00 EF 0D 0A")));
    ASSERT_TRUE(SpinEventLoop([&] { return !FramesOf(device, 0x5A).empty(); }));

    const WindowList& windows = *wall.m_pWindowList;
    EXPECT_EQ(windows.At(0)->GetWindowNumber(), 5);
    EXPECT_EQ(windows.At(0)->GetSource().sourceNumber, 3);
    EXPECT_EQ(windows.At(0)->GetWallRect(), (IntRect{100, 50, 2660, 818}));
    EXPECT_EQ(windows.At(0)->GetCropRect(), (IntRect{256, 128, 768, 384}));
    EXPECT_EQ(windows.At(1)->GetWindowNumber(), 1);
    EXPECT_EQ(windows.At(1)->GetWallRect(), (IntRect{1920, 0, 3200, 1080}));
    EXPECT_EQ(wall.m_screenLayout.columns, 2);
    EXPECT_EQ(wall.m_screenLayout.totalWidthText, QLatin1String("3200"));

    // The paint places both windows on the canvas at the new wall's scale: the wall of 3200 x
    // 1080 fills the width of the view, the second window starts at 60 % of it.
    view.View().grab();
    ASSERT_TRUE(view.Canvas().Scale());
    const WallScale& scale = *view.Canvas().Scale();
    const IntRect second = windows.At(1)->GetRect();
    EXPECT_EQ(windows.At(1)->GetCanvasArea(), scale.Area());
    EXPECT_EQ(second.left, scale.originX + int(1920 * scale.FactorX()));
    EXPECT_GT(second.Width(), 0);

    device.ClearRecord();
    view.Session().SendWindowLayout();
    ASSERT_TRUE(SpinEventLoop([&] { return !FramesOf(device, 0x66).empty(); }));
    // EA, two records, 66, 57 bytes. Window 5: wall 1 with 3D 2 (21), source code 02, frozen,
    // transparency 5, feather off, matting 4 to 6 on (86), its part at (256, 128) 512 x 256
    // with the crop flag (1100), at (100, 50) 2560 x 768. Window 1: source 00, feather 2 on
    // (82), no part, at (1920, 0) 1280 x 1080. The byte sum, CR LF.
    EXPECT_EQ(FramesOf(device, 0x66)[0],
              HexBytes(QStringLiteral(
                  "EA 02 66 39"
                  " 21 02 05 01 00 05 00 04 86 11 00 00 80 02 00 01 00 00 64 00 32 0A 00 03 00"
                  " 01 00 01 00 00 00 82 00 00 00 00 00 00 00 00 00 00 07 80 00 00 05 00 04 38"
                  " C6 0D 0A")));
}

// A device that reports no columns and no output size still gets its windows, and the view draws
// nothing instead of dividing by the empty wall's size.
TEST(ReadBackDevice, AReplyWithAnEmptyWallLeavesNothingToScale)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    Console view{ViewEnvironment{}};
    view.View().resize(1000, 600);
    view.Session().Profile().SetModelCode(20);
    QByteArray reply = StateReplyFixtures::Reply729();
    // No columns: the two column widths leave the header, and the output is 0 x 0.
    reply[7] = 0;
    reply.remove(16, 4);
    reply.replace(9, 4, QByteArray(4, char(0)));
    Dispatch(view, reply);
    ASSERT_EQ(view.Session().Wall().m_pWindowList->Count(), 2);
    EXPECT_EQ(view.Session().Wall().m_screenLayout.columns, 0);
    view.View().grab();
    EXPECT_FALSE(view.Canvas().Scale());
    EXPECT_EQ(view.Session().Wall().m_pWindowList->At(0)->GetRect(), IntRect{});
}

// The device reports an OSD picture the console never uploaded (OSD 1 of 64 x 32): the wall's
// picture gets the placeholder file of its OSD index in the model folder, a picture of its size,
// instead of no file at all.
TEST(ReadBackDevice, AnOsdPictureTheDeviceReportsGetsItsPlaceholderFile)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    Console view{ViewEnvironment{}};
    view.Session().Profile().SetModelCode(4);
    Dispatch(view, HexBytes(QStringLiteral("EA 01 16 00 18 00 01 00"
                                           " 00 00 01 00 40 00 20 00 10 00 08 02 03 00 0D 0A")));

    const PictureList& pictures = *view.Session().Wall().m_pPictureList;
    ASSERT_EQ(pictures.Count(), 1);
    const QString file = pictures.At(0)->GetFileName();
    EXPECT_EQ(file, view.Session().Profile().GetModelConfigFolder() + QStringLiteral("/bmp_1.bmp"));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QImage(file).size(), QSize(64, 32));
}

// The play type a 402 reports and the switches and output sync source a video wall reports are
// what the console's own commands then work from: the play-type and sync-source dialogs open on
// the device's values, and the 50 Hz and multi-machine sync switches toggle from the device's.
TEST(ReadBackDevice, TheDevicesOutputSettingsAreWhatTheirCommandsOpenOn)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    std::vector<bool> playTypesShown;
    SettingsEnvironment settings;
    settings.playback.playType = [&playTypesShown](int, bool flag) {
        playTypesShown.push_back(flag);
        return std::optional<bool>();
    };
    std::vector<SyncSource::Choice> syncShown;
    WallEnvironment wall;
    wall.syncSourceDialog = [&syncShown](int, const SyncSource::Cards&,
                                         const SyncSource::Choice& stored) {
        syncShown.push_back(stored);
        return std::optional<SyncSource::Choice>();
    };
    Console view(ViewEnvironment{}, wall, settings);

    view.Session().Profile().SetModelCode(1);
    view.OnCommand(OutputPlaybackCommands::ID_PLAY_TYPE);
    Dispatch(view, StateReplyFixtures::Reply402());
    view.OnCommand(OutputPlaybackCommands::ID_PLAY_TYPE);
    EXPECT_EQ(playTypesShown, (std::vector<bool>{false, true}));

    view.Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    view.Session().Profile().SetModelCode(0);
    Dispatch(view, StateReply(QString::fromLatin1(kSpliceData)));
    view.OnCommand(WallCommands::ID_OUTPUT_SYNC_SOURCE);
    ASSERT_EQ(syncShown.size(), 1u);
    EXPECT_EQ(syncShown[0], (SyncSource::Choice{5, 6, 0}));
    const OutputSwitches& switches = view.Settings().Outputs().Switches();
    EXPECT_TRUE(switches.output50Hz);
    EXPECT_FALSE(switches.multiSyncOn);
}

// The console asks a 412 (model 12, whose export is no data file) for its user modes: the
// device's answer for user mode 3 is stored in that mode's scene file; an answer for a mode the
// console did not ask for again writes nothing.
TEST(ReadBackDevice, TheDevicesUserModesAreExportedIntoTheSceneFilesItWasAskedFor)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    Console view{ViewEnvironment{}};
    view.Session().Profile().SetModelCode(12);
    const QString folderPath = view.Session().Profile().GetModelConfigFolder();
    const QByteArray mode3 = HexBytes(QStringLiteral("EA 03 87 00 0B 00 00 00 00 0D 0A"));

    Dispatch(view, mode3);
    EXPECT_FALSE(QFileInfo::exists(folderPath + QStringLiteral("/Config/UseConfig3.ini")));
    ASSERT_TRUE(view.Maintenance().Transfers().m_replies.RequestSceneExport());
    Dispatch(view, mode3);
    EXPECT_TRUE(QFileInfo::exists(folderPath + QStringLiteral("/Config/UseConfig3.ini")));
    QFile::remove(folderPath + QStringLiteral("/Config/UseConfig3.ini"));
    Dispatch(view, mode3);
    EXPECT_FALSE(QFileInfo::exists(folderPath + QStringLiteral("/Config/UseConfig3.ini")));
}

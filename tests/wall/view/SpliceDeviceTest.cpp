#include "../session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "link/session/DeviceConnector.h"
#include "screens/dialogs/CBCGPMultiSpliceConfigDlg.h"
#include "screens/dialogs/SpliceDialogs.h"
#include "wall/commands/SpliceCommands.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Size code 3, model byte 3 (717, model code 5), variant 0.
const QByteArray kHelloAnswer717 = HexBytes(QStringLiteral("E9 03 01 03 00 F0 0D 0A"));

// The multi-splice frames (command 86) the device received.
std::vector<QByteArray> MultiSpliceFrames(const DeviceSimulator& device)
{
    std::vector<QByteArray> frames;
    for (const QByteArray& frame : device.Frames()) {
        if (frame.size() > 3 && std::uint8_t(frame[0]) == 0xE9 && std::uint8_t(frame[2]) == 0x86) {
            frames.push_back(frame);
        }
    }
    return frames;
}

} // namespace

// Multi-Splice from the view's command on a 717 connected on loopback: the real dialog, its
// choice made by the operator, and the frame the device receives, in which the 717 numbers modes
// 1 and 2 the other way.
TEST(SpliceDeviceTest, MultiSpliceSendsTheChosenModeToTheDevice)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    PrepareLoopbackDataFolder(folder);
    ASSERT_TRUE(device.ListenUdp());
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer717)}});
    WallEnvironment wall;
    wall.spliceDialogs.editMultiSplice = [](int language, ModelCode code, MultiSpliceState& state,
                                            const DeviceLinkRef& link) {
        return SpliceDialogs::EditMultiSplice(language, code, state, link, nullptr);
    };
    Console view(LoopbackViewEnvironment(folder, device.UdpPort()), wall);
    view.OnCommand(DeviceConnector::ID_CONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return view.Session().Device().Status().IsConnected(); }));
    ASSERT_EQ(view.Session().Profile().Model(), 5);
    // The watchdog's state query is the last of the connection's start frames.
    ASSERT_TRUE(SpinEventLoop([&] {
        const std::vector<QByteArray> frames = device.Frames();
        return std::any_of(frames.begin(), frames.end(), [](const QByteArray& frame) {
            return frame.startsWith(HexBytes(QStringLiteral("E9 01 F8")));
        });
    }));
    ASSERT_TRUE(Delivered(view.Session(), device));
    device.ClearRecord();

    int shown = 0;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<CBCGPMultiSpliceConfigDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ++shown;
        EXPECT_EQ(dialog->Modes()->count(), 3);
        dialog->Enable()->setChecked(true);
        dialog->Modes()->setCurrentIndex(1);
        dialog->accept();
    });
    view.OnCommand(SpliceCommands::ID_MULTI_SPLICE);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(view.Session().Running().MultiSplice(), (MultiSpliceState{true, 1}));
    ASSERT_TRUE(SpinEventLoop([&] { return !MultiSpliceFrames(device).empty(); }));

    // The checksum: the low byte of the sum of the bytes before it.
    const auto sum = static_cast<std::uint8_t>((0xE9 + 0x01 + 0x86 + 0x01 + 0x02) & 0xFF);
    QByteArray expected = HexBytes(QStringLiteral("E9 01 86 01 02"));
    expected += char(sum);
    expected += HexBytes(QStringLiteral("0D 0A"));
    EXPECT_EQ(MultiSpliceFrames(device), std::vector<QByteArray>{expected});
    EXPECT_TRUE(boxes.Requests().empty());
}

#pragma once

#include "../session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "link/session/DeviceConnector.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The answer of a 729 to the hello: size code 3, model 17, variant 2.
inline const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

// A real view of 1000 x 600 linked to the simulated device on loopback as the operator links it;
// the device records every frame the view sends. SetUp readies the data folder and the device's
// port; a test adds its device rules, then makes the view and connects it.
class ConnectedViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(folder);
        ASSERT_TRUE(device.ListenUdp());
    }

    // The device answers the hello with the given frame, which names its model.
    void AnswerHello(const QByteArray& answer)
    {
        device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(answer)}});
    }

    void MakeView(const WallEnvironment& wallEnvironment = {})
    {
        ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
        environment.frameServices = frameServices;
        environment.models = models;
        view = std::make_unique<Console>(environment, wallEnvironment);
        view->View().resize(1000, 600);
    }

    // Runs the Connect command and waits until the device's answer to the hello has arrived.
    void Connect()
    {
        view->OnCommand(DeviceConnector::ID_CONNECT);
        ASSERT_TRUE(SpinEventLoop([&] { return view->Session().Device().Status().IsConnected(); }));
    }

    // The connected model's start wall laid out and drawn; for the 729, two by two outputs of
    // 1920 x 1080 in an image of 901 x 505 at (50, 48). A test that draws several windows raises
    // the window limit.
    void LayOutStartWall(std::optional<int> maxWindows = std::nullopt)
    {
        WallState& wall = view->Session().Wall();
        view->Session().Profile().DeviceType()->GetDefaultLayout(wall.m_screenLayout);
        if (maxWindows) {
            wall.m_screenLayout.maxWindows = *maxWindows;
        }
        wall.ResetScreenGroups(0, 0);
        view->View().grab();
    }

    // The view made and connected to the device that answers the hello so, with the connected
    // model's start wall laid out.
    void ConnectToStartWall(const QByteArray& helloAnswer,
                            std::optional<int> maxWindows = std::nullopt,
                            const WallEnvironment& wallEnvironment = {})
    {
        AnswerHello(helloAnswer);
        MakeView(wallEnvironment);
        ASSERT_NO_FATAL_FAILURE(Connect());
        LayOutStartWall(maxWindows);
    }

    // Lets the frames of the connection's start pass, then forgets them. The state query is the
    // last of them: the watchdog sends it once the device has answered a hello, the read-back
    // offer after it shows nothing while the device has not answered the query.
    void ForgetStartFrames()
    {
        ASSERT_TRUE(SpinEventLoop([&] { return !FramesOf(0xF8, 0xE9).empty(); }));
        ASSERT_TRUE(Delivered());
        device.ClearRecord();
    }

    // Waits until everything the view sent so far, and what its timers due within afterMs send,
    // has reached the device (SpinUntilDelivered); then the record is complete.
    bool Delivered(int afterMs = 0) { return ::Delivered(view->Session(), device, afterMs); }

    // Waits until the view has handled every reply the device sent so far: the device's answer to
    // the state query, sent behind them, must have come through. What that answer notes is put
    // back as it was.
    bool RepliesHandled()
    {
        SyncProbeAnswer& probe = view->Session().Device().SyncProbe();
        const bool answered = probe.Answered();
        probe.Clear();
        EXPECT_TRUE(device.WaitUntilSent(15000));
        device.Send(DeviceReply(HexBytes(QStringLiteral("E9 01 F8 00 00 E2 0D 0A"))));
        const bool handled = SpinEventLoop([&] { return probe.Answered(); });
        if (!answered) {
            probe.Clear();
        }
        return handled;
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SendMouse(view->View(), type, at, button, buttons, modifiers);
    }
    void Drag(QPoint from, QPoint to) { DragWithLeftButton(view->View(), from, to); }

    // The frames of the command the device received, in order; with a head byte, only those that
    // begin with it.
    std::vector<QByteArray> FramesOf(std::uint8_t command,
                                     std::optional<std::uint8_t> head = std::nullopt) const
    {
        std::vector<QByteArray> found;
        for (const QByteArray& frame : device.Frames()) {
            if (frame.size() > 3 && std::uint8_t(frame[2]) == command &&
                (!head || std::uint8_t(frame[0]) == *head)) {
                found.push_back(frame);
            }
        }
        return found;
    }
    // The whole window layouts (EA, command 66) the device received.
    std::vector<QByteArray> Layouts() const { return FramesOf(0x66, 0xEA); }

    TestDataFolder folder;
    // The main frame's trees and status bar the view is made with; none when null.
    ViewFrameServices* frameServices = nullptr;
    // The frame and screen dialogs the console's models reach, as set before the view is made.
    ModelHost models;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    std::unique_ptr<Console> view;
};

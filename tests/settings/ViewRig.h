#pragma once

#include "../wall/session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "scenes/ScenePersistence.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The view on the start wall (the 727N's 2 x 2 outputs of 1920 x 1080) drawn once in 1000 x 600,
// which puts the image at (50, 48), 900 / 3840 canvas pixels per wall pixel across and 504 / 2160
// down; the names and state files are the program's own; a simulated device listens on loopback.
class ViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        ViewEnvironment environment;
        environment.persistence = &persistence;
        view = std::make_unique<Console>(environment);
        view->View().resize(1000, 600);
        Session().Wall().m_screenLayout.maxWindows = 16;
        view->View().grab();
    }

    bool OpenLink() { return OpenLoopbackLink(Session(), view->View(), device); }
    WallSession& Session() { return view->Session(); }
    WindowList& Windows() { return *Session().Wall().m_pWindowList; }

    // Waits for the frames the device should have by now, then for strays the view's timers send
    // within 200 ms.
    std::vector<QByteArray> FramesAfter(std::size_t expected)
    {
        SpinEventLoop([&] { return device.Frames().size() >= expected; });
        EXPECT_TRUE(Delivered(Session(), device, 200));
        return device.Frames();
    }

    TestDataFolder folder;
    ScenePersistence persistence;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    std::unique_ptr<Console> view;
};

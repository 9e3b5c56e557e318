#pragma once

#include "DeviceSimulator.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "models/ModelFactory.h"
#include "wall/commands/DisplayPreview.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallCommands.h"
#include "wall/session/ViewSession.h"
#include "wall/session/WallRefresh.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The session with the wall's commands, preview and canvas over a plain widget, as the view holds
// them; the link opens on a simulated device on loopback.
class CommandsRig : private WallRefresh
{
public:
    explicit CommandsRig(const WallEnvironment& wall, CommandRegistry* registry = nullptr,
                         const ViewPersistence* persistence = nullptr)
        : session(Environment(registry, persistence), *this, ViewWindow{&window, &window}),
          commands(session, wall), preview(session, wall.displayPane, wall.treeChildren),
          canvas(session, wall, &preview, &window)
    {}

    // The network link to the device, open and allowed to send.
    bool OpenLink(DeviceSimulator& device)
    {
        ViewLink& link = session.Link();
        link.m_connection.m_connectMode = 0;
        DeviceLinkOwner owner;
        owner.window = &window;
        owner.onReceived = [](std::span<const std::uint8_t>, LinkPath) {
        };
        const bool opened = !link.m_netLink.Open(
            UdpLinkSettings{QStringLiteral("127.0.0.1"), QString::number(device.UdpPort()), {}, 0},
            owner);
        link.m_linkState.SetNetLinked(opened);
        return opened;
    }

    // Makes the model of the code current with its default layout, as a model switch does.
    void UseModel(ModelCode code)
    {
        session.Connection().SetModelObject(CreateDeviceType(code));
        session.Link().m_state.m_modelCode = code;
        WallState& wall = session.Wall();
        session.DeviceType()->GetDefaultLayout(wall.m_screenLayout);
        wall.ResetScreenGroups(0, 0);
    }

    QWidget window;
    int refreshes = 0;
    ViewSession session;
    WallCommands commands;
    DisplayPreview preview;
    WallCanvas canvas;

private:
    static ViewEnvironment Environment(CommandRegistry* registry,
                                       const ViewPersistence* persistence)
    {
        ViewEnvironment environment;
        environment.commands = registry;
        environment.persistence = persistence;
        return environment;
    }
    void RefreshWall(int, int) override { ++refreshes; }
};

class CommandsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    CommandsRig& Rig()
    {
        if (!rig) {
            rig = std::make_unique<CommandsRig>(environment);
        }
        return *rig;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    WallEnvironment environment;
    std::unique_ptr<CommandsRig> rig;
};

#pragma once

#include "../session/SessionRig.h"
#include "DeviceSimulator.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallCommands.h"
#include "wall/commands/WallParts.h"

#include <gtest/gtest.h>

#include <memory>

// The session with the wall's commands and canvas (without a preview) over a plain widget, as the
// view holds them; the link opens on a simulated device on loopback.
class CommandsRig : public SessionRig
{
public:
    explicit CommandsRig(const WallEnvironment& wall, CommandRegistry* registry = nullptr,
                         const ViewPersistence* persistence = nullptr, const ModelHost& models = {})
        : SessionRig(Environment(registry, persistence, models)),
          commands(WallPartsOf(session), stack.screenGaps, wall),
          canvas(WallPartsOf(session), wall, nullptr, &window)
    {}

    WallCommands commands;
    WallCanvas canvas;

private:
    static ViewEnvironment Environment(CommandRegistry* registry,
                                       const ViewPersistence* persistence, const ModelHost& models)
    {
        ViewEnvironment environment;
        environment.models = models;
        environment.commands = registry;
        environment.persistence = persistence;
        return environment;
    }
};

class CommandsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    CommandsRig& Rig()
    {
        if (!rig) {
            rig = std::make_unique<CommandsRig>(environment, nullptr, nullptr, models);
        }
        return *rig;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    WallEnvironment environment;
    // The frame and screen dialogs the session's models reach, as set before the rig is made.
    ModelHost models;
    std::unique_ptr<CommandsRig> rig;
};

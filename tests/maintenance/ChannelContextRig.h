#pragma once

#include "SettableDevice.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/session/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "profile/ViewTimers.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// What a maintenance controller is built on: its context over a device channel whose two links
// are in memory, the network link open and linked, so that what a command writes is read back
// from `network` and what the device answers is fed in.
struct ChannelContextRig
{
    ChannelContextRig(DeviceKind kind, ModelCode model, QString folder = QString())
    {
        device.kind = kind;
        device.model = model;
        device.folder = std::move(folder);
        EXPECT_FALSE(network.Open(UdpLinkSettings{}, channel.OwnerOf(&window, {})));
        channel.m_linkState.SetNetLinked(true);
    }

    QObject window;
    MemoryLink serial{LinkPath::Serial};
    MemoryLink network{LinkPath::Network};
    LanguageText texts;
    DeviceChannel channel{texts, &serial, &network};
    CommandRegistry commands;
    ReplyRoutes routes{channel.m_dispatcher};
    FrameSender sender{[this] { return channel.CurrentLink(); }, texts};
    SettableDevice device;
    DeviceEvents events;
    // The settings' monitor mode, which the monitoring command stores.
    MonitorMode monitorMode{events};
    ViewTimers timers;
    ControllerContext context{commands, routes, sender, device, events, texts};
};

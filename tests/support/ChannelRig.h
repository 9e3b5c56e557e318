#pragma once

#include "SettableDevice.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "link/channel/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "profile/ViewTimers.h"
#include "shell/language/LanguageText.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// What a controller is built on: its context over a device channel whose two links are in
// memory, the network link open and sending, so that what a command writes is read back from
// `network` and what the device answers is fed in. The channel's sender and routes are the
// context's.
struct ChannelRig
{
    explicit ChannelRig(DeviceKind kind = DeviceKind::Processor, ModelCode model = 20,
                        QString folder = QString())
    {
        device.kind = kind;
        device.model = model;
        device.folder = std::move(folder);
        EXPECT_TRUE(channel.OpenNetwork(UdpLinkSettings{}, &window));
    }

    // The same with a network link of the test's own (a UDP link to a device on loopback), opened
    // to peer; `network` then stays unused. The link must outlive the rig.
    ChannelRig(DeviceLink& networkLink, const UdpLinkSettings& peer)
        : channel(texts, &serial, &networkLink)
    {
        EXPECT_TRUE(channel.OpenNetwork(peer, &window));
    }

    QObject window;
    MemoryLink serial{LinkPath::Serial};
    MemoryLink network{LinkPath::Network};
    LanguageText texts;
    DeviceChannel channel{texts, &serial, &network};
    CommandRegistry commands;
    ReplyRoutes& routes = channel.Routes();
    const FrameSender& sender = channel.Sender();
    SettableDevice device;
    DeviceEvents events;
    ViewTimers timers;
    ControllerContext context{commands, routes, sender, device, events, texts};
};

#include "core/DeviceEvents.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(DeviceEvents, ADisconnectIsAnnouncedOncePerConnection)
{
    DeviceEvents events;
    QSignalSpy connected(&events, &DeviceEvents::connected);
    QSignalSpy disconnected(&events, &DeviceEvents::disconnected);
    // A disconnect without a connection (the link failed to open) is no event.
    events.NotifyDisconnected();
    EXPECT_EQ(disconnected.count(), 0);
    events.NotifyConnected();
    EXPECT_TRUE(events.IsConnected());
    // The watchdog and the link's own end may both report the same loss.
    events.NotifyDisconnected();
    events.NotifyDisconnected();
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_FALSE(events.IsConnected());
    events.NotifyConnected();
    events.NotifyDisconnected();
    EXPECT_EQ(disconnected.count(), 2);
}

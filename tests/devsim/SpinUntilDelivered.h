#pragma once

#include "DeviceSimulator.h"
#include "SpinEventLoop.h"

#include <QByteArray>
#include <QTimer>

// Runs the event loop until everything the console wrote on link so far, and what its timers due
// within afterMs write, has reached the device; then a test may assert that nothing more came. A
// marker the device keeps out of its record is written behind them by a precise timer of afterMs,
// which fires after the timers due before it, and the wait is for the marker, not for a time.
// True at once when the link takes no marker (closed).
template <class Link>
bool SpinUntilDelivered(Link& link, DeviceSimulator& device, int afterMs = 0)
{
    const QByteArray marker = device.NextMarker();
    bool refused = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] { refused = !link.Write(marker); });
    timer.start(afterMs);
    return SpinEventLoop([&] { return refused || device.MarkerArrived(marker); }, afterMs + 5000);
}

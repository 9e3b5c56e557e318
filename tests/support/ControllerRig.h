#pragma once

#include "RecordingMessageBox.h"
#include "SessionChannel.h"
#include "SessionStack.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "link/transport/MemoryLink.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <vector>

// A session with no window and no frame whose device channel runs over two in-memory links, the
// network link open and sending: what a controller writes is read back byte for byte and what the
// device answers is fed in. Every question is answered OK.
class ControllerRig : private WallRefresh
{
public:
    ControllerRig() : stack(Environment(), *this, ViewWindow{&context, nullptr})
    {
        [[maybe_unused]] const bool opened =
            SessionChannel(session.Device()).OpenNetwork(UdpLinkSettings{}, &context);
    }

    // The device's frame, given as spaced hex, delivered through the network link; true once the
    // event loop has handed it to the dispatcher.
    bool Feed(const char* hex)
    {
        network.Feed(QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
        // Queued behind the delivery: once it runs, the frame has been dispatched.
        bool delivered = false;
        QMetaObject::invokeMethod(
            &context, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        return SpinEventLoop([&delivered] { return delivered; });
    }

    // What the console wrote on the network link, each frame as spaced upper-case hex.
    std::vector<QString> Written() const
    {
        std::vector<QString> frames;
        for (const QByteArray& frame : network.Writes()) {
            frames.push_back(QString::fromLatin1(frame.toHex(' ').toUpper()));
        }
        return frames;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    QObject context;
    MemoryLink serial{LinkPath::Serial};
    MemoryLink network{LinkPath::Network};
    SessionStack stack;
    WallSession& session = stack.wall;
    // How often the wall was asked to draw itself again.
    int wallRefreshes = 0;

private:
    ViewEnvironment Environment()
    {
        ViewEnvironment environment;
        environment.serialLink = &serial;
        environment.networkLink = &network;
        return environment;
    }

    void RefreshWall(int, int) override { ++wallRefreshes; }
};

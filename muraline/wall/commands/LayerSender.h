#pragma once

#include "wall/commands/FramePacer.h"

#include <QString>

#include <functional>
#include <utility>

class CRectangle;
class CurrentDevice;
class DeviceSession;
class QObject;
class WallSession;
class WallState;

// The send path of the window (layer) commands: the frames of one command go out in order on the
// link in use, with the pauses the device needs between them (timers, never a sleep). UI thread
// only.
class LayerSender
{
public:
    static constexpr int kFramePauseMs = 200;

    // The session and context (the timers' owner) must outlive the sender. It sends on the
    // session's device channel and reads the session's profile and wall; the session itself it
    // asks only for the values the layout frames read.
    LayerSender(WallSession& session, QObject* context);

    // The link of the connection mode is open.
    bool LinkOpen() const;
    // The link is open and the window list holds a window (a hidden one counts).
    bool LinkOpenWithWindows() const;

    // Queues the frame; the next one follows after pauseAfterMs.
    void Send(const QString& frame, int pauseAfterMs = 0);
    // Holds the frames queued after it for pauseMs more.
    void Wait(int pauseMs) { m_pacer.Wait(pauseMs); }
    // Runs the step after the frames queued so far.
    void Then(std::function<void()> step) { m_pacer.Then(std::move(step)); }
    // Queues the window layout (command 66), after its effects frame where the model takes one.
    // A layout the device could not take is not sent: its message is shown and false returned.
    bool SendLayout(int pauseAfterMs);
    // Queues the frame of one window (video-wall and separation kinds); false as above.
    bool SendWindow(const CRectangle* window, int pauseAfterMs = 0);

private:
    WallSession& m_session;
    DeviceSession& m_device;
    const CurrentDevice& m_profile;
    const WallState& m_wall;
    FramePacer m_pacer;
};

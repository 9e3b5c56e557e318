#pragma once

#include "wall/commands/FramePacer.h"

#include <QString>

#include <functional>
#include <utility>

class CRectangle;
class CurrentDevice;
class FrameSender;
class LanguageText;
class QObject;
class SyncProbeAnswer;
class WallFrames;
class WallState;

// What the layer frames are built from and sent on; everything here outlives the sender.
struct LayerSendParts
{
    const FrameSender& sender;
    // The refusal of a frame the device could not take is shown in these texts.
    const LanguageText& texts;
    const CurrentDevice& device;
    // The state to sync that the layout frame carries.
    const SyncProbeAnswer& syncProbe;
    const WallState& wall;
    // The values the layout frames read.
    const WallFrames& frames;
};

// The send path of the window (layer) commands: the frames of one command go out in order on the
// link in use, with the pauses the device needs between them (timers, never a sleep). UI thread
// only.
class LayerSender
{
public:
    static constexpr int kFramePauseMs = 200;

    // The parts and context (the timers' owner) must outlive the sender.
    LayerSender(const LayerSendParts& parts, QObject* context);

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
    LayerSendParts m_parts;
    FramePacer m_pacer;
};

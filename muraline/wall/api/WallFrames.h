#pragma once

struct LayoutFrameContext;

// The wall's own frames on the link in use, for the commands that change the wall. UI thread
// only.
class WallFrames
{
public:
    virtual ~WallFrames() = default;

    // The values that the screen-parameter and window-layout frames read.
    virtual LayoutFrameContext FrameContext() const = 0;
    // The screen-parameter frame (55) of the wall; a refused frame shows why.
    virtual void SendScreenParameters() = 0;
    // The window-layout frame (66); where the model takes an effects frame, that goes first and
    // the layout follows after the device's pause.
    virtual void SendWindowLayout() = 0;
    // Whether the link is open. When it is not, the status bar says that the command sent nothing
    // to the device and why, so that a command that can only change the console's own state does
    // not pass in silence.
    virtual bool LinkOpenOrSayWhy() const = 0;

protected:
    WallFrames() = default;
    WallFrames(const WallFrames&) = default;
    WallFrames& operator=(const WallFrames&) = default;
};

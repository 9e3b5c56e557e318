#pragma once

#include "wall/commands/WallParts.h"

#include <QString>

class CRectangle;
struct WindowAttributes;

// The steps that the commands on the window under the last mouse point share: finding the window,
// putting a changed copy in its place, telling the device, and the end of the window commands.
// UI thread only.
class SelectedWindowSteps
{
public:
    // The parts must outlive the steps. They tell the device on the wall's sender and edit the
    // wall; the wall's frames send the layout and its redraw draws it again.
    explicit SelectedWindowSteps(const WallParts& parts);

    // What the commands sharing the steps ask of the wall beyond them.
    WallFrames& Frames() const { return m_frames; }
    WallRedraw& Redraw() const { return m_redraw; }
    WallNameFiles& NameFiles() const { return m_nameFiles; }

    // The first visible window in list order of the current wall and the selected layer under
    // the last mouse point, which becomes the selection; null (and no selection) when none is
    // there. With Ctrl held in the processor kind the window gets its selection mark.
    CRectangle* FindAtCursor();

    // Whether the window is still one of the window list (a modal dialog lets replies and timers
    // change the list while it runs).
    bool IsListed(const CRectangle* window) const;

    // A new window built from the window's record with the attributes and the grid pen colour,
    // put in the window's place (the stacking order stays); it becomes the selection.
    CRectangle* Replace(const CRectangle& window, const WindowAttributes& attributes);

    // Whether the device can be told of a window now: the window list is not empty and the link
    // in use is open (when it is not, the status bar says why nothing was sent).
    bool CanTellDevice() const;
    // Tells the device of the changed window when it can be told: the window's own frame in the
    // video-wall and separation kinds, the whole layout (command 66) otherwise. A frame the
    // device cannot take is not sent; its reason is shown. No window, no frame.
    void TellDevice(const CRectangle* window);
    // Sends the frame text on the link in use.
    void Send(const QString& frame);

    // The end of the stacking and geometry commands: the previous wall becomes the current one and
    // the selected window's rectangle as last painted is stored in the current wall's group.
    void EndWindowCommand();
    // Draws the wall again.
    void Repaint();

private:
    const LanguageText& m_texts;
    const FrameSender& m_sender;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    WallFrames& m_frames;
    WallRedraw& m_redraw;
    WallNameFiles& m_nameFiles;
};

#pragma once

#include "core/CommandScope.h"
#include "device/SourceRef.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/commands/WallParts.h"
#include "wall/commands/WindowDialogs.h"

class CRectangle;
class QObject;
class SourceGroupPrompt;
struct SourceTimeInfo;
class WallCanvas;

// "Property" (33227) and "Window Info" (32998) of the window menu, registered in the session's
// command registry for the commands' lifetime. UI thread only.
//
// Property edits the source, place, size and crop of the window under the last mouse point in the
// property dialog. On OK the window is rebuilt with the chosen source (which becomes the current
// one), its new wall and canvas rectangles and crop, checked against the opening rules, and the
// device is told: the window's frame (video-wall and separation kinds) or the window layout, then,
// for another source on a processor other than model 10, the input-select frame 200 ms later. A
// change the rules refuse changes nothing, the current source included. An answer without an entry
// of the source list (the list was empty) keeps the current source.
//
// Window Info shows the information lines of the current wall's windows (WindowInfoLines).
class WindowPropertyCommands
{
public:
    static constexpr int ID_WINDOW_INFO = 32998;
    static constexpr int ID_PROPERTY = 33227;
    static constexpr int kInputSelectPauseMs = 200;

    // Everything given must outlive the commands; context owns the timers of the paced frames.
    WindowPropertyCommands(const WallParts& parts, const WallCanvas& canvas,
                           SourceGroupPrompt& prompt, QObject* context,
                           const WindowDialogs& dialogs);

    WindowPropertyCommands(const WindowPropertyCommands&) = delete;
    WindowPropertyCommands& operator=(const WindowPropertyCommands&) = delete;

    void OnWindowProperty();
    void OnWindowInfo();

    // What the dialog is shown for the window.
    PropertyDialogInputs DialogInputs(const CRectangle& window) const;
    // The source (kind 0) or source group (kind 1) that the dialog's entry (from 0) stands for,
    // with its card and sub-index.
    SourceRef SourceOfEntry(int index) const;

private:
    void Register();
    // The first step of source group n (from 1) when the group is in use and has one.
    const SourceTimeInfo* FirstStep(int group) const;
    // Builds the window that the answer to the shown inputs makes of it, checks it against the
    // opening rules and, when they allow it, puts it in the window's place and tells the device;
    // false when a rule refused it. canvasRect receives the new window's canvas rectangle.
    bool Apply(const CRectangle& window, const PropertyDialogInputs& shown,
               const PropertyDialogAnswer& answer, bool sourceChanged, IntRect& canvasRect);
    void TellDevice(int index, bool sourceChanged);
    // The closing steps: the previous wall, the repaint and the current wall's group rectangle.
    void Close(const IntRect& canvasRect);

    // The window information reads every part but the names and timers.
    WallParts m_parts;
    const WallCanvas& m_canvas;
    SourceGroupPrompt& m_prompt;
    SelectedWindowSteps m_steps;
    LayerSender m_sender;
    PropertyDialog m_propertyDialog;
    WindowInfoDialog m_infoDialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

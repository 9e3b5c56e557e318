#pragma once

#include "commands/CommandState.h"
#include "wall/commands/WallParts.h"

class LayerSender;
class SourceGroupPrompt;
class WallCanvas;

// The source commands 33165 to 33188 (sources 1 to 24) for the selected window or, while Ctrl
// is held, for every window marked on the canvas: the window is rebuilt for the new source with
// its combination and the model's partner windows, and the device is told in the model's form
// (the source frame alone, or the window layout followed by the source frame). A
// command the opening rules or the prompt refuse changes nothing, the current source included.
// UI thread only.
class SourceCommands
{
public:
    static constexpr int ID_FIRST_SOURCE = 33165;
    static constexpr int ID_LAST_SOURCE = 33188;
    static constexpr int kSourceSwitchLock = 2;
    // Model 402 asks for its program table a while after input 6 was chosen.
    static constexpr int kProgramTableModel = 1;
    static constexpr int kProgramTableInput = 6;
    static constexpr int kProgramTableDelayMs = 200;

    // Of the parts' context the commands use the texts and the device. Everything given must
    // outlive the commands; the running state gives the function locks, the wall's trees the
    // opening rules, its redraw the input pane and the drawing.
    SourceCommands(const WallParts& parts, const WallCanvas& canvas, LayerSender& sender,
                   SourceGroupPrompt& prompt);

    void OnSourceToWindow(int command);
    // Checked on the source of the selected window number's first visible window of the wall.
    CommandState SourceState(int command) const;
    // The source-switch timer: stops it and, with windows on the open link, asks the device for
    // its program table.
    void OnSourceSwitchTimer();

private:
    // Steps for a source other than the current one: the window at index rebuilt and the device
    // told.
    void SwitchWindow(int index, int source);
    // The same source again: the device is told once more where the model takes it.
    bool ResendUnchanged(int windowNumber, int source);
    // Ctrl held: every marked window with another source; false when none changed.
    bool SwitchMarkedWindows(int source);
    // After marked windows changed: one source frame, after one window layout where the model
    // takes the layout.
    void SendMarkedSwitch(int source);
    void SendSourceCode(int source, int pauseAfterMs);

    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    ViewTimers& m_timers;
    const RunningState& m_running;
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    SourceChoice& m_chosenSource;
    SourceSwitchParts m_switch;
    const WallCanvas& m_canvas;
    LayerSender& m_sender;
    SourceGroupPrompt& m_prompt;
};

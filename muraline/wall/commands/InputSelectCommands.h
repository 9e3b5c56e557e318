#pragma once

#include "commands/CommandState.h"

class CurrentDevice;
class LanguageText;
class LayerSender;
class SourceChoice;
class WallState;
struct ControllerContext;

// The input pane's input selection, commands 33281 to 33295 (inputs 1 to 15): the chosen input
// goes to the device while the link is open; no window changes. The items of inputs 1 to 12 are
// enabled for the inputs the model lets the wall's windows select from, 13 to 15 are the output
// ports and "All". UI thread only.
class InputSelectCommands
{
public:
    static constexpr int ID_FIRST_INPUT = 33281;
    static constexpr int ID_LAST_INPUT = 33295;

    // Of the context the commands use the texts and the device. Everything given must outlive
    // the commands.
    InputSelectCommands(const ControllerContext& context, SourceChoice& choice,
                        const WallState& wall, LayerSender& sender);

    void OnInputSelect(int command);
    // Where the model normalises the selection for the inputs in use (the processor kind but the
    // 3100 and 3150), the selection is normalised here; elsewhere every item is enabled.
    CommandState InputState(int command);

private:
    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    SourceChoice& m_choice;
    const WallState& m_wall;
    LayerSender& m_sender;
};

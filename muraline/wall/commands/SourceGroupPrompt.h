#pragma once

#include <functional>

class CurrentDevice;
class LanguageText;
struct ViewNames;
class WallState;

// Shows the source-group prompt modally in the language for the mode (0 a new window, 1 another
// source for a window); turnOff, the box that turns the prompt off, comes in clear and is read
// back. True when the operator confirmed with OK.
using SourceGroupPromptDialog = std::function<bool(int language, int mode, bool& turnOff)>;

// The question asked before two inputs of one input card would be shown at once (processor kind),
// with the card counts it rests on. Without a dialog the prompt is answered OK with the box clear.
// UI thread only.
class SourceGroupPrompt
{
public:
    static constexpr int kNewWindow = 0;
    static constexpr int kOtherSource = 1;

    // The texts (whose language the dialog shows), the device, the wall and the names (which hold
    // the prompt switch) must outlive the prompt.
    SourceGroupPrompt(const LanguageText& texts, const CurrentDevice& profile,
                      const WallState& wall, ViewNames& names, SourceGroupPromptDialog dialog);

    // Whether the command may go on: false when the operator cancelled the prompt. When it may,
    // the prompt switch is stored in the model's "Config.ini" ([Infomation] GroupSourceSwitch),
    // whether the prompt was shown or not. previousSource counts in mode 1 only.
    bool PromptSourceGroupSwitch(int sourceNumber, int mode, int previousSource);

    // The visible windows showing another input of sourceNumber's card; 0 outside the processor
    // kind.
    int CountCardSiblingWindows(int sourceNumber) const;
    // Whether switching a window from previousSource to sourceNumber would show two inputs of one
    // card; false outside the processor kind.
    bool WouldShareCard(int previousSource, int sourceNumber) const;

private:
    bool ShowsPrompt(int sourceNumber, int mode, int previousSource) const;

    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    const WallState& m_wall;
    ViewNames& m_names;
    SourceGroupPromptDialog m_dialog;
};

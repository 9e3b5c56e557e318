#pragma once

#include "wall/commands/WindowDialogs.h"

#include <optional>

class LanguageText;
class SelectedWindowSteps;
struct WindowAttributes;

// The effect dialog of the command (33231 to 33233) over the window's attributes in the language;
// the answer on OK, none on Cancel, for another command or without the dialog.
std::optional<EffectDialogValues> AskWindowEffect(int command, const WindowAttributes& attributes,
                                                  int language, const WindowDialogs& dialogs);
// The answer to the command's dialog into the attributes, the value kept within its range.
void TakeWindowEffect(int command, const EffectDialogValues& answer, WindowAttributes& attributes);

// The effect commands of the window menu on the window under the last mouse point: Transparency
// Setting (33231, 0 to 100), Edge Feathering (33232, 1 to 30, with its on/off choice) and Matting
// Set (33233, threshold 0 to 127, with its on/off choice). Each opens its dialog with the current
// values; on OK the value read back is kept within its range before the window takes it, and the
// device is told (the wall is not drawn again). Cancel changes nothing. UI thread only.
class WindowEffectCommands
{
public:
    static constexpr int ID_TRANSPARENCY = 33231;
    static constexpr int ID_EDGE_FEATHER = 33232;
    static constexpr int ID_MATTING = 33233;

    // The steps and the texts (whose language the dialogs show) must outlive the commands.
    WindowEffectCommands(SelectedWindowSteps& steps, const LanguageText& texts,
                         const WindowDialogs& dialogs);

    void OnWindowEffect(int command);

private:
    SelectedWindowSteps& m_steps;
    const LanguageText& m_texts;
    WindowDialogs m_dialogs;
};

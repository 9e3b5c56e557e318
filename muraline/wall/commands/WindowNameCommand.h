#pragma once

#include "wall/commands/WindowDialogs.h"

class LanguageText;
class SelectedWindowSteps;

// "Window Name" (32993) on the window under the last mouse point: the name dialog with the
// window's number and name; on OK the window takes the name, which is stored for its number in
// the current wall's state ("WindowName_<number>"). Nothing is sent. UI thread only.
class WindowNameCommand
{
public:
    static constexpr int ID_WINDOW_NAME = 32993;

    // The steps and the texts (whose language the dialog shows) must outlive the command.
    WindowNameCommand(SelectedWindowSteps& steps, const LanguageText& texts,
                      WindowNameDialog dialog);

    void OnRenameWindow();

private:
    SelectedWindowSteps& m_steps;
    const LanguageText& m_texts;
    WindowNameDialog m_dialog;
};

/*
 * Plays the chosen sources one by one through the input pane's prompt on a temporary wall, to
 * learn whether their windows may open together.
 */
#include "setup/WizardSourcePrompt.h"

#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"

#include <memory>

namespace WizardSourcePrompt {

bool Confirm(const std::vector<int>& sources, const LanguageText& texts,
             const CurrentDevice& device, ViewNames& names, const SourceGroupPromptDialog& dialog)
{
    // The wizard's windows replace the wall's, so they are counted on a wall of their own.
    CMURALINEDoc document;
    WallState wall(document);
    SourceGroupPrompt prompt(texts, device, wall, names, dialog);
    int number = 0;
    for (const int source : sources) {
        // The prompt's answer stands for the whole list; sources after this one are not looked at.
        if (prompt.CountCardSiblingWindows(source) > 0) {
            return prompt.PromptSourceGroupSwitch(source, SourceGroupPrompt::kNewWindow, 0);
        }
        WindowRecord window;
        window.wallNumber = 1;
        window.windowNumber = ++number;
        window.source = {0, source, source, 0, 0};
        // The window joins the wall only after its own check, so each source is counted against
        // the earlier ones alone.
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(window));
    }
    return true;
}

} // namespace WizardSourcePrompt

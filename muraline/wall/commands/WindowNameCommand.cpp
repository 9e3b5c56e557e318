#include "wall/commands/WindowNameCommand.h"

#include "shell/language/LanguageText.h"
#include "wall/api/WallNameFiles.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"

#include <utility>

namespace {

// The stored names of the wall as it is now, rather than of a user mode.
constexpr int kCurrentWallState = 0;

} // namespace

WindowNameCommand::WindowNameCommand(SelectedWindowSteps& steps, const LanguageText& texts,
                                     WindowNameDialog dialog)
    : m_steps(steps), m_texts(texts), m_dialog(std::move(dialog))
{}

void WindowNameCommand::OnRenameWindow()
{
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr || !m_dialog) {
        return;
    }
    WallNameFiles& files = m_steps.NameFiles();
    const int number = window->GetWindowNumber();
    const std::optional<QString> name =
        m_dialog(m_texts.Language(), number, window->GetAttributes().name);
    // The dialog ran an event loop: the window may have gone meanwhile.
    if (!name || !m_steps.IsListed(window)) {
        return;
    }
    WindowAttributes attributes = window->GetAttributes();
    attributes.name = *name;
    m_steps.Replace(*window, attributes);
    if (const ViewPersistence* persistence = files.Persistence()) {
        persistence->SetWindowName(files.FileContext(), kCurrentWallState, number, *name);
    }
    m_steps.Repaint();
}

/*
 * Passes the sizing commands to the wall's caption operations with the context PreeditEdit builds
 * for the pane, and reports whether the wall changed; without a context nothing runs.
 */
#include "preedit/PreeditSizing.h"

#include "preedit/PreeditEdit.h"
#include "preedit/PreeditPane.h"
#include "wall/edit/WindowCaption.h"

#include <optional>

namespace {

using Operation = CaptionResult (*)(WallState&, const EditContext&, const EditAdmission&);

bool Run(PreeditPane& pane, Operation operation, bool checkMove = true)
{
    const std::optional<EditContext> context = PreeditEdit::Context(pane);
    if (!context) {
        return false;
    }
    return operation(pane.Wall(), *context, PreeditEdit::MoveAndResizeAdmission(pane, checkMove))
        .changed;
}

} // namespace

namespace PreeditSizing {

bool FullScreenWindow(PreeditPane& pane)
{
    return Run(pane, &FullScreenWindowAtCursor);
}

bool MaximizeWindowInUnit(PreeditPane& pane)
{
    // The leading :: selects the wall's operation; without it the name would mean this function
    // itself.
    return Run(pane, &::MaximizeWindowInUnit);
}

bool RestoreWindow(PreeditPane& pane)
{
    // Restoring is the one caller that turns checkMove off.
    return Run(pane, &RestoreWindowAtCursor, false);
}

bool CloseWindow(PreeditPane& pane)
{
    const std::optional<EditContext> context = PreeditEdit::Context(pane);
    return context && CloseWindowAtCursor(pane.Wall(), *context).changed;
}

} // namespace PreeditSizing

/*
 * Turns the wall's window list into the plain rows of the shortcut dialog, and a rectangle into
 * its texts. The rows hold copied values, so they don't follow later changes to the windows.
 */
#include "osd/ShortcutWindows.h"

#include "wall/model/CMURALINEDoc.h"
#include "wall/model/CRectangle.h"

namespace ShortcutWindows {

std::vector<ShortcutWindow> Listed(const WindowList& windows, int wall)
{
    std::vector<ShortcutWindow> listed;
    for (int i = 0; i < windows.Count(); ++i) {
        const CRectangle* window = windows.At(i);
        if (window->GetWallNumber() != wall || window->IsHidden()) {
            continue;
        }
        listed.push_back({window->GetLayerIndex(), window->GetWindowNumber(), window->GetWallRect(),
                          window->GetSource().sourceNumber});
    }
    return listed;
}

int RowOfLayer(const std::vector<ShortcutWindow>& windows, int layerIndex)
{
    for (std::size_t row = 0; row < windows.size(); ++row) {
        if (windows[row].layerIndex == layerIndex) {
            return int(row);
        }
    }
    // An empty list gives 0 as well, so the result alone does not prove that a row exists.
    return 0;
}

RectTexts TextsOf(const IntRect& rect)
{
    return {QString::number(rect.left), QString::number(rect.top), QString::number(rect.Width()),
            QString::number(rect.Height())};
}

} // namespace ShortcutWindows

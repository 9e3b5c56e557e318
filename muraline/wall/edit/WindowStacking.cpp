/*
 * Reorders and clears windows in the wall's owning list, and switches a port between full and part
 * display. The order of the list is the stacking order, so both list edits work by index and leave
 * the selection on a window that is still held, or on none.
 */
#include "wall/edit/WindowStacking.h"

#include "wall/model/WallState.h"

#include <algorithm>
#include <vector>

void RestackWindow(WallState& wall, CRectangle& window, bool top)
{
    WindowList& windows = *wall.m_pWindowList;
    // Take hands over ownership, so the window stays alive in moved until it is inserted again.
    WindowList::Owned moved = windows.Take(windows.IndexOf(&window));
    if (!moved) {
        return;
    }
    std::vector<WindowList::Owned> companions;
    // After a Take the next window slides into index i, so i advances only when nothing was taken.
    for (int i = 0; i < windows.Count();) {
        const CRectangle& other = *windows.At(i);
        if (other.IsHidden() && other.GetWallNumber() == window.GetWallNumber() &&
            other.GetLayerIndex() == window.GetLayerIndex()) {
            companions.push_back(windows.Take(i));
        } else {
            ++i;
        }
    }
    // The companions keep their order and lie directly under the window.
    int at = top ? windows.Count() : 0;
    for (WindowList::Owned& companion : companions) {
        windows.Insert(at++, std::move(companion));
    }
    // By now at has passed the companions: with two of them and top false they take 0 and 1, and
    // the window takes 2.
    windows.Insert(at, std::move(moved));
    wall.m_pSelectedWindow = &window;
}

void RemoveWallWindows(WallState& wall, int wallNumber)
{
    WindowList& windows = *wall.m_pWindowList;
    // Runs from the tail so that a removal does not shift the windows still to be visited.
    for (int i = windows.Count() - 1; i >= 0; --i) {
        if (windows.At(i)->GetWallNumber() == wallNumber) {
            wall.RemoveWindow(i);
        }
    }
    wall.m_pSelectedWindow = nullptr;
    wall.m_selectedLayer = 0;
}

void SetPortPart(WindowAttributes& attributes, int port, const IntRect& wallRect, bool part)
{
    if (port < 1 || port > kWindowInputSlots) {
        return;
    }
    const auto slot = std::size_t(port - 1);
    IntRect& crop = attributes.inputCrops[slot];
    // An empty crop at 0, 0 with a wall size of 2500 x 900 becomes 1920 x 900; a crop that already
    // has an area is kept.
    if (part && (crop.left == crop.right || crop.top == crop.bottom)) {
        crop.right += std::clamp(wallRect.Width(), 0, kDefaultPartCropWidth);
        crop.bottom += std::clamp(wallRect.Height(), 0, kDefaultPartCropHeight);
    }
    attributes.inputPart[slot] = part ? 1 : 0;
    attributes.crop = crop;
}

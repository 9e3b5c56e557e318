#pragma once

class CRectangle;
class WallState;
struct IntRect;
struct WindowAttributes;

// Window list edits that the wall's and the pre-edit pane's window menus share. UI thread only.

// Moves the window to the top (tail) or the bottom (head) of the stacking order, with the hidden
// companions of its wall and layer (the copies the enlargements keep) directly under it in their
// order. The window becomes the selection. Nothing for a window the list does not hold.
void RestackWindow(WallState& wall, CRectangle& window, bool top);

// Removes every window of the wall (panel), hidden ones included; the selection is cleared and
// the selected layer becomes 0.
void RemoveWallWindows(WallState& wall, int wallNumber);

// A part display whose input port keeps an empty crop gets at most this size.
inline constexpr int kDefaultPartCropWidth = 1920;
inline constexpr int kDefaultPartCropHeight = 1200;

// Part or full display by the window's input port (1 to 24; others change nothing): an empty
// crop of the port grows by the window's wall size, at most the default part crop, when part
// display starts; the port takes the part flag and the window shows the port's crop.
void SetPortPart(WindowAttributes& attributes, int port, const IntRect& wallRect, bool part);

#pragma once

#include "device/IntRect.h"

class WallState;
struct ScreenLayout;

// Keeps a rectangle in wall pixels on the wall: left and top not below 0, right and bottom not
// beyond the layout's total width and height.
void ClampToWall(IntRect& rect, const ScreenLayout& layout);

// Stores the rectangle of screen group n (1 to 8) and marks it set; any other n does nothing.
void SetGroupRect(WallState& wall, int n, const IntRect& rect);

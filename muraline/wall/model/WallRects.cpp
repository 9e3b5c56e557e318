/*
 * Works on rectangles in wall pixels: one function clips a rectangle in place, the other copies
 * one into a screen group of the wall state.
 */
#include "wall/model/WallRects.h"

#include "models/LayoutCells.h"
#include "wall/model/WallState.h"

#include <algorithm>

void ClampToWall(IntRect& rect, const ScreenLayout& layout)
{
    // Left and top get only a lower limit, right and bottom only an upper one: on a wall 1920
    // wide, left -10 and right 2000 become 0 and 1920.
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, LayoutNumber(layout.totalWidthText));
    rect.bottom = std::min(rect.bottom, LayoutNumber(layout.totalHeightText));
}

void SetGroupRect(WallState& wall, int n, const IntRect& rect)
{
    if (n < 1 || n > kScreenGroupCount) {
        return;
    }
    ScreenGroupInfo& group = wall.m_screenGroups[std::size_t(n - 1)];
    group.rect = {rect.left, rect.top, rect.right, rect.bottom};
    group.rectSet = true;
}

#pragma once

#include <QRect>

namespace EdgeBlendingPaneRect {

// A control's place given as left, top, right and bottom pane pixels.
inline QRect Rect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace EdgeBlendingPaneRect

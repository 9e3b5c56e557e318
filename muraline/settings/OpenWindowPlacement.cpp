/*
 * Works out where a window opened without drawing goes, as a pair of matching rectangles: one in
 * wall coordinates, one on the canvas. The free-cell search reads both from the screen layout,
 * while the cascade shifts a wall rectangle and converts the result to the canvas. The functions
 * keep no state and change none of their arguments, so the caller decides which placement wins.
 */
#include "settings/OpenWindowPlacement.h"

#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/model/CMURALINEDoc.h"

#include <cstdint>

namespace OpenWindowPlacement {

namespace {

// An index outside the cell capacity counts as 0, so the text array is not read past its ends.
int CellText(const std::array<QString, ScreenLayout::kCellCapacity>& texts, int cell)
{
    return cell >= 0 && cell < ScreenLayout::kCellCapacity ? LayoutNumber(texts[std::size_t(cell)])
                                                           : 0;
}

// The tables are read one entry further on, so cell 0 uses entry 1. The edge is the lower right
// corner: with origin 10,10, edge 200,100 and extent 100,100 the cell spans 110,10 to 210,110.
IntRect CellCanvasRect(const ScreenLayout& layout, const CanvasFrame& frame, int cell)
{
    const QPoint corner = layout.cellEdges[std::size_t(cell + 1)];
    const QPoint size = layout.cellExtents[std::size_t(cell + 1)];
    return {frame.x.origin + corner.x() - size.x(), frame.y.origin + corner.y() - size.y(),
            frame.x.origin + corner.x(), frame.y.origin + corner.y()};
}

// Widths are summed along the cell's own row, heights down the first column. With 3 columns, row 1
// and column 2 give cell 5: left adds the widths of cells 3 and 4, top the height of cell 0.
IntRect CellWallRect(const ScreenLayout& layout, int row, int column)
{
    int left = 0;
    for (int c = 0; c < column; ++c) {
        left += CellText(layout.cellWidthTexts, row * layout.columns + c);
    }
    int top = 0;
    for (int r = 0; r < row; ++r) {
        top += CellText(layout.cellHeightTexts, r * layout.columns);
    }
    const int cell = row * layout.columns + column;
    return {left, top, left + CellText(layout.cellWidthTexts, cell),
            top + CellText(layout.cellHeightTexts, cell)};
}

// Only the centre counts, so a large window occupies just the cell under its middle. Both borders
// are inclusive: a centre at 100 fills the cells 0 to 100 and 100 to 200 alike.
bool HoldsCentreOfWindow(const IntRect& cell, const WindowList& windows, int wallNumber)
{
    for (const auto& window : windows) {
        if (window->IsHidden() || window->GetWallNumber() != wallNumber) {
            continue;
        }
        const IntRect rect = window->GetRect();
        const int x = (rect.left + rect.right) / 2;
        const int y = (rect.top + rect.bottom) / 2;
        if (cell.left <= x && x <= cell.right && cell.top <= y && y <= cell.bottom) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<WindowPlacement> FirstFreeCell(const ScreenLayout& layout, const CanvasFrame& frame,
                                             const WindowList& windows, int wallNumber)
{
    const int cells = layout.rows * layout.columns;
    if (layout.rows < 1 || layout.columns < 1 || cells > ScreenLayout::kCellCapacity) {
        return std::nullopt;
    }
    for (int cell = 0; cell < cells; ++cell) {
        const IntRect canvas = CellCanvasRect(layout, frame, cell);
        if (!HoldsCentreOfWindow(canvas, windows, wallNumber)) {
            return WindowPlacement{
                canvas, CellWallRect(layout, cell / layout.columns, cell % layout.columns)};
        }
    }
    // With every cell taken the new window goes over the first one; an empty result therefore
    // means only an unusable layout.
    return WindowPlacement{CellCanvasRect(layout, frame, 0), CellWallRect(layout, 0, 0)};
}

// Keeps a range that lies within 0 to total inside it. If the step were 100 and the total 1000,
// 200 to 600 would move by 100, 600 to 1000 by -100, 30 to 920 by 80 up to the far edge, and 60 to
// 970 by -60 back to 0.
int CascadeShift(int start, int end, int total)
{
    if (start == 0 && end == total) {
        return 0;
    }
    if (end + kCascadeStep <= total) {
        return kCascadeStep;
    }
    if (start >= kCascadeStep) {
        return -kCascadeStep;
    }
    if (total - end >= start) {
        return total - end;
    }
    return -start;
}

const CRectangle* CascadeAnchor(const WindowList& windows, int layer, int wallNumber)
{
    for (const auto& window : windows) {
        if (!window->IsHidden() && window->GetLayerIndex() == layer &&
            window->GetWallNumber() == wallNumber) {
            return window.get();
        }
    }
    return nullptr;
}

int CanvasOf(const CanvasAxis& axis, int wall)
{
    const std::int64_t outputs = std::int64_t{axis.count} * axis.cell;
    if (outputs <= 0) {
        return axis.origin;
    }
    // The product is formed in 64 bits so that large walls do not overflow it. With origin 0, 4
    // outputs of 1920 and scale 801, wall position 1920 lands on 200 and the far edge 7680 on 800.
    return axis.origin + int(std::int64_t{wall} * (axis.scale - 1) / outputs);
}

WindowPlacement Cascade(const IntRect& anchorWallRect, const CanvasFrame& frame)
{
    const IntRect& a = anchorWallRect;
    // Each axis shifts on its own, so a full-width window moves only up or down, and one that
    // fills the wall is covered exactly.
    const int dx = CascadeShift(a.left, a.right, frame.x.total);
    const int dy = CascadeShift(a.top, a.bottom, frame.y.total);
    const IntRect wall = {a.left + dx, a.top + dy, a.right + dx, a.bottom + dy};
    return {{CanvasOf(frame.x, wall.left), CanvasOf(frame.y, wall.top),
             CanvasOf(frame.x, wall.right), CanvasOf(frame.y, wall.bottom)},
            wall};
}

} // namespace OpenWindowPlacement

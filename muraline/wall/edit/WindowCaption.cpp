/*
 * Carries out the caption buttons of a window: close, full screen, growth to the half-output grid,
 * and restore. Each operation finds its window through the last mouse point and the selected
 * layer, edits the window list and finishes with EndSteps. Both enlargements go through Enlarge,
 * which leaves the old geometry in the list as a hidden window of the same layer;
 * RestoreWindowAtCursor looks for these hidden windows by wall and layer. CaptionButtonAt and
 * InCaptionStrip work on a rectangle alone and tell the caller where on the caption a point lies.
 */
#include "wall/edit/WindowCaption.h"

#include "models/LayoutCells.h"
#include "wall/edit/WallHitTest.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallState.h"

#include <array>
#include <memory>

namespace {

constexpr int kButtonWidth = 17;
constexpr int kStripWidth = 69;
constexpr int kStripHeight = 17;

// Runs at the end of each operation, even when no window was found. Equal previous and current
// walls stop SelectedWindowForCommands from matching the remembered rectangle.
void EndSteps(WallState& wall)
{
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    SetGroupRect(wall, layout.currentWall, wall.m_selectedCanvasRect);
}

// Must be called before the list is edited, since it reads the wall and number from the window
// itself.
CaptionResult Found(const CRectangle* window)
{
    CaptionResult result;
    if (window != nullptr) {
        result.wallNumber = window->GetWallNumber();
        result.windowNumber = window->GetWindowNumber();
    }
    return result;
}

bool CoversImage(const CRectangle& window, const CanvasFrame& frame)
{
    return window.GetRect() ==
           IntRect{frame.x.origin, frame.y.origin, frame.x.Last(), frame.y.Last()};
}

// Puts the enlarged window in place of window, behind a hidden copy of window, when the rules
// admit it.
void Enlarge(WallState& wall, CRectangle* window, WindowRecord enlarged,
             const EditAdmission& admission, CaptionResult& result)
{
    // The saved rectangle is what a refused release goes back to, so a later drag that the rules
    // refuse returns to the enlarged geometry.
    enlarged.attributes.savedWallRect = enlarged.wallRect;
    enlarged.hidden = 0;
    enlarged.colour = wall.m_gridPenColour;
    auto candidate = std::make_unique<CRectangle>(enlarged);
    // Without an admission function the change is allowed. The candidate is judged before the list
    // is touched, so a refusal leaves everything as it was.
    result.verdict = admission ? admission(window, *candidate) : RuleVerdict::Allow();
    if (!result.verdict.allowed) {
        return;
    }
    WindowRecord companion = window->GetRecord();
    companion.hidden = 1;
    // The index is taken while window is still in the list. The hidden copy takes that place and
    // the enlarged window goes right after it, the order in which the backward walk of a restore
    // meets the latest copy first.
    const int index = wall.m_pWindowList->IndexOf(window);
    wall.ReplaceWindow(index, std::make_unique<CRectangle>(companion));
    wall.m_pSelectedWindow = wall.m_pWindowList->Insert(index + 1, std::move(candidate));
    result.changed = true;
}

// An index outside the texts counts as size 0, so it adds nothing to a sum.
int Text(const std::array<QString, ScreenLayout::kCellCapacity>& texts, int index)
{
    return index >= 0 && index < ScreenLayout::kCellCapacity
               ? LayoutNumber(texts[std::size_t(index)])
               : 0;
}

// The start, end and size of cell (from 0) on the canvas, relative to the image origin.
struct CellSpan
{
    int start;
    int end;
    int size;
    // Measured back from the end: a cell from 5 to 10 has size 5 and its middle at 8.
    int Middle() const { return end - size / 2; }
};

// Cells count from 0 here while the layout's edge and extent arrays are read from 1, hence the +
// 1. The start is derived from the end and the size.
CellSpan CellX(const ScreenLayout& layout, int cell)
{
    const int end = layout.cellEdges[std::size_t(cell + 1)].x();
    const int size = layout.cellExtents[std::size_t(cell + 1)].x();
    return {end - size, end, size};
}

CellSpan CellY(const ScreenLayout& layout, int cell)
{
    const int end = layout.cellEdges[std::size_t(cell + 1)].y();
    const int size = layout.cellExtents[std::size_t(cell + 1)].y();
    return {end - size, end, size};
}

// The window's rectangles grown to the half-output grid: relative canvas (l, t, r, b) in, canvas
// and wall rectangles (relative canvas) out.
void GrowToHalfOutputs(const ScreenLayout& layout, IntRect& canvas, IntRect& wallRect)
{
    const int rows = layout.rows;
    const int columns = layout.columns;
    // The tests below need the edges as they came in, while canvas is overwritten side by side.
    const IntRect in = canvas;

    // Takes the last column that starts at or before the left edge, or column 0 when none does.
    // With two columns 100 wide on the canvas, a left edge at 130 picks column 1 and goes to 100;
    // one at 160 has passed the middle and goes to 150.
    int c = 0;
    for (int k = 0; k < columns; ++k) {
        if (CellX(layout, k).start <= in.left) {
            c = k;
        }
    }
    canvas.left = CellX(layout, c).start;
    wallRect.left = 0;
    // The wall edge is the sum of the widths of the columns before c. With outputs 1920 wide, the
    // edge at canvas 150 becomes 1920 + 960 = 2880.
    for (int k = 0; k < c; ++k) {
        wallRect.left += Text(layout.cellWidthTexts, k);
    }
    if (CellX(layout, c).Middle() <= in.left) {
        canvas.left = CellX(layout, c).Middle();
        wallRect.left += Text(layout.cellWidthTexts, c) / 2;
    }

    // The same search for the top edge; k * columns is the first cell of row k, whose vertical
    // span stands for the whole row.
    int r = 0;
    for (int k = 0; k < rows; ++k) {
        if (CellY(layout, k * columns).start <= in.top) {
            r = k;
        }
    }
    canvas.top = CellY(layout, r * columns).start;
    wallRect.top = 0;
    for (int k = 0; k < r; ++k) {
        wallRect.top += Text(layout.cellHeightTexts, k * columns);
    }
    if (CellY(layout, r * columns).Middle() <= in.top) {
        canvas.top = CellY(layout, r * columns).Middle();
        wallRect.top += Text(layout.cellHeightTexts, r * columns) / 2;
    }

    // The right edge is searched along the bottom row, whose first cell is last, from the
    // rightmost column inward.
    const int last = (rows - 1) * columns;
    int right = last;
    for (int k = columns - 1; k >= 0; --k) {
        // Strictly less, so an edge exactly on a column line stays there. With columns 100 wide, a
        // right edge at 100 picks column 0 and ends at 100; one at 130 picks column 1 and comes
        // back from 200 to its middle, 150.
        if (CellX(layout, last + k).start < in.right) {
            right = last + k;
            break;
        }
    }
    canvas.right = CellX(layout, right).end;
    wallRect.right = 0;
    for (int k = 0; k <= right - last; ++k) {
        wallRect.right += Text(layout.cellWidthTexts, k);
    }
    if (CellX(layout, right).Middle() >= in.right) {
        canvas.right = CellX(layout, right).Middle();
        wallRect.right -= Text(layout.cellWidthTexts, right) / 2;
    }

    // The bottom edge follows the same pattern over the rows: the full height down to row s, less
    // half a row when the middle already covers the edge.
    int s = 0;
    for (int k = rows - 1; k >= 0; --k) {
        if (CellY(layout, k * columns).start < in.bottom) {
            s = k;
            break;
        }
    }
    canvas.bottom = CellY(layout, s * columns).end;
    wallRect.bottom = 0;
    for (int k = 0; k <= s; ++k) {
        wallRect.bottom += Text(layout.cellHeightTexts, k * columns);
    }
    if (CellY(layout, s * columns).Middle() >= in.bottom) {
        canvas.bottom = CellY(layout, s * columns).Middle();
        wallRect.bottom -= Text(layout.cellHeightTexts, s * columns) / 2;
    }
}

} // namespace

CaptionResult CloseWindowAtCursor(WallState& wall, const EditContext& context)
{
    CRectangle* closed = FindWindowAt(wall, wall.m_lastMousePoint, context.markFound);
    CaptionResult result = Found(closed);
    if (closed == nullptr) {
        EndSteps(wall);
        return result;
    }
    // Wall, layer and number are read before the window leaves the list, because the renumbering
    // below still needs them.
    const int current = wall.m_screenLayout.currentWall;
    const int layer = closed->GetLayerIndex();
    const int number = closed->GetWindowNumber();
    WindowList& windows = *wall.m_pWindowList;
    wall.RemoveWindow(windows.IndexOf(closed));
    wall.m_pSelectedWindow = nullptr;
    --wall.m_selectedLayer;
    // Walks from the end so that a removal does not shift the entries still to be visited. What
    // remains in this layer of the wall are the closed window's hidden companions.
    for (int i = windows.Count() - 1; i >= 0; --i) {
        if (windows.At(i)->GetWallNumber() == current && windows.At(i)->GetLayerIndex() == layer) {
            wall.RemoveWindow(i);
        }
    }
    // Closes the gap in the numbering: after closing window 2 in layer 2, window 3 in layer 3
    // becomes window 2 in layer 2. Hidden companions carry their window's number and layer, so
    // they move along with it.
    for (int i = 0; i < windows.Count(); ++i) {
        WindowRecord record = windows.At(i)->GetRecord();
        if (record.wallNumber == current && record.windowNumber > number) {
            --record.windowNumber;
            --record.layerIndex;
        } else if (record.wallNumber != current && record.layerIndex > layer) {
            --record.layerIndex;
        } else {
            continue;
        }
        // The window keeps its own name: a stored name follows the window, not its number.
        record.colour = wall.m_gridPenColour;
        wall.ReplaceWindow(i, std::make_unique<CRectangle>(record));
    }
    wall.m_pSelectedWindow = nullptr;
    result.changed = true;
    EndSteps(wall);
    return result;
}

CaptionResult FullScreenWindowAtCursor(WallState& wall, const EditContext& context,
                                       const EditAdmission& admission)
{
    CRectangle* window = FindWindowAt(wall, wall.m_lastMousePoint, context.markFound);
    CaptionResult result = Found(window);
    const CanvasFrame& frame = context.frame;
    // A window that already covers the image is skipped; otherwise each further click would put
    // another hidden copy into the list.
    if (window != nullptr && !CoversImage(*window, frame)) {
        WindowRecord enlarged = window->GetRecord();
        // The canvas rectangle ends on the last pixel of the image, while the wall rectangle ends
        // at the full wall size.
        enlarged.canvasRect = {frame.x.origin, frame.y.origin, frame.x.Last(), frame.y.Last()};
        enlarged.wallRect = {0, 0, frame.x.total, frame.y.total};
        Enlarge(wall, window, enlarged, admission, result);
    }
    EndSteps(wall);
    return result;
}

CaptionResult MaximizeWindowInUnit(WallState& wall, const EditContext& context,
                                   const EditAdmission& admission)
{
    CRectangle* window = FindWindowAt(wall, wall.m_lastMousePoint, context.markFound);
    CaptionResult result = Found(window);
    const CanvasFrame& frame = context.frame;
    const ScreenLayout& layout = wall.m_screenLayout;
    // The grid must have at least one cell and fit the layout's cell arrays, because
    // GrowToHalfOutputs indexes them without checks of its own.
    if (window != nullptr && !CoversImage(*window, frame) && layout.rows >= 1 &&
        layout.columns >= 1 && layout.rows * layout.columns <= ScreenLayout::kCellCapacity) {
        const IntRect old = window->GetRect();
        // Cell edges are relative to the image origin, so the rectangle is moved there for the
        // growth and moved back afterwards.
        IntRect canvas{old.left - frame.x.origin, old.top - frame.y.origin,
                       old.right - frame.x.origin, old.bottom - frame.y.origin};
        IntRect wallRect;
        GrowToHalfOutputs(layout, canvas, wallRect);
        canvas = {canvas.left + frame.x.origin, canvas.top + frame.y.origin,
                  canvas.right + frame.x.origin, canvas.bottom + frame.y.origin};
        if (canvas != old) {
            WindowRecord enlarged = window->GetRecord();
            enlarged.canvasRect = canvas;
            enlarged.wallRect = wallRect;
            Enlarge(wall, window, enlarged, admission, result);
        }
    }
    EndSteps(wall);
    return result;
}

CaptionResult RestoreWindowAtCursor(WallState& wall, const EditContext& context,
                                    const EditAdmission& admission)
{
    CRectangle* window = FindWindowAt(wall, wall.m_lastMousePoint, context.markFound);
    CaptionResult result = Found(window);
    WindowList& windows = *wall.m_pWindowList;
    // After two enlargements the list holds the first geometry hidden, the second hidden, then the
    // visible window. The walk from the end meets the second one first, so one restore leaves the
    // first hidden and the second visible.
    for (int i = windows.Count() - 1; window != nullptr && i >= 0; --i) {
        const CRectangle& companion = *windows.At(i);
        if (!companion.IsHidden() || companion.GetWallNumber() != wall.m_screenLayout.currentWall ||
            companion.GetLayerIndex() != window->GetLayerIndex()) {
            continue;
        }
        // Starts from the visible window's record, so only the geometry comes from the companion
        // and other later changes are kept.
        WindowRecord restored = window->GetRecord();
        restored.canvasRect = companion.GetRect();
        restored.wallRect = companion.GetWallRect();
        restored.hidden = 0;
        auto candidate = std::make_unique<CRectangle>(restored);
        result.verdict = admission ? admission(window, *candidate) : RuleVerdict::Allow();
        if (!result.verdict.allowed) {
            // A refused companion stays in the list and the next older one is tried. If none is
            // admitted, the result carries the verdict on the last one tried.
            continue;
        }
        wall.ReplaceWindow(i, std::move(candidate));
        CRectangle* kept = windows.At(i);
        // The enlarged window is looked up by pointer and removed after the companion's place has
        // been filled, so one visible window remains.
        wall.RemoveWindow(windows.IndexOf(window));
        wall.m_pSelectedWindow = kept;
        result.changed = true;
        break;
    }
    EndSteps(wall);
    return result;
}

CaptionButton CaptionButtonAt(const IntRect& rect, QPoint point)
{
    // The buttons react from top + 2 to top + 16.
    if (rect.Width() < 70 || rect.Height() < 16 || point.y() <= rect.top + 1 ||
        point.y() >= rect.top + kStripHeight) {
        return CaptionButton::None;
    }
    // Each button's range reaches to 5 pixels from the right edge; the earlier ones take their
    // part of it first.
    constexpr std::array kButtons = {CaptionButton::Close, CaptionButton::FullScreen,
                                     CaptionButton::MaximumInUnit, CaptionButton::Restore};
    // For a right edge at 200, Close takes x from 183 to 194, FullScreen from 166 to 182,
    // MaximumInUnit from 149 to 165 and Restore from 132 to 148. The order of the array is
    // therefore part of the test.
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (rect.right - 1 - kButtonWidth * int(i + 1) < point.x() && point.x() < rect.right - 5) {
            return kButtons[i];
        }
    }
    return CaptionButton::None;
}

// With a right edge at 200 the strip begins at x = 132, the first pixel of the Restore button.
// There is no test against the top or right edge, so the point must already lie on the window.
bool InCaptionStrip(const IntRect& rect, QPoint point)
{
    return rect.Width() >= kStripWidth && rect.Height() >= kStripHeight &&
           point.x() > rect.right - kStripWidth && point.y() < rect.top + kStripHeight;
}

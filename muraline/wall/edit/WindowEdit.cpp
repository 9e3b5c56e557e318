/*
 * Moves and resizes the selected window step by step during a drag and settles the result on
 * release. MoveWindow and ResizeWindow find the window at the last mouse point, work out its new
 * canvas and wall rectangles, let SnapEdge adjust them and hand them to ReplaceEdited, which puts
 * a new window into the list. Each step then stores the pointer as the last mouse point and the
 * anchor, from which the next step starts. CheckRelease finally asks the rules and either keeps
 * the geometry or returns to the saved one.
 */
#include "wall/edit/WindowEdit.h"

#include "models/DeviceType_State.h"
#include "wall/edit/WallHitTest.h"
#include "wall/edit/WallSnap.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallState.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/WindowCrop.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The edges a resize grip moves.
struct GripEdges
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

// Indexed by grip number in the order of the hit tests; grip 0, the inside, moves no edge.
constexpr std::array<GripEdges, kGripCount> kGripEdges = {{
    {},
    {false, true, false, true}, // bottom-right
    {false, true, true, false}, // top-right
    {true, false, true, false}, // top-left
    {true, false, false, true}, // bottom-left
    {true, false, false, false},
    {false, true, false, false},
    {false, false, false, true},
    {false, false, true, false},
}};

// Removes the hidden figures of the current wall in the layer: the companions of a window whose
// geometry changed, which a restore can no longer give back.
void DropCompanions(WallState& wall, int layer)
{
    WindowList& windows = *wall.m_pWindowList;
    // Runs from the end because RemoveWindow shortens the list during the walk.
    for (int i = windows.Count() - 1; i >= 0; --i) {
        const CRectangle& window = *windows.At(i);
        if (window.IsHidden() && window.GetLayerIndex() == layer &&
            window.GetWallNumber() == wall.m_screenLayout.currentWall) {
            wall.RemoveWindow(i);
        }
    }
}

// The window at index with a new canvas and wall rectangle, in its place.
void ReplaceEdited(WallState& wall, const EditContext& context, int index, const IntRect& canvas,
                   IntRect wallRect)
{
    // Clamping comes first, since the crop is worked out from the final wall rectangle.
    ClampToWall(wallRect, wall.m_screenLayout);
    WindowRecord record = wall.m_pWindowList->At(index)->GetRecord();
    const int input = record.source.sourceNumber;
    // The caller's port lookup takes precedence over the device model. With neither, or on a
    // device that is not of the processor kind, the crop is left untouched.
    if (context.processorKind && context.portOf) {
        ApplyWholeCrop(record.attributes, context.portOf(input), wallRect);
    } else if (context.processorKind && context.model != nullptr) {
        ApplyWholeCrop(record.attributes, context.model->InputToPort(input), wallRect);
    }
    record.canvasRect = canvas;
    record.colour = wall.m_gridPenColour;
    record.wallNumber = wall.m_screenLayout.currentWall;
    record.wallRect = wallRect;
    const int layer = record.layerIndex;
    // The edited window is a new object, so the selection must take the pointer returned here;
    // pointers to the old window are not to be used after this call.
    CRectangle* replaced = wall.ReplaceWindow(index, std::make_unique<CRectangle>(record));
    wall.m_pSelectedWindow = replaced;
    // Comes last because removing companions can shift the index used above.
    DropCompanions(wall, layer);
}

// Shifts the span into [origin, last] keeping its size; a span wider than that starts at origin.
void FitSpan(std::int32_t& low, std::int32_t& high, int origin, int last)
{
    // With origin 10 and last 109, a span from 100 to 120 becomes 89 to 109, still 20 long.
    const int size = high - low;
    if (low < origin) {
        low = origin;
        high = origin + size;
    } else if (high > last) {
        high = last;
        low = last - size;
    }
    // Takes effect for a span longer than the range, where last - size falls before the origin.
    low = std::max(low, origin);
}

void EndStep(WallState& wall, QPoint& anchor, QPoint pointer)
{
    wall.m_lastMousePoint = pointer;
    anchor = pointer;
}

// The moving edges of a resize on one axis, kept in the image and the minimum size apart.
void ResizeAxis(std::int32_t& low, std::int32_t& high, bool moveLow, bool moveHigh, int delta,
                const CanvasAxis& axis)
{
    const int minimum = MinCanvasSize(axis);
    if (moveLow) {
        // The minimum size is applied last and so wins over the image border. With low 100, high
        // 150 and a minimum of 5, a delta of 60 gives 160, cut back to 145.
        low = std::min(std::max(low + delta, axis.origin), high - minimum);
    }
    if (moveHigh) {
        high = std::max(std::min(high + delta, axis.Last()), low + minimum);
    }
}

} // namespace

bool MoveWindow(WallState& wall, const EditContext& context, QPoint& anchor, QPoint pointer)
{
    bool changed = false;
    // Looks at the point where the previous step ended, since the window has not yet followed the
    // new pointer.
    CRectangle* window = FindWindowAt(wall, wall.m_lastMousePoint, context.markFound);
    wall.m_pSelectedWindow = window;
    if (window != nullptr && pointer != anchor) {
        const CanvasFrame& frame = context.frame;
        const IntRect old = window->GetRect();
        const IntRect oldWall = window->GetWallRect();
        IntRect canvas{old.left + pointer.x() - anchor.x(), old.top + pointer.y() - anchor.y(),
                       old.right + pointer.x() - anchor.x(), old.bottom + pointer.y() - anchor.y()};
        FitSpan(canvas.left, canvas.right, frame.x.origin, frame.x.Last());
        FitSpan(canvas.top, canvas.bottom, frame.y.origin, frame.y.Last());

        IntRect wallRect;
        // Just the near edges are converted from the canvas; the far ones keep their distance in
        // wall pixels. Converting both would let the window's wall size change by rounding from
        // step to step.
        wallRect.left = WallOf(frame.x, canvas.left);
        wallRect.top = WallOf(frame.y, canvas.top);
        wallRect.right = oldWall.right + wallRect.left - oldWall.left;
        wallRect.bottom = oldWall.bottom + wallRect.top - oldWall.top;

        const int layer = window->GetLayerIndex();
        const int width = oldWall.Width();
        const int height = oldWall.Height();
        // The edge that leads the motion is the one that snaps. Without horizontal motion the
        // right edge is tried, and the vertical test treats the bottom edge likewise.
        if (pointer.x() < anchor.x()) {
            SnapEdge(wall, WallEdge::Left, wallRect, canvas.left, canvas.right, layer);
            // SnapEdge writes one wall edge, so the other is set again from the size: a left edge
            // snapped to 1920 with width 960 puts the right one at 2880.
            wallRect.right = wallRect.left + width;
        } else {
            SnapEdge(wall, WallEdge::Right, wallRect, canvas.left, canvas.right, layer);
            wallRect.left = wallRect.right - width;
        }
        if (pointer.y() < anchor.y()) {
            SnapEdge(wall, WallEdge::Top, wallRect, canvas.top, canvas.bottom, layer);
            wallRect.bottom = wallRect.top + height;
        } else {
            SnapEdge(wall, WallEdge::Bottom, wallRect, canvas.top, canvas.bottom, layer);
            wallRect.top = wallRect.bottom - height;
        }
        // The list has not changed since the lookup, so the window is still found in it.
        ReplaceEdited(wall, context, wall.m_pWindowList->IndexOf(window), canvas, wallRect);
        changed = true;
    }
    // Runs even when nothing moved, so the next step measures from this pointer.
    EndStep(wall, anchor, pointer);
    wall.m_screenLayout.previousWall = wall.m_screenLayout.currentWall;
    SetGroupRect(wall, wall.m_screenLayout.currentWall, wall.m_selectedCanvasRect);
    return changed;
}

bool ResizeWindow(WallState& wall, const EditContext& context, int grip, QPoint& anchor,
                  QPoint pointer)
{
    // An unknown grip returns before the anchor or the selection is touched.
    if (grip < 1 || grip >= kGripCount) {
        return false;
    }
    const GripEdges edges = kGripEdges[std::size_t(grip)];
    const CanvasFrame& frame = context.frame;
    CRectangle* window = FindWindowByGrip(wall, grip, wall.m_lastMousePoint);
    wall.m_pSelectedWindow = window;
    const bool horizontal = edges.left || edges.right;
    const bool vertical = edges.top || edges.bottom;
    // Motion along an axis that the grip does not change is ignored: an upward pull on the left
    // edge replaces nothing.
    const bool moved =
        (horizontal && pointer.x() != anchor.x()) || (vertical && pointer.y() != anchor.y());
    bool changed = false;
    if (window != nullptr && moved) {
        const IntRect old = window->GetRect();
        IntRect canvas = old;
        ResizeAxis(canvas.left, canvas.right, edges.left, edges.right, pointer.x() - anchor.x(),
                   frame.x);
        ResizeAxis(canvas.top, canvas.bottom, edges.top, edges.bottom, pointer.y() - anchor.y(),
                   frame.y);

        // Edges that the grip does not move keep their wall values exactly, instead of being
        // converted back from the canvas.
        IntRect wallRect = window->GetWallRect();
        if (edges.left) {
            wallRect.left = WallOf(frame.x, canvas.left);
        }
        if (edges.right) {
            // The last pixel of the image stands for the end of the wall, which the conversion can
            // miss. With origin 0, draw 99, scale 100, 2 columns and cell 1920, pixel 98 converts
            // to 3801, while the total is 3840.
            wallRect.right =
                canvas.right == frame.x.Last() ? frame.x.total : WallOf(frame.x, canvas.right);
        }
        if (edges.top) {
            wallRect.top = WallOf(frame.y, canvas.top);
        }
        if (edges.bottom) {
            wallRect.bottom =
                canvas.bottom == frame.y.Last() ? frame.y.total : WallOf(frame.y, canvas.bottom);
        }
        // Only an edge that moves outward snaps, and only that canvas edge changes.
        const int layer = window->GetLayerIndex();
        if (edges.left && pointer.x() < anchor.x()) {
            SnapEdge(wall, WallEdge::Left, wallRect, canvas.left, canvas.right, layer);
            // SnapEdge shifts both canvas edges together, so the fixed one is put back; the other
            // three sides need the same.
            canvas.right = old.right;
        }
        if (edges.right && pointer.x() > anchor.x()) {
            SnapEdge(wall, WallEdge::Right, wallRect, canvas.left, canvas.right, layer);
            canvas.left = old.left;
        }
        if (edges.top && pointer.y() < anchor.y()) {
            SnapEdge(wall, WallEdge::Top, wallRect, canvas.top, canvas.bottom, layer);
            canvas.bottom = old.bottom;
        }
        if (edges.bottom && pointer.y() > anchor.y()) {
            SnapEdge(wall, WallEdge::Bottom, wallRect, canvas.top, canvas.bottom, layer);
            canvas.top = old.top;
        }
        ReplaceEdited(wall, context, wall.m_pWindowList->IndexOf(window), canvas, wallRect);
        changed = true;
    }
    // The next step looks for the grip at the stored point. Holding that point inside the image
    // keeps it near an edge that stopped at the border, and lets the edge follow as soon as the
    // pointer comes back inside.
    QPoint clamped = pointer;
    if (edges.left) {
        clamped.rx() = std::max(clamped.x(), frame.x.origin);
    }
    if (edges.right) {
        clamped.rx() = std::min(clamped.x(), frame.x.Last());
    }
    if (edges.top) {
        clamped.ry() = std::max(clamped.y(), frame.y.origin);
    }
    if (edges.bottom) {
        clamped.ry() = std::min(clamped.y(), frame.y.Last());
    }
    EndStep(wall, anchor, clamped);
    return changed;
}

RuleVerdict CheckRelease(WallState& wall, const EditContext& context,
                         const EditAdmission& admission)
{
    CRectangle* window = wall.m_pSelectedWindow;
    const int index = wall.m_pWindowList->IndexOf(window);
    // A selection that the list does not hold has nothing to check and counts as allowed.
    if (index < 0) {
        return RuleVerdict::Allow();
    }
    WindowRecord record = window->GetRecord();
    // Makes the new geometry the one to return to, which takes effect only if the candidate is
    // admitted.
    record.attributes.savedWallRect = record.wallRect;
    auto candidate = std::make_unique<CRectangle>(record);
    const RuleVerdict verdict = admission ? admission(window, *candidate) : RuleVerdict::Allow();
    if (!verdict.allowed) {
        // The record is read again because its saved rectangle was overwritten above; the window
        // in the list still has the older one. A window dragged from wall position 0 to 1920 and
        // refused thus goes back to 0.
        record = window->GetRecord();
        record.wallRect = record.attributes.savedWallRect;
        // The canvas rectangle is derived from the saved wall rectangle, so the two agree at the
        // current scale.
        record.canvasRect = CanvasRectOf(record.wallRect, context.frame.scale);
        candidate = std::make_unique<CRectangle>(record);
    }
    // The window is replaced in either case: after approval to store the new saved rectangle,
    // after a refusal to bring back the old geometry.
    wall.m_pSelectedWindow = wall.ReplaceWindow(index, std::move(candidate));
    return verdict;
}

/*
 * Pulls one edge of a moving or resized window onto a nearby edge of another window. SnapEdge
 * picks the rule for the edge and walks the window list until a neighbour is caught; distances are
 * judged in wall pixels, and the canvas edges then follow. Just the moving wall edge is written,
 * so the caller must set the opposite one if the size is to stay.
 */
#include "wall/edit/WallSnap.h"

#include "wall/model/WallState.h"

#include <array>
#include <cstdint>

namespace {

using Side = std::int32_t IntRect::*;

struct SnapRule
{
    Side edge;    // the moving edge, and the neighbour's same-side edge
    Side facing;  // the neighbour's edge that faces it
    int below;    // how far below the edge a neighbour's edge is caught
    int above;    // how far above it
    bool lowSide; // the moving canvas edge is the low one of the axis
};

constexpr int kOutside = 20;
constexpr int kInside = 5;

// Indexed by WallEdge, so the order must match that enum. A left edge at 100 catches values from
// 80 to 105, a right edge at 100 those from 95 to 120.
constexpr std::array<SnapRule, 4> kRules = {{
    {&IntRect::left, &IntRect::right, kOutside, kInside, true},
    {&IntRect::right, &IntRect::left, kInside, kOutside, false},
    {&IntRect::top, &IntRect::bottom, kOutside, kInside, true},
    {&IntRect::bottom, &IntRect::top, kInside, kOutside, false},
}};

bool Caught(const SnapRule& rule, int p, int value)
{
    return p - rule.below <= value && value <= p + rule.above;
}

} // namespace

bool SnapEdge(const WallState& wall, WallEdge edge, IntRect& wallRect, int& canvasLow,
              int& canvasHigh, int skipLayer)
{
    const SnapRule& rule = kRules[std::size_t(edge)];
    // Shifts both canvas edges by one amount, which keeps the canvas size; a resize has to put its
    // fixed edge back afterwards.
    const auto landOn = [&](int canvasEdge) {
        const int shift = canvasEdge - (rule.lowSide ? canvasLow : canvasHigh);
        canvasLow += shift;
        canvasHigh += shift;
    };
    const WindowList& windows = *wall.m_pWindowList;
    for (int i = 0; i < windows.Count(); ++i) {
        const CRectangle& other = *windows.At(i);
        if (other.GetWallNumber() != wall.m_screenLayout.currentWall || other.IsHidden() ||
            other.GetLayerIndex() == skipLayer) {
            continue;
        }
        const IntRect otherWall = other.GetWallRect();
        const IntRect otherCanvas = other.GetRect();
        const bool facing = Caught(rule, wallRect.*rule.edge, otherWall.*rule.facing);
        if (facing) {
            wallRect.*rule.edge = otherWall.*rule.facing;
            landOn(otherCanvas.*rule.facing);
        }
        // After a facing match the edge already stands on the neighbour, so this second test can
        // hold only for a neighbour at most 20 wall pixels across. Without one it compares the
        // edge as it came in.
        if (Caught(rule, wallRect.*rule.edge, otherWall.*rule.edge)) {
            wallRect.*rule.edge = otherWall.*rule.edge;
            landOn(otherCanvas.*rule.edge);
            return true;
        }
        if (facing) {
            return true;
        }
    }
    return false;
}

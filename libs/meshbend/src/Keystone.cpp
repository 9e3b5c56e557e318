/*
 * Moves the keystone corners and carries the warp along with them. The corners are turned and
 * shrunk first, then a perspective from the model rectangle to the new corners is combined with
 * the stored inverse of the previous one, and the product is applied to the grid and guide points.
 * The origin and inverse kept in the snapshot are the starting point of the next call, so they
 * must always describe the keystone the points currently follow.
 */
#include "Keystone.h"

#include "ModelSpace.h"
#include "Perspective.h"

#include <cmath>
#include <cstdio>

namespace meshbend {

namespace {

// The angle arithmetic of the controllers' tooling, kept so that turned keystones land where they
// always did.
constexpr float kPi = 3.1415926f;

PlanePoint Corner(const WarpSnapshot& live, int corner)
{
    return {live.keystoneCorners[2 * corner], live.keystoneCorners[2 * corner + 1]};
}

void SetCorner(WarpSnapshot& live, int corner, float x, float y)
{
    live.keystoneCorners[2 * corner] = x;
    live.keystoneCorners[2 * corner + 1] = y;
}

void TurnCorners(WarpSnapshot& live, float degrees)
{
    float centreX = 0.0f;
    float centreY = 0.0f;
    for (int corner = 0; corner < 4; ++corner) {
        centreX += live.keystoneCorners[2 * corner] / 4.0f;
        centreY += live.keystoneCorners[2 * corner + 1] / 4.0f;
    }
    // The centre is complete before this loop because SetCorner overwrites the coordinates it was
    // averaged from. A positive angle turns from +x toward +y: an offset of (10, 0) turned by 90
    // degrees becomes about (0, 10).
    for (int corner = 0; corner < 4; ++corner) {
        const float dx = live.keystoneCorners[2 * corner] - centreX;
        const float dy = live.keystoneCorners[2 * corner + 1] - centreY;
        const float radius = std::sqrt(dx * dx + dy * dy);
        float angle = std::atan2(dy, dx) * 180.0f / kPi;
        if (angle < 0.0f) {
            angle += 360.0f;
        }
        const float turned = (angle + degrees) * kPi / 180.0f;
        SetCorner(live, corner, centreX + radius * std::cos(turned),
                  centreY + radius * std::sin(turned));
    }
}

void ShrinkCorners(WarpSnapshot& live, float zoom)
{
    // Zoom counts thousandths of the model size per side: at a width of 640, a zoom of 10 moves
    // each corner 6.4 inward in x. A negative zoom moves the corners outward.
    const float zx = float(kModelWidth) * zoom / 1000.0f;
    const float zy = float(kModelHeight) * zoom / 1000.0f;
    const float inward[4][2] = {{zx, zy}, {-zx, zy}, {zx, -zy}, {-zx, -zy}};
    for (int corner = 0; corner < 4; ++corner) {
        live.keystoneCorners[2 * corner] += inward[corner][0];
        live.keystoneCorners[2 * corner + 1] += inward[corner][1];
    }
}

bool Reproject(WarpPoint& point, const Matrix3& transform, PlanePoint from, PlanePoint to)
{
    // The matrices work relative to a top-left origin, so the old origin is taken off before the
    // transform and the new one added after it.
    const auto moved = Apply(transform, {point.curX - from.x, point.curY - from.y});
    if (!moved) {
        return false;
    }
    point.curX = float(to.x + moved->x);
    point.curY = float(to.y + moved->y);
    return true;
}

} // namespace

bool UpdateKeystone(WarpChannelState& state, float rotation, float zoom)
{
    WarpSnapshot& live = state.Live();
    if (rotation != 0.0f) {
        TurnCorners(live, rotation);
    }
    if (zoom != 0.0f) {
        ShrinkCorners(live, zoom);
    }

    // The keystone maps the model rectangle, taken from its top-left corner, onto the corners;
    // the stored matrix is the inverse of the previous one, so their product carries a point from
    // the previous keystone to the new one.
    const PlanePoint origin = Corner(live, kCornerTopLeft);
    PlanePoint relative[4];
    for (int corner = 0; corner < 4; ++corner) {
        const PlanePoint p = Corner(live, corner);
        relative[corner] = {p.x - origin.x, p.y - origin.y};
    }
    // The rectangle spans one less than the model size because lattice coordinates start at 1, so
    // x runs from 1 to 640 over a distance of 639.
    const auto keystone = RectangleToQuad(kModelWidth - 1, kModelHeight - 1, relative);
    const auto inverse = keystone ? Invert(*keystone) : std::nullopt;
    if (!inverse) {
        std::printf("no invert matrix\n");
        return false;
    }
    Matrix3 previousInverse{};
    for (int i = 0; i < 9; ++i) {
        previousInverse.m[i] = live.keystoneMatrix[i];
    }
    const Matrix3 transform = Multiply(*keystone, previousInverse);
    const PlanePoint previousOrigin{live.keystoneOrigin[0], live.keystoneOrigin[1]};

    for (int row = 0; row < state.gridRows; ++row) {
        for (int column = 0; column < state.gridColumns; ++column) {
            if (!Reproject(live.grid[row][column], transform, previousOrigin, origin)) {
                return false;
            }
        }
    }
    for (WarpPoint& guide : live.guides) {
        if (!Reproject(guide, transform, previousOrigin, origin)) {
            return false;
        }
    }
    // Stored only after every point has moved, and always as a pair: the next call subtracts this
    // origin before it applies this inverse.
    live.keystoneOrigin[0] = float(origin.x);
    live.keystoneOrigin[1] = float(origin.y);
    for (int i = 0; i < 9; ++i) {
        live.keystoneMatrix[i] = float(inverse->m[i]);
    }
    return true;
}

} // namespace meshbend

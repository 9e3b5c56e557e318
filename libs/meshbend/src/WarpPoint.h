#pragma once

namespace meshbend {

// A control point: where it lies in the undistorted lattice and where the warp puts it.
struct WarpPoint
{
    float refX;
    float refY;
    float curX;
    float curY;
};

} // namespace meshbend

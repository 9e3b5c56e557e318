/*
 * Resamples the current map plane so that the part inside the channel's window fills the whole
 * output. The window is first fitted to the plane, then each output entry blends four neighbouring
 * source entries. The result is built in a second plane, because later pixels still read the old
 * entries, and the two planes swap at the end. A second call would therefore stretch an already
 * stretched map.
 */
#include "OutputWindow.h"

#include "ModelSpace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace meshbend {

namespace {

constexpr int kLastColumn = kModelWidth - 1;
constexpr int kLastRow = kModelHeight - 1;

} // namespace

void ApplyOutputWindow(WarpChannelState& state)
{
    ChannelBuffers& buffers = state.buffers;
    const int x0 = std::clamp(state.windowX, 0, kLastColumn);
    const int y0 = std::clamp(state.windowY, 0, kLastRow);
    int width = std::max(state.windowWidth, 0);
    int height = std::max(state.windowHeight, 0);
    // A window past the right edge is cut to end at the last column: x 100 with width 600 gets 639
    // - 100 = 539.
    if (x0 + width > kModelWidth) {
        width = kLastColumn - x0;
    }
    if (y0 + height > kModelHeight) {
        height = kLastRow - y0;
    }

    const std::int16_t* from = buffers.mapPlanes[kCurrentPlane].get();
    std::int16_t* to = buffers.mapPlanes[kWindowPlane].get();
    for (int j = 0; j < kModelHeight; ++j) {
        const double u = y0 + double(j) * height / kModelHeight;
        const int row = std::min(int(u), kLastRow);
        // The last row has no row below it, so it is blended with itself.
        const int nextRow = u >= kLastRow ? row : row + 1;
        const double fu = u - row;
        for (int i = 0; i < kModelWidth; ++i) {
            // With x0 = 100 and width 320, output column 1 reads position 100.5, half of column
            // 100 and half of column 101.
            const double v = x0 + double(i) * width / kModelWidth;
            const int column = std::min(int(v), kLastColumn);
            const int nextColumn = v >= kLastColumn ? column : column + 1;
            const double fv = v - column;
            const std::int16_t* a = from + 2 * (std::size_t(row) * kModelWidth + column);
            const std::int16_t* b = from + 2 * (std::size_t(row) * kModelWidth + nextColumn);
            const std::int16_t* c = from + 2 * (std::size_t(nextRow) * kModelWidth + column);
            const std::int16_t* d = from + 2 * (std::size_t(nextRow) * kModelWidth + nextColumn);
            std::int16_t* out = to + 2 * (std::size_t(j) * kModelWidth + i);
            for (int k = 0; k < 2; ++k) {
                const double top = (1.0 - fv) * a[k] + fv * b[k];
                const double bottom = (1.0 - fv) * c[k] + fv * d[k];
                out[k] = std::int16_t(std::trunc((1.0 - fu) * top + fu * bottom));
            }
        }
    }
    std::swap(buffers.mapPlanes[kCurrentPlane], buffers.mapPlanes[kWindowPlane]);
}

} // namespace meshbend

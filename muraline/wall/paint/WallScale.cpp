/*
 * Works out how large the wall image is and where it sits in the view, then divides it into output
 * cells. ComputeWallScale depends only on its arguments and yields a scale; LayOutCells reads the
 * cell texts through that scale and overwrites its drawn size with what the cells cover. The scale
 * must therefore be computed first and laid out once, since a second pass would scale from the
 * already changed size. The origin keeps the value found before the layout.
 */
#include "wall/paint/WallScale.h"

#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kFitZoom = 10;

// n trimmed down to a multiple of step, plus one pixel.
std::int64_t TrimToGrid(std::int64_t n, std::int64_t step)
{
    // Negative input counts as 0, so the result is at least 1. With step 4, 506 gives 505 and 900
    // gives 901, one more than went in.
    n = std::max<std::int64_t>(n, 0);
    return n - n % step + 1;
}

bool FitsImage(std::int64_t side)
{
    return side >= 1 && side <= kMaxImageSide;
}

} // namespace

std::optional<WallScale> ComputeWallScale(QSize client, const WallGrid& grid)
{
    // The cell count is multiplied in 64 bits so that huge rows and columns cannot wrap round to a
    // small product and pass.
    if (grid.rows < 1 || grid.columns < 1 || grid.outputWidth < 1 || grid.outputHeight < 1 ||
        std::int64_t{grid.rows} * grid.columns > ScreenLayout::kCellCapacity) {
        return std::nullopt;
    }
    const std::int64_t zoomX = std::max(grid.zoomX, 1);
    const std::int64_t zoomY = std::max(grid.zoomY, 1);
    const std::int64_t columnStep = std::int64_t{2} * grid.columns;
    const std::int64_t rowStep = std::int64_t{2} * grid.rows;
    const std::int64_t zoomedWidth = std::int64_t{std::max(client.width(), 0)} * zoomX / kFitZoom;
    const std::int64_t zoomedHeight = std::int64_t{std::max(client.height(), 0)} * zoomY / kFitZoom;
    const std::int64_t wallWidth = std::int64_t{grid.columns} * grid.outputWidth;
    const std::int64_t wallHeight = std::int64_t{grid.rows} * grid.outputHeight;

    // Width leads: a 1000 x 800 view at zoom 10 with 2 x 2 outputs of 1920 x 1080 gives 900,
    // trimmed to 901. The height follows from the wall's proportions: 2160 * 901 / 3840 is 506,
    // trimmed to 505.
    std::int64_t drawWidth = TrimToGrid((zoomX - 1) * zoomedWidth / zoomX, columnStep);
    std::int64_t drawHeight = TrimToGrid(wallHeight * drawWidth / wallWidth, rowStep);
    const std::int64_t limit = (zoomY - 1) * zoomedHeight / zoomY;
    // Too tall, so height leads instead. In a 1000 x 400 view the limit is 360, which makes the
    // image 361 high and 641 wide.
    if (drawHeight > limit) {
        drawHeight = TrimToGrid(limit, rowStep);
        drawWidth = TrimToGrid(drawHeight * wallWidth / wallHeight, columnStep);
    }
    if (!FitsImage(drawWidth) || !FitsImage(drawHeight) || zoomedWidth > INT32_MAX ||
        zoomedHeight > INT32_MAX || wallWidth > INT32_MAX || wallHeight > INT32_MAX) {
        return std::nullopt;
    }

    WallScale scale;
    scale.zoomedWidth = int(zoomedWidth);
    scale.zoomedHeight = int(zoomedHeight);
    scale.drawWidth = int(drawWidth);
    scale.drawHeight = int(drawHeight);
    // Kept apart because LayOutCells changes the drawn size, while FactorX and FactorY must go on
    // using this one.
    scale.scaleWidth = scale.drawWidth;
    scale.scaleHeight = scale.drawHeight;
    scale.wallWidth = int(wallWidth);
    scale.wallHeight = int(wallHeight);
    // Centred in the view while it fits, in the zoomed area once zoomed in.
    const int spanX = zoomX <= kFitZoom ? client.width() : scale.zoomedWidth;
    const int spanY = zoomY <= kFitZoom ? client.height() : scale.zoomedHeight;
    scale.originX = spanX / 2 - scale.drawWidth / 2;
    scale.originY = spanY / 2 - scale.drawHeight / 2;
    return scale;
}

void LayOutCells(ScreenLayout& layout, WallScale& scale)
{
    const int rows = layout.rows;
    const int columns = layout.columns;
    auto& corners = layout.cellEdges;
    auto& sizes = layout.cellExtents;
    const int cells = rows * columns;
    corners[0] = QPoint(0, 0);
    sizes[0] = QPoint(0, 0);
    for (int n = 1; n <= cells; ++n) {
        const auto text = std::size_t(n - 1);
        // The extra pixel of the image is left out of the scaling: 1920 of 3840 wall pixels in an
        // image 901 wide gives 450.
        const std::int64_t width = std::int64_t{LayoutNumber(layout.cellWidthTexts[text])} *
                                   (scale.drawWidth - 1) / scale.wallWidth;
        const std::int64_t height = std::int64_t{LayoutNumber(layout.cellHeightTexts[text])} *
                                    (scale.drawHeight - 1) / scale.wallHeight;
        // The clamp keeps the narrowing to int and the sums of the corners below within range.
        sizes[std::size_t(n)] =
            QPoint(int(std::clamp<std::int64_t>(width, -kMaxImageSide, kMaxImageSide)),
                   int(std::clamp<std::int64_t>(height, -kMaxImageSide, kMaxImageSide)));
        corners[std::size_t(n)] = sizes[std::size_t(n)];
    }
    // Each cell's right edge runs on from the left edge of its column in the first row, its
    // bottom from the bottom of the last cell of the row above.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Row order matters: both entries added here must already be final corners, not bare
            // sizes. In a 2 x 2 grid, cell 4 takes x from cell 1 and y from cell 2.
            QPoint& corner = corners[std::size_t(r * columns + c + 1)];
            corner.rx() += corners[std::size_t(c)].x();
            corner.ry() += corners[std::size_t(r * columns)].y();
        }
    }
    // Cell texts of 0 or less (an empty preset, a scene) leave an image of one pixel.
    scale.drawWidth = std::clamp(corners[std::size_t(cells)].x() + 1, 1, kMaxImageSide);
    scale.drawHeight = std::clamp(corners[std::size_t(cells)].y() + 1, 1, kMaxImageSide);
}

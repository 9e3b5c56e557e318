#pragma once

#include "device/IntRect.h"

#include <QSize>

#include <optional>

struct ScreenLayout;

// What the scale of the wall drawing is computed from: the current wall's grid and output size
// and the zoom of the drawing in tenths (10 shows the whole wall in the view).
struct WallGrid
{
    int rows = 0;
    int columns = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    int zoomX = 10;
    int zoomY = 10;
};

// Where the wall image sits in the view and how large it is, in view (logical) pixels. Every
// conversion between canvas and wall pixels uses it.
struct WallScale
{
    int zoomedWidth = 0; // the view's size times the zoom: W' and H'
    int zoomedHeight = 0;
    int originX = 0; // the wall image's top-left corner in the view
    int originY = 0;
    // The wall image's size; after the output cells are laid out (LayOutCells) it is the size
    // the cells really cover.
    int drawWidth = 0;
    int drawHeight = 0;
    // The size before the cells were laid out: the figures are scaled with it.
    int scaleWidth = 0;
    int scaleHeight = 0;
    int wallWidth = 0; // columns x output width, in wall pixels
    int wallHeight = 0;

    // The drawing the canvas rectangles of the figures are computed for.
    CanvasArea Area() const { return {originX, originY, zoomedWidth, zoomedHeight}; }
    // Canvas pixels per wall pixel.
    double FactorX() const { return double(scaleWidth - 1) / wallWidth; }
    double FactorY() const { return double(scaleHeight - 1) / wallHeight; }
};

// The scale of a view of client size at the grid's zoom: the image is trimmed to a multiple of
// twice the columns (rows) plus one pixel, so that the half-output lines fall on whole pixels,
// fits the zoomed view less a tenth and is centred in the view (in the zoomed area when zoomed
// in). Nothing is drawn (no value) for a grid without rows, columns or output size, for more than
// the 256 cells the layout holds, and for an image beyond kMaxImageSide; a zoom below 1 counts
// as 1, which draws a wall of one pixel.
std::optional<WallScale> ComputeWallScale(QSize client, const WallGrid& grid);

// Largest side of the wall image, in pixels.
inline constexpr int kMaxImageSide = 16384;

// Lays the output cells of the layout's grid out on the wall image: each cell's size (its width
// and height texts scaled to the image) and its right-bottom corner, in the layout's cell tables
// (entry n for cell n from 1, entry 0 is (0, 0)); the image then ends one pixel after the last
// cell's corner. The grid must be the one the scale was computed for.
void LayOutCells(ScreenLayout& layout, WallScale& scale);

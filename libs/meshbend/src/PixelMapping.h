#pragma once

#include "CellIndex.h"
#include "ModelSpace.h"
#include "WarpChannelState.h"

#include <cstdint>

namespace meshbend {

// Map entries of output pixels that no grid cell covers.
inline constexpr std::int16_t kUnmapped = -10000;

// The source position of pixels that no cell covers, which the map holds as kUnmapped.
inline constexpr float kUnmappedSource = kUnmapped / 16.0f;

// Where the output pixels of one model row fetch their colour from, in model pixels.
struct RowSources
{
    float x[kModelWidth];
    float y[kModelWidth];
};

// Per model column, the share of brightness that the left and right blend bands pass in the
// preview: all of it outside the bands and in the grid editing mode.
struct PreviewShading
{
    float factor[kModelWidth];
};

// Fills map-plane row y (1 to 360) from the cells: per pixel the source position in sixteenths of a
// pixel, or kUnmapped; the positions also go to sources for the preview. rowStartCell carries, from
// row to row, the cell in which the previous row started.
void MapRow(const CellIndex& index, float shiftFraction, int y, int& rowStartCell,
            RowSources& sources, std::int16_t* mapPlane);

PreviewShading BuildPreviewShading(const WarpChannelState& state);

// Paints preview row y from the source picture at the row's source positions, shaded;
// uniformBlocks tells per source pixel how uniform the 4 x 4 block from it is.
void RenderPreviewRow(const std::uint8_t* sourcePicture, const std::uint8_t* uniformBlocks,
                      const PreviewShading& shading, int y, const RowSources& sources,
                      int* preview);

// The whole per-pixel pass over the channel: the current map plane, and the preview rows whose
// source positions, shading or picture changed since they were painted.
void MapAndRenderPreview(WarpChannelState& state);

} // namespace meshbend

#include "PixelMapping.h"

#include "BlendCurves.h"
#include "RowBands.h"
#include "TestPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace meshbend {

namespace {

constexpr float kSixteenths = 16.0f;
// Source positions the preview may fetch from: the picture's margin holds the 4 x 4 neighbourhood.
constexpr float kSourceLimitX = kModelWidth + 1;
constexpr float kSourceLimitY = kModelHeight + 1;
constexpr int kSourceOffset = 2; // model pixel (x, y) sits at source column x + 2, row y + 2
constexpr int kPreviewOffset = kCanvasMargin - 1;

std::int16_t MapValue(float source)
{
    // A folded cell can send a position anywhere, even to infinity; the format holds 16 signed
    // bits, and a position that is no number maps nowhere.
    constexpr float low = std::numeric_limits<std::int16_t>::min();
    constexpr float high = std::numeric_limits<std::int16_t>::max();
    const float scaled = source * kSixteenths;
    if (!(scaled == scaled)) {
        return kUnmapped;
    }
    return std::int16_t(int(scaled > low ? (scaled < high ? scaled : high) : low));
}

// The four-point interpolation between p1 and p2 at fraction f, bent by the outer samples; written
// so that four equal samples give that value exactly.
float FourPoint(float p0, float p1, float p2, float p3, float f, float bend)
{
    return p1 + f * (p2 - p1) + bend * (p1 + p2 - p0 - p3);
}

} // namespace

void MapRow(const CellIndex& index, float shiftFraction, int y, int& rowStartCell,
            RowSources& sources, std::int16_t* mapPlane)
{
    int hint = rowStartCell;
    for (int x = 1; x <= kModelWidth;) {
        const int found = FindCell(index, hint, x, y);
        if (found == kNoCell) {
            sources.x[x - 1] = kUnmappedSource;
            sources.y[x - 1] = kUnmappedSource;
            ++x;
            continue;
        }
        if (x == 1) {
            rowStartCell = found;
        }
        hint = found;
        // Along a row the transform's numerators and denominator grow linearly with x; single
        // precision keeps sixteenths of a pixel with room to spare and lets the run vectorise.
        const MapCell& cell = index.cells[std::size_t(found)];
        const double* h = cell.h;
        const double qy = double(y) - cell.currentY;
        const float startX = float(h[1] * qy + h[2] - h[0] * cell.currentX);
        const float startY = float(h[4] * qy + h[5] - h[3] * cell.currentX);
        const float startW = float(h[7] * qy + h[8] - h[6] * cell.currentX);
        const float h0 = float(h[0]);
        const float h3 = float(h[3]);
        const float h6 = float(h[6]);
        const float referenceX = float(cell.referenceX) + shiftFraction;
        const float referenceY = float(cell.referenceY);
        const int end = CellRunEnd(cell, x, y);
        for (; x <= end; ++x) {
            const float px = float(x);
            const float w = startW + h6 * px;
            sources.x[x - 1] = referenceX + (startX + h0 * px) / w;
            sources.y[x - 1] = referenceY + (startY + h3 * px) / w;
        }
    }
    std::int16_t* entry = mapPlane + std::size_t(y - 1) * kModelWidth * 2;
    for (int i = 0; i < kModelWidth; ++i) {
        entry[2 * i] = MapValue(sources.x[i]);
        entry[2 * i + 1] = MapValue(sources.y[i]);
    }
}

PreviewShading BuildPreviewShading(const WarpChannelState& state)
{
    PreviewShading shading;
    std::fill(std::begin(shading.factor), std::end(shading.factor), 1.0f);
    if (state.editMode < 2) {
        return shading;
    }
    const WarpSnapshot& live = state.Live();
    const float leftWidth = live.leftBandWidth;
    const float rightWidth = live.rightBandWidth;
    if (live.leftBandOn != 0 && leftWidth > 0.0f) {
        const BandShading left(live.leftGamma, live.leftBlackRemoval);
        for (int x = 1; x <= kModelWidth; ++x) {
            const float t = (leftWidth - float(x - 1)) / leftWidth;
            if (t > 0.0f) {
                shading.factor[x - 1] *= left.At(std::min(t, 1.0f));
            }
        }
    }
    if (live.rightBandOn != 0 && rightWidth > 0.0f) {
        const BandShading right(live.rightGamma, live.rightBlackRemoval);
        for (int x = 1; x <= kModelWidth; ++x) {
            const float t = (float(x) - (float(kModelWidth) - rightWidth)) / rightWidth;
            if (t > 0.0f) {
                shading.factor[x - 1] *= right.At(std::min(t, 1.0f));
            }
        }
    }
    return shading;
}

void RenderPreviewRow(const float* sourcePicture, const std::uint8_t* uniformBlocks,
                      const PreviewShading& shading, int y, const RowSources& sources, int* preview)
{
    constexpr int rowStride = kSourceWidth * kSourceLanes;
    int* out = preview + (std::size_t(y + kPreviewOffset) * kPreviewWidth + kPreviewOffset + 1) *
                             kPixelComponents;
    for (int i = 0; i < kModelWidth; ++i, out += kPixelComponents) {
        const float sx = sources.x[i];
        const float sy = sources.y[i];
        // Also where no cell covers the pixel, since kUnmappedSource lies outside.
        if (!(sx >= 0.0f && sx <= kSourceLimitX && sy >= 0.0f && sy <= kSourceLimitY)) {
            out[0] = out[1] = out[2] = 0;
            continue;
        }
        const int xi = int(sx);
        const int yi = int(sy);
        const float fx = sx - float(xi);
        const float fy = sy - float(yi);
        // The 4 x 4 neighbourhood starts at model pixel (xi - 1, yi - 1).
        const std::size_t origin = std::size_t(yi - 1 + kSourceOffset) * kSourceWidth +
                                   std::size_t(xi - 1 + kSourceOffset);
        const float* corner = sourcePicture + origin * kSourceLanes;
        const float factor = shading.factor[i];
        const std::uint8_t uniform = uniformBlocks[origin];
        const float* row = corner + rowStride; // the samples of row yi
        float value[kSourceLanes];
        // The pass down the columns gives row yi back where the columns are uniform or fy is 0;
        // the pass across gives column xi back where the rows are uniform or fx is 0.
        const bool downTrivial = (uniform & kUniformColumns) != 0 || fy == 0.0f;
        const bool acrossTrivial = (uniform & kUniformRows) != 0 || fx == 0.0f;
        if (downTrivial && acrossTrivial) {
            // A uniform block, or a whole-pixel position: the sample at (xi, yi) comes back
            // exactly.
            std::copy(row + kSourceLanes, row + 2 * kSourceLanes, value);
        } else if (downTrivial) {
            const float bendX = (fx - fx * fx) / 2.0f;
            for (int lane = 0; lane < kSourceLanes; ++lane) {
                value[lane] = float(
                    int(FourPoint(row[lane], row[kSourceLanes + lane], row[2 * kSourceLanes + lane],
                                  row[3 * kSourceLanes + lane], fx, bendX)));
            }
        } else if (acrossTrivial) {
            const float bendY = (fy - fy * fy) / 2.0f;
            const float* p = corner + kSourceLanes;
            for (int lane = 0; lane < kSourceLanes; ++lane) {
                value[lane] =
                    float(int(FourPoint(p[lane], p[rowStride + lane], p[2 * rowStride + lane],
                                        p[3 * rowStride + lane], fy, bendY)));
            }
        } else {
            const float bendX = (fx - fx * fx) / 2.0f;
            const float bendY = (fy - fy * fy) / 2.0f;
            float columns[4][kSourceLanes];
            for (int k = 0; k < 4; ++k) {
                const float* p = corner + k * kSourceLanes;
                for (int lane = 0; lane < kSourceLanes; ++lane) {
                    columns[k][lane] =
                        float(int(FourPoint(p[lane], p[rowStride + lane], p[2 * rowStride + lane],
                                            p[3 * rowStride + lane], fy, bendY)));
                }
            }
            for (int lane = 0; lane < kSourceLanes; ++lane) {
                value[lane] = float(int(FourPoint(columns[0][lane], columns[1][lane],
                                                  columns[2][lane], columns[3][lane], fx, bendX)));
            }
        }
        for (int c = 0; c < kPixelComponents; ++c) {
            out[c] = std::clamp(int(value[c] * factor), 0, 255);
        }
    }
}

void MapAndRenderPreview(WarpChannelState& state)
{
    ChannelBuffers& buffers = state.buffers;
    const PreviewShading shading = BuildPreviewShading(state);
    const bool sameShading = std::equal(std::begin(shading.factor), std::end(shading.factor),
                                        std::begin(buffers.paintedShading));
    const bool repaintAll = !buffers.previewPainted || !sameShading;
    const float shiftFraction = state.Live().shiftFraction;
    constexpr std::size_t kRowBytes = sizeof(float) * kModelWidth;

    // A row's cell search starts from the cell the rows above last started in, and where cells
    // overlap that choice decides the cell found. The chain down the first column is cheap and
    // fixes every row's start, so bands of rows map apart and find what one pass down finds.
    std::array<int, kModelHeight> rowStarts{};
    int startCell = kNoCell;
    for (int y = 1; y <= kModelHeight; ++y) {
        rowStarts[std::size_t(y - 1)] = startCell;
        const int found = FindCell(buffers.cells, startCell, 1, y);
        if (found != kNoCell) {
            startCell = found;
        }
    }

    // Rows write only their own map, painted-source and preview rows.
    ForEachRowBand(kModelHeight, [&](int first, int last) {
        RowSources sources;
        for (int y = first; y <= last; ++y) {
            int rowStartCell = rowStarts[std::size_t(y - 1)];
            MapRow(buffers.cells, shiftFraction, y, rowStartCell, sources,
                   buffers.mapPlanes[kCurrentPlane].get());
            float* paintedX = buffers.paintedSources.get() + std::size_t(y - 1) * 2 * kModelWidth;
            float* paintedY = paintedX + kModelWidth;
            // Most edits move a few cells: the rows they leave alone keep their painting.
            if (!repaintAll && std::memcmp(paintedX, sources.x, kRowBytes) == 0 &&
                std::memcmp(paintedY, sources.y, kRowBytes) == 0) {
                continue;
            }
            RenderPreviewRow(buffers.sourcePicture.get(), buffers.uniformBlocks.get(), shading, y,
                             sources, buffers.preview.get());
            std::memcpy(paintedX, sources.x, kRowBytes);
            std::memcpy(paintedY, sources.y, kRowBytes);
        }
    });
    std::copy(std::begin(shading.factor), std::end(shading.factor), buffers.paintedShading);
    buffers.previewPainted = true;
}

} // namespace meshbend

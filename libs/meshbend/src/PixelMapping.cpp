#include "PixelMapping.h"

#include "BlendCurves.h"
#include "RowBands.h"
#include "TestPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The lanes of one picture pixel (blue, green, red, unused) as one vector, so that a pixel's
// colour is interpolated in one go; each lane gets the same single-precision arithmetic, in the
// same order, as one float would.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
using LaneInts = int __attribute__((vector_size(4 * sizeof(int))));
using LaneLevels = std::uint8_t __attribute__((vector_size(kSourceLanes)));

Lanes Levels(const std::uint8_t* pixel)
{
#if defined(__SSE2__)
    // The compiler widens the four bytes one at a time; the unpacks widen them together.
    std::int32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ints = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
    return Lanes(_mm_cvtepi32_ps(ints));
#else
    LaneLevels levels;
    std::memcpy(&levels, pixel, sizeof levels);
    return __builtin_convertvector(levels, Lanes);
#endif
}

// Cut towards zero to whole levels, as int() cuts one value.
Lanes Whole(Lanes values)
{
    return __builtin_convertvector(__builtin_convertvector(values, LaneInts), Lanes);
}

// The four-point interpolation between p1 and p2 at fraction f, bent by the outer samples; written
// so that four equal samples give that value exactly.
Lanes FourPoint(Lanes p0, Lanes p1, Lanes p2, Lanes p3, float f, float bend)
{
    return p1 + f * (p2 - p1) + bend * (p1 + p2 - p0 - p3);
}

// The four samples of the column that starts at the pixel, interpolated down at fraction fy.
Lanes DownColumn(const std::uint8_t* top, float fy, float bendY)
{
    constexpr int rowStride = kSourceWidth * kSourceLanes;
    return Whole(FourPoint(Levels(top), Levels(top + rowStride), Levels(top + 2 * rowStride),
                           Levels(top + 3 * rowStride), fy, bendY));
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

void RenderPreviewRow(const std::uint8_t* sourcePicture, const std::uint8_t* uniformBlocks,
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
        const std::uint8_t* corner = sourcePicture + origin * kSourceLanes;
        const float factor = shading.factor[i];
        const std::uint8_t uniform = uniformBlocks[origin];
        const std::uint8_t* row = corner + rowStride; // the samples of row yi
        Lanes value;
        // The pass down the columns gives row yi back where the columns are uniform or fy is 0;
        // the pass across gives column xi back where the rows are uniform or fx is 0.
        const bool downTrivial = (uniform & kUniformColumns) != 0 || fy == 0.0f;
        const bool acrossTrivial = (uniform & kUniformRows) != 0 || fx == 0.0f;
        if (downTrivial && acrossTrivial) {
            // A uniform block, or a whole-pixel position: the sample at (xi, yi) comes back
            // exactly; unshaded, so does its level.
            const std::uint8_t* sample = row + kSourceLanes;
            if (factor == 1.0f) {
                out[0] = sample[0];
                out[1] = sample[1];
                out[2] = sample[2];
                continue;
            }
            value = Levels(sample);
        } else if (downTrivial) {
            const float bendX = (fx - fx * fx) / 2.0f;
            value = Whole(FourPoint(Levels(row), Levels(row + kSourceLanes),
                                    Levels(row + 2 * kSourceLanes), Levels(row + 3 * kSourceLanes),
                                    fx, bendX));
        } else if (acrossTrivial) {
            value = DownColumn(corner + kSourceLanes, fy, (fy - fy * fy) / 2.0f);
        } else {
            const float bendX = (fx - fx * fx) / 2.0f;
            const float bendY = (fy - fy * fy) / 2.0f;
            value = Whole(FourPoint(DownColumn(corner, fy, bendY),
                                    DownColumn(corner + kSourceLanes, fy, bendY),
                                    DownColumn(corner + 2 * kSourceLanes, fy, bendY),
                                    DownColumn(corner + 3 * kSourceLanes, fy, bendY), fx, bendX));
        }
        LaneInts shaded = __builtin_convertvector(value * factor, LaneInts);
        shaded = shaded < 0 ? 0 : shaded;
        shaded = shaded > 255 ? 255 : shaded;
        std::memcpy(out, &shaded, kPixelComponents * sizeof(int));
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

#include "CellIndex.h"
#include "ChannelProducts.h"
#include "ChannelTable.h"
#include "Lattice.h"
#include "MapEncoder.h"
#include "ModelSpace.h"
#include "OutputWindow.h"
#include "PixelMapping.h"
#include "RowBands.h"
#include "TestPicture.h"
#include "Yardsticks.h"
#include "meshbend.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

// A drag is a press on a point with ctrl held, then one move event per mouse move: each move runs
// the move operation and the whole rebuild. Two drags bracket the cost: an inner grid point, which
// leaves most cells as they were, and a keystone corner, which moves every point of the grid and
// so every pixel's source position. The stage benchmarks then take the keystone-dragged grid apart
// to show where a rebuild's time goes. The per-pixel pass runs in bands of rows on up to eight
// threads; the one-thread drag shows what the bands save.

namespace {

using namespace meshbend;

constexpr int kChannel = 0;
constexpr int kCanvasMargin = 8;

int Canvas(int model)
{
    return model + kCanvasMargin;
}

// The drag alternates between two targets, so that every move event changes the grid.
void Drag(benchmark::State& bench, int fromX, int fromY, int offsetX, int offsetY)
{
    create_grid(kChannel);
    on_mouse(MESHBEND_MOUSE_PRESS, Canvas(fromX), Canvas(fromY), true, false, kChannel);
    int step = 0;
    for (auto _ : bench) {
        const int shift = (step++ & 1) != 0 ? 1 : 0;
        on_mouse(MESHBEND_MOUSE_MOVE, Canvas(fromX + offsetX + shift),
                 Canvas(fromY + offsetY + shift), true, false, kChannel);
    }
    on_mouse(MESHBEND_MOUSE_RELEASE, Canvas(fromX + offsetX), Canvas(fromY + offsetY), false, false,
             kChannel);
    delete_grid(kChannel);
}

void DragInnerPoint(benchmark::State& bench)
{
    Drag(bench, 200, 180, 7, -5);
}
BENCHMARK(DragInnerPoint)->Unit(benchmark::kMicrosecond);

void DragKeystoneCorner(benchmark::State& bench)
{
    Drag(bench, 1, 1, 40, 25);
}
BENCHMARK(DragKeystoneCorner)->Unit(benchmark::kMicrosecond);

// The same drag with the per-pixel pass on the calling thread alone.
void DragKeystoneCornerOneThread(benchmark::State& bench)
{
    SetRowWorkers(1);
    Drag(bench, 1, 1, 40, 25);
    SetRowWorkers(0);
}
BENCHMARK(DragKeystoneCornerOneThread)->Unit(benchmark::kMicrosecond);

// The channel after a keystone drag that left holes along two borders, as the stages see it.
WarpChannelState& KeystonedChannel()
{
    create_grid(kChannel);
    on_mouse(MESHBEND_MOUSE_PRESS, Canvas(1), Canvas(1), true, false, kChannel);
    on_mouse(MESHBEND_MOUSE_MOVE, Canvas(41), Canvas(26), true, false, kChannel);
    return *FindCreatedChannel(kChannel);
}

// The yardstick of the drags: the whole rebuild of the keystoned channel from nothing kept, its
// test picture drawn afresh and every preview row painted.
void FullMapRebuild(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    for (auto _ : bench) {
        state.buffers.drawnPicture.reset();
        RebuildChannel(state, LatticeMode::CarryOver);
    }
    delete_grid(kChannel);
}
BENCHMARK(FullMapRebuild)->Unit(benchmark::kMicrosecond);

void FullMapRebuildOneThread(benchmark::State& bench)
{
    SetRowWorkers(1);
    FullMapRebuild(bench);
    SetRowWorkers(0);
}
BENCHMARK(FullMapRebuildOneThread)->Unit(benchmark::kMicrosecond);

void StageLattice(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    for (auto _ : bench) {
        RebuildLattice(state, false);
    }
    delete_grid(kChannel);
}
BENCHMARK(StageLattice)->Unit(benchmark::kMicrosecond);

// Drawn only when what it shows changes, which no drag does; this is the cost when it does.
void StageTestPictureRedrawn(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    for (auto _ : bench) {
        state.buffers.drawnPicture.reset();
        DrawTestPicture(state);
    }
    delete_grid(kChannel);
}
BENCHMARK(StageTestPictureRedrawn)->Unit(benchmark::kMicrosecond);

void StageTestPictureKept(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    for (auto _ : bench) {
        DrawTestPicture(state);
    }
    delete_grid(kChannel);
}
BENCHMARK(StageTestPictureKept)->Unit(benchmark::kMicrosecond);

void StageCellTransforms(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    for (auto _ : bench) {
        BuildCellIndex(state.Live(), state.gridRows, state.gridColumns, state.buffers.cells);
    }
    delete_grid(kChannel);
}
BENCHMARK(StageCellTransforms)->Unit(benchmark::kMicrosecond);

void StagePixelMapping(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    std::vector<RowSources> rows(kModelHeight);
    for (auto _ : bench) {
        int rowStart = kNoCell;
        for (int y = 1; y <= kModelHeight; ++y) {
            MapRow(state.buffers.cells, state.Live().shiftFraction, y, rowStart, rows[y - 1],
                   state.buffers.mapPlanes[kCurrentPlane].get());
        }
        benchmark::ClobberMemory();
    }
    delete_grid(kChannel);
}
BENCHMARK(StagePixelMapping)->Unit(benchmark::kMicrosecond);

void StagePreview(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    std::vector<RowSources> rows(kModelHeight);
    int rowStart = kNoCell;
    for (int y = 1; y <= kModelHeight; ++y) {
        MapRow(state.buffers.cells, state.Live().shiftFraction, y, rowStart, rows[y - 1],
               state.buffers.mapPlanes[kCurrentPlane].get());
    }
    for (auto _ : bench) {
        const PreviewShading shading = BuildPreviewShading(state);
        for (int y = 1; y <= kModelHeight; ++y) {
            RenderPreviewRow(state.buffers.sourcePicture.get(), state.buffers.uniformBlocks.get(),
                             shading, y, rows[y - 1], state.buffers.preview.get());
        }
        benchmark::ClobberMemory();
    }
    delete_grid(kChannel);
}
BENCHMARK(StagePreview)->Unit(benchmark::kMicrosecond);

// Not part of a drag's moves: the release and the commands that send the map run these.
void StageOutputWindow(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    state.windowWidth = 320;
    state.windowHeight = 180;
    for (auto _ : bench) {
        ApplyOutputWindow(state);
    }
    delete_grid(kChannel);
}
BENCHMARK(StageOutputWindow)->Unit(benchmark::kMicrosecond);

void StageEncode(benchmark::State& bench)
{
    WarpChannelState& state = KeystonedChannel();
    std::vector<std::uint16_t> out(kEncodedMapBytes / 2);
    std::size_t words = 0;
    for (auto _ : bench) {
        words = EncodeWarpMap(state.buffers.mapPlanes[kCurrentPlane].get(),
                              std::size_t(kMapEntries) * 2, out.data(), out.size());
        benchmark::DoNotOptimize(words);
    }
    bench.counters["words"] = double(words);
    delete_grid(kChannel);
}
BENCHMARK(StageEncode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    constexpr YardstickPair kPairs[] = {
        {"DragInnerPoint", "FullMapRebuild"},
        {"DragKeystoneCorner", "FullMapRebuild"},
        {"DragKeystoneCornerOneThread", "FullMapRebuildOneThread"},
    };
    return RunWithYardsticks(argc, argv, kPairs);
}

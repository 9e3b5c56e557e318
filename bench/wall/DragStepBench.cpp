#include "BenchWall.h"
#include "wall/edit/WallHitTest.h"
#include "wall/edit/WindowEdit.h"
#include "wall/paint/WallPainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// One pointer step while a window is dragged on the bench wall (BenchWall.h) of 256 windows, as
// the view runs it: the hit tests of the step (the window of the selected layer under the pointer,
// its inner zone, the grip under the pointer), the move with its snapping (a pass over the list per
// edge), the window replaced, and the whole wall computed and repainted into the 1920 x 1080
// image. The pointer goes back and forth by 3 pixels so that every step changes the window.
// Target: under 4 ms in release.

namespace {

// The bench wall with a window in the middle selected (its neighbours come before and after it),
// the pointer on its centre and the editing context of the drag.
struct DragSetUp
{
    DragSetUp()
    {
        wall.m_selectedLayer = Dragged().GetLayerIndex();
        wall.m_lastMousePoint = anchor;
    }
    const CRectangle& Dragged() const { return *wall.m_pWindowList->At(kDragged); }

    static constexpr int kDragged = kWindowsPerSide * 8 + 8;
    BenchWall bench;
    WallState& wall = bench.wall;
    QPoint anchor = Dragged().GetCenter();
    EditContext context{
        CanvasFrame::Of(wall.m_screenLayout, bench.scale), true, bench.model.get(), false, {}};
};

// clipped: only the part of the view the step changed (the window's old and new rectangles) is
// repainted, as the view asks for it.
void Drag(benchmark::State& state, bool clipped)
{
    DragSetUp drag;
    BenchWall& bench = drag.bench;
    WallState& wall = drag.wall;
    QPoint anchor = drag.anchor;
    QPoint pointer = anchor;
    const EditContext& context = drag.context;
    QImage image(kView, QImage::Format_RGB32);
    WallPainter painter(96);
    int direction = 3;
    for (auto _ : state) {
        pointer.rx() += direction;
        direction = -direction;
        const IntRect before = drag.Dragged().GetRect();
        benchmark::DoNotOptimize(FindWindowAt(wall, pointer, false));
        benchmark::DoNotOptimize(FindWindowByGrip(wall, 0, wall.m_lastMousePoint));
        benchmark::DoNotOptimize(ResizeGripAt(wall, pointer));
        benchmark::DoNotOptimize(MoveWindow(wall, context, anchor, pointer));
        RefreshCanvasGeometry(wall, bench.scale);
        const WallDrawing drawing =
            BuildWallDrawing(wall, wall.m_screenLayout, bench.scale, bench.context);
        QRect dirty;
        if (clipped) {
            const IntRect after = drag.Dragged().GetRect();
            dirty =
                QRect(QPoint(before.left, before.top), QPoint(before.right, before.bottom))
                    .united(QRect(QPoint(after.left, after.top), QPoint(after.right, after.bottom)))
                    .adjusted(-2, -2, 2, 2);
        }
        QPainter p(&image);
        painter.Paint(p, kView, &drawing, nullptr, nullptr, dirty);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["windows"] = double(wall.m_pWindowList->Count());
}

void DragStep(benchmark::State& state)
{
    Drag(state, false);
}
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);

void DragStepRepaintingWhatChanged(benchmark::State& state)
{
    Drag(state, true);
}
BENCHMARK(DragStepRepaintingWhatChanged)->Unit(benchmark::kMillisecond);

// The same step without the repaint: what the editing itself costs.
void DragStepWithoutRepaint(benchmark::State& state)
{
    DragSetUp drag;
    WallState& wall = drag.wall;
    QPoint anchor = drag.anchor;
    QPoint pointer = anchor;
    const EditContext& context = drag.context;
    int direction = 3;
    for (auto _ : state) {
        pointer.rx() += direction;
        direction = -direction;
        benchmark::DoNotOptimize(FindWindowAt(wall, pointer, false));
        benchmark::DoNotOptimize(ResizeGripAt(wall, pointer));
        benchmark::DoNotOptimize(MoveWindow(wall, context, anchor, pointer));
    }
}
BENCHMARK(DragStepWithoutRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWallBenchmarks(argc, argv);
}

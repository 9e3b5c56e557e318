#include "BenchWall.h"
#include "wall/edit/WallHitTest.h"
#include "wall/edit/WindowEdit.h"
#include "wall/paint/WallPainter.h"

#include <QGuiApplication>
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

// clipped: only the part of the view the step changed (the window's old and new rectangles) is
// repainted, as the view asks for it.
void Drag(benchmark::State& state, bool clipped)
{
    BenchWall bench;
    WallState& wall = bench.wall;
    // A window in the middle of the wall, so that its neighbours come before and after it.
    const CRectangle& dragged = *wall.m_pWindowList->At(kWindowsPerSide * 8 + 8);
    wall.m_selectedLayer = dragged.GetLayerIndex();
    QPoint pointer = dragged.GetCenter();
    wall.m_lastMousePoint = pointer;
    QPoint anchor = pointer;
    const EditContext context{CanvasFrame::Of(wall.m_screenLayout, bench.scale), true,
                              bench.model.get(), false};
    QImage image(kView, QImage::Format_RGB32);
    WallPainter painter(96);
    int direction = 3;
    for (auto _ : state) {
        pointer.rx() += direction;
        direction = -direction;
        const IntRect before = wall.m_pWindowList->At(kWindowsPerSide * 8 + 8)->GetRect();
        benchmark::DoNotOptimize(FindWindowAt(wall, pointer, false));
        benchmark::DoNotOptimize(FindWindowByGrip(wall, 0, wall.m_lastMousePoint));
        benchmark::DoNotOptimize(ResizeGripAt(wall, pointer));
        benchmark::DoNotOptimize(MoveWindow(wall, context, anchor, pointer));
        RefreshCanvasGeometry(wall, bench.scale);
        const WallDrawing drawing =
            BuildWallDrawing(wall, wall.m_screenLayout, bench.scale, bench.context);
        QRect dirty;
        if (clipped) {
            const IntRect after = wall.m_pWindowList->At(kWindowsPerSide * 8 + 8)->GetRect();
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
    BenchWall bench;
    WallState& wall = bench.wall;
    const CRectangle& dragged = *wall.m_pWindowList->At(kWindowsPerSide * 8 + 8);
    wall.m_selectedLayer = dragged.GetLayerIndex();
    QPoint pointer = dragged.GetCenter();
    wall.m_lastMousePoint = pointer;
    QPoint anchor = pointer;
    const EditContext context{CanvasFrame::Of(wall.m_screenLayout, bench.scale), true,
                              bench.model.get(), false};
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

// Fonts need a GUI application; without a display it runs on the offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "BenchWall.h"
#include "wall/paint/WallPainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// One full repaint of the bench wall (BenchWall.h). Beside it, in the same run, the yardstick: a
// plain QPainter fill of the same 256 rectangles into the same image.

namespace {

// everyWindowStale: as just after a switch of walls, every window is rebuilt on every paint.
// newTexts: every text is laid out afresh, as in the first paint after the texts changed.
void Repaint(benchmark::State& state, bool everyWindowStale, bool newTexts)
{
    BenchWall bench;
    bench.wall.m_screenLayout.previousWall = everyWindowStale ? 2 : 1;
    QImage image(kView, QImage::Format_RGB32);
    auto painter = std::make_unique<WallPainter>(96);
    for (auto _ : state) {
        if (newTexts) {
            painter = std::make_unique<WallPainter>(96);
        }
        RefreshCanvasGeometry(bench.wall, bench.scale);
        const WallDrawing drawing =
            BuildWallDrawing(bench.wall, bench.wall.m_screenLayout, bench.scale, bench.context);
        QPainter p(&image);
        painter->Paint(p, kView, &drawing, nullptr, nullptr);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["windows"] = double(bench.wall.m_pWindowList->Count());
}

void FullRepaint(benchmark::State& state)
{
    Repaint(state, false, false);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void FullRepaintRebuildingEveryWindow(benchmark::State& state)
{
    Repaint(state, true, false);
}
BENCHMARK(FullRepaintRebuildingEveryWindow)->Unit(benchmark::kMillisecond);

void FullRepaintWithEveryTextNew(benchmark::State& state)
{
    Repaint(state, true, true);
}
BENCHMARK(FullRepaintWithEveryTextNew)->Unit(benchmark::kMillisecond);

// The yardstick: the grey view and the same 256 window rectangles filled with one brush.
void PlainFillOfTheSameRectangles(benchmark::State& state)
{
    BenchWall bench;
    QImage image(kView, QImage::Format_RGB32);
    std::vector<QRect> rects;
    for (const auto& window : *bench.wall.m_pWindowList) {
        const IntRect r = window->GetRect();
        rects.emplace_back(r.left, r.top, r.Width(), r.Height());
    }
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(200, 200, 200));
        for (const QRect& rect : rects) {
            p.fillRect(rect, QColor(165, 193, 165));
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlainFillOfTheSameRectangles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWallBenchmarks(argc, argv);
}

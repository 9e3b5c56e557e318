#include "BenchWall.h"
#include "wall/paint/WallPainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

// One full repaint of the bench wall (BenchWall.h), of 256 windows and of 1024. Beside each, in
// the same run, the yardstick: a plain QPainter fill of the same rectangles into the same image,
// and the ratio of the two (to_plain_fill).

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The yardstick: the grey view and the same window rectangles filled with one brush.
void PlainFill(QImage& image, const std::vector<QRect>& rects)
{
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(200, 200, 200));
    for (const QRect& rect : rects) {
        p.fillRect(rect, QColor(165, 193, 165));
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
}

std::vector<QRect> WindowRectangles(const BenchWall& bench)
{
    std::vector<QRect> rects;
    for (const auto& window : *bench.wall.m_pWindowList) {
        const IntRect r = window->GetRect();
        rects.emplace_back(r.left, r.top, r.Width(), r.Height());
    }
    return rects;
}

// The bench's argument is the number of windows a side. Each iteration repaints the wall and
// then fills the yardstick's rectangles, each timed apart: the counters give both and their ratio.
// everyWindowStale: as just after a switch of walls, every window is rebuilt on every paint.
// newTexts: every text is laid out afresh, as in the first paint after the texts changed.
void Repaint(benchmark::State& state, bool everyWindowStale, bool newTexts)
{
    BenchWall bench(int(state.range(0)));
    bench.wall.m_screenLayout.previousWall = everyWindowStale ? 2 : 1;
    const std::vector<QRect> rects = WindowRectangles(bench);
    QImage image(kView, QImage::Format_RGB32);
    QImage yardstick(kView, QImage::Format_RGB32);
    auto painter = std::make_unique<WallPainter>(96);
    double repaint = 0;
    double fill = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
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
        const Clock::time_point painted = Clock::now();
        PlainFill(yardstick, rects);
        repaint += Milliseconds(painted - start);
        fill += Milliseconds(Clock::now() - painted);
    }
    state.counters["windows"] = double(bench.wall.m_pWindowList->Count());
    const double iterations = double(state.iterations());
    state.counters["repaint_ms"] = repaint / iterations;
    state.counters["plain_fill_ms"] = fill / iterations;
    state.counters["to_plain_fill"] = repaint / fill;
}

void FullRepaint(benchmark::State& state)
{
    Repaint(state, false, false);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond)->Arg(kWindowsPerSide)->Arg(32);

void FullRepaintRebuildingEveryWindow(benchmark::State& state)
{
    Repaint(state, true, false);
}
BENCHMARK(FullRepaintRebuildingEveryWindow)->Unit(benchmark::kMillisecond)->Arg(kWindowsPerSide);

void FullRepaintWithEveryTextNew(benchmark::State& state)
{
    Repaint(state, true, true);
}
BENCHMARK(FullRepaintWithEveryTextNew)->Unit(benchmark::kMillisecond)->Arg(kWindowsPerSide);

// The yardstick alone.
void PlainFillOfTheSameRectangles(benchmark::State& state)
{
    BenchWall bench(int(state.range(0)));
    const std::vector<QRect> rects = WindowRectangles(bench);
    QImage image(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        PlainFill(image, rects);
    }
}
BENCHMARK(PlainFillOfTheSameRectangles)
    ->Unit(benchmark::kMillisecond)
    ->Arg(kWindowsPerSide)
    ->Arg(32);

} // namespace

int main(int argc, char** argv)
{
    return RunWallBenchmarks(argc, argv);
}

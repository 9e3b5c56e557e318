#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/model/WallState.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/WallDrawing.h"
#include "wall/paint/WallPainter.h"
#include "wall/paint/WallScale.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

// One full repaint of the wall in a 1920 x 1080 view: 4 x 4 outputs of 1920 x 1080 carrying 256
// windows of 480 x 270 wall pixels (about 106 x 59 on screen, each with title bar, caption, tint,
// two detail lines and the four icons). Beside it, in the same run, the yardstick: a plain QPainter
// fill of the same 256 rectangles into the same image.

namespace {

constexpr int kOutputs = 4;
constexpr int kWindowsPerSide = 16;
const QSize kView(1920, 1080);

struct BenchWall
{
    BenchWall() : wall(document), model(CreateDeviceType(9))
    {
        ScreenLayout& layout = wall.m_screenLayout;
        layout.rows = kOutputs;
        layout.columns = kOutputs;
        layout.cellWidth = 1920;
        layout.cellHeight = 1080;
        layout.zoomX = 10;
        layout.zoomY = 10;
        layout.currentWall = 1;
        layout.previousWall = 1;
        layout.totalWidthText = QString::number(kOutputs * 1920);
        layout.totalHeightText = QString::number(kOutputs * 1080);
        for (int cell = 0; cell < kOutputs * kOutputs; ++cell) {
            layout.cellWidthTexts[std::size_t(cell)] = QStringLiteral("1920");
            layout.cellHeightTexts[std::size_t(cell)] = QStringLiteral("1080");
        }
        scale = *ComputeWallScale(kView, {kOutputs, kOutputs, 1920, 1080, 10, 10});
        LayOutCells(layout, scale);
        const int width = kOutputs * 1920 / kWindowsPerSide;
        const int height = kOutputs * 1080 / kWindowsPerSide;
        for (int n = 0; n < kWindowsPerSide * kWindowsPerSide; ++n) {
            WindowRecord record;
            record.wallNumber = 1;
            record.windowNumber = n + 1;
            record.layerIndex = n + 1;
            record.source = {0, n % 12 + 1, 0, 0, 0};
            const int x = n % kWindowsPerSide * width;
            const int y = n / kWindowsPerSide * height;
            record.wallRect = {x, y, x + width, y + height};
            wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
        }
        RefreshCanvasGeometry(wall, scale);

        for (int input = 0; input < 24; ++input) {
            types << QStringLiteral("HDMI");
        }
        widths.fill(1920);
        heights.fill(1080);
        labels = {QStringLiteral("Name"),          QStringLiteral("Position"),
                  QStringLiteral("Size"),          QStringLiteral("Source Type"),
                  QStringLiteral("Signal Normal"), QStringLiteral("Signal Lost"),
                  QStringLiteral("Resolution"),    QStringLiteral("Part"),
                  QStringLiteral("Full Screen")};
        context.texts.kind = DeviceKind::Processor;
        context.texts.modelCode = 9;
        context.texts.model = model.get();
        context.texts.inputTypes = types;
        context.texts.inputWidths = widths;
        context.texts.inputHeights = heights;
        context.texts.signalFlags = flags;
        context.texts.labels = &labels;
    }

    CMURALINEDoc document;
    WallState wall;
    std::unique_ptr<DeviceType_State> model;
    WallScale scale;
    QStringList types;
    std::array<std::int32_t, 24> widths{};
    std::array<std::int32_t, 24> heights{};
    std::array<std::uint8_t, 24> flags{};
    WindowLabels labels;
    WallDrawingContext context;
};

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

/*
 * Sets up the wall that the wall benches paint and edit, and gives them a common main. The
 * BenchWall constructor fills the screen layout, derives the scale from it, lays out the cells,
 * appends the windows and refreshes their canvas geometry, then collects the texts in a drawing
 * context. A bench builds one outside its timed loop and repeats only the steps it measures.
 */
#pragma once

#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/model/WallState.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/WallDrawing.h"
#include "wall/paint/WallScale.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

// The wall of the wall benches in a 1920 x 1080 view: 4 x 4 outputs of 1920 x 1080 carrying 256
// windows of 480 x 270 wall pixels (about 106 x 59 on screen, each with title bar, caption, tint,
// two detail lines and the four icons), with the drawing's texts; or windowsPerSide squared
// windows that share the wall alike.

inline constexpr int kOutputs = 4;
// The drag bench also takes its window from this: index 16 * 8 + 8 = 136, in row 8 and column 8
// counted from 0.
inline constexpr int kWindowsPerSide = 16;
inline const QSize kView(1920, 1080);

// An object must stay where it was built, because context keeps the address of its labels.
struct BenchWall
{
    explicit BenchWall(int windowsPerSide = kWindowsPerSide)
        : wall(document), model(CreateDeviceType(9))
    {
        ScreenLayout& layout = wall.m_screenLayout;
        layout.rows = kOutputs;
        layout.columns = kOutputs;
        layout.cellWidth = 1920;
        layout.cellHeight = 1080;
        layout.zoomX = 10;
        layout.zoomY = 10;
        // Equal wall numbers stand for a wall that was not just switched. The repaint bench sets
        // previousWall to 2 to make every window stale.
        layout.currentWall = 1;
        layout.previousWall = 1;
        layout.totalWidthText = QString::number(kOutputs * 1920);
        layout.totalHeightText = QString::number(kOutputs * 1080);
        for (int cell = 0; cell < kOutputs * kOutputs; ++cell) {
            layout.cellWidthTexts[std::size_t(cell)] = QStringLiteral("1920");
            layout.cellHeightTexts[std::size_t(cell)] = QStringLiteral("1080");
        }
        // These figures repeat the layout's rows, columns, cell size and zoom, so change both
        // together.
        scale = *ComputeWallScale(kView, {kOutputs, kOutputs, 1920, 1080, 10, 10});
        LayOutCells(layout, scale);
        // 16 a side gives 7680 / 16 = 480 by 4320 / 16 = 270, and 32 gives 240 by 135. A count
        // that does not divide the wall leaves a strip free at the right or bottom edge.
        const int width = kOutputs * 1920 / windowsPerSide;
        const int height = kOutputs * 1080 / windowsPerSide;
        for (int n = 0; n < windowsPerSide * windowsPerSide; ++n) {
            WindowRecord record;
            record.wallNumber = 1;
            record.windowNumber = n + 1;
            record.layerIndex = n + 1;
            record.source = {0, n % 12 + 1, 0, 0, 0};
            const int x = n % windowsPerSide * width;
            const int y = n / windowsPerSide * height;
            record.wallRect = {x, y, x + width, y + height};
            wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
        }
        // Comes after the loop so that the list already holds every window.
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
        // The same code as the model created in the initializer list.
        context.texts.modelCode = 9;
        context.texts.model = model.get();
        context.texts.inputTypes = types;
        context.texts.inputWidths = widths;
        context.texts.inputHeights = heights;
        context.texts.signalFlags = flags;
        context.texts.labels = &labels;
    }

    // Members are initialized in this order, and wall is constructed from document, so document
    // must stay first.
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

// The benches' main: fonts need a GUI application, so without a display they run on the offscreen
// platform.
inline int RunWallBenchmarks(int argc, char** argv)
{
    // The platform is picked when QGuiApplication is constructed, so the variable has to be set
    // before that. A value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize() has taken out the flags it knows, so whatever is left ends the run before any
    // bench starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

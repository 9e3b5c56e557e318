#pragma once

#include <QPoint>
#include <QString>

#include <array>

// The wall layout record: the screen mode, the grid of cells (one per output screen) with each
// cell's size, the output resolution and frame rate, the zoom and scroll of the wall drawing, and
// the per-cell and per-output tables that the window rules, the screen-parameter frames and the
// layout dialogs share. Cells are numbered row by row: cell = row x columns + column.
//
// A plain value: copies are whole and independent, and a default-constructed record (all texts
// empty, all numbers, points and flags zero) is the "empty layout" of a mode a model lacks.
struct ScreenLayout
{
    static constexpr int kCellCapacity = 256;

    int modeId = 0;       // screen mode; the mode argument of DeviceType_State::GetResolution
    int currentWall = 0;  // wall (screen group) shown and edited, from 1
    int previousWall = 0; // the wall before the last change of currentWall
    int maxWindows = 0;   // the most windows the wall allows
    int zoomX = 0;        // zoom of the drawing in tenths; 10 shows the whole wall
    int zoomY = 0;
    int scrollWidth = 0; // size of the zoomed drawing; 0 until the view computes it
    int scrollHeight = 0;
    int cellCount = 0; // cells (outputs) that carry a size
    int cardCount = 0; // cards of the separation family's card reply
    int frameRate = 0; // output frame rate in hertz: 60, 50 or 30
    int rows = 0;
    int columns = 0;
    int resolutionIndex = 0; // position in the model's resolution list
    int cellWidth = 0;       // size of that resolution
    int cellHeight = 0;
    QString totalWidthText;  // sum of the widths of the cells of row 0
    QString totalHeightText; // sum of the heights of the cells of column 0
    std::array<QString, kCellCapacity> cellWidthTexts;
    std::array<QString, kCellCapacity> cellHeightTexts;
    // Entry 0 is (0, 0); entry k + 1 is the canvas corner (right, bottom) and the canvas size of
    // cell k, recomputed by the painting.
    std::array<QPoint, kCellCapacity + 1> cellEdges;
    std::array<QPoint, kCellCapacity + 1> cellExtents;
    int maxWindowsPerOutput = 0;
    std::array<int, kCellCapacity> outputUsage{};
    int gapX = 0;
    int gapY = 0;
    std::array<int, kCellCapacity> outputPorts{}; // port of each cell from 1; card = (port - 1) / 6
    std::array<int, kCellCapacity> cardValues{};
    bool syncAllBrightness = false;
    bool syncGroupBrightness = false;
    bool syncRgb = false;
    bool syncScreenBrightness = false;
    std::array<QString, kCellCapacity> cellRedTexts; // all walls' cells in wall order
    std::array<QString, kCellCapacity> cellGreenTexts;
    std::array<QString, kCellCapacity> cellBlueTexts;

    bool operator==(const ScreenLayout&) const = default;
};

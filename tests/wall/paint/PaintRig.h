#pragma once

#include "wall/model/WallState.h"
#include "wall/paint/WallScale.h"

#include <memory>

// The wall of the worked example: 2 x 2 outputs of 1920 x 1080 (a 3840 x 2160 wall) in a view of
// 1000 x 600 at zoom 10, which gives a 901 x 505 image at (50, 48).
struct PaintRig
{
    static constexpr int kRows = 2;
    static constexpr int kColumns = 2;

    PaintRig() : wall(document)
    {
        ScreenLayout& layout = wall.m_screenLayout;
        layout.rows = kRows;
        layout.columns = kColumns;
        layout.cellWidth = 1920;
        layout.cellHeight = 1080;
        layout.zoomX = 10;
        layout.zoomY = 10;
        layout.currentWall = 1;
        layout.previousWall = 1;
        layout.totalWidthText = QStringLiteral("3840");
        layout.totalHeightText = QStringLiteral("2160");
        for (int cell = 0; cell < kRows * kColumns; ++cell) {
            layout.cellWidthTexts[std::size_t(cell)] = QStringLiteral("1920");
            layout.cellHeightTexts[std::size_t(cell)] = QStringLiteral("1080");
        }
        scale = *ComputeWallScale(QSize(1000, 600), Grid());
        LayOutCells(layout, scale);
    }

    WallGrid Grid() const
    {
        const ScreenLayout& layout = wall.m_screenLayout;
        return {layout.rows,       layout.columns, layout.cellWidth,
                layout.cellHeight, layout.zoomX,   layout.zoomY};
    }

    // A window of the current wall, its canvas rectangle computed for canvasArea.
    CRectangle* AddWindow(int number, IntRect wallRect, IntRect canvasRect, CanvasArea canvasArea)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.layerIndex = number;
        record.windowNumber = number;
        record.source = {0, 1, 0, 0, 0};
        record.wallRect = wallRect;
        record.canvasRect = canvasRect;
        record.canvasArea = canvasArea;
        return wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    CMURALINEDoc document;
    WallState wall;
    WallScale scale;
};

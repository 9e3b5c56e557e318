#pragma once

#include "wall/edit/CanvasFrame.h"
#include "wall/model/WallState.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/WallScale.h"

#include <memory>

// A wall of two 1920 x 1080 outputs side by side (3840 x 1080) in a view of 1112 x 400: the image
// is 1001 x 281 at (56, 60), 1000 / 3840 canvas pixels per wall pixel across.
struct EditRig
{
    EditRig() : wall(document)
    {
        ScreenLayout& layout = wall.m_screenLayout;
        layout.rows = 1;
        layout.columns = 2;
        layout.cellWidth = 1920;
        layout.cellHeight = 1080;
        layout.currentWall = 1;
        layout.previousWall = 1;
        layout.totalWidthText = QStringLiteral("3840");
        layout.totalHeightText = QStringLiteral("1080");
        for (int cell = 0; cell < 2; ++cell) {
            layout.cellWidthTexts[std::size_t(cell)] = QStringLiteral("1920");
            layout.cellHeightTexts[std::size_t(cell)] = QStringLiteral("1080");
        }
        scale = *ComputeWallScale(QSize(1112, 400), {1, 2, 1920, 1080, 10, 10});
        LayOutCells(layout, scale);
        frame = CanvasFrame::Of(layout, scale);
    }

    // A visible window of the current wall in its own layer, drawn where its wall rectangle is.
    CRectangle* Add(int number, IntRect wallRect, int layer = -1)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.layerIndex = layer < 0 ? number : layer;
        record.windowNumber = number;
        record.source = {0, 1, 0, 0, 0};
        record.wallRect = wallRect;
        record.attributes.savedWallRect = wallRect;
        record.canvasRect = CanvasRectOf(wallRect, scale);
        record.canvasArea = scale.Area();
        return wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // A window given by its canvas rectangle (hit tests only).
    CRectangle* AddCanvas(int number, IntRect canvasRect, int layer)
    {
        CRectangle* window = Add(number, {}, layer);
        WindowRecord record = window->GetRecord();
        record.canvasRect = canvasRect;
        return wall.ReplaceWindow(wall.m_pWindowList->IndexOf(window),
                                  std::make_unique<CRectangle>(record));
    }

    const CRectangle& At(int index) const { return *wall.m_pWindowList->At(index); }

    CMURALINEDoc document;
    WallState wall;
    WallScale scale;
    CanvasFrame frame;
};

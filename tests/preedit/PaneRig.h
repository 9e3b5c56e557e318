#pragma once

#include "TestDataFolder.h"
#include "preedit/PreeditPane.h"
#include "wall/paint/CanvasGeometry.h"

#include <QTemporaryDir>

#include <memory>

// A pane with its defaults (2 x 2 outputs of 1920 x 1080, 3840 x 2160) laid out in a client area
// of 1112 x 700: the canvas is 1001 x 561 at (56, 70), each output 500 x 280 pane pixels, so a
// pane pixel is 3.84 wall pixels across and 3.857 down. The language texts and the model's
// folder are the test's own.
struct PaneRig
{
    static constexpr int kOx = 56;
    static constexpr int kOy = 70;
    static constexpr int kLastX = 56 + 1000;
    static constexpr int kLastY = 70 + 560;

    PaneRig()
    {
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[ViewName]\nWindowName=Name\nWindowPosName=Pos\nWindowSizeName=Size\n"
                     "WindowSTypeName=Type\nWindowSLoseName=Lost\nWindowResolutionName=Res\n"
                     "WindowPartName=Part\nWindowFullName=Full\nWindowPreeditNoEcho=NoEcho\n"
                     "[MessageText]\nWindowTotalText=Too many windows\n");
        pane.SetLanguage(0);
        pane.SetAppFolder(app.path());
        LayOut();
    }

    void LayOut() { pane.LayOut(QSize(1112, 700), QPoint()); }

    // A window of panel 1 drawn where its wall rectangle is, in its own layer unless one is given.
    CRectangle* Add(int number, IntRect wallRect, int layer = -1, int source = 1, int panel = 1,
                    bool hidden = false)
    {
        WindowRecord record;
        record.wallNumber = panel;
        record.layerIndex = layer < 0 ? number : layer;
        record.windowNumber = number;
        record.hidden = hidden ? 1 : 0;
        record.source = {0, source, source, 0, 0};
        record.wallRect = wallRect;
        record.attributes.savedWallRect = wallRect;
        record.canvasRect = CanvasRectOf(wallRect, *pane.Scale());
        record.canvasArea = pane.Scale()->Area();
        WallState& wall = pane.Wall();
        wall.m_layerCounter = std::max(wall.m_layerCounter, record.layerIndex);
        return wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // Aims the action point and the previous point at the window's middle and selects its layer.
    void Aim(const CRectangle& window)
    {
        WallState& wall = pane.Wall();
        wall.m_selectedLayer = window.GetLayerIndex();
        wall.m_lastMousePoint = window.GetCenter();
        pane.m_lastPoint = window.GetCenter();
    }
    void Aim(QPoint point)
    {
        pane.Wall().m_lastMousePoint = point;
        pane.m_lastPoint = point;
    }

    const CRectangle& At(int index) const { return *pane.Wall().m_pWindowList->At(index); }
    int Count() const { return pane.Wall().m_pWindowList->Count(); }
    const CRectangle* Selected() const { return pane.Wall().m_pSelectedWindow; }
    QString ConfigFile() const { return pane.ModelConfigFile(); }

    TestDataFolder folder;
    QTemporaryDir app;
    PreeditPane pane;
};

#include "shell/frame/CPreeditOutlookPane.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

TEST(PreeditPaneWidget, ThePaneDrawsTheMiniatureOfItsOwnWall)
{
    CPreeditOutlookPane widget;
    widget.resize(1112, 700);
    WallState& wall = widget.Pane().Wall();
    WindowRecord record;
    record.wallNumber = 1;
    record.layerIndex = 1;
    record.windowNumber = 2;
    record.source = {0, 1, 0, 0, 0};
    record.wallRect = {0, 0, 1920, 1080};
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    wall.m_selectedLayer = 1;

    // The default 2 x 2 wall fills a canvas of 1001 x 561 at (56, 70); the window, laid out at the
    // first paint, covers the first output.
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(55, 300), QColor(100, 100, 100));
    EXPECT_EQ(image.pixelColor(456, 320), QColor(165, 243, 165));
    EXPECT_EQ(image.pixelColor(356, 78), QColor(100, 100, 255));
    EXPECT_EQ(wall.m_pWindowList->At(0)->GetRect(), (IntRect{56, 70, 556, 350}));
}

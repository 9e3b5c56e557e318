#pragma once

#include "device/IntRect.h"
#include "wall/paint/PreviewCells.h"
#include "wall/paint/WindowTexts.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class WallState;
struct ScreenLayout;
struct WallScale;

// A text of the drawing: drawn with its top-left corner at `at`, cut at `clipRight` and
// `clipBottom` (exclusive), in the colour given.
struct DrawnText
{
    QString text;
    QPoint at;
    int clipRight = 0;
    int clipBottom = 0;
    ColorRef colour = 0;

    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

// A line of the output grid over the whole image: solid at the outputs' edges, dotted at their
// middles.
struct GridLine
{
    QLine line;
    bool dotted = false;
};

// One wall window as it is drawn, in wall-image pixels.
struct DrawnWindow
{
    IntRect frame; // left, top, right, bottom: the window's outline
    QRect titleBar;
    ColorRef titleColour = 0;
    // Cut short with an ellipsis where it would pass its clip, which ends before the caption
    // buttons when they are shown.
    DrawnText caption;
    // The body's tint; none for a locked window, one without room for details, or one that
    // shows a live thumbnail.
    std::optional<QRect> body;
    ColorRef tint = 0;
    std::vector<DrawnText> details;
    // The caption buttons' places (close, full screen, maximum in unit, restore); empty when
    // the window is locked or too small.
    std::vector<QPoint> icons;
    // A live thumbnail: the rectangle of the monitor frame stretched into the target.
    std::optional<QRect> previewSource;
    QRect previewTarget;

    friend bool operator==(const DrawnWindow&, const DrawnWindow&) = default;
};

// One OSD picture as it is drawn, in wall-image pixels.
struct DrawnPicture
{
    QRect target;
    QString fileName;
    DrawnText label;
};

// The picture of the wall: everything the painter draws, computed without a display. The image
// is imageSize large; the view puts it at blitAt and frames the part it shows.
struct WallDrawing
{
    QSize imageSize;
    QPoint blitAt;
    // The grid's pen; the windows' outlines are 2 pixels wide in its colour.
    ColorRef gridColour = 0;
    int gridPenWidth = 1;
    std::vector<GridLine> gridLines;
    std::vector<DrawnText> cellNumbers;
    std::vector<DrawnWindow> windows;
    std::vector<DrawnPicture> pictures;
    // The selected window as painted (its last one in list order) and its number; none when no
    // window was drawn selected.
    std::optional<IntRect> selectedRect;
    std::optional<int> selectedNumber;
};

// What the drawing reads besides the wall and the scale.
struct WallDrawingContext
{
    WindowTextContext texts;
    QPoint scroll;
    bool livePreview = false;
    PreviewFamily preview = PreviewFamily::None;
    const std::vector<PreviewCell>* previewCells = nullptr;
    bool showPictures = false;         // the OSD layer is on
    bool originalSizePictures = false; // pictures at their own size rather than to scale
};

// Computes the drawing of the current wall: the grid of its output cells with their numbers (the
// layout's cell tables must be laid out for this scale), each visible window of the wall from the
// head of the list to its tail with title bar, caption, tint, detail lines and icons, and, with
// the OSD layer on, the pictures with their labels. The windows' canvas rectangles must be
// current (RefreshCanvasGeometry).
WallDrawing BuildWallDrawing(const WallState& wall, const ScreenLayout& layout,
                             const WallScale& scale, const WallDrawingContext& context);

/*
 * Turns the wall's state into plain rectangles, lines and texts that can be painted later without
 * looking at the wall again. Grid and cell numbers come from the layout's cell tables, which count
 * cells from 1, row by row. Windows are shifted from canvas to image pixels, tested for selection
 * and then laid out one by one in list order, so later ones lie on top. Pictures are already in
 * image pixels and come last.
 */
#include "wall/paint/WallDrawing.h"

#include "models/DeviceType_State.h"
#include "wall/model/WallState.h"
#include "wall/paint/WallColours.h"
#include "wall/paint/WallScale.h"
#include "wall/paint/WallSourceTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTitleHeight = 16;
// Room a window needs below its title bar for the tint and the detail lines.
constexpr int kDetailsMinHeight = 17;
constexpr int kDetailSpacing = 20;
constexpr int kFirstDetail = 21;
constexpr int kIconsMinWidth = 70;
constexpr int kIconSize = 16;
// Distances from the window's right edge to the left side of each button, leftmost first. Steps of
// 17 leave one pixel between 16-pixel buttons, and the last ends 2 pixels before the edge. The
// largest, 69, fits the minimum width of 70.
constexpr std::array<int, 4> kIconOffsets = {69, 52, 35, 18};
// The room left between a caption and the first caption button.
constexpr int kCaptionGap = 2;

void AddGrid(const ScreenLayout& layout, const WallScale& scale, WallDrawing& drawing)
{
    const auto& corners = layout.cellEdges;
    const auto& sizes = layout.cellExtents;
    const int columns = layout.columns;
    const int bottom = scale.drawHeight;
    const int right = scale.drawWidth;
    drawing.gridLines.push_back({QLine(0, 0, 0, bottom), false});
    drawing.gridLines.push_back({QLine(0, 0, right, 0), false});
    for (int c = 1; c <= columns; ++c) {
        const int edge = corners[std::size_t(c)].x();
        // A cell's corner entry is its bottom right, so the corner before it is this column's left
        // edge. For column 1 that is entry 0, which must therefore hold the left edge of the
        // image. A column from 480 to 960 gets its middle at 480 + 480 / 2 = 720.
        const int middle = corners[std::size_t(c - 1)].x() + sizes[std::size_t(c)].x() / 2;
        drawing.gridLines.push_back({QLine(edge, 0, edge, bottom), false});
        drawing.gridLines.push_back({QLine(middle, 0, middle, bottom), true});
    }
    int above = 0;
    for (int r = 0; r < layout.rows; ++r) {
        // The first cell of a row stands for the whole row: with 4 columns, row index 1 reads
        // entry 5.
        const int edge = corners[std::size_t(r * columns + 1)].y();
        // Uses the previous row's edge, starting from 0 at the top: edges at 270 and 540 give
        // middles at 135 and 405.
        const int middle = (above + edge) / 2;
        drawing.gridLines.push_back({QLine(0, edge, right, edge), false});
        drawing.gridLines.push_back({QLine(0, middle, right, middle), true});
        above = edge;
    }
}

void AddCellNumbers(const ScreenLayout& layout, const WallScale& scale, WallDrawing& drawing)
{
    const int cells = layout.rows * layout.columns;
    drawing.cellNumbers.reserve(std::size_t(cells));
    for (int n = 1; n <= cells; ++n) {
        const QPoint corner = layout.cellEdges[std::size_t(n)];
        const QPoint size = layout.cellExtents[std::size_t(n)];
        // The table holds bottom-right corners, so the size is subtracted to reach the corner
        // where the number goes.
        const QPoint topLeft = corner - size;
        drawing.cellNumbers.push_back({QString::number(n), topLeft + QPoint(2, 1), scale.drawWidth,
                                       scale.drawHeight, WallColours::kText});
    }
}

bool IsMarked(const WallState& wall, const CRectangle& window)
{
    const int number = window.GetWindowNumber();
    // Window numbers index the marks directly. A number outside the vector counts as unmarked
    // instead of reading past its end.
    return number >= 0 && number < int(wall.m_selectionMarks.size()) &&
           wall.m_selectionMarks[std::size_t(number)] != 0;
}

bool IsSelected(const CRectangle& window, const IntRect& frame, const WallState& wall,
                const WallDrawingContext& context, const std::array<std::int32_t, 4>& groupRect)
{
    // Any one of three conditions selects a window: it lies on the selected layer, it exactly
    // fills the screen group's rectangle while the wall has just been switched, or, in the
    // processor kind, it is marked while Ctrl is held. Several windows can therefore be drawn
    // selected at once.
    if (window.GetLayerIndex() == wall.m_selectedLayer) {
        return true;
    }
    const ScreenLayout& layout = wall.m_screenLayout;
    // The frame is compared in image pixels, without the canvas origin, so the group rectangle has
    // to be in the same pixels to match.
    if (layout.currentWall != layout.previousWall && frame.left == groupRect[0] &&
        frame.top == groupRect[1] && frame.right == groupRect[2] && frame.bottom == groupRect[3]) {
        return true;
    }
    return context.texts.kind == DeviceKind::Processor && wall.m_ctrlDown && IsMarked(wall, window);
}

// The live thumbnail of the window's source, when the preview shows one in windows.
std::optional<IntRect> PreviewSourceOf(const CRectangle& window, const WallDrawingContext& context)
{
    if (context.previewCells == nullptr) {
        return std::nullopt;
    }
    const SourceRef source = window.GetSource();
    switch (context.preview) {
    case PreviewFamily::ProcessorCards: {
        const DeviceType_State* model = context.texts.model;
        if (model == nullptr) {
            return std::nullopt;
        }
        // The cells are the card thumbnails of one column, keyed (0, card index from 0).
        return FindPreviewCell(*context.previewCells, 0,
                               model->InputToCard(source.sourceNumber) - 1);
    }
    case PreviewFamily::SeparationSources: {
        // Without a source tree, the card and sub-index of the source serve as keys themselves.
        const auto keys = context.texts.sources != nullptr
                              ? context.texts.sources->PreviewKeys(source)
                              : std::pair(source.card, source.subIndex);
        return FindPreviewCell(*context.previewCells, keys.first, keys.second);
    }
    case PreviewFamily::None:
        break;
    }
    return std::nullopt;
}

QRect ToQRect(const IntRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

DrawnWindow DrawWindow(const CRectangle& window, const IntRect& frame, bool selected,
                       const WallDrawingContext& context)
{
    const int l = frame.left;
    const int t = frame.top;
    const int r = frame.right;
    const int b = frame.bottom;
    DrawnWindow drawn;
    drawn.frame = frame;
    // Depends on the mode, not on whether a thumbnail is found. A window whose source has no cell
    // therefore still goes without tint and detail lines.
    const bool preview = context.livePreview && context.preview != PreviewFamily::None;
    if (preview) {
        if (const std::optional<IntRect> source = PreviewSourceOf(window, context)) {
            drawn.previewSource = ToQRect(*source);
            drawn.previewTarget = QRect(l + 1, t + 1, r - l - 1, b - t - 1);
        }
    }
    // A window of 16 pixels or less gets a bar 4 pixels lower than itself: 12 gives 8. At 4 or
    // less the bar's rectangle is invalid, and the painter leaves it out.
    const int titleHeight = b - t <= kTitleHeight ? b - t - 4 : kTitleHeight;
    drawn.titleBar = QRect(l + 1, t + 1, r - l - 4, titleHeight);
    drawn.titleColour = selected ? WallColours::kSelectedTitle : WallColours::kTitle;
    drawn.caption = {WindowCaption(window, context.texts), QPoint(l + 2, t + 1), r - 2, b - 2,
                     WallColours::kCaptionText};

    const bool locked = window.GetRecord().attributes.positionLock != 0;
    if (b - t >= kDetailsMinHeight && !preview) {
        if (!locked) {
            // Starts right under the 16-pixel title bar and stops 2 pixels before the right and
            // bottom edges, which leaves the outline there visible. A window 40 high gets a body
            // of 21; at 17 to 19 the rectangle is invalid and is not painted.
            drawn.body = QRect(l + 1, t + 17, r - l - 3, b - t - 19);
            drawn.tint = WallColours::WindowTint(window.GetWindowNumber());
        }
        // Locked windows get their detail lines too; only the tint depends on the lock.
        const std::vector<DetailLine> lines = WindowDetailLines(window, context.texts);
        drawn.details.reserve(lines.size());
        // Lines start at 21, 41, 61 and so on below the top. Their number is not limited by the
        // height; the clip cuts what passes the bottom.
        int y = t + kFirstDetail;
        for (const DetailLine& line : lines) {
            drawn.details.push_back({line.text, QPoint(l + 2, y), r - 2, b - 2,
                                     line.alert ? WallColours::kAlertText : WallColours::kText});
            y += kDetailSpacing;
        }
    }
    // Tested apart from the details, so a window with a live thumbnail keeps its buttons. In a
    // window 200 wide the first button is at 131, and the caption's clip moves from 198 to 129.
    if (!locked && r - l >= kIconsMinWidth && b - t >= kIconSize) {
        for (const int offset : kIconOffsets) {
            drawn.icons.push_back(QPoint(r - offset, t + 1));
        }
        // The caption ends before the buttons instead of running on beneath them.
        drawn.caption.clipRight = drawn.icons.front().x() - kCaptionGap;
    }
    return drawn;
}

QString ScrollMarker(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("[\u2192]");
    case 1:
        return QStringLiteral("[\u2190]");
    case 2:
        return QStringLiteral("[\u2193]");
    case 3:
        return QStringLiteral("[\u2191]");
    default:
        // Any mode other than the four directions shows dashes instead of an arrow.
        return QStringLiteral("[--]");
    }
}

void AddPictures(const WallState& wall, const WallScale& scale, bool originalSize,
                 WallDrawing& drawing)
{
    for (const auto& picture : *wall.m_pPictureList) {
        const QPoint at = picture->GetCanvasPos();
        const QSize size = picture->GetSize();
        // Only the size follows the original-size setting; the position is to scale in both cases.
        const QSize scaled = originalSize ? size
                                          : QSize(int(std::trunc(size.width() * scale.FactorX())),
                                                  int(std::trunc(size.height() * scale.FactorY())));
        // The label joins flag and scroll direction, such as 3:[--]. Its clip ends at the image's
        // edge, so it may run on past a small picture.
        drawing.pictures.push_back(
            {QRect(at, scaled),
             picture->GetFileName(),
             {QString::number(picture->GetFlag()) + QLatin1Char(':') +
                  ScrollMarker(picture->GetScrollMode()),
              at + QPoint(2, 1), scale.drawWidth, scale.drawHeight, WallColours::kText}});
    }
}

} // namespace

WallDrawing BuildWallDrawing(const WallState& wall, const ScreenLayout& layout,
                             const WallScale& scale, const WallDrawingContext& context)
{
    WallDrawing drawing;
    drawing.imageSize = QSize(scale.drawWidth, scale.drawHeight);
    // Scrolling moves the image up and left: an origin of 20 with a scroll of 50 puts it at -30.
    drawing.blitAt = QPoint(scale.originX, scale.originY) - context.scroll;
    drawing.gridColour = wall.m_gridPenColour;
    // At least 1, because Qt takes a pen width of 0 as a cosmetic pen that ignores scaling.
    drawing.gridPenWidth = std::max(wall.m_gridPenWidth, 1);
    AddGrid(layout, scale, drawing);
    AddCellNumbers(layout, scale, drawing);

    const std::array<std::int32_t, 4> groupRect = wall.GetScreenGroup(layout.currentWall).rect;
    const QPoint origin(scale.originX, scale.originY);
    drawing.windows.reserve(std::size_t(wall.m_pWindowList->Count()));
    for (const auto& window : *wall.m_pWindowList) {
        if (window->GetWallNumber() != layout.currentWall || window->IsHidden()) {
            continue;
        }
        const IntRect canvas = window->GetRect();
        // Canvas rectangles include the origin, while the drawing's coordinates start at the
        // image's corner.
        const IntRect frame{canvas.left - origin.x(), canvas.top - origin.y(),
                            canvas.right - origin.x(), canvas.bottom - origin.y()};
        const bool selected = IsSelected(*window, frame, wall, context, groupRect);
        if (selected) {
            drawing.selectedRect = frame;
            // Only the processor kind reports a number, and a marked window sets the rectangle
            // without it. Rectangle and number can thus come from different windows when several
            // are selected.
            if (context.texts.kind == DeviceKind::Processor && !IsMarked(wall, *window)) {
                drawing.selectedNumber = window->GetWindowNumber();
            }
        }
        drawing.windows.push_back(DrawWindow(*window, frame, selected, context));
    }
    if (context.showPictures) {
        AddPictures(wall, scale, context.originalSizePictures, drawing);
    }
    return drawing;
}

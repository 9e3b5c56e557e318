/*
 * Moves scenes between the wall state and their stored form, and maps wall pixels to the canvas.
 * Capture copies the layout, the visible windows and the pictures out of the wall. The way back
 * has two steps in a fixed order: ApplyLayout puts the grid and cell size into the wall, then
 * ApplyWindows reads them from there to scale each window. Each accepted window becomes a
 * CRectangle in the wall's list, on the next free layer.
 */
#include "scenes/SceneWall.h"

#include "wall/model/WallState.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

Q_LOGGING_CATEGORY(lcSceneWall, "muraline.scenes")

double AxisScale(int areaSize, int cells, int cellSize)
{
    // The product is taken in double, so large counts and sizes cannot overflow an int. The area
    // size less one makes the wall's far edge land on the last canvas pixel: 4 cells of 1600 in an
    // area 801 wide give 800 / 6400 = 0.125, and 6400 maps to 800. An empty wall gives scale 0,
    // which puts every point on the origin instead of dividing by zero.
    const double wallPixels = double(cells) * double(cellSize);
    return wallPixels > 0.0 ? double(areaSize - 1) / wallPixels : 0.0;
}

// The position of a value read from a scene file: held inside the range of int, where a huge
// value of a damaged file would make the conversion undefined.
int Scaled(int value, double scale, int origin)
{
    // The origin is added before truncating, which matters left of the wall: -13 at scale 0.125
    // with origin 10 is 8.375 and gives 8, while truncating first would give 9.
    const double scaled = std::trunc(value * scale + origin);
    return int(std::clamp(scaled, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

namespace SceneWall {

// Fills only the wall's part of the scene; source count, effects, colours and inputs keep what the
// caller put there. The lists are cleared first, so a scene can be captured into again without
// doubling its entries.
void Capture(const WallState& wall, SceneData& scene)
{
    const ScreenLayout& layout = wall.m_screenLayout;
    const ScreenGroupInfo& group1 = wall.m_screenGroups[0];
    const ScreenGroupInfo& group2 = wall.m_screenGroups[1];
    scene.mode = layout.modeId;
    scene.rows1 = group1.rowCountText;
    scene.columns1 = group1.columnCountText;
    scene.format1 = group1.resolutionIndex;
    scene.cellWidth = layout.cellWidth;
    scene.cellHeight = layout.cellHeight;
    scene.rows2 = group2.rowCountText;
    scene.columns2 = group2.columnCountText;
    scene.format2 = group2.resolutionIndex;
    for (std::size_t cell = 0; cell < SceneData::kCellTextCount; ++cell) {
        scene.cellWidthTexts[cell] = layout.cellWidthTexts[cell];
        scene.cellHeightTexts[cell] = layout.cellHeightTexts[cell];
    }
    scene.totalWidthText = layout.totalWidthText;
    scene.totalHeightText = layout.totalHeightText;

    scene.windows.clear();
    for (const auto& window : *wall.m_pWindowList) {
        if (window->IsHidden()) {
            continue;
        }
        // The values are matched by position, so a change to the order of SceneWindow's members
        // has to be repeated here.
        scene.windows.push_back({window->GetWallNumber(), window->GetSource(),
                                 window->GetWindowNumber(), window->GetWallRect(),
                                 window->GetAttributes()});
    }
    scene.pictures.clear();
    for (const auto& picture : *wall.m_pPictureList) {
        const QPoint start = picture->GetStart();
        const QSize size = picture->GetSize();
        scene.pictures.push_back({picture->GetPanel(), picture->GetFlag(), picture->GetSourceId(),
                                  start.x(), start.y(), size.width(), size.height(),
                                  picture->IsTransparent(), picture->GetScrollMode(),
                                  picture->GetScrollSpeed(), picture->GetFileName()});
    }
}

// Takes the grid from the first screen group only and leaves the wall's window limit as it is. A
// row or column text that is no number converts to 0, which later gives that axis a scale of 0.
void ApplyLayout(const SceneData& scene, WallState& wall)
{
    ScreenLayout& layout = wall.m_screenLayout;
    layout.modeId = scene.mode;
    layout.rows = scene.rows1.toInt();
    layout.columns = scene.columns1.toInt();
    layout.resolutionIndex = scene.format1;
    layout.cellWidth = scene.cellWidth;
    layout.cellHeight = scene.cellHeight;
    for (std::size_t cell = 0; cell < SceneData::kCellTextCount; ++cell) {
        layout.cellWidthTexts[cell] = scene.cellWidthTexts[cell];
        layout.cellHeightTexts[cell] = scene.cellHeightTexts[cell];
    }
    layout.totalWidthText = scene.totalWidthText;
    layout.totalHeightText = scene.totalHeightText;
}

// Columns go with the width and rows with the height; swapping them would still compile and
// distort every window on a wall that is not square.
CanvasMapping::CanvasMapping(const CanvasArea& canvasArea, int rows, int columns, int cellWidth,
                             int cellHeight)
    : area(canvasArea), scaleX(AxisScale(canvasArea.width, columns, cellWidth)),
      scaleY(AxisScale(canvasArea.height, rows, cellHeight))
{}

IntRect CanvasMapping::ToCanvas(const IntRect& wallRect) const
{
    return {Scaled(wallRect.left, scaleX, area.x), Scaled(wallRect.top, scaleY, area.y),
            Scaled(wallRect.right, scaleX, area.x), Scaled(wallRect.bottom, scaleY, area.y)};
}

// Unlike ToCanvas this adds no origin: the result counts from the area's own corner.
QPoint CanvasMapping::ToAreaOffset(int x, int y) const
{
    return {Scaled(x, scaleX, 0), Scaled(y, scaleY, 0)};
}

// Keeps both rectangles: the canvas one is scaled for drawing, while the wall one stays in wall
// pixels exactly as the scene gave it, free of rounding.
WindowRecord BuildRecord(const SceneWindow& window, const CanvasMapping& mapping, int layer,
                         const WindowPlacement& placement)
{
    WindowRecord record;
    record.canvasRect = mapping.ToCanvas(window.wallRect);
    record.colour = placement.colour;
    record.wallNumber = window.wallNumber;
    record.layerIndex = layer;
    record.hidden = placement.hidden ? 1 : 0;
    record.canvasArea = placement.area;
    record.windowNumber = window.windowNumber;
    record.source = window.source;
    record.auxValue = 2;
    record.wallRect = window.wallRect;
    record.attributes = window.attributes;
    return record;
}

int ApplyWindows(const SceneData& scene, WallState& wall, const WindowPlacement& placement)
{
    // The old windows go first and the layer counter restarts, so layers of the called scene begin
    // at 1.
    wall.ClearWindows();
    wall.m_layerCounter = 0;
    const ScreenLayout& layout = wall.m_screenLayout;
    const CanvasMapping mapping(placement.area, layout.rows, layout.columns, layout.cellWidth,
                                layout.cellHeight);
    // A scene file may name more windows than the wall takes (a damaged count gives windows of
    // nothing but defaults): past the limit of each screen wall they are left out.
    const int limit = layout.maxWindows;
    std::map<int, int> perWall;
    int leftOut = 0;
    int added = 0;
    for (const SceneWindow& window : scene.windows) {
        // A wall number met for the first time starts at 0, and the reference lets the count be
        // raised below without a second lookup.
        int& onWall = perWall[window.wallNumber];
        // A limit of 0 or less means no limit. With limit 4 and six windows on one wall, the last
        // two are left out, while windows of other walls still pass.
        if (limit > 0 && onWall >= limit) {
            ++leftOut;
            continue;
        }
        // The window is built before it is tested because canOpen judges a finished rectangle. Its
        // layer is provisional: the counter moves only on acceptance, so a refused window leaves
        // no gap in the layers.
        auto candidate = std::make_unique<CRectangle>(
            BuildRecord(window, mapping, wall.m_layerCounter + 1, placement));
        // An unset canOpen accepts every window. Refused windows use up none of the wall's limit
        // and are not part of the logged number.
        if (placement.canOpen && !placement.canOpen(*candidate)) {
            continue;
        }
        ++wall.m_layerCounter;
        wall.m_pWindowList->Append(std::move(candidate));
        ++onWall;
        ++added;
    }
    if (leftOut > 0) {
        qCWarning(lcSceneWall).nospace()
            << "a scene names " << scene.windows.size() << " windows; " << leftOut
            << " past the wall's limit of " << limit << " windows are left out";
    }
    return added;
}

} // namespace SceneWall

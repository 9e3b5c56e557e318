/*
 * Checks what a wall painting will contain without painting anything: window captions and detail
 * lines, tints, grid, title bars, icons, thumbnails and cached canvas rectangles. WindowTextsTest
 * feeds single windows and a text context to the caption and detail functions. WallDrawingTest
 * puts windows into a PaintRig wall and inspects the description that BuildWallDrawing returns.
 * Both fixtures hand their contexts pointers to their own members or to locals of a test, so those
 * objects must stay alive until the last call that reads the context.
 */
#include "wall/paint/WallDrawing.h"

#include "PaintRig.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/WallColours.h"
#include "wall/paint/WallSourceTexts.h"

#include <gtest/gtest.h>

#include <array>

namespace {

WindowLabels TestLabels()
{
    // The values are matched to fields by position. All are strings, so two swapped entries would
    // still compile and only show as wrong texts.
    return {QStringLiteral("Name"), QStringLiteral("Pos"),    QStringLiteral("Size"),
            QStringLiteral("Type"), QStringLiteral("Normal"), QStringLiteral("Lost"),
            QStringLiteral("Res"),  QStringLiteral("Part"),   QStringLiteral("Full")};
}

// Names every source "In<number>"; groups' members sit at 10 + group + offset.
class FakeSources : public WallSourceTexts
{
public:
    QString SourceRefName(const SourceRef& source) const override
    {
        return QStringLiteral("In%1").arg(source.sourceNumber);
    }
    // The position counts from 1. Group 2 with offset 1 gives 13, which is index 12 in a list of
    // type names.
    int SourceTreePosition(int group, int offset) const override { return 10 + group + offset; }
    std::pair<int, int> PreviewKeys(const SourceRef& source) const override
    {
        return {source.card, source.subIndex};
    }
    std::optional<std::array<IntRect, 4>> QuarterRects(int input) const override
    {
        // Only input 3 counts as split. The rectangles run top left, top right, bottom left,
        // bottom right, and a window's crop is matched against them to find its quarter.
        if (input != 3) {
            return std::nullopt;
        }
        return std::array<IntRect, 4>{
            {{0, 0, 960, 540}, {960, 0, 1920, 540}, {0, 540, 960, 1080}, {960, 540, 1920, 1080}}};
    }
    QString QuarterName(const SourceRef&, int quarter) const override
    {
        // Quarters are numbered from 1, so the bottom right one is Q4.
        return QStringLiteral("Q%1").arg(quarter);
    }
};

// The 727N's context: inputs 7 to 12 use the settings of 1 to 6, so a window of input 8 reads
// port 2's type and signal size.
class WindowTextsTest : public testing::Test
{
protected:
    WindowTextsTest() : model(CreateDeviceType(9))
    {
        for (int i = 0; i < 12; ++i) {
            types << QStringLiteral("T%1").arg(i + 1);
        }
        widths.fill(0);
        heights.fill(0);
        // Index 1 is port 2, the only port with a signal size. A window that read its own input's
        // slot, such as index 7 for input 8, would find 0 x 0.
        widths[1] = 1280;
        heights[1] = 720;
        context.kind = DeviceKind::Processor;
        context.modelCode = 9;
        context.model = model.get();
        context.inputTypes = types;
        // The context reads the size and flag arrays in place, so a test can refill them without
        // handing them over again. The type list is assigned anew after a change instead.
        context.inputWidths = widths;
        context.inputHeights = heights;
        context.signalFlags = flags;
        context.labels = &labels;
        context.sources = &sources;
    }

    static CRectangle Window(int number, SourceRef source, WindowAttributes attributes = {})
    {
        WindowRecord record;
        record.windowNumber = number;
        record.source = source;
        // Stored as edges, not as position and size: 1930 - 10 and 1100 - 20 give the 1920 x 1080
        // that the Size line must show.
        record.wallRect = {10, 20, 1930, 1100};
        record.attributes = std::move(attributes);
        return CRectangle(record);
    }

    std::unique_ptr<DeviceType_State> model;
    QStringList types;
    std::array<std::int32_t, 12> widths{};
    std::array<std::int32_t, 12> heights{};
    std::array<std::uint8_t, 12> flags{};
    WindowLabels labels = TestLabels();
    FakeSources sources;
    // Declared last so that it is destroyed before the members it points to.
    WindowTextContext context;
};

// Drops the alert flag so that whole lists can be compared as plain texts; tests that care about
// the flag check it on the lines themselves.
std::vector<QString> Texts(const std::vector<DetailLine>& lines)
{
    std::vector<QString> texts;
    for (const DetailLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

} // namespace

TEST_F(WindowTextsTest, DetailsReadTheSourcesPort)
{
    WindowAttributes attributes;
    attributes.name = QStringLiteral("Lobby");
    attributes.part = 1;
    attributes.crop = {1, 2, 3, 4};
    const CRectangle window = Window(3, {0, 8, 0, 0, 0}, attributes);
    // The caption names the real source, input 8, while the type and size below come from port 2.
    EXPECT_EQ(WindowCaption(window, context), QLatin1String("Win-3:In8"));
    const std::vector<DetailLine> lines = WindowDetailLines(window, context);
    EXPECT_EQ(Texts(lines),
              (std::vector<QString>{"Name:Lobby", "Pos:[10, 20]", "Size:[1920, 1080]", "Type:[T2]",
                                    "Res:[1280*720]", "Part:[1,2,3,4]"}));
    for (const DetailLine& line : lines) {
        EXPECT_FALSE(line.alert) << line.text.toStdString();
    }
}

TEST_F(WindowTextsTest, SignalLostInRedBySizeOrByState)
{
    struct Row
    {
        ModelCode code;
        int width;
        int height;
        std::uint8_t flag;
        const char* line;
        bool alert;
    };
    // The flags are set against the expected result to show which value decides. Model 9 goes by
    // size alone: 301 x 300 is lost even with flag 1, and 301 x 301 is accepted with flag 0. Model
    // 11 goes by the flag alone, so 0 x 0 with flag 1 is normal.
    const Row rows[] = {
        {9, 1920, 1080, 0, "Res:[1920*1080]", false},
        {9, 1924, 1084, 1, "Res:[Lost]", true},
        {9, 301, 300, 1, "Res:[Lost]", true},
        {9, 301, 301, 0, "Res:[301*301]", false},
        // The older models that report a signal state.
        {11, 1920, 1080, 0, "Lost", true},
        {11, 0, 0, 1, "Normal", false},
    };
    for (const Row& row : rows) {
        // This model lives for one pass only, so context.model has to be set again for each row
        // before the lines are built.
        const auto rowModel = CreateDeviceType(row.code);
        context.modelCode = row.code;
        context.model = rowModel.get();
        // All ports get the row's values, so the result doesn't depend on which port the model
        // maps input 2 to.
        widths.fill(row.width);
        heights.fill(row.height);
        flags.fill(row.flag);
        const std::vector<DetailLine> lines =
            WindowDetailLines(Window(1, {0, 2, 0, 0, 0}), context);
        // The window has no name, so the lines are position, size, type, signal and part. That
        // puts the signal at index 3; a name line would shift it by one.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[3].text, QLatin1String(row.line)) << row.code << " " << row.width;
        EXPECT_EQ(lines[3].alert, row.alert) << row.code << " " << row.width;
        EXPECT_EQ(lines[4].text, QLatin1String("Full"));
    }
}

TEST_F(WindowTextsTest, AnUnknownTypeEndsTheLinesAfterTheSize)
{
    // With a single type in the list, input 2 has no entry. The signal and part lines are left out
    // along with the type.
    context.inputTypes = QStringList{QStringLiteral("DVI")};
    EXPECT_EQ(Texts(WindowDetailLines(Window(1, {0, 2, 0, 0, 0}), context)),
              (std::vector<QString>{"Pos:[10, 20]", "Size:[1920, 1080]"}));
    // A source number beyond every table.
    context.inputTypes = types;
    EXPECT_EQ(WindowDetailLines(Window(1, {0, 449, 0, 0, 0}), context).size(), 2u);
}

TEST_F(WindowTextsTest, NewModelsShowThePortTypeInTheCaption)
{
    const auto model729 = CreateDeviceType(20);
    context.modelCode = 20;
    context.model = model729.get();
    // The same kind of window on model 9 has no type in brackets, so the suffix depends on the
    // model in the context.
    EXPECT_EQ(WindowCaption(Window(12, {0, 2, 0, 0, 0}), context), QLatin1String("Win-12:In2(T2)"));
}

TEST_F(WindowTextsTest, SeparationNamesTheQuarterOfASplitCvbsInput)
{
    context.kind = DeviceKind::Separation;
    context.modelCode = 101;
    // Separation windows must get their texts without a device type, so nothing on this path may
    // rely on the pointer.
    context.model = nullptr;
    types[2] = QStringLiteral("cvbs");
    context.inputTypes = types;
    widths.fill(720);
    heights.fill(576);
    WindowAttributes attributes;
    // Equal to the fourth rectangle of the fake's input 3, which is what adds the line [Q4] at the
    // end.
    attributes.crop = {960, 540, 1920, 1080};
    const std::vector<DetailLine> lines =
        WindowDetailLines(Window(1, {0, 3, 0, 0, 0}, attributes), context);
    EXPECT_EQ(Texts(lines), (std::vector<QString>{"Pos:[10, 20]", "Size:[1920, 1080]",
                                                  "Type:[cvbs]", "Res:[720*576]", "Full", "[Q4]"}));
    // A group window shows the type of its member in the tree.
    context.inputTypes = QStringList(20, QStringLiteral("SDI"));
    // The sum is the fake's tree position for group 2 and offset 1, less 1 for the index. Every
    // other entry is SDI, so reading the window's own source number 5 would show the wrong type.
    context.inputTypes[10 + 2 + 1 - 1] = QStringLiteral("HDMI");
    EXPECT_EQ(WindowDetailLines(Window(1, {1, 5, 2, 1, 0}), context)[2].text,
              QLatin1String("Type:[HDMI]"));
}

TEST(WallColoursTest, TintsRepeatEveryEightWindows)
{
    EXPECT_EQ(WallColours::WindowTint(1), MakeColorRef(165, 193, 165));
    // The table has eight tints and window 1 takes the first, so 9 comes round to it again.
    EXPECT_EQ(WallColours::WindowTint(9), WallColours::WindowTint(1));
    EXPECT_EQ(WallColours::WindowTint(7), MakeColorRef(9, 244, 215));
    EXPECT_EQ(WallColours::WindowTint(8), MakeColorRef(215, 137, 216));
    // Numbers of 0 and below, from scenes or replies, stay in the table.
    EXPECT_EQ(WallColours::WindowTint(0), MakeColorRef(215, 137, 216));
    // The remainder in C++ keeps the sign, so 0 and negative numbers need an extra wrap. Going up
    // by eight takes 0 to 8 and -7 to 1.
    EXPECT_EQ(WallColours::WindowTint(-7), WallColours::WindowTint(1));
}

class WallDrawingTest : public testing::Test
{
protected:
    WallDrawingTest()
    {
        context.texts.kind = DeviceKind::VideoWall;
        context.texts.labels = &labels;
        // One type is enough because the rig's windows show source 1. Without it the details would
        // end after the size line.
        context.texts.inputTypes = QStringList{QStringLiteral("DVI")};
    }

    // A window of the given canvas height, 100 wide, at canvas (100, 100).
    CRectangle* WindowOfHeight(int number, int height)
    {
        // The image starts at (50, 48) in the canvas, so this window appears at (50, 52) in the
        // drawing.
        const IntRect canvas{100, 100, 200, 100 + height};
        // Passing the current scale's area marks the canvas rectangle as computed for this scale.
        // The wall rectangle is a filler that doesn't correspond to it.
        return rig.AddWindow(number, {0, 0, 400, 400}, canvas, rig.scale.Area());
    }

    WallDrawing Draw()
    {
        // Reads the rig and the context as they are at the call, so a test must finish its changes
        // first.
        return BuildWallDrawing(rig.wall, rig.wall.m_screenLayout, rig.scale, context);
    }

    PaintRig rig;
    WindowLabels labels = TestLabels();
    WallDrawingContext context;
};

TEST_F(WallDrawingTest, GridAndCellNumbersOfTheWorkedExample)
{
    const WallDrawing drawing = Draw();
    EXPECT_EQ(drawing.imageSize, QSize(901, 505));
    EXPECT_EQ(drawing.blitAt, QPoint(50, 48));
    std::vector<std::pair<QLine, bool>> lines;
    for (const GridLine& line : drawing.gridLines) {
        lines.emplace_back(line.line, line.dotted);
    }
    // The order counts too: left and top border, then for each column and each row its solid far
    // edge followed by the dotted middle. The 901 pixel image spans 900, which puts column edges
    // at 450 and 900 and the middles at 225 and 675.
    const std::vector<std::pair<QLine, bool>> expected = {
        {QLine(0, 0, 0, 505), false},     {QLine(0, 0, 901, 0), false},
        {QLine(450, 0, 450, 505), false}, {QLine(225, 0, 225, 505), true},
        {QLine(900, 0, 900, 505), false}, {QLine(675, 0, 675, 505), true},
        {QLine(0, 252, 901, 252), false}, {QLine(0, 126, 901, 126), true},
        {QLine(0, 504, 901, 504), false}, {QLine(0, 378, 901, 378), true},
    };
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(drawing.cellNumbers.size(), 4u);
    EXPECT_EQ(drawing.cellNumbers[3].text, QLatin1String("4"));
    // Cell 4 begins at (450, 252), and its number is set 2 to the right and 1 down.
    EXPECT_EQ(drawing.cellNumbers[3].at, QPoint(452, 253));
    EXPECT_EQ(drawing.cellNumbers[3].clipRight, 901);
}

TEST_F(WallDrawingTest, TitleBarAndDetailsFollowTheWindowsHeight)
{
    // Heights 16 and 17 lie on either side of the limit: the lower window gets only a shortened
    // title bar, the higher one a full bar, body and details.
    WindowOfHeight(1, 16);
    WindowOfHeight(2, 17);
    const WallDrawing drawing = Draw();
    ASSERT_EQ(drawing.windows.size(), 2u);
    // In the wall image: canvas minus the origin (50, 48).
    const DrawnWindow& low = drawing.windows[0];
    EXPECT_EQ(low.frame, (IntRect{50, 52, 150, 68}));
    // The bar is inset by one pixel and four smaller than the frame: 100 - 4 = 96 wide and 16 - 4
    // = 12 high.
    EXPECT_EQ(low.titleBar, QRect(51, 53, 96, 12));
    EXPECT_FALSE(low.body);
    EXPECT_TRUE(low.details.empty());
    const DrawnWindow& high = drawing.windows[1];
    EXPECT_EQ(high.titleBar, QRect(51, 53, 96, 16));
    ASSERT_TRUE(high.body);
    // At height 17 the title bar uses up the window. The body starts at 53 + 16 = 69 but ends at
    // 67, hence the height of -2; painting code must cope with such an empty rectangle.
    EXPECT_EQ(*high.body, QRect(51, 69, 97, -2));
    EXPECT_EQ(high.tint, MakeColorRef(165, 243, 165));
    ASSERT_EQ(high.details.size(), 5u);
    // Lines start 4 below the top of the body and follow 20 apart. Here they all lie below the
    // clip edge at 67, so none would be visible.
    EXPECT_EQ(high.details[0].at, QPoint(52, 73));
    EXPECT_EQ(high.details[1].at, QPoint(52, 93));
    EXPECT_EQ(high.details[0].clipRight, 148);
    EXPECT_EQ(high.details[0].clipBottom, 67);
    EXPECT_EQ(high.caption.text, QLatin1String("Win-2:"));
    EXPECT_EQ(high.caption.colour, MakeColorRef(255, 255, 255));
    // Four buttons, 17 apart. The first at 81 sets the caption's limit of 79.
    EXPECT_EQ(high.icons, (std::vector<QPoint>{{81, 53}, {98, 53}, {115, 53}, {132, 53}}));
    // The caption stops short of the first button; a locked window, without buttons, gives it
    // the whole title bar.
    EXPECT_EQ(high.caption.clipRight, 79);
}

TEST_F(WallDrawingTest, ALockedWindowShowsNeitherTintNorIcons)
{
    // The record is copied so that it can be altered and outlives the window it replaces. A height
    // of 200 leaves ample room for a body, so its absence can only come from the lock.
    WindowRecord record = WindowOfHeight(1, 200)->GetRecord();
    record.attributes.positionLock = 1;
    rig.wall.ReplaceWindow(0, std::make_unique<CRectangle>(record));
    const WallDrawing drawing = Draw();
    ASSERT_EQ(drawing.windows.size(), 1u);
    EXPECT_FALSE(drawing.windows[0].body);
    EXPECT_TRUE(drawing.windows[0].icons.empty());
    EXPECT_EQ(drawing.windows[0].caption.clipRight, 148);
    EXPECT_FALSE(drawing.windows[0].details.empty());
}

TEST_F(WallDrawingTest, TheSelectedLayerIsDrawnSelectedAndRemembered)
{
    WindowOfHeight(1, 50);
    WindowOfHeight(2, 60);
    // Matches the layer index, which the rig sets equal to the window number, so the second window
    // is selected.
    rig.wall.m_selectedLayer = 2;
    context.texts.kind = DeviceKind::Processor;
    const WallDrawing drawing = Draw();
    EXPECT_EQ(drawing.windows[0].titleColour, MakeColorRef(130, 130, 130));
    EXPECT_EQ(drawing.windows[1].titleColour, MakeColorRef(100, 100, 255));
    // In image coordinates like the frames: 52 + 60 = 112 at the bottom.
    EXPECT_EQ(drawing.selectedRect, (IntRect{50, 52, 150, 112}));
    EXPECT_EQ(drawing.selectedNumber, 2);
}

TEST_F(WallDrawingTest, HiddenWindowsAndOtherWallsAreNotDrawn)
{
    WindowRecord record = WindowOfHeight(1, 50)->GetRecord();
    record.hidden = 1;
    rig.wall.ReplaceWindow(0, std::make_unique<CRectangle>(record));
    // Each window fails just one condition: the first is hidden on the current wall 1, the second
    // is visible but on wall 2.
    record.hidden = 0;
    record.wallNumber = 2;
    rig.wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    EXPECT_TRUE(Draw().windows.empty());
}

TEST_F(WallDrawingTest, LiveThumbnailsReplaceTheBodyOfTheNewModels)
{
    const auto model = CreateDeviceType(20);
    context.texts.kind = DeviceKind::Processor;
    context.texts.modelCode = 20;
    context.texts.model = model.get();
    context.livePreview = true;
    context.preview = PreviewFamily::ProcessorCards;
    const std::vector<PreviewCell> cells =
        BuildPreviewCells(DeviceKind::Processor, 20, true, {6, 1, {}});
    // Only the address is stored, so the cells must outlive the call to Draw.
    context.previewCells = &cells;
    WindowRecord record = WindowOfHeight(1, 100)->GetRecord();
    // Input 5 shares card 4 with input 6: the fourth thumbnail of the column.
    record.source.sourceNumber = 5;
    rig.wall.ReplaceWindow(0, std::make_unique<CRectangle>(record));
    const WallDrawing drawing = Draw();
    const DrawnWindow& window = drawing.windows[0];
    ASSERT_TRUE(window.previewSource);
    // The cell's edges 720 and 960 turn into a position and a height here: 3 * 240 = 720, with 320
    // x 240 for the size.
    EXPECT_EQ(*window.previewSource, QRect(0, 720, 320, 240));
    EXPECT_EQ(window.previewTarget, QRect(51, 53, 99, 99));
    EXPECT_FALSE(window.body);
    EXPECT_TRUE(window.details.empty());
}

TEST_F(WallDrawingTest, CanvasRectanglesAreRebuiltOnlyWhenStale)
{
    // An empty canvas area can't match the current scale, which makes both windows stale.
    CRectangle* first = rig.AddWindow(1, {0, 0, 1920, 1080}, {}, {});
    rig.AddWindow(2, {1920, 1080, 3840, 2160}, {}, {});
    rig.wall.m_pSelectedWindow = first;
    // A new zoom: every window of the current wall is rebuilt, then none.
    EXPECT_EQ(RefreshCanvasGeometry(rig.wall, rig.scale), 2);
    // Half of the 3840 x 2160 wall covers 450 x 252 pixels of the image, so with the origin (50,
    // 48) the edges fall at 500 and 300, where the second window begins.
    EXPECT_EQ(rig.wall.m_pWindowList->At(0)->GetRect(), (IntRect{50, 48, 500, 300}));
    EXPECT_EQ(rig.wall.m_pWindowList->At(1)->GetRect(), (IntRect{500, 300, 950, 552}));
    EXPECT_EQ(rig.wall.m_pSelectedWindow, rig.wall.m_pWindowList->At(0));
    EXPECT_EQ(RefreshCanvasGeometry(rig.wall, rig.scale), 0);
    // Just after a switch of walls every paint rebuilds every window.
    rig.wall.m_screenLayout.previousWall = 2;
    EXPECT_EQ(RefreshCanvasGeometry(rig.wall, rig.scale), 2);
    EXPECT_EQ(RefreshCanvasGeometry(rig.wall, rig.scale), 2);
}

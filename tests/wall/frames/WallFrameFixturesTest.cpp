// Whole walls as the view sends them: every frame compared with bytes written from the device's
// byte tables, one wall per record form and device kind.
#include "WallFrameSupport.h"
#include "models/DeviceTypes.h"
#include "models/ScreenLayout.h"
#include "wall/frames/ScreenParamFrame.h"
#include "wall/frames/WindowLayoutFrame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Groups = std::array<ScreenGroupInfo, kScreenGroupCount>;

// The state from which a test builds the screen parameters, the layout and a single window's
// frame, so that all of them describe the same wall. The test hands in the model object itself;
// without one the pointer stays null, as for the video wall and separation walls here.
struct Wall
{
    DeviceKind deviceKind;
    ModelCode modelCode;
    std::unique_ptr<DeviceType_State> model;
    ScreenLayout layout;
    Groups groups;
    WindowList windows;
    LayoutFrameContext context;

    Wall(DeviceKind kind, ModelCode code, std::unique_ptr<DeviceType_State> object = nullptr)
        : deviceKind(kind), modelCode(code), model(std::move(object))
    {
        // The screen-parameter frame counts the windows of this wall only, while the layout frame
        // counts those of all walls.
        layout.currentWall = 1;
        layout.modeId = 1;
        // With a usable link the 713 also gets its effects frame; the other models used here do
        // not.
        context.m_linkUsable = true;
    }

    // Writes only the rows x columns cells of the grid and leaves the other texts empty, so a form
    // that reads past the grid shows zeros there. The grid must not have more cells than the
    // tables.
    void Cells(int rows, int columns, int width, int height)
    {
        layout.rows = rows;
        layout.columns = columns;
        layout.cellWidth = width;
        layout.cellHeight = height;
        for (int k = 0; k < rows * columns; ++k) {
            layout.cellWidthTexts[static_cast<std::size_t>(k)] = QString::number(width);
            layout.cellHeightTexts[static_cast<std::size_t>(k)] = QString::number(height);
        }
    }

    QString ScreenParams() const
    {
        return FrameBytes(BuildScreenParamFrames(QStringLiteral("55"), deviceKind, modelCode,
                                                 model.get(), layout, groups, windows, context)
                              .text);
    }
    // The false says that the device did not answer the synchronisation probe. The text 66 becomes
    // byte 2 of the layout frame.
    LayoutFrames Layout() const
    {
        return BuildLayoutFrame(QStringLiteral("66"), modelCode, false, model.get(), windows,
                                context);
    }
    QString WindowFrame(int index) const
    {
        return FrameBytes(
            BuildWindowFrame(windows.At(index), deviceKind, modelCode, windows, context).text);
    }
};

// Output size and cell size are the same, and only the cells that the group really has are filled
// in.
ScreenGroupInfo Group(int rows, int columns, int width, int height)
{
    ScreenGroupInfo group;
    group.rowCountText = QString::number(rows);
    group.columnCountText = QString::number(columns);
    group.width = width;
    group.height = height;
    for (int k = 0; k < rows * columns; ++k) {
        group.cellWidthTexts[static_cast<std::size_t>(k)] = QString::number(width);
        group.cellHeightTexts[static_cast<std::size_t>(k)] = QString::number(height);
    }
    return group;
}

} // namespace

TEST(WallFrameFixtures, Processor713WithEffectsFrameAndOlderRecords)
{
    Wall wall(DeviceKind::Processor, 4, std::make_unique<DeviceType_713>());
    wall.Cells(1, 2, 1920, 1080);
    // The three values are the switch, where 0 means on, the template and the input. Template 2 is
    // sent as 81 and input 5 as 11, in the record of each window.
    wall.context.m_allotype = {0, 2, 5};
    WindowRecord first = WindowOn(1, 1, 1, {0, 0, 1920, 1080});
    // The off flag has to be cleared as well, or the value 50 would be sent as 0.
    first.attributes.transparency = 50;
    first.attributes.transparencyOff = 0;
    WindowRecord second = WindowOn(1, 2, 2, {1920, 0, 3840, 1080});
    second.attributes.part = 1;
    // The rectangle holds edges, not sizes: 740 - 100 = 640 and 410 - 50 = 360, sent as 02 80 and
    // 01 68.
    second.attributes.crop = {100, 50, 740, 410};
    // The entry belongs to input 2, as the index is the input number less one. It sets the 10 in
    // front of the crop's Y.
    second.attributes.inputCropDefined[1] = 1;
    second.attributes.freeze = 1;
    second.attributes.edgeFeather = 5;
    second.attributes.edgeFeatherOff = 0;
    WindowRecord hidden = WindowOn(1, 3, 3, {0, 0, 100, 100});
    hidden.hidden = 1;
    Add(wall.windows, first);
    Add(wall.windows, second);
    Add(wall.windows, hidden);

    // Cell 3 lies outside the 1 x 2 grid: its empty texts count 0.
    EXPECT_EQ(wall.ScreenParams(), Sealed(QStringLiteral("EA 02 55 1A 01 02 10"
                                                         " 07 80 04 38 07 80 04 38"
                                                         " 07 80 04 38 00 00 00 00")));
    // The 713 names inputs 1 and 2 by their connector on card 1: 00 and 10.
    const LayoutFrames frames = wall.Layout();
    // Five bytes for each visible window follow the count 02. The first window shows its
    // transparency 50 as 32, the second its edge value 5 as 85, with the top bit marking it as on.
    EXPECT_EQ(FrameBytes(frames.effectsFrame),
              Sealed(QStringLiteral("EA 01 45 00 13 02 32 00 81 11 00 00 85 81 11 00")));
    // Each record has 20 bytes, so the length is 4 + 2 x 20 + 3 = 47, or 2F. In the second record
    // 01 after the window number is the freeze flag, and the 10 in front of the crop's X marks a
    // part window.
    EXPECT_EQ(
        FrameBytes(frames.layout.text),
        Sealed(QStringLiteral("EA 02 66 2F"
                              " 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 07 80 04 38"
                              " 01 10 02 01 10 64 10 32 02 80 01 68 07 80 00 00 07 80 04 38")));
}

TEST(WallFrameFixtures, Processor729WithNewRecords)
{
    Wall wall(DeviceKind::Processor, 20, std::make_unique<DeviceType_729>());
    wall.Cells(2, 2, 1920, 1080);
    WindowRecord first = WindowOn(1, 1, 3, {0, 0, 3840, 2160});
    first.attributes.config3D = 1;
    first.attributes.transparency = 20;
    first.attributes.transparencyOff = 0;
    first.attributes.minMatting = 2;
    first.attributes.maxMatting = 9;
    first.attributes.mattingOff = 0;
    // Lies on wall 2, so the screen parameters count one window and the layout frame two.
    WindowRecord second = WindowOn(2, 1, 4, {100, 100, 1060, 640});
    second.attributes.part = 1;
    second.attributes.crop = {0, 0, 960, 540};
    Add(wall.windows, first);
    Add(wall.windows, second);

    // The closing 3C is a frame rate of 60, which the context holds without the test setting it.
    EXPECT_EQ(wall.ScreenParams(), Sealed(QStringLiteral("EA 01 55 1F 02 02 10"
                                                         " 07 80 04 38 07 80 04 38"
                                                         " 07 80 04 38 07 80 04 38"
                                                         " 07 80 04 38 3C")));
    // The 729 sends input n as n - 1.
    const LayoutFrames frames = wall.Layout();
    EXPECT_TRUE(frames.effectsFrame.isEmpty());
    // Records have 25 bytes here: 4 + 2 x 25 + 3 = 57, or 39. The first byte 11 joins the 3D
    // setting 1 in the upper half with wall 1 in the lower. Effects travel inside the record:
    // transparency 14, then the matting limits 02 and 89, the upper one with the top bit set.
    EXPECT_EQ(FrameBytes(frames.layout.text),
              Sealed(QStringLiteral("EA 02 66 39"
                                    " 11 02 01 00 00 14 00 02 89 00 00 00 00 00 00 00 00"
                                    " 00 00 00 00 0F 00 08 70"
                                    " 02 03 01 00 00 00 00 00 00 10 00 00 00 03 C0 02 1C"
                                    " 00 64 00 64 03 C0 02 1C")));
}

// A video wall has no model object, and its layout frame sends the input numbers unchanged, 2 as
// 02 and 5 as 05.
TEST(WallFrameFixtures, VideoWall)
{
    Wall wall(DeviceKind::VideoWall, 0);
    wall.Cells(2, 2, 1920, 1080);
    Add(wall.windows, WindowOn(1, 1, 2, {0, 0, 1920, 1080}));
    Add(wall.windows, WindowOn(1, 2, 5, {960, 540, 2880, 1620}));

    EXPECT_EQ(wall.ScreenParams(), Sealed(QStringLiteral("EA 02 55 00 1F 02 02 10 07 80 04 38"
                                                         " 07 80 04 38 07 80 04 38"
                                                         " 07 80 04 38 07 80 04 38")));
    EXPECT_EQ(
        FrameBytes(wall.Layout().layout.text),
        Sealed(QStringLiteral("EA 02 66 2F"
                              " 01 02 01 00 00 00 00 00 00 00 00 00 00 00 00 00 07 80 04 38"
                              " 01 05 02 00 00 00 00 00 00 00 00 00 03 C0 02 1C 07 80 04 38")));
    // The window's own frame uses three bytes for each value of the wall rectangle, where the
    // layout frame uses two: 960 is 00 03 C0 here and 03 C0 there.
    EXPECT_EQ(wall.WindowFrame(1), Sealed(QStringLiteral("EA 01 67 00 27 00 00 05 00 01 01"
                                                         " 00 00 00 00 00 00 00 00"
                                                         " 00 03 C0 00 02 1C 00 07 80 00 04 38"
                                                         " 00 00 00 00 00")));
}

TEST(WallFrameFixtures, Separation101)
{
    Wall wall(DeviceKind::Separation, 101);
    wall.groups[0] = Group(1, 2, 1920, 1080);
    wall.groups[1] = Group(1, 1, 1280, 720);
    wall.context.m_screenGroupCount = 2;
    // The ports run on through the groups: the first group takes two for its two cells, the second
    // takes the third. They are sent as 00 01 02.
    wall.layout.outputPorts[0] = 1;
    wall.layout.outputPorts[1] = 2;
    wall.layout.outputPorts[2] = 3;
    // Changes byte 2 of a window's own frame from 67 to 66.
    wall.context.m_windowModify = false;
    // A false entry starts a new card and the true entries after it are its inputs, counted from
    // 0. Source 3 is thus the second input of the first card, sent as 00 01.
    wall.context.m_sourceSubItems = {false, true, true, false, true};
    wall.context.m_inputTypeNames = {QStringLiteral("DVI"), QStringLiteral("DVI"),
                                     QStringLiteral("DVI"), QStringLiteral("DVI"),
                                     QStringLiteral("DVI")};
    WindowRecord tree = WindowOn(1, 1, 3, {0, 0, 1920, 1080});
    WindowRecord group = WindowOn(2, 1, 2, {1920, 0, 3200, 720});
    // A source of kind 1 is not looked up in the item list. Its own frame carries 01 40 00 from
    // byte 5 on, while the layout frame still sends the plain number 02.
    group.source.kind = 1;
    Add(wall.windows, tree);
    Add(wall.windows, group);

    // Each group has its own timing code, 10 for 1920 x 1080 and 04 for 1280 x 720, then its
    // output size and its cells. The total is 6 + 15 + 11 + 3 + 3 = 38, or 26.
    EXPECT_EQ(wall.ScreenParams(),
              Sealed(QStringLiteral("EA 01 55 00 26 02"
                                    " 01 02 10 07 80 04 38 07 80 04 38 07 80 04 38"
                                    " 01 01 04 05 00 02 D0 05 00 02 D0"
                                    " 00 01 02")));
    EXPECT_EQ(
        FrameBytes(wall.Layout().layout.text),
        Sealed(QStringLiteral("EA 02 66 2F"
                              " 01 03 01 00 00 00 00 00 00 00 00 00 00 00 00 00 07 80 04 38"
                              " 02 02 01 00 00 00 00 00 00 00 00 00 07 80 00 00 05 00 02 D0")));
    EXPECT_EQ(wall.WindowFrame(0), Sealed(QStringLiteral("EA 01 66 00 27 00 00 01 00 00 00"
                                                         " 00 00 00 00 00 00 00 00"
                                                         " 00 00 00 00 00 00 00 07 80 00 04 38"
                                                         " 00 00 00 00 00")));
    EXPECT_EQ(wall.WindowFrame(1), Sealed(QStringLiteral("EA 01 66 00 27 01 40 00 00 00 00"
                                                         " 00 00 00 00 00 00 00 00"
                                                         " 00 07 80 00 00 00 00 05 00 00 02 D0"
                                                         " 00 00 00 00 00")));
}

TEST(WallFrameFixtures, Separation106WithGroupTiming)
{
    Wall wall(DeviceKind::Separation, 106);
    ScreenGroupInfo group = Group(1, 1, 1920, 1080);
    group.value1 = 1; // LCD mode
    group.value2 = 1; // refresh index: 50 Hz
    group.hFrontPorch = 88;
    group.hSync = 44;
    group.hBackPorch = 148;
    group.vFrontPorch = 4;
    group.vSync = 5;
    group.vBackPorch = 36;
    group.pixelClockKHz = 148500;
    group.hPolarity = 1;
    wall.groups[0] = group;
    wall.context.m_screenGroupCount = 1;
    wall.layout.outputPorts[0] = 1;

    // The group's record runs from 01 01 to the pixel clock 00 02 44 14, with the width and its
    // three horizontal values before the height and its vertical ones. Then come the cell, the
    // port as 00, the fixed FF 01 02 and the polarity pair 01 00.
    EXPECT_EQ(wall.ScreenParams(),
              Sealed(QStringLiteral("EA 00 55 00 2D 01"
                                    " 01 01 10 00 01 32 07 80 00 58 00 2C 00 94"
                                    " 04 38 00 04 00 05 00 24 00 02 44 14"
                                    " 07 80 04 38 00 FF 01 02 01 00")));
}

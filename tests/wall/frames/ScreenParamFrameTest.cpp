/*
 * Builds screen-parameter frames for small walls and compares them with expected bytes. A Wall
 * gathers the arguments of BuildScreenParamFrames, so a test changes just the fields it is about
 * and reads the result as raw bytes or as spaced hex. The first tests look at single bytes,
 * counts, lengths and refusals with cells of one size, where a mixed-up cell would not show. The
 * parameterised tests at the end cover that: DistinctWall gives the cells and ports different
 * values, and two tables name the frame expected for each model code or device kind.
 */
#include "wall/frames/ScreenParamFrame.h"

#include "WallFrameSupport.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "models/ScreenLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Groups = std::array<ScreenGroupInfo, kScreenGroupCount>;

// A grid of equal cells; the output is one cell's size.
ScreenLayout Grid(int rows, int columns, int width, int height)
{
    ScreenLayout layout;
    layout.currentWall = 1;
    layout.rows = rows;
    layout.columns = columns;
    layout.cellWidth = width;
    layout.cellHeight = height;
    layout.resolutionIndex = 7;
    // Fills the whole table rather than rows x columns cells, so a grid with more cells than the
    // table, such as 17 x 16, does not write past its end. Cells outside a small grid therefore
    // carry the size too.
    for (int k = 0; k < ScreenLayout::kCellCapacity; ++k) {
        layout.cellWidthTexts[static_cast<std::size_t>(k)] = QString::number(width);
        layout.cellHeightTexts[static_cast<std::size_t>(k)] = QString::number(height);
    }
    return layout;
}

// The arguments of one builder call. It starts as one row of two cells without windows, so byte 1
// of the frame is 0 until a test adds some. The unique_ptr member means a Wall can be moved but
// not copied.
struct Wall
{
    DeviceKind deviceKind;
    ModelCode modelCode;
    std::unique_ptr<DeviceType_State> model;
    ScreenLayout layout = Grid(1, 2, 1920, 1080);
    Groups groups;
    WindowList windows;
    LayoutFrameContext context;

    Wall(DeviceKind kind, ModelCode code)
        : deviceKind(kind), modelCode(code), model(CreateDeviceType(code))
    {}

    BuiltFrame Build() const
    {
        // The text 55 comes back as byte 2 of the frame.
        return BuildScreenParamFrames(QStringLiteral("55"), deviceKind, modelCode, model.get(),
                                      layout, groups, windows, context);
    }
    // The elements are plain char, which may be signed, so a value from 0x80 up needs a cast on
    // one side before it is compared with an int.
    QByteArray Bytes() const { return HexTextToBytes(Build().text); }
};

// A group whose output size equals the size of its cells. The timing values and polarities keep
// their defaults, and the whole cell table is filled, so a 20 x 20 group stays within it.
ScreenGroupInfo Group(int rows, int columns, int width, int height)
{
    ScreenGroupInfo group;
    group.rowCountText = QString::number(rows);
    group.columnCountText = QString::number(columns);
    group.width = width;
    group.height = height;
    for (int k = 0; k < ScreenGroupInfo::kCellCapacity; ++k) {
        group.cellWidthTexts[static_cast<std::size_t>(k)] = QString::number(width);
        group.cellHeightTexts[static_cast<std::size_t>(k)] = QString::number(height);
    }
    return group;
}

} // namespace

TEST(ScreenParamFrame, ProcessorFormsFollowTheModelCode)
{
    struct Case
    {
        ModelCode code;
        int length;  // the one-byte total length
        int byte4;   // first data byte
        int byte6;   // third data byte: timing code or resolution index
        bool timing; // byte 6 is the model's timing code
    };
    // The default grid is 1 x 2, so byte 4 shows the order of the two counts: 1 means rows first,
    // 2 means columns first.
    const Case cases[] = {
        {4, 0x1A, 1, 0, true},   // A: rows first
        {13, 0x1A, 2, 0, true},  // B: columns first
        {6, 0x1A, 1, 0, true},   // C
        {9, 0x1E, 1, 0, true},   // D
        {20, 0x1F, 1, 0, true},  // E
        {23, 0x17, 1, 0, true},  // F with two cells: 4 x 2 + 15
        {12, 0x1A, 1, 7, false}, // G: the resolution index itself
        {0, 0x1A, 1, 7, false},
    };
    for (const Case& c : cases) {
        Wall wall(DeviceKind::Processor, c.code);
        const QByteArray bytes = wall.Bytes();
        // A wrong size ends the test here, so the indexing below stays inside the array.
        ASSERT_EQ(bytes.size(), c.length) << c.code;
        EXPECT_EQ(static_cast<unsigned char>(bytes[3]), c.length) << c.code;
        EXPECT_EQ(static_cast<unsigned char>(bytes[4]), c.byte4) << c.code;
        // The model is used only for rows marked as timing; their byte6 entry is a placeholder
        // that is not compared. The other rows expect 7, the resolution index set by Grid.
        const int expected6 = c.timing ? wall.model->ResolutionToTimingCode(1920, 1080) : c.byte6;
        EXPECT_EQ(static_cast<unsigned char>(bytes[6]), expected6) << c.code;
    }
}

TEST(ScreenParamFrame, ByteOneCountsTheVisibleWindowsOfTheCurrentWall)
{
    Wall wall(DeviceKind::Processor, 4);
    const QByteArray empty = wall.Bytes();
    EXPECT_EQ(empty.at(1), 0);
    // Of the three windows only this one counts: the second is on wall 2 while the current wall is
    // 1, and the third is hidden.
    Add(wall.windows, WindowOn(1, 1, 1, {0, 0, 100, 100}));
    Add(wall.windows, WindowOn(2, 1, 1, {0, 0, 100, 100}));
    WindowRecord hidden = WindowOn(1, 2, 1, {0, 0, 100, 100});
    hidden.hidden = 1;
    Add(wall.windows, hidden);
    const QByteArray withWindows = wall.Bytes();
    EXPECT_EQ(withWindows.at(1), 1);
    // Apart from byte 1 and the checksum the frame is the same.
    EXPECT_EQ(withWindows.mid(2, withWindows.size() - 5), empty.mid(2, empty.size() - 5));
}

TEST(ScreenParamFrame, Model727NEndsWithTheOutputSize)
{
    Wall wall(DeviceKind::Processor, 9);
    const QString bytes = FrameBytes(wall.Build().text);
    EXPECT_TRUE(bytes.startsWith(QLatin1String("EA 00 55 1E"))) << bytes.toStdString();
    // Seven bytes take 7 x 3 - 1 = 20 characters: the four of the output size, then the checksum,
    // 0D and 0A.
    EXPECT_TRUE(bytes.mid(bytes.size() - 20).startsWith(QLatin1String("07 80 04 38")))
        << bytes.toStdString();
}

TEST(ScreenParamFrame, TheOlderSplicersSendTheModeFlag)
{
    // In these models byte 4 holds the columns and byte 5 holds the flag instead of a second
    // count. Mode 3 gives 0 and mode 1 gives 1.
    for (const ModelCode code : {13, 14, 15, 28, 29}) {
        Wall wall(DeviceKind::Processor, code);
        wall.layout.modeId = 3;
        EXPECT_EQ(wall.Bytes().at(5), 0) << code;
        wall.layout.modeId = 1;
        EXPECT_EQ(wall.Bytes().at(5), 1) << code;
    }
}

TEST(ScreenParamFrame, Model3100SendsEveryCellOfAThreeByFourWall)
{
    for (const ModelCode code : {23, 27}) {
        Wall wall(DeviceKind::Processor, code);
        // Twelve cells make 4 x 12 + 15 = 63 bytes, the 3F in the expected text.
        wall.layout = Grid(3, 4, 1920, 1080);
        wall.context.m_frameRate = 50;
        const int timing = wall.model->ResolutionToTimingCode(1920, 1080);
        QString expected =
            QStringLiteral("EA 00 55 3F 03 04 %1").arg(timing, 2, 16, QLatin1Char('0'));
        for (int cell = 0; cell < 12; ++cell) {
            expected += QStringLiteral(" 07 80 04 38");
        }
        // After the twelve cells come the output size, here equal to a cell, and the frame rate 50
        // as 32.
        expected += QStringLiteral(" 07 80 04 38 32");
        // QString::arg writes hex digits in lower case, hence the conversion to upper case before
        // the comparison.
        EXPECT_EQ(FrameBytes(wall.Build().text), Sealed(expected.toUpper())) << code;
    }
}

TEST(ScreenParamFrame, SeparationAndVideoWallForms)
{
    Wall s1(DeviceKind::Separation, 101);
    s1.groups[0] = Group(1, 1, 1920, 1080);
    s1.context.m_screenGroupCount = 1;
    // Ports are sent counted from 0, so port 3 becomes the closing 02. The length takes two bytes
    // in this form: 00 15 is 21 bytes.
    s1.layout.outputPorts[0] = 3;
    EXPECT_EQ(FrameBytes(s1.Build().text),
              Sealed(QStringLiteral("EA 00 55 00 15 01 01 01 10 07 80 04 38 07 80 04 38 02")));

    // Without groups the count is 00 and no group record or port follows, but the bytes FF 01 02
    // are still sent.
    Wall s2(DeviceKind::Separation, 106);
    EXPECT_EQ(FrameBytes(s2.Build().text), Sealed(QStringLiteral("EA 00 55 00 0C 00 FF 01 02")));

    Wall video(DeviceKind::VideoWall, 0);
    video.layout = Grid(1, 2, 1280, 720);
    EXPECT_EQ(
        FrameBytes(video.Build().text),
        Sealed(QStringLiteral("EA 00 55 00 17 01 02 04 05 00 02 D0 05 00 02 D0 05 00 02 D0")));

    // A kind that has no such frame gives empty text without a refusal, so a caller must not take
    // empty text alone as an error.
    Wall blending(DeviceKind::EdgeBlending, 0);
    const BuiltFrame none = blending.Build();
    EXPECT_TRUE(none.text.isEmpty());
    EXPECT_FALSE(none.IsRefused());
}

TEST(ScreenParamFrame, RefusesWhatItsFieldsCannotDescribe)
{
    Wall tooManyCells(DeviceKind::Processor, 23);
    tooManyCells.layout = Grid(8, 8, 1920, 1080); // 4 x 64 + 15 exceeds the one-byte length
    Wall sixtyCells(DeviceKind::Processor, 23);
    // The largest grid that fits: 4 x 60 + 15 = 255, which is the FF checked in byte 3 below.
    sixtyCells.layout = Grid(6, 10, 1920, 1080);
    Wall videoWall(DeviceKind::VideoWall, 0);
    videoWall.layout = Grid(17, 16, 1920, 1080); // more cells than the cell table
    Wall groupCells(DeviceKind::Separation, 101);
    groupCells.groups[0] = Group(20, 20, 1920, 1080);
    groupCells.context.m_screenGroupCount = 1;
    Wall groupsTogether(DeviceKind::Separation, 106);
    // The two groups hold 160 and 100 cells. It is their sum of 260 that is refused here, where
    // the case above has 400 cells in a single group.
    groupsTogether.groups[0] = Group(16, 10, 1920, 1080);
    groupsTogether.groups[1] = Group(10, 10, 1920, 1080);
    groupsTogether.context.m_screenGroupCount = 2;
    Wall windows(DeviceKind::Processor, 4);
    // Byte 1 holds the window count, and 256 is the first count that one byte cannot hold.
    for (int n = 0; n < 256; ++n) {
        Add(windows.windows, WindowOn(1, n + 1, 1, {0, 0, 10, 10}));
    }

    EXPECT_FALSE(sixtyCells.Build().IsRefused());
    EXPECT_EQ(sixtyCells.Bytes().at(3), static_cast<char>(0xFF));
    // The loop goes over pointers because a Wall cannot be copied into the list.
    for (const Wall* wall : {&tooManyCells, &videoWall, &groupCells, &groupsTogether, &windows}) {
        const BuiltFrame frame = wall->Build();
        EXPECT_TRUE(frame.text.isEmpty());
        EXPECT_EQ(frame.refusalKey, kFrameOverflowText);
    }
}

TEST(ScreenParamFrame, GroupCountBeyondTheEightGroupsIsHeldToThem)
{
    Wall wall(DeviceKind::Separation, 101);
    for (ScreenGroupInfo& group : wall.groups) {
        group = Group(1, 1, 1920, 1080);
    }
    // The count is far beyond the array of groups, so the builder has to limit it before it reads
    // them.
    wall.context.m_screenGroupCount = 200;
    const QByteArray bytes = wall.Bytes();
    EXPECT_EQ(bytes.at(5), 8);
    // Nine bytes are the six up to the group count plus the three at the end. Each group adds 11:
    // rows, columns, timing code, output size and one cell. The last 8 are one port for each cell.
    EXPECT_EQ(bytes.size(), 9 + 8 * 11 + 8);
}

namespace {

// Overwrites the leading cells and leaves the rest as Grid or Group filled them. It is a template
// because ScreenLayout and ScreenGroupInfo share the names of the two text tables but not a type.
// The caller must not pass more sizes than the tables hold.
template <class Cells>
void SetCells(Cells& cells, std::initializer_list<std::pair<int, int>> sizes)
{
    std::size_t k = 0;
    for (const auto& [width, height] : sizes) {
        cells.cellWidthTexts[k] = QString::number(width);
        cells.cellHeightTexts[k] = QString::number(height);
        ++k;
    }
}

// Two rows of three cells that all differ and are wider than 0x0FFF, so that a swapped width and
// height, a wrong cell or a field cut to twelve bits shows; the output is 1920 x 1200.
ScreenLayout DistinctCells()
{
    ScreenLayout layout = Grid(2, 3, 1920, 1200);
    SetCells(layout, {{0x1001, 0x0802},
                      {0x1101, 0x0902},
                      {0x1201, 0x0A02},
                      {0x1301, 0x0B02},
                      {0x1401, 0x0C02},
                      {0x1501, 0x0D02}});
    layout.resolutionIndex = 11;
    layout.modeId = 2;
    // A mixed order of ports, sent as 02 00 03 01, shows both the step down by one and any sorting
    // or swapping.
    layout.outputPorts[0] = 3;
    layout.outputPorts[1] = 1;
    layout.outputPorts[2] = 4;
    layout.outputPorts[3] = 2;
    return layout;
}

// A 1 x 2 group at 1920 x 1080 and a 2 x 1 group at 1280 x 720, every timing field different.
Groups TwoDistinctGroups()
{
    Groups groups;
    ScreenGroupInfo& first = groups[0];
    first = Group(1, 2, 1920, 1080);
    SetCells(first, {{0x1C10, 0x0620}, {0x1C31, 0x0641}});
    // In the 106 form value2 selects the refresh rate: 1 is sent as 32, which is 50, and the 2 of
    // the second group as 1E, which is 30.
    first.value1 = 1;
    first.value2 = 1;
    first.hFrontPorch = 88;
    first.hSync = 44;
    first.hBackPorch = 148;
    first.vFrontPorch = 4;
    first.vSync = 5;
    first.vBackPorch = 36;
    // Needs more than 16 bits: 148500 is 0x24414 and is sent as 00 02 44 14.
    first.pixelClockKHz = 148500;
    // Only the first group sets the horizontal polarity and only the second the vertical one, so
    // the pairs 01 00 and 00 01 at the end of the 106 frame reveal a swap.
    first.hPolarity = 1;
    ScreenGroupInfo& second = groups[1];
    second = Group(2, 1, 1280, 720);
    SetCells(second, {{0x1D52, 0x0762}, {0x1D73, 0x0784}});
    second.value2 = 2;
    second.hFrontPorch = 110;
    second.hSync = 40;
    second.hBackPorch = 220;
    second.vFrontPorch = 5;
    second.vSync = 6;
    second.vBackPorch = 19;
    second.pixelClockKHz = 74250;
    second.vPolarity = 1;
    return groups;
}

// The processor forms of the distinct cells with the third byte left open: the timing code, in
// form G the resolution index.
QString ProcessorForm(char form)
{
    // The forms differ in what follows the first two cells. A sends the output size in place of
    // the third cell and then the fourth cell; B sends the output size and four zeros. C and G
    // send four cells, D adds the output size, E also the frame rate, and F sends all six cells
    // before both.
    switch (form) {
    case 'A':
        return QStringLiteral(
            "EA 00 55 1A 02 03 %1 10 01 08 02 11 01 09 02 07 80 04 B0 13 01 0B 02");
    case 'B':
        return QStringLiteral(
            "EA 00 55 1A 03 01 %1 10 01 08 02 11 01 09 02 07 80 04 B0 00 00 00 00");
    case 'C':
    case 'G':
        return QStringLiteral(
            "EA 00 55 1A 02 03 %1 10 01 08 02 11 01 09 02 12 01 0A 02 13 01 0B 02");
    case 'D':
        return QStringLiteral("EA 00 55 1E 02 03 %1 10 01 08 02 11 01 09 02 12 01 0A 02 13 01 0B 02"
                              " 07 80 04 B0");
    case 'E':
        return QStringLiteral("EA 00 55 1F 02 03 %1 10 01 08 02 11 01 09 02 12 01 0A 02 13 01 0B 02"
                              " 07 80 04 B0 32");
    case 'F':
        return QStringLiteral("EA 00 55 27 02 03 %1 10 01 08 02 11 01 09 02 12 01 0A 02 13 01 0B 02"
                              " 14 01 0C 02 15 01 0D 02 07 80 04 B0 32");
    default:
        return {};
    }
}

// Fills in the layout and the groups for any device kind, so a builder that reads the wrong one of
// the two gives visibly different bytes.
Wall DistinctWall(DeviceKind kind, ModelCode code)
{
    Wall wall(kind, code);
    wall.layout = DistinctCells();
    wall.groups = TwoDistinctGroups();
    wall.context.m_screenGroupCount = 2;
    wall.context.m_frameRate = 50;
    return wall;
}

struct ProcessorCase
{
    const char* name;
    ModelCode code;
    char form;
    const char* third; // timing code of 1920 x 1200, or the resolution index 0B
};

class ScreenParamProcessor : public testing::TestWithParam<ProcessorCase>
{};

// The third byte goes into the open place before Sealed completes the text, so the expected
// checksum covers it.
TEST_P(ScreenParamProcessor, EveryModelTakesItsForm)
{
    const ProcessorCase& row = GetParam();
    const Wall wall = DistinctWall(DeviceKind::Processor, row.code);
    EXPECT_EQ(FrameBytes(wall.Build().text),
              Sealed(ProcessorForm(row.form).arg(QLatin1String(row.third))));
}

// Timing codes of 1920 x 1200: 66 in the 713, 412L and 729 tables, 10 in the 402 and 705 ones,
// and its list position 6 plus one in the 707 and 709.
const ProcessorCase kProcessorCases[] = {
    {"A402", 1, 'A', "10"},   {"A713", 4, 'A', "66"},           {"A717", 5, 'A', "66"},
    {"A717D", 7, 'A', "66"},  {"A3500A", 8, 'A', "66"},         {"A703", 11, 'A', "10"},
    {"B711A", 13, 'B', "10"}, {"B711B", 14, 'B', "10"},         {"B711C", 15, 'B', "10"},
    {"B707", 28, 'B', "07"},  {"B709", 29, 'B', "07"},          {"C412L", 6, 'C', "66"},
    {"D727N", 9, 'D', "66"},  {"E729", 20, 'E', "66"},          {"E723", 21, 'E', "66"},
    {"E719", 22, 'E', "66"},  {"E715E", 24, 'E', "66"},         {"E713P", 25, 'E', "66"},
    {"E717P", 26, 'E', "66"}, {"EZ9", 30, 'E', "66"},           {"E7Y7", 33, 'E', "66"},
    {"E721", 34, 'E', "66"},  {"E725", 35, 'E', "66"},          {"E731", 36, 'E', "66"},
    {"F3100", 23, 'F', "66"}, {"F3150", 27, 'F', "66"},         {"G727", 0, 'G', "0B"},
    {"G404", 2, 'G', "0B"},   {"G408", 3, 'G', "0B"},           {"G301", 10, 'G', "0B"},
    {"G705", 12, 'G', "0B"},  {"GWithoutModel", 16, 'G', "0B"},
};

INSTANTIATE_TEST_SUITE_P(Models, ScreenParamProcessor, testing::ValuesIn(kProcessorCases),
                         [](const testing::TestParamInfo<ProcessorCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so a new row needs a name of its
                             // own.
                             return std::string(row.param.name);
                         });

struct WallFormCase
{
    const char* name;
    DeviceKind kind;
    ModelCode code;
    const char* bytes; // before the checksum
};

class ScreenParamWallForm : public testing::TestWithParam<WallFormCase>
{};

// The 101 and 106 forms describe the groups, here 2 + 2 cells followed by four ports. The video
// wall and separation 103 ignore the groups and send the 2 x 3 layout, which is why their two rows
// expect the same bytes.
TEST_P(ScreenParamWallForm, CarriesEveryGroupAndCell)
{
    const WallFormCase& row = GetParam();
    const Wall wall = DistinctWall(row.kind, row.code);
    EXPECT_EQ(FrameBytes(wall.Build().text), Sealed(QLatin1String(row.bytes)));
}

const WallFormCase kWallFormCases[] = {
    {"S1Separation101", DeviceKind::Separation, 101,
     "EA 00 55 00 2B 02"
     " 01 02 10 07 80 04 38 1C 10 06 20 1C 31 06 41"
     " 02 01 04 05 00 02 D0 1D 52 07 62 1D 73 07 84"
     " 02 00 03 01"},
    {"S2Separation106", DeviceKind::Separation, 106,
     "EA 00 55 00 58 02"
     " 01 02 10 00 01 32 07 80 00 58 00 2C 00 94 04 38 00 04 00 05 00 24 00 02 44 14"
     " 1C 10 06 20 1C 31 06 41"
     " 02 01 04 00 00 1E 05 00 00 6E 00 28 00 DC 02 D0 00 05 00 06 00 13 00 01 22 0A"
     " 1D 52 07 62 1D 73 07 84"
     " 02 00 03 01 FF 01 02 01 00 00 01"},
    {"VVideoWall", DeviceKind::VideoWall, 0,
     "EA 00 55 00 27 02 03 66 07 80 04 B0 10 01 08 02 11 01 09 02 12 01 0A 02 13 01 0B 02"
     " 14 01 0C 02 15 01 0D 02"},
    {"VSeparation103", DeviceKind::Separation, 103,
     "EA 00 55 00 27 02 03 66 07 80 04 B0 10 01 08 02 11 01 09 02 12 01 0A 02 13 01 0B 02"
     " 14 01 0C 02 15 01 0D 02"},
};

INSTANTIATE_TEST_SUITE_P(Forms, ScreenParamWallForm, testing::ValuesIn(kWallFormCases),
                         [](const testing::TestParamInfo<WallFormCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

/*
 * Checks the map from twelve output ports to the screens of a wall, from the frame that sends it,
 * through the reply that fills it, to the edits made on a grid. The state is a ProcessorPortSetup:
 * a grid size and one screen number per port, where 0 means no screen. Setup builds it, ReadReply
 * and Assign change it in place, and Applied gives the map with screens outside the grid set to 0.
 * Screens are numbered from 1, row by row.
 */
#include "screens/rules/ProcessorPortMap.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Screens = std::array<int, ProcessorPortSetup::kPorts>;

TEST(ProcessorPortMapTest, FrameCarriesTheScreenOfEveryPort)
{
    const struct
    {
        // Indexed by port - 1, so entry 0 is the screen of port 1.
        Screens screens;
        const char* bytesBeforeChecksum;
    } cases[] = {
        {{1, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0},
         "EA 01 31 00 15 0C 01 02 03 03 00 00 00 00 00 00 00 00"},
        {{12, 0, 255, 7, 1, 16, 0, 40, 9, 9, 2, 100},
         "EA 01 31 00 15 0C 0C 00 FF 07 01 10 00 28 09 09 02 64"},
    };
    for (const auto& c : cases) {
        const QByteArray expected = SealedBytes(QLatin1String(c.bytesBeforeChecksum));
        // 6 header bytes, 12 screens, the checksum and 2 closing bytes make 21, which is also the
        // 0x15 in the fifth byte.
        ASSERT_EQ(expected.size(), 21);
        EXPECT_EQ(HexTextToBytes(ProcessorPortMap::Frame(c.screens)), expected)
            << c.bytesBeforeChecksum;
    }
    // Pins the checksum to a number worked out by hand: the 18 bytes before it add up to 326 =
    // 0x146, and the low byte 0x46 is sent.
    EXPECT_EQ(
        static_cast<std::uint8_t>(SealedBytes(QLatin1String(cases[0].bytesBeforeChecksum))[18]),
        0x46);
}

TEST(ProcessorPortMapTest, FrameIsRefusedForAScreenItCannotCarry)
{
    Screens screens{};
    // A screen travels as one byte, so 256 and -1 are the first values past either end; an empty
    // frame is the sign of refusal.
    screens[11] = 256;
    EXPECT_TRUE(ProcessorPortMap::Frame(screens).isEmpty());
    screens[11] = -1;
    EXPECT_TRUE(ProcessorPortMap::Frame(screens).isEmpty());
}

// Every reply ends in its checksum and 0D 0A; a count larger than the cells sent must not read
// them as screens.
TEST(ProcessorPortMapTest, ReplyGivesAtMostTwelvePortsAndOnlyTheCellsTheFrameHolds)
{
    // The count is byte 5 and the cells start at byte 6. The last three bytes are set aside as the
    // tail, so 11 bytes hold 11 - 6 - 3 = 2 cells whatever the count says. With the tail cut, 9
    // bytes leave 0 cells, and even the two sixes are not read.
    const struct
    {
        const char* name;
        Bytes reply;
        Screens screens;
    } cases[] = {
        {"three of twelve",
         {0xEA, 0x01, 0x31, 0x00, 0x0C, 3, 4, 0, 9, 0x55, 0x0D, 0x0A},
         {4, 0, 9, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"count above twelve",
         {0xEA, 0x01, 0x31, 0x00, 0x00, 14, 2, 2, 2,    2,    2,   2,
          2,    2,    2,    2,    2,    3,  4, 5, 0x77, 0x0D, 0x0A},
         {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}},
        {"count past the cells",
         {0xEA, 0x01, 0x31, 0x00, 0x0B, 12, 6, 6, 0x77, 0x0D, 0x0A},
         {6, 6, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"count past the frame, tail cut",
         {0xEA, 0x01, 0x31, 0x00, 0x00, 12, 6, 6, 0x77},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"no cells",
         {0xEA, 0x01, 0x31, 0x00, 0x09, 12, 0x77, 0x0D, 0x0A},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"no count", {0xEA, 0x01, 0x31, 0x00, 0x00}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        // A new setup puts port n on screen n for all twelve ports, even on a 2 x 2 grid, so a
        // port the reply leaves out shows up as its own number.
        ProcessorPortSetup setup = ProcessorPortMap::Setup(2, 2);
        ProcessorPortMap::ReadReply(c.reply, setup);
        EXPECT_EQ(setup.screens, c.screens) << c.name;
    }
}

TEST(ProcessorPortMapTest, GridIsHeldToScreensAByteCanNumber)
{
    const struct
    {
        // The columns are held to 1 to 255 and the rows then to 255 / columns: 16 x 16 keeps 16
        // columns and gets 255 / 16 = 15 rows.
        int rows, columns, heldRows, heldColumns;
    } cases[] = {{2, 3, 2, 3}, {0, 0, 1, 1}, {16, 16, 15, 16}, {1, 300, 1, 255}, {-4, 2, 1, 2}};
    for (const auto& c : cases) {
        const ProcessorPortSetup setup = ProcessorPortMap::Setup(c.rows, c.columns);
        EXPECT_EQ(setup.rows, c.heldRows) << c.rows << "x" << c.columns;
        EXPECT_EQ(setup.columns, c.heldColumns) << c.rows << "x" << c.columns;
    }
}

// A wall of 2 x 2 screens with ports 1 to 4 on screens 1 to 4: port 4 put on screen 3 (row 1,
// column 0) joins port 3 there and leaves screen 4 empty; ports 5 to 12 lie on no screen.
TEST(ProcessorPortMapTest, PortPutOnAScreenJoinsItsPortsAndTheApplyDropsPortsOutsideTheGrid)
{
    ProcessorPortSetup setup = ProcessorPortMap::Setup(2, 2);
    EXPECT_EQ(ProcessorPortMap::CellText(ProcessorPortMap::PortsOnScreen(setup, 3)),
              QStringLiteral("Port 3"));
    // Row 1, column 0 is screen 1 * 2 + 0 + 1 = 3.
    ASSERT_TRUE(ProcessorPortMap::Assign(setup, 4, 1, 0));
    EXPECT_EQ(ProcessorPortMap::PortsOnScreen(setup, 3), (std::vector<int>{3, 4}));
    EXPECT_EQ(ProcessorPortMap::CellText(ProcessorPortMap::PortsOnScreen(setup, 3)),
              QStringLiteral("Port 3,4"));
    EXPECT_EQ(ProcessorPortMap::CellText(ProcessorPortMap::PortsOnScreen(setup, 4)), QString());
    EXPECT_TRUE(ProcessorPortMap::PortsOnScreen(setup, 0).empty());
    EXPECT_EQ(ProcessorPortMap::Applied(setup), (Screens{1, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Row and column need a check of their own: row 0, column 2 would work out as screen 3, which
    // exists but lies in the next row.
    for (const auto& [port, row, column] :
         {std::array{0, 0, 0}, {13, 0, 0}, {1, 2, 0}, {1, 0, 2}, {1, -1, 0}}) {
        EXPECT_FALSE(ProcessorPortMap::Assign(setup, port, row, column))
            << port << " " << row << " " << column;
    }
    // Three of the refused calls name port 1, so its screen shows that a refusal changes nothing.
    EXPECT_EQ(setup.screens[0], 1);
}

} // namespace

/*
 * Checks the helpers that read and change a wall's windows and groups: free numbers and visible
 * counts, clamping to the wall, group rectangles, switching the source of a combination, and the
 * inputs in use. The tests that need windows append them through Add, which derives position and
 * crops from the window number and slot, then call the helper on the fixture's wall and compare
 * the result.
 */
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/model/CombinationSource.h"
#include "wall/model/InputPaneUse.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallState.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

class WallHelpersTest : public testing::Test
{
protected:
    WallHelpersTest() : wall(document) {}

    CRectangle* Add(int number, int source, int combination = 0, int wallNumber = 1,
                    bool hidden = false)
    {
        WindowRecord record;
        record.windowNumber = number;
        record.wallNumber = wallNumber;
        record.hidden = hidden ? 1 : 0;
        record.source = {0, source, 0, 0, 0};
        record.wallRect = {10 * number, 0, 10 * number + 100, 100};
        record.attributes.combination = combination;
        for (int slot = 0; slot < kWindowInputSlots; ++slot) {
            // Crops and part flags differ by slot, so a test can tell which slot a helper read:
            // slot 1 gives {1, 1, 11, 11} and part 1.
            record.attributes.inputCrops[std::size_t(slot)] = {slot, slot, slot + 10, slot + 10};
            record.attributes.inputPart[std::size_t(slot)] = std::uint8_t(slot % 2);
        }
        return wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    CMURALINEDoc document;
    // Declared after document, because members are built in this order and wall is constructed
    // from document.
    WallState wall;
};

} // namespace

TEST_F(WallHelpersTest, FreeWindowNumbersAndCounts)
{
    Add(1, 1);
    Add(2, 1);
    Add(4, 1);
    Add(3, 1, 0, 2);
    const WindowList& windows = *wall.m_pWindowList;
    // The 3 added last stands on wall 2, so it is still free on wall 1.
    EXPECT_EQ(windows.FreeWindowNumber(1, 10), 3);
    EXPECT_EQ(windows.CountVisible(1), 3);
    for (int number = 5; number <= 9; ++number) {
        Add(number, 1);
    }
    Add(3, 1);
    EXPECT_EQ(windows.FreeWindowNumber(1, 10), 10);
    EXPECT_EQ(windows.CountVisible(2), 1);
}

TEST_F(WallHelpersTest, ClampToWallKeepsARectangleOnTheWall)
{
    ScreenLayout layout;
    layout.totalWidthText = QStringLiteral("3840");
    // The unit after the digits must not spoil the number: the bottom edge is clamped to 2160.
    layout.totalHeightText = QStringLiteral("2160px");
    IntRect rect{-5, -1, 4000, 2200};
    ClampToWall(rect, layout);
    EXPECT_EQ(rect, (IntRect{0, 0, 3840, 2160}));
    IntRect inside{10, 20, 30, 40};
    ClampToWall(inside, layout);
    EXPECT_EQ(inside, (IntRect{10, 20, 30, 40}));
}

TEST_F(WallHelpersTest, GroupRectanglesOfGroupsOneToEight)
{
    SetGroupRect(wall, 8, {1, 2, 3, 4});
    EXPECT_EQ(wall.GetScreenGroup(8).rect, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(wall.GetScreenGroup(8).rectSet);
    const auto groups = wall.m_screenGroups;
    SetGroupRect(wall, 0, {1, 2, 3, 4});
    SetGroupRect(wall, 9, {1, 2, 3, 4});
    EXPECT_EQ(wall.m_screenGroups, groups);
}

TEST_F(WallHelpersTest, ACombinationSwitchesTogetherAndTakesThePortsCrop)
{
    const auto model = CreateDeviceType(9);
    Add(1, 2, 5);
    Add(2, 8, 5);
    Add(3, 2, 6);
    CRectangle* selected = Add(4, 3, 5);
    wall.m_pSelectedWindow = selected;
    // Input 8 of the 727N keeps its settings in port 2.
    SwitchCombinationSource(wall, 5, {0, 8, 0, 0, 0}, DeviceKind::Processor, model.get());
    const WindowList& windows = *wall.m_pWindowList;
    EXPECT_EQ(windows.At(0)->GetSource().sourceNumber, 8);
    // Port 2 is slot 1, so the crop and the part flag come from that slot; the place on the wall
    // stays.
    EXPECT_EQ(windows.At(0)->GetCropRect(), (IntRect{1, 1, 11, 11}));
    EXPECT_TRUE(windows.At(0)->IsPart());
    EXPECT_EQ(windows.At(0)->GetWallRect(), (IntRect{10, 0, 110, 100}));
    // Already on the source's number: left as it was.
    EXPECT_EQ(windows.At(1)->GetCropRect(), IntRect{});
    EXPECT_EQ(windows.At(2)->GetSource().sourceNumber, 2);
    EXPECT_EQ(windows.At(3)->GetSource().sourceNumber, 8);
    // Compared with the list's present entry instead of the pointer from Add, so the check also
    // holds if the switch replaces the window.
    EXPECT_EQ(wall.m_pSelectedWindow, windows.At(3));

    // Combination 0 is no combination.
    Add(5, 2, 0);
    SwitchCombinationSource(wall, 0, {0, 9, 0, 0, 0}, DeviceKind::Processor, model.get());
    EXPECT_EQ(windows.At(4)->GetSource().sourceNumber, 2);
}

TEST_F(WallHelpersTest, InputsInUseForTheInputPane)
{
    Add(1, 1);
    Add(2, 15);
    Add(3, 16);
    Add(4, 7, 0, 2, true);
    std::array<int, kInputPaneInputs> expected = {};
    expected[0] = 1;
    expected[6] = 1;
    // Source n marks index n - 1: 15 marks 14 and 16 marks nothing. The hidden window on wall 2
    // still marks index 6.
    expected[14] = 1;
    EXPECT_EQ(InputsInUse(*wall.m_pWindowList, DeviceKind::Processor), expected);
    EXPECT_EQ(InputsInUse(*wall.m_pWindowList, DeviceKind::VideoWall),
              (std::array<int, kInputPaneInputs>{}));
}

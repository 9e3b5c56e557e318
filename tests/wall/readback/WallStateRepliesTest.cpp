#include "wall/readback/WallStateReplies.h"

#include "../sources/RootsTree.h"
#include "FakeReadBackHost.h"
#include "HexBytes.h"
#include "link/replies/ReplyDispatcher.h"

#include <gtest/gtest.h>

#include <span>

namespace {

// The bytes given, then a checksum byte and 0D 0A (the replies do not check the sum).
QByteArray Frame(const char* hex)
{
    return HexBytes(QLatin1String(hex)).append("\x00\r\n", 3);
}

class WallStateRepliesTest : public testing::Test
{
protected:
    WallStateRepliesTest()
    {
        RegisterWallStateReplies(m_dispatcher,
                                 std::shared_ptr<WallStateReplyHost>(&m_host, [](auto*) {}));
    }

    void SetModel(ModelCode code)
    {
        m_host.device.model = code;
        m_host.model = CreateDeviceType(code);
    }

    void Dispatch(const QByteArray& frame)
    {
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    // Windows 1 to count on wall 1, with the attributes of a new window.
    void AddWindows(int count)
    {
        for (int n = 1; n <= count; ++n) {
            WindowRecord record;
            record.wallNumber = 1;
            record.windowNumber = n;
            record.layerIndex = n;
            record.wallRect = {0, 0, 100 * n, 100};
            m_host.wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
        }
    }

    WindowAttributes Attributes(int index) const
    {
        return m_host.wall.m_pWindowList->At(index)->GetAttributes();
    }

    // The OSD tree of the main frame with roots "OSD 1" to "OSD count".
    void OsdTree(int count)
    {
        for (int n = 1; n <= count; ++n) {
            m_tree.texts << QStringLiteral("OSD %1").arg(n);
        }
        m_host.osdTree = &m_tree;
    }

    FakeReadBackHost m_host{20};
    ReplyDispatcher m_dispatcher{m_host.device};
    RootsTree m_tree;
};

} // namespace

// Two records for the first two of three windows: transparency, edge feather and matting with
// their off flags (bit 7 clear is off), the shaped window from the last record, and the frame
// rate from the byte before the sum.
TEST_F(WallStateRepliesTest, TheWindowStateSetsTheEffectsOfTheWindowsInListOrder)
{
    ASSERT_NE(m_host.model, nullptr);
    AddWindows(3);
    m_host.wall.m_pSelectedWindow = m_host.wall.m_pWindowList->At(1);
    const WindowAttributes third = Attributes(2);
    Dispatch(Frame("EA 01 5A 00 14 02 85 83 85 02 0A 10 05 07 01 8F 32"));

    EXPECT_EQ(Attributes(0).transparency, 5);
    EXPECT_EQ(Attributes(0).transparencyOff, 0);
    EXPECT_EQ(Attributes(0).edgeFeather, 3);
    EXPECT_EQ(Attributes(0).edgeFeatherOff, 0);
    EXPECT_EQ(Attributes(0).maxMatting, 10);
    EXPECT_EQ(Attributes(0).mattingOff, 1);
    EXPECT_EQ(Attributes(1).transparency, 16);
    EXPECT_EQ(Attributes(1).edgeFeather, 5);
    EXPECT_EQ(Attributes(1).edgeFeatherOff, 1);
    EXPECT_EQ(Attributes(1).maxMatting, 15);
    EXPECT_EQ(Attributes(1).mattingOff, 0);
    EXPECT_EQ(Attributes(2), third);
    EXPECT_EQ(m_host.wall.m_pWindowList->At(1)->GetWindowNumber(), 2);
    EXPECT_EQ(m_host.wall.m_pSelectedWindow, m_host.wall.m_pWindowList->At(1));
    // The second record: r2 = 07 is flag 1 and template 6.
    EXPECT_EQ(m_host.allotype.allotype, 1);
    EXPECT_EQ(m_host.allotype.allotypeTemplate, 6);
    EXPECT_EQ(m_host.allotype.allotypeInput, m_host.model->SourceCodeToInput(1));
    EXPECT_EQ(m_host.frameRate, 50);
}

TEST_F(WallStateRepliesTest, ShapedWindowCodesMapToTheirTemplates)
{
    AddWindows(1);
    const struct
    {
        const char* frame;
        int flag;
        int shape;
    } cases[] = {
        {"EA 01 5A 00 0F 01 00 00 85 00 00 3C", 0, 0},
        {"EA 01 5A 00 0F 01 00 00 07 00 00 3C", 1, 6},
        {"EA 01 5A 00 0F 01 00 00 83 00 00 3C", 0, 4},
        {"EA 01 5A 00 0F 01 00 00 08 00 00 3C", 1, 0},
    };
    for (const auto& c : cases) {
        Dispatch(Frame(c.frame));
        EXPECT_EQ(m_host.allotype.allotype, c.flag) << c.frame;
        EXPECT_EQ(m_host.allotype.allotypeTemplate, c.shape) << c.frame;
    }
    EXPECT_EQ(m_host.frameRate, 60);
}

// More records than windows change the windows there are; a reply whose records or frame rate
// lie past the frame changes nothing; a frame rate the wall cannot run keeps the current one.
TEST_F(WallStateRepliesTest, WindowStateRecordsBeyondTheListOrTheFrame)
{
    AddWindows(1);
    Dispatch(Frame("EA 01 5A 00 14 02 01 00 00 00 00 02 00 00 00 00 1E"));
    EXPECT_EQ(Attributes(0).transparency, 1);
    EXPECT_EQ(m_host.frameRate, 30);

    const WindowAttributes before = Attributes(0);
    Dispatch(Frame("EA 01 5A 00 14 03 05 00 00 00 00 06 00 00 00 00 32"));
    Dispatch(Frame("EA 01 5A 00 40 01 05 00 00 00 00 32"));
    Dispatch(HexBytes(QStringLiteral("EA 01 5A 00 0F 01 05 00")));
    EXPECT_EQ(Attributes(0), before);
    EXPECT_EQ(m_host.frameRate, 30);

    Dispatch(Frame("EA 01 5A 00 0F 01 07 00 00 00 00 07"));
    EXPECT_EQ(Attributes(0).transparency, 7);
    EXPECT_EQ(m_host.frameRate, 30);
}

namespace {

// Records (valid, invalid, valid): OSD 1 of 64 x 32 at 16, 8 (scroll 2, speed 3), shown; OSD
// index 3 shown; OSD 2 of 128 x 64 for window byte 2, not shown.
constexpr const char* kThreeRecords = "EA 01 16 00 32 00 03 00"
                                      " 00 00 01 00 40 00 20 00 10 00 08 02 03"
                                      " 01 03 01 00 40 00 20 00 00 00 00 00 00"
                                      " 02 01 00 00 80 00 40 00 00 00 00 00 00";

} // namespace

TEST_F(WallStateRepliesTest, TheOlderOsdStateStopsAtTheFirstInvalidRecord)
{
    SetModel(4);
    m_host.wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 1, 1, 3, 0, 1, 0, 0, 0, 0, true, 0, 0, 0, 0, QString()));
    Dispatch(Frame(kThreeRecords));

    ASSERT_EQ(m_host.wall.m_pPictureList->Count(), 1);
    const CBMPPicture& picture = *m_host.wall.m_pPictureList->At(0);
    EXPECT_EQ(picture.GetFlag(), 1);
    EXPECT_EQ(picture.GetSourceId(), 0);
    EXPECT_EQ(picture.GetSize(), QSize(64, 32));
    EXPECT_EQ(picture.GetStart(), QPoint(16, 8));
    EXPECT_EQ(picture.GetScrollMode(), 2);
    EXPECT_EQ(picture.GetScrollSpeed(), 3);
    EXPECT_EQ(picture.GetPanel(), 1);
    EXPECT_TRUE(picture.IsTransparent());
    EXPECT_EQ(picture.GetFileName(), QStringLiteral("osd1_0_64x32.bmp"));
    EXPECT_TRUE(m_host.osdShown);
    EXPECT_TRUE(m_host.osdReports.empty());
}

TEST_F(WallStateRepliesTest, TheNewGenerationOsdStateSkipsInvalidRecords)
{
    m_host.osdShown = true;
    Dispatch(Frame(kThreeRecords));

    ASSERT_EQ(m_host.wall.m_pPictureList->Count(), 2);
    EXPECT_EQ(m_host.wall.m_pPictureList->At(0)->GetSourceId(), 1);
    const CBMPPicture& second = *m_host.wall.m_pPictureList->At(1);
    EXPECT_EQ(second.GetFlag(), 2);
    EXPECT_EQ(second.GetSourceId(), 3);
    EXPECT_EQ(second.GetSize(), QSize(128, 64));
    EXPECT_EQ(second.GetFileName(), QStringLiteral("osd2_3_128x64.bmp"));
    // The last valid record is not shown.
    EXPECT_FALSE(m_host.osdShown);

    // Window byte 17 is past the sixteen windows.
    Dispatch(Frame("EA 01 16 00 18 00 01 00 11 00 01 00 40 00 20 00 00 00 00 00 00"));
    EXPECT_EQ(m_host.wall.m_pPictureList->Count(), 0);
}

// Two items: shown at 256 x 128 named "AB", and hidden with a name whose first character is 0,
// which keeps the stored name. The OSD tree's roots take the items' names.
TEST_F(WallStateRepliesTest, TheOsdItemsAreStoredAndCaptionTheOsdTree)
{
    OsdTree(16);
    m_host.wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 1, 1, 3, 0, 1, 0, 0, 0, 0, true, 0, 0, 0, 0, QString()));
    Dispatch(Frame("EA 01 16 00 29 00 00 02"
                   " 01 01 00 00 80 00 41 00 42 00 00 00 00 00 00"
                   " 00 00 05 00 05 00 00 00 43 00 00 00 00 00 00"));

    EXPECT_EQ(m_host.wall.m_pPictureList->Count(), 0);
    ASSERT_EQ(m_host.osdReports.size(), 2U);
    const auto& [first, shown] = m_host.osdReports[0];
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.width, 256);
    EXPECT_EQ(shown.height, 128);
    EXPECT_EQ(shown.name, QStringLiteral("AB"));
    EXPECT_EQ(m_host.osdReports[1].first, 2);
    EXPECT_FALSE(m_host.osdReports[1].second.shown);
    EXPECT_TRUE(m_host.osdReports[1].second.name.isEmpty());
    EXPECT_EQ(m_tree.Text({0}), QStringLiteral("AB"));
    EXPECT_EQ(m_tree.Text({1}), QStringLiteral("OSD 2"));
    EXPECT_EQ(m_tree.Text({2}), QStringLiteral("OSD 3"));
}

// A tree of fewer items than the reply lists stops at its first root: nothing is captioned or
// stored. Without a tree every item is stored.
TEST_F(WallStateRepliesTest, AnOsdTreeTooSmallForTheItemsStopsTheWalk)
{
    const QByteArray twoItems = Frame("EA 01 16 00 29 00 00 02"
                                      " 01 00 10 00 10 00 41 00 00 00 00 00 00 00 00"
                                      " 01 00 10 00 10 00 42 00 00 00 00 00 00 00 00");
    Dispatch(twoItems);
    EXPECT_EQ(m_host.osdReports.size(), 2U);

    m_host.osdReports.clear();
    OsdTree(1);
    Dispatch(twoItems);
    EXPECT_TRUE(m_host.osdReports.empty());
    EXPECT_EQ(m_tree.Text({0}), QStringLiteral("OSD 1"));
}

// Records or items past the frame: the reply is dropped before the picture list is emptied.
TEST_F(WallStateRepliesTest, BrokenOsdStatesChangeNothing)
{
    m_host.wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 1, 1, 3, 0, 1, 0, 0, 0, 0, true, 0, 0, 0, 0, QString()));
    const QByteArray cases[] = {
        Frame("EA 01 16 00 18 00 02 00 00 00 01 00 40 00 20 00 00 00 00 00 00"),
        Frame("EA 01 16 00 1A FF FF 00 00 00 01 00 40 00 20 00 00 00 00 00 00"),
        Frame("EA 01 16 00 1A 00 00 02 01 00 10 00 10 00 41 00 00 00 00 00 00 00 00"),
        HexBytes(QStringLiteral("EA 01 16 00 08 00")),
    };
    for (const QByteArray& frame : cases) {
        Dispatch(frame);
    }
    EXPECT_EQ(m_host.wall.m_pPictureList->Count(), 1);
    EXPECT_TRUE(m_host.osdReports.empty());
}

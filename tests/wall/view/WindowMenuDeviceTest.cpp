#include "../../link/FrameTestSupport.h"
#include "ConnectedViewTest.h"

#include <QAction>
#include <QMenu>

namespace {

// The frame of the hexadecimal text with its 8-bit byte sum and CR LF appended, as text.
std::string Framed(const QString& text)
{
    return Sealed(text).toStdString();
}

// The layout records of the two windows drawn below, as window 1 and 2: wall 1, source code 00,
// not frozen, no effects, no crop, then left, top, width and height.
const QString kWindowA =
    QStringLiteral("01 00 01 00 00 00000000 0000000000000000 03C0 01E0 03C4 02DC");
const QString kWindowB =
    QStringLiteral("01 00 02 00 00 00000000 0000000000000000 092A 028B 035A 035D");
const QString kWindowBAsFirst =
    QStringLiteral("01 00 01 00 00 00000000 0000000000000000 092A 028B 035A 035D");

// The view connected to the simulated device on loopback as the operator connects it, with two
// windows drawn with the mouse; the window menu's commands are chosen as the operator chooses
// them and the device records what they send.
class WindowMenuDeviceTest : public ConnectedViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectedViewTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(kHelloAnswer729, 16));
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
        // Window 1 at wall 960, 480 and window 2 at wall 2346, 651.
        Drag({275, 160}, {500, 330});
        Drag({600, 200}, {800, 400});
        ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 2; }));
        ASSERT_EQ(Layouts()[1], Framed("EA 02 66 39 " + kWindowA + " " + kWindowB));
        device.ClearRecord();
    }

    void TearDown() override
    {
        for (QMenu* menu : view->View().findChildren<QMenu*>()) {
            menu->close();
        }
    }

    // A click on the window selects it and its layer, then its menu's item is chosen.
    void Choose(QPoint at, const QString& item)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        qDeleteAll(view->View().findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        const QList<QMenu*> menus = view->View().findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(menus.size(), 1);
        for (QAction* action : menus.front()->actions()) {
            if (action->text() == item) {
                ASSERT_TRUE(action->isEnabled()) << item.toStdString();
                action->trigger();
                menus.front()->close();
                view->View().grab();
                return;
            }
        }
        FAIL() << "no item " << item.toStdString();
    }

    // The whole layouts the device received, as text.
    std::vector<std::string> Layouts() const
    {
        std::vector<std::string> texts;
        for (const QByteArray& frame : ConnectedViewTest::Layouts()) {
            texts.push_back(HexText(frame).toStdString());
        }
        return texts;
    }
    bool WaitForLayouts(std::size_t count)
    {
        return SpinEventLoop([&] { return Layouts().size() >= count; });
    }
};

constexpr QPoint kInsideA{350, 250};
constexpr QPoint kInsideB{700, 300};

} // namespace

TEST_F(WindowMenuDeviceTest, TopBottomCloseAndCloseAllReachTheDeviceInTheirOrder)
{
    Choose(kInsideA, QStringLiteral("Top"));
    ASSERT_TRUE(WaitForLayouts(1));
    EXPECT_EQ(Layouts()[0], Framed("EA 02 66 39 " + kWindowB + " " + kWindowA));

    Choose(kInsideA, QStringLiteral("Bottom"));
    ASSERT_TRUE(WaitForLayouts(2));
    EXPECT_EQ(Layouts()[1], Framed("EA 02 66 39 " + kWindowA + " " + kWindowB));

    // Window 2 moves down to number 1.
    Choose(kInsideA, QStringLiteral("Close"));
    ASSERT_TRUE(WaitForLayouts(3));
    EXPECT_EQ(Layouts()[2], Framed("EA 01 66 20 " + kWindowBAsFirst));

    // The empty wall's layout: one record of zeros.
    Choose(kInsideB, QStringLiteral("CloseAll"));
    ASSERT_TRUE(WaitForLayouts(4));
    EXPECT_EQ(Layouts()[3], Framed("EA 00 66 20" + QString(" 00").repeated(25)));
    EXPECT_TRUE(view->Session().Wall().m_pWindowList->IsEmpty());
}

TEST_F(WindowMenuDeviceTest, TheOtherKindsAreToldToRaiseAndLowerTheWindow)
{
    struct Case
    {
        DeviceKind kind;
        ModelCode code;
        // The third and fourth bytes of window 2 of wall 1.
        QString bytes;
    };
    const Case cases[] = {
        {DeviceKind::VideoWall, 9, "01 00"},
        // Numbered per wall: the wall, then the window.
        {DeviceKind::Separation, 101, "00 01"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.bytes.toStdString());
        device.ClearRecord();
        view->Session().Profile().SetDeviceKind(row.kind);
        view->Session().Profile().SetModelCode(row.code);
        Choose(kInsideB, QStringLiteral("Top"));
        Choose(kInsideB, QStringLiteral("Bottom"));
        std::vector<std::string> restacks;
        ASSERT_TRUE(SpinEventLoop(
            [&] {
                restacks.clear();
                for (const QByteArray& frame : device.Frames()) {
                    if (frame.size() == 8 && (std::uint8_t(frame[2]) & 0xFE) == 0x6A) {
                        restacks.push_back(HexText(frame).toStdString());
                    }
                }
                return restacks.size() == 2;
            },
            3000));
        EXPECT_EQ(restacks, (std::vector<std::string>{Framed("E9 01 6A " + row.bytes),
                                                      Framed("E9 01 6B " + row.bytes)}));
    }
}

TEST_F(WindowMenuDeviceTest, ALockedWindowStaysWhereItIsWhenDragged)
{
    Choose(kInsideB, QStringLiteral("Locked Position"));
    const CRectangle* window = view->Session().Wall().m_pWindowList->At(1);
    ASSERT_EQ(window->GetAttributes().positionLock, 1);
    const IntRect before = window->GetWallRect();
    Drag(kInsideB, kInsideB + QPoint(8, 6));
    ASSERT_TRUE(Delivered(400));
    EXPECT_EQ(view->Session().Wall().m_pWindowList->Count(), 2);
    EXPECT_EQ(view->Session().Wall().m_pWindowList->At(1)->GetWallRect(), before);
    EXPECT_TRUE(Layouts().empty());

    // Unlocked again, the same drag moves it.
    Choose(kInsideB, QStringLiteral("Locked Position"));
    EXPECT_EQ(view->Session().Wall().m_pWindowList->At(1)->GetAttributes().positionLock, 0);
    Drag(kInsideB, kInsideB + QPoint(8, 6));
    EXPECT_TRUE(WaitForLayouts(1));
    EXPECT_NE(view->Session().Wall().m_pWindowList->At(1)->GetWallRect(), before);
}

TEST_F(WindowMenuDeviceTest, PartSwitchesEachWindowFromTheStateItIsIn)
{
    const WindowList& windows = *view->Session().Wall().m_pWindowList;
    Choose(kInsideA, QStringLiteral("Full→Part"));
    EXPECT_TRUE(windows.At(0)->IsPart());
    // The menu of the other window offers its own switch, and it switches that window.
    Choose(kInsideB, QStringLiteral("Full→Part"));
    EXPECT_TRUE(windows.At(1)->IsPart());
    Choose(kInsideA, QStringLiteral("Part→Full"));
    EXPECT_FALSE(windows.At(0)->IsPart());
    EXPECT_TRUE(windows.At(1)->IsPart());
    // The part window's layout record carries its crop: the whole window.
    ASSERT_TRUE(WaitForLayouts(3));
    EXPECT_EQ(Layouts()[1],
              Framed("EA 02 66 39 01 00 01 00 00 00000000 1000 0000 03C4 02DC 03C0 01E0 03C4 02DC "
                     "01 00 02 00 00 00000000 1000 0000 035A 035D 092A 028B 035A 035D"));
}

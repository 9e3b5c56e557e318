#include "ConnectedViewTest.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// Size code 3, model 2 (713); and model byte 14 (3100). The last byte before 0D 0A is the byte
// sum.
const QByteArray kHelloAnswer713 = HexBytes(QStringLiteral("E9 03 01 02 00 EF 0D 0A"));
const QByteArray kHelloAnswer3100 = HexBytes(QStringLiteral("E9 03 01 14 00 01 0D 0A"));

// The low byte of the sum of every byte before the checksum, worked out here.
std::uint8_t SumBeforeChecksum(const QByteArray& frame)
{
    unsigned sum = 0;
    for (qsizetype i = 0; i + 3 < frame.size(); ++i) {
        sum += std::uint8_t(frame[i]);
    }
    return std::uint8_t(sum & 0xFF);
}

// The view connected to the simulated device on loopback as the operator connects it; the
// operator draws windows with the mouse and runs the window commands.
class LayerDeviceTest : public ConnectedViewTest
{
protected:
    void ConnectTo(const QByteArray& helloAnswer, const WallEnvironment& wallEnvironment = {})
    {
        ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(helloAnswer, 16, wallEnvironment));
        ASSERT_TRUE(view->Canvas().Scale());
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    }

    void Key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&view->View(), &event);
    }
    // The frames of the commands (the connection's own state probes, command F8, left out) once
    // count of them arrived and the pauses after them passed; the record is cleared.
    std::vector<QByteArray> FramesAfter(std::size_t count)
    {
        const auto commands = [this] {
            std::vector<QByteArray> frames;
            for (const QByteArray& frame : device.Frames()) {
                if (frame.size() < 3 || std::uint8_t(frame[2]) != 0xF8) {
                    frames.push_back(frame);
                }
            }
            return frames;
        };
        EXPECT_TRUE(SpinEventLoop([&] { return commands().size() >= count; }));
        EXPECT_TRUE(Delivered(400));
        const std::vector<QByteArray> frames = commands();
        device.ClearRecord();
        return frames;
    }
};

} // namespace

TEST_F(LayerDeviceTest, ASourceCommandAndADroppedThumbnailSwitchTheDrawnWindow)
{
    ConnectTo(kHelloAnswer729);
    // The window of the canvas tests: wall (960, 480), 964 x 732, on input 1.
    Drag({275, 160}, {500, 330});
    ASSERT_EQ(FramesAfter(1).size(), 1U);

    // Input 2 (code 01): the layout with the new source code, then the source frame.
    view->OnCommand(33166);
    EXPECT_EQ(FramesAfter(2),
              (std::vector<QByteArray>{
                  HexBytes(QStringLiteral("EA 01 66 20 01 01 01 00 00 00 00 00 00 00 00 00 00 00 00"
                                          " 00 00 03 C0 01 E0 03 C4 02 DC BD 0D 0A")),
                  HexBytes(QStringLiteral("E9 01 03 01 00 EE 0D 0A")),
              }));

    // Thumbnail 3 (card 3 shows its first signal: input 3, code 02) dropped on the window.
    QMimeData mime;
    DropSourceMime::Write({3, 1, 1}, mime);
    view->View().show();
    QDragEnterEvent enter(QPoint(350, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view->View(), &enter);
    QDropEvent drop(QPointF(350, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view->View(), &drop);
    EXPECT_EQ(FramesAfter(2),
              (std::vector<QByteArray>{
                  HexBytes(QStringLiteral("EA 01 66 20 01 02 01 00 00 00 00 00 00 00 00 00 00 00 00"
                                          " 00 00 03 C0 01 E0 03 C4 02 DC BE 0D 0A")),
                  HexBytes(QStringLiteral("E9 01 03 02 00 EF 0D 0A")),
              }));
    EXPECT_EQ(view->Session().Wall().m_pWindowList->At(0)->GetSource().sourceNumber, 3);
}

TEST_F(LayerDeviceTest, CtrlClicksMarkWindowsThatOneSourceCommandSwitches)
{
    ConnectTo(kHelloAnswer729);
    Drag({60, 60}, {200, 150});
    Drag({300, 60}, {440, 150});
    Drag({600, 60}, {740, 150});
    Drag({60, 300}, {200, 400}); // not marked
    ASSERT_EQ(FramesAfter(4).size(), 4U);

    Key(QEvent::KeyPress, Qt::Key_Control);
    for (const QPoint at : {QPoint(120, 110), QPoint(370, 110), QPoint(670, 110)}) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    }
    // Each click selects another window: its number less one goes to the device.
    EXPECT_EQ(FramesAfter(3), (std::vector<QByteArray>{
                                  HexBytes(QStringLiteral("E9 01 6C 00 00 56 0D 0A")),
                                  HexBytes(QStringLiteral("E9 01 6C 01 00 57 0D 0A")),
                                  HexBytes(QStringLiteral("E9 01 6C 02 00 58 0D 0A")),
                              }));
    view->OnCommand(33166);
    const std::vector<QByteArray> frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2U);
    // One layout of four 25-byte records (the window count, then the frame's length): the three
    // marked windows on code 01, the fourth on 00.
    const QByteArray& layout = frames[0];
    ASSERT_EQ(layout.size(), 4 + 4 * 25 + 3);
    EXPECT_EQ(layout.left(4), HexBytes(QStringLiteral("EA 04 66 6B")));
    for (int record = 0; record < 4; ++record) {
        EXPECT_EQ(std::uint8_t(layout[4 + 25 * record + 1]), record < 3 ? 0x01 : 0x00) << record;
    }
    EXPECT_EQ(std::uint8_t(layout[layout.size() - 3]), SumBeforeChecksum(layout));
    EXPECT_EQ(frames[1], HexBytes(QStringLiteral("E9 01 03 01 00 EE 0D 0A")));
    Key(QEvent::KeyRelease, Qt::Key_Control);
}

TEST_F(LayerDeviceTest, EffectsInputSelectionAndUsbFilesReachThe713)
{
    ConnectTo(kHelloAnswer713);
    ASSERT_EQ(view->Session().Profile().Model(), 4);
    view->OnCommand(33126); // Diamond In
    view->OnCommand(33156); // 1.5 s
    view->OnCommand(33285); // input 5, code 02
    view->OnCommand(33282); // input 2, code 10
    EXPECT_EQ(FramesAfter(4), (std::vector<QByteArray>{
                                  HexBytes(QStringLiteral("E9 01 06 04 24 18 0D 0A")),
                                  HexBytes(QStringLiteral("E9 01 06 04 5A 4E 0D 0A")),
                                  HexBytes(QStringLiteral("E9 01 07 02 00 F3 0D 0A")),
                                  HexBytes(QStringLiteral("E9 01 07 00 01 F2 0D 0A")),
                              }));

    // A USB file plays once a window is on the wall.
    DevicePrograms& programs = view->Session().Programs();
    DevicePrograms::Entries table = programs.Programs();
    table[1] = {0x21, true, QStringLiteral("intro")};
    programs.SetTable(table, programs.Count());
    Drag({275, 160}, {500, 330});
    FramesAfter(1);
    view->OnCommand(33522);
    EXPECT_EQ(FramesAfter(1),
              std::vector<QByteArray>{HexBytes(QStringLiteral("E9 01 A8 21 00 B3 0D 0A"))});
}

TEST_F(LayerDeviceTest, ANewWindowBesideAnotherInputOfItsCardAsksFirst)
{
    std::vector<int> modes;
    WallEnvironment wallEnvironment;
    wallEnvironment.sourceGroupPrompt = [&](int, int mode, bool&) {
        modes.push_back(mode);
        return false;
    };
    ConnectTo(kHelloAnswer3100, wallEnvironment);
    ASSERT_EQ(view->Session().Profile().Model(), 23);
    Drag({275, 160}, {500, 330});
    // Input 2 shares the 3100's first card with input 1, the source new windows take.
    view->OnCommand(33166);
    FramesAfter(2);
    ASSERT_TRUE(modes.empty());
    Drag({600, 160}, {800, 330});
    EXPECT_EQ(modes, std::vector<int>{SourceGroupPrompt::kNewWindow});
    EXPECT_EQ(view->Session().Wall().m_pWindowList->Count(), 1);
    ASSERT_TRUE(Delivered(400));
    EXPECT_TRUE(device.Frames().empty());
}

/*
 * Drives the commands that act on the window last under the mouse, such as restacking, closing,
 * cropping, freezing, effects, lock and name, and checks both the window list and the bytes a
 * simulated device receives. A test adds windows to the wall, points at one with PointAt, runs a
 * command number through the session's OnCommand and compares the frames as hex text. The rig is
 * built at its first use, so dialogs that a test supplies have to be in the environment before
 * that. Frames are awaited through the event loop, and a test clears the simulator's record when
 * it wants to count afresh.
 */
#include "wall/commands/SelectedWindowCommands.h"

#include "../../link/FrameTestSupport.h"
#include "CommandsRig.h"
#include "HexBytes.h"
#include "wall/commands/CanvasGestures.h"
#include "wall/model/ViewPersistence.h"

#include <utility>

namespace {

// The bytes as readable text for the comparisons.
std::string Hex(const QByteArray& bytes)
{
    return HexText(bytes).toStdString();
}

// Records the window names stored; the rest of the files stay untouched.
class NameRecorder final : public ViewPersistence
{
public:
    void LoadSignalNames(const ViewFileContext&, ViewNames&, UserModeSavedTables&) const override {}
    void SaveSignalNames(const ViewFileContext&, bool, const QStringList&, ViewNames&,
                         const UserModeSavedTables&) const override
    {}
    void SaveUseModeNames(const ViewFileContext&, bool, const ViewNames&,
                          const UserModeSavedTables&) const override
    {}
    void LoadInputTypes(const ViewFileContext&, InputTypeNames&) const override {}
    void LoadCommunicateState(const ViewFileContext&, ViewNames&) const override {}
    void SaveCommunicateState(const ViewFileContext&, const ViewNames&) const override {}
    void SaveAppState(const ViewFileContext&, const QString&, const AppStateRecord&) const override
    {}
    // Gives back no stored name, so the name "Lobby" that the name test later finds on the window
    // comes from its dialog and not from here.
    QString GetWindowName(const ViewFileContext&, int, int) const override { return {}; }
    void SetWindowName(const ViewFileContext&, int mode, int windowNumber,
                       const QString& name) const override
    {
        // Kept in call order with the three values as given, so a test can compare the whole list
        // and would notice a second store.
        stored.push_back({mode, windowNumber, name});
    }
    QString GetSourceName(const ViewFileContext&, const ViewNames&, int, int, int) const override
    {
        return {};
    }
    void SaveDpWorkMode(const ViewFileContext&, int, int, int) const override {}
    QString SaveOsdItemReport(const ViewFileContext&, int, const OsdItemReport&) const override
    {
        return {};
    }

    struct Stored
    {
        int mode;
        int windowNumber;
        QString name;
        // Lets EXPECT_EQ compare a whole vector of entries with the expected one.
        bool operator==(const Stored&) const = default;
    };
    // Mutable because SetWindowName is const in the interface and still has to record its call.
    mutable std::vector<Stored> stored;
};

// The session's commands with the gestures, as the view holds them.
class WindowCommandsRig : public CommandsRig
{
public:
    // The CommandsRig base is built first and brings the session, the canvas and the window that
    // the gestures are given. The dialogs are handed over here, while the rig is being built.
    WindowCommandsRig(const WallEnvironment& wall, const ViewPersistence* persistence)
        : CommandsRig(wall, nullptr, persistence), gestures(WallPartsOf(session), canvas, &window),
          windowCommands(WallPartsOf(session), gestures, wall.windowDialogs)
    {}

    // Declared before windowCommands because members are built in declaration order and the
    // commands are given the gestures.
    CanvasGestures gestures;
    SelectedWindowCommands windowCommands;
};

class SelectedWindowCommandsTest : public testing::Test
{
protected:
    // Only the simulator starts listening here. A test that expects frames opens the link itself;
    // one that does not shows what a command does without a link.
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    // Built at the first call and kept until the test ends or resets it. A test that wants dialogs
    // fills environment.windowDialogs first, since the rig's constructor hands them to the
    // commands.
    WindowCommandsRig& Rig()
    {
        if (!rig) {
            rig = std::make_unique<WindowCommandsRig>(environment, &names);
        }
        return *rig;
    }
    WallState& Wall() { return Rig().session.Wall(); }

    // A window of the wall and layer with the window number, its canvas rectangle around
    // (100 x layer, 100) and 50 pixels large, showing input 1.
    CRectangle* Add(int wallNumber, int layer, int number, IntRect wallRect, bool hidden = false)
    {
        WindowRecord record;
        record.wallNumber = wallNumber;
        record.layerIndex = layer;
        record.windowNumber = number;
        record.hidden = hidden ? 1 : 0;
        record.source = {0, 1, 0, 0, 0};
        // Layer 1 gives 100 to 150 across and layer 2 gives 200 to 250, both 100 to 150 down.
        // Windows of different layers therefore do not overlap, while windows added to the same
        // layer lie exactly on top of one another, whatever their wall.
        record.canvasRect = {100 * layer, 100, 100 * layer + 50, 150};
        record.wallRect = wallRect;
        // The list takes ownership; the pointer returned serves the test for comparing and
        // pointing, and goes stale once the window is closed or replaced.
        return Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }
    // The mouse was last on the window, whose layer becomes the selected one.
    void PointAt(const CRectangle& window)
    {
        // The middle of the canvas rectangle, so (125, 125) for a window that Add put on layer 1.
        // The wall and the layer are set along with the point, because windows of two walls can
        // share the same canvas rectangle and the point alone would not tell them apart.
        const IntRect rect = window.GetRect();
        Wall().m_screenLayout.currentWall = window.GetWallNumber();
        Wall().m_selectedLayer = window.GetLayerIndex();
        Wall().m_lastMousePoint = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    void Kind(DeviceKind kind, ModelCode code)
    {
        Rig().session.Profile().SetDeviceKind(kind);
        Rig().session.Profile().SetModelCode(code);
    }
    // The frames the device has received once count arrived (or the time ran out).
    std::vector<QByteArray> FramesAfter(std::size_t count)
    {
        // The outcome of the wait is dropped, so after a timeout fewer than count frames come
        // back. Callers assert the size before they index. Frames beyond count are returned too,
        // if they are there.
        SpinEventLoop([&] { return device.Frames().size() >= count; });
        return device.Frames();
    }
    std::vector<QByteArray> NothingSent()
    {
        // Waiting for a frame count cannot prove that nothing was sent, so this waits on Delivered
        // first and then hands out whatever the simulator has recorded since its last ClearRecord.
        EXPECT_TRUE(Delivered(Rig().session, device, 100));
        return device.Frames();
    }
    std::vector<const CRectangle*> Order() const
    {
        std::vector<const CRectangle*> order;
        // Bottom to top: the last window of the list is the topmost one. It reads rig directly
        // because the method is const, so Rig() must have run before.
        for (const auto& window : *rig->session.Wall().m_pWindowList) {
            order.push_back(window.get());
        }
        return order;
    }

    // Members are destroyed in reverse order, so the rig goes first, while the recorder it holds a
    // pointer to, the simulator and the environment are still there.
    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    NameRecorder names;
    WallEnvironment environment;
    std::unique_ptr<WindowCommandsRig> rig;
};

// In a layout record this rectangle reads 0000 0000 0780 0438: the origin, then 1920 and 1080 in
// hex.
constexpr IntRect kRectA{0, 0, 1920, 1080};
// Origin 256 / 4352 and size 4608 x 513: words above 0x0FFF.
constexpr IntRect kRectB{256, 4352, 4864, 4865};

// The processor layout (model 9, input 1 as source code 00) records of the two windows.
const QString kRecordA = QStringLiteral("01 00 01 00 0000 0000 0000 0000 0000 0000 0780 0438");
// A record is 20 bytes: the third is the window number, the fourth the freeze mark, then four
// words of crop and four of wall rectangle as origin and size. For kRectB the size is 4864 - 256 =
// 4608, which is 1200 hex, and 4865 - 4352 = 513, which is 0201.
const QString kRecordB = QStringLiteral("01 00 02 00 0000 0000 0000 0000 0100 1100 1200 0201");

struct OrderCase
{
    const char* name;
    DeviceKind kind;
    ModelCode code;
    int wallNumber;
    // True runs command 33220, which brings the window to the top; false runs 33221, which sends
    // it to the bottom.
    bool top;
    QString frame; // without its sum
};

class WindowOrderTest : public SelectedWindowCommandsTest,
                        public testing::WithParamInterface<OrderCase>
{};

} // namespace

// Runs one restack for each device kind and model. The wall is set up the same way in every row,
// so the rows differ in the direction, the wall number and the frame the device should get.
TEST_P(WindowOrderTest, TopAndBottomRestackWithTheCompanionsAndTellTheDevice)
{
    const OrderCase& row = GetParam();
    WindowCommandsRig& r = Rig();
    Kind(row.kind, row.code);
    ASSERT_TRUE(r.OpenLink(device));
    // Window 3 of layer 1 with two hidden companions, and window 2 of layer 2 between them.
    CRectangle* companion1 = Add(row.wallNumber, 1, 3, kRectA, true);
    CRectangle* other = Add(row.wallNumber, 2, 2, kRectB);
    CRectangle* window = Add(row.wallNumber, 1, 3, kRectA);
    CRectangle* companion2 = Add(row.wallNumber, 1, 3, kRectA, true);
    // On another wall the same layer is no companion.
    CRectangle* stranger = Add(row.wallNumber + 1, 1, 3, kRectA, true);
    // The visible window and its hidden companions share one canvas rectangle, so the point lies
    // on all three; the test expects the visible one to be selected.
    PointAt(*window);
    r.session.Device().OnCommand(row.top ? 33220 : 33221);

    using Order = std::vector<const CRectangle*>;
    // The list starts as companion1, other, window, companion2, stranger. The three windows of the
    // group move as a block, the companions first in their old order and the window after them, so
    // it ends above its companions in both directions. The others keep their order among
    // themselves, and the stranger does not move with the block although its layer and number
    // match.
    const Order expected = row.top ? Order{other, stranger, companion1, companion2, window}
                                   : Order{companion1, companion2, window, other, stranger};
    // The qualified call is needed because the alias Order declared above hides the member
    // function of the same name.
    EXPECT_EQ(this->Order(), expected);
    EXPECT_EQ(Wall().m_pSelectedWindow, window);
    EXPECT_EQ(Wall().m_screenLayout.previousWall, row.wallNumber);
    // Exactly one frame is expected: the restack is told once, not once for each window that
    // moved.
    const std::vector<QByteArray> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Hex(frames[0]), Hex(SealedBytes(row.frame)));
}

// Frame byte 6A stands for top and 6B for bottom, and numbers count from zero. Window 3 on wall 2
// is therefore 01 02 where windows are numbered per wall, and 02 00 where they are numbered across
// the walls. In the processor frames 2F is 47 bytes: 4 of header, two records of 20, and 3 that
// close the frame. The hidden companions and the hidden stranger get no record.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowOrderTest,
    testing::Values(
        // Windows numbered per wall: the wall, then the window.
        OrderCase{"Separation101Top", DeviceKind::Separation, 101, 2, true, "E9 01 6A 01 02"},
        OrderCase{"Separation107Bottom", DeviceKind::Separation, 107, 2, false, "E9 01 6B 01 02"},
        OrderCase{"Separation102Top", DeviceKind::Separation, 102, 2, true, "E9 01 6A 01 02"},
        OrderCase{"Separation106Bottom", DeviceKind::Separation, 106, 2, false, "E9 01 6B 01 02"},
        OrderCase{"Separation108Top", DeviceKind::Separation, 108, 2, true, "E9 01 6A 01 02"},
        OrderCase{"Separation109Bottom", DeviceKind::Separation, 109, 2, false, "E9 01 6B 01 02"},
        // The rest of the family numbers its windows across the walls.
        OrderCase{"Separation103Top", DeviceKind::Separation, 103, 2, true, "E9 01 6A 02 00"},
        OrderCase{"Separation105Bottom", DeviceKind::Separation, 105, 2, false, "E9 01 6B 02 00"},
        OrderCase{"VideoWallBottom", DeviceKind::VideoWall, 9, 1, false, "E9 01 6B 02 00"},
        // The processor sends the whole layout of the visible windows in the new order.
        OrderCase{"ProcessorTop", DeviceKind::Processor, 9, 1, true,
                  "EA 02 66 2F 01 00 02 00 0000 0000 0000 0000 0100 1100 1200 0201"
                  " 01 00 03 00 0000 0000 0000 0000 0000 0000 0780 0438"},
        OrderCase{"ProcessorBottom", DeviceKind::Processor, 9, 1, false,
                  "EA 02 66 2F 01 00 03 00 0000 0000 0000 0000 0000 0000 0780 0438"
                  " 01 00 02 00 0000 0000 0000 0000 0100 1100 1200 0201"}),
    [](const testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

// With one window the order cannot change, yet the frame goes out. The second half runs the other
// command with the mouse off the windows and expects no frame, no selection and an updated
// previous wall.
TEST_F(SelectedWindowCommandsTest, TopOnTheTopWindowStillTellsTheDeviceAndNoWindowSendsNothing)
{
    WindowCommandsRig& r = Rig();
    Kind(DeviceKind::VideoWall, 9);
    ASSERT_TRUE(r.OpenLink(device));
    CRectangle* window = Add(1, 1, 1, kRectA);
    PointAt(*window);
    r.session.Device().OnCommand(33220);
    ASSERT_EQ(FramesAfter(1).size(), 1u);
    EXPECT_EQ(Hex(device.Frames()[0]), Hex(SealedBytes(QStringLiteral("E9 01 6A 00 00"))));

    // Off every window: the end steps only.
    device.ClearRecord();
    // The window covers 100 to 150 in both directions, so this point is outside it.
    Wall().m_lastMousePoint = {700, 500};
    // Set to a wall other than the current one, so that the 1 expected below shows that the end
    // steps ran.
    Wall().m_screenLayout.previousWall = 3;
    r.session.Device().OnCommand(33221);
    EXPECT_TRUE(NothingSent().empty());
    EXPECT_EQ(Wall().m_pSelectedWindow, nullptr);
    EXPECT_EQ(Wall().m_screenLayout.previousWall, 1);
}

TEST_F(SelectedWindowCommandsTest, CloseAllOnAnEmptyWallStillTellsTheDevice)
{
    struct Case
    {
        DeviceKind kind;
        ModelCode code;
        int wall;
        QString frame;
    };
    // In the short frames 69 is followed by the zero-based wall where windows are numbered per
    // wall, so wall 3 gives 02. The processor frame keeps the length of one record, 1B or 27
    // bytes, although its count byte is 00.
    const Case cases[] = {
        // The layout of no window: one record of zeros.
        {DeviceKind::Processor, 9, 1, "EA 00 66 1B" + QString(" 00").repeated(20)},
        {DeviceKind::VideoWall, 9, 1, "E9 01 69 00 00"},
        {DeviceKind::Separation, 101, 3, "E9 01 69 02 00"},
    };
    WindowCommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    // One session serves all three cases; the kind and the model are switched under it, and the
    // record is cleared so that each case counts its own frame.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.frame.toStdString());
        device.ClearRecord();
        Kind(row.kind, row.code);
        Wall().m_screenLayout.currentWall = row.wall;
        // Any layer but 0 would do: the command has to set the selected layer back to 0 even when
        // there is no window to close.
        Wall().m_selectedLayer = 4;
        r.session.Device().OnCommand(33226);
        EXPECT_EQ(Wall().m_selectedLayer, 0);
        ASSERT_EQ(FramesAfter(1).size(), 1u);
        EXPECT_EQ(Hex(device.Frames()[0]), Hex(SealedBytes(row.frame)));
    }
}

TEST_F(SelectedWindowCommandsTest, CloseAllEmptiesOnlyTheCurrentWall)
{
    WindowCommandsRig& r = Rig();
    Kind(DeviceKind::VideoWall, 9);
    Add(1, 1, 1, kRectA);
    // Same layer and number as the first window, so the wall number alone decides that it stays.
    CRectangle* kept = Add(2, 1, 1, kRectA);
    Add(1, 2, 2, kRectB);
    // Makes wall 1 the current one, which is the wall the command empties.
    PointAt(*Wall().m_pWindowList->At(0));
    r.session.Device().OnCommand(33226);
    EXPECT_EQ(Order(), std::vector<const CRectangle*>{kept});
    EXPECT_EQ(Wall().m_pSelectedWindow, nullptr);
    // No link: nothing is sent and nothing is shown.
    EXPECT_TRUE(NothingSent().empty());
    EXPECT_TRUE(boxes.Requests().empty());
}

// Closes the lower of two windows and checks the renumbering in the list and on the wire. No kind
// is set, so the frame also shows that a new session starts out with the processor layout.
TEST_F(SelectedWindowCommandsTest, CloseFromTheMenuRenumbersTheWindowsAboveAndTellsTheDevice)
{
    WindowCommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    ASSERT_TRUE(r.canvas.Prepare(QSize(1000, 600)));
    CRectangle* first = Add(1, 1, 1, kRectA);
    Add(1, 2, 2, kRectB);
    PointAt(*first);
    r.session.Device().OnCommand(33225);
    ASSERT_EQ(Wall().m_pWindowList->Count(), 1);
    // Window 2 of layer 2 has become window 1 of layer 1. Its record below starts 01 00 01 00 and
    // still carries the wall rectangle of kRectB.
    const CRectangle& left = *Wall().m_pWindowList->At(0);
    EXPECT_EQ(left.GetWindowNumber(), 1);
    EXPECT_EQ(left.GetLayerIndex(), 1);
    // The processor gets the layout of the window left, now window 1.
    ASSERT_EQ(FramesAfter(1).size(), 1u);
    EXPECT_EQ(Hex(device.Frames()[0]),
              Hex(SealedBytes(QStringLiteral("EA 01 66 1B 01 00 01 00 0000 0000 0000 0000"
                                             " 0100 1100 1200 0201"))));
}

// The device would keep showing a window the console no longer has: closing the last one sends
// the empty layout, from the menu command and from the caption's close button alike.
TEST_F(SelectedWindowCommandsTest, ClosingTheLastWindowSendsTheEmptyLayout)
{
    // No window: the count byte 00 and one record of zeros.
    const QString empty =
        QStringLiteral("EA 00 66 1B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "menu" : "caption");
        // Starts the second round with a session of its own; Rig() builds a new one right after.
        rig.reset();
        WindowCommandsRig& r = Rig();
        device.ClearRecord();
        ASSERT_TRUE(r.OpenLink(device));
        ASSERT_TRUE(r.canvas.Prepare(QSize(1000, 600)));
        CRectangle* window = Add(1, 1, 1, kRectA);
        WindowRecord wide = window->GetRecord();
        // Wider than the 50 pixels Add gives, to make room for the caption's close button. The
        // press at (290, 108) is 10 pixels in from the right edge and 8 below the top.
        wide.canvasRect = {100, 100, 300, 200};
        // A window is changed by building a new one from an edited copy of its record, so the
        // pointer from Add gives way to the one returned here.
        window = Wall().ReplaceWindow(0, std::make_unique<CRectangle>(wide));
        PointAt(*window);
        if (fromMenu) {
            r.session.Device().OnCommand(33225);
        } else {
            const QPoint close(290, 108);
            r.gestures.Press(close);
            r.gestures.Release(close);
        }
        EXPECT_TRUE(Wall().m_pWindowList->IsEmpty());
        // A caption press may first tell the device the selection; the layout comes last.
        const QByteArray expected = SealedBytes(empty);
        SpinEventLoop(
            [&] { return !device.Frames().empty() && device.Frames().back() == expected; });
        ASSERT_FALSE(device.Frames().empty());
        EXPECT_EQ(Hex(device.Frames().back()), Hex(expected));
    }
}

TEST_F(SelectedWindowCommandsTest, PartGivesAnEmptyPortCropTheWindowSizeAtMost1920By1200)
{
    struct Case
    {
        IntRect wallRect;
        IntRect portCrop;
        IntRect expected;
        // The layout record's crop (left, top, width, height: model 9 takes the origin as it
        // is) and wall rectangle.
        QString record;
    };
    // An empty crop grows by the window's size, held to 1920 by 1200, added to its right and
    // bottom edges. The 3840 x 2160 window gives 1920 x 1200, or 0780 04B0. The crop {10, 20, 300,
    // 20} on a 640 x 480 window becomes 300 + 640 = 940 and 20 + 480 = 500, which the record
    // carries as the size 930 x 480, or 03A2 01E0.
    const Case cases[] = {
        {{0, 0, 3840, 2160}, {}, {0, 0, 1920, 1200}, "0000 0000 0780 04B0 0000 0000 0F00 0870"},
        {{100, 50, 1380, 770}, {}, {0, 0, 1280, 720}, "0000 0000 0500 02D0 0064 0032 0500 02D0"},
        // Empty in height only: still grown, from where it is.
        {{0, 0, 640, 480},
         {10, 20, 300, 20},
         {10, 20, 940, 500},
         "000A 0014 03A2 01E0 0000 0000 0280 01E0"},
        // A crop of its own stays.
        {{0, 0, 3840, 2160},
         {10, 20, 300, 400},
         {10, 20, 300, 400},
         "000A 0014 0122 017C 0000 0000 0F00 0870"},
    };
    WindowCommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    const int port = r.session.Profile().DeviceType()->InputToPort(1);
    // Ports count from 1 and the crop array from 0. Without this check a port of 0 would turn into
    // a huge index in the cast below.
    ASSERT_GE(port, 1);
    const auto slot = std::size_t(port - 1);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.record.toStdString());
        Wall().ClearWindows();
        device.ClearRecord();
        WindowRecord record = Add(1, 1, 1, row.wallRect)->GetRecord();
        record.attributes.inputCrops[slot] = row.portCrop;
        PointAt(*Wall().ReplaceWindow(0, std::make_unique<CRectangle>(record)));
        // Cleared before each case because running the command a second time turns the part
        // display off again, as the end of the test shows.
        r.session.WindowFlags().SetWindowPart(false);
        r.session.Device().OnCommand(33228);
        const WindowAttributes now = Wall().m_pWindowList->At(0)->GetAttributes();
        // The crop and the part mark are kept twice, once for the window and once for the port of
        // its input, and the two have to agree after the command.
        EXPECT_EQ(now.inputCrops[slot], row.expected);
        EXPECT_EQ(now.crop, row.expected);
        EXPECT_EQ(now.part, 1);
        EXPECT_EQ(now.inputPart[slot], 1);
        ASSERT_EQ(FramesAfter(1).size(), 1u);
        EXPECT_EQ(Hex(device.Frames()[0]),
                  Hex(SealedBytes("EA 01 66 1B 01 00 01 00 " + row.record)));
    }
    // Again: back to full display; the crop stays as it is and the layout carries none.
    device.ClearRecord();
    // Works on the window the last case left behind, hence the 3840 x 2160 wall rectangle in the
    // frame. The crop words are zero although the port still keeps its crop for the next time.
    r.session.Device().OnCommand(33228);
    const WindowAttributes now = Wall().m_pWindowList->At(0)->GetAttributes();
    EXPECT_EQ(now.part, 0);
    EXPECT_EQ(now.inputPart[slot], 0);
    EXPECT_EQ(now.inputCrops[slot], (IntRect{10, 20, 300, 400}));
    ASSERT_EQ(FramesAfter(1).size(), 1u);
    EXPECT_EQ(Hex(device.Frames()[0]),
              Hex(SealedBytes(QStringLiteral("EA 01 66 1B 01 00 01 00 0000 0000 0000 0000"
                                             " 0000 0000 0F00 0870"))));
}

TEST_F(SelectedWindowCommandsTest, FreezeAndActiveSetTheWindowAndTheLayoutCarriesIt)
{
    WindowCommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    PointAt(*Add(1, 1, 1, kRectA));
    // Freezing shows in three places: the window, the session's flag and the fourth byte of the
    // record, which turns from 00 to 01.
    r.session.Device().OnCommand(33229);
    EXPECT_TRUE(Wall().m_pWindowList->At(0)->IsFrozen());
    EXPECT_TRUE(r.session.WindowFlags().WindowFreeze());
    ASSERT_EQ(FramesAfter(1).size(), 1u);
    EXPECT_EQ(Hex(device.Frames()[0]),
              Hex(SealedBytes(QStringLiteral("EA 01 66 1B 01 00 01 01 0000 0000 0000 0000"
                                             " 0000 0000 0780 0438"))));
    // The record is not cleared in between, so the second frame is at index 1. It equals the plain
    // record of the window again.
    r.session.Device().OnCommand(33230);
    EXPECT_FALSE(Wall().m_pWindowList->At(0)->IsFrozen());
    EXPECT_FALSE(r.session.WindowFlags().WindowFreeze());
    ASSERT_EQ(FramesAfter(2).size(), 2u);
    EXPECT_EQ(Hex(device.Frames()[1]), Hex(SealedBytes(QStringLiteral("EA 01 66 1B ") + kRecordA)));
}

// The video-wall window frame (command 67) of window 1 at wall 4096, 256 of 1920 x 1080, showing
// input 1 in 3D mode mode, with its five effect bytes.
QString VideoWallWindowFrame(int mode, const QString& effects)
{
    // The first placeholder carries the mode in the high half of its byte, so mode 3 is 30. The
    // rectangle goes as four three-byte numbers, origin then size: 6016 - 4096 = 1920 is 000780.
    // The length 27 hex is 39: 31 bytes up to the rectangle's end, 5 of effects and 3 that close
    // the frame.
    return QStringLiteral("EA 01 67 00 27 %1 0001 0000 00 0000 0000 0000 0000"
                          " 001000 000100 000780 000438 ")
               .arg(0x10 * mode, 2, 16, QLatin1Char('0')) +
           effects;
}

TEST_F(SelectedWindowCommandsTest, A3DModeIsSentOnlyWhenItChanges)
{
    WindowCommandsRig& r = Rig();
    Kind(DeviceKind::VideoWall, 9);
    ASSERT_TRUE(r.OpenLink(device));
    PointAt(*Add(1, 1, 1, {4096, 256, 6016, 1336}));
    const int refreshes = r.refreshes;
    // Command 33500 asks for mode 0, which the window already has, so nothing goes out. Command
    // 33503 asks for mode 3 and sends one frame, without a repaint.
    r.session.Device().OnCommand(33500);
    EXPECT_TRUE(NothingSent().empty());
    r.session.Device().OnCommand(33503);
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes().config3D, 3);
    ASSERT_EQ(FramesAfter(1).size(), 1u);
    EXPECT_EQ(Hex(device.Frames()[0]),
              Hex(SealedBytes(VideoWallWindowFrame(3, QStringLiteral("00 00 00 00 00")))));
    EXPECT_EQ(r.refreshes, refreshes);
}

TEST_F(SelectedWindowCommandsTest, EffectValuesTypedOutOfRangeAreKeptInItBeforeTheyAreSent)
{
    struct Case
    {
        int command;
        EffectDialogValues typed;
        QString effects; // transparency, edge, allotype, allotype input, matting
    };
    // The cases build on one another, since they change the same window. Transparency is held to 0
    // to 100 (64 hex), edge to at least 1 and matting to 0 to 127. Edge and matting carry 80 hex
    // on top when the first radio button is chosen, so 0 gives 81 for edge, and 200 gives FF for
    // matting. Text that is no number gives the same edge as 0.
    const Case cases[] = {
        {33231, {"-5", 0}, "00 00 00 00 00"},  {33231, {"250", 0}, "64 00 00 00 00"},
        {33232, {"0", 0}, "64 81 00 00 00"},   {33232, {"x", 0}, "64 81 00 00 00"},
        {33233, {"200", 0}, "64 81 00 00 FF"}, {33233, {"-1", 0}, "64 81 00 00 80"},
    };
    std::optional<EffectDialogValues> answer;
    // Captures the answer by reference, so that each case can put its own values in before the
    // command opens the dialog.
    const auto dialog = [&answer](int, const EffectDialogValues&) {
        return answer;
    };
    // One function serves the three effect dialogs, which stand second to fourth. It has to be in
    // place before Rig() is called.
    environment.windowDialogs = {{}, dialog, dialog, dialog, {}, {}};
    WindowCommandsRig& r = Rig();
    Kind(DeviceKind::VideoWall, 9);
    ASSERT_TRUE(r.OpenLink(device));
    CRectangle* window = Add(1, 1, 1, {4096, 256, 6016, 1336});
    WindowRecord record = window->GetRecord();
    // Starts at 40 so that the 0 of the first case is a real change. The case with "x" leaves the
    // bytes as they were and still has to send a frame.
    record.attributes.transparency = 40;
    PointAt(*Wall().ReplaceWindow(0, std::make_unique<CRectangle>(record)));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.typed.text.toStdString());
        device.ClearRecord();
        answer = row.typed;
        r.session.Device().OnCommand(row.command);
        ASSERT_EQ(FramesAfter(1).size(), 1u);
        EXPECT_EQ(Hex(device.Frames()[0]), Hex(SealedBytes(VideoWallWindowFrame(0, row.effects))));
    }
}

TEST_F(SelectedWindowCommandsTest, AnEffectDialogShowsTheWindowsValuesAndCancelChangesNothing)
{
    std::vector<EffectDialogValues> shown;
    std::optional<EffectDialogValues> answer = EffectDialogValues{"12", 1};
    // Notes what each dialog is opened with and answers from a value the test can swap. It uses
    // rig directly, which is set by the time a command runs.
    const auto dialog = [&](int language, const EffectDialogValues& values) {
        EXPECT_EQ(language, rig->session.Device().Language());
        shown.push_back(values);
        return answer;
    };
    environment.windowDialogs = {{}, dialog, dialog, dialog, {}, {}};
    WindowCommandsRig& r = Rig();
    PointAt(*Add(1, 1, 1, kRectA));
    r.session.Device().OnCommand(33232);
    WindowAttributes attributes = Wall().m_pWindowList->At(0)->GetAttributes();
    EXPECT_EQ(attributes.edgeFeather, 12);
    EXPECT_EQ(attributes.edgeFeatherOff, 1);
    // Opened again, the dialog shows the second radio button selected.
    answer.reset();
    r.session.Device().OnCommand(33232);
    r.session.Device().OnCommand(33233);
    r.session.Device().OnCommand(33231);
    // One opening with OK and three cancelled ones, in the order edge, edge, matting,
    // transparency. The first shows the edge of a new window, 1 with the second radio button; the
    // second shows the 12 that was typed.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, QLatin1String("1"));
    EXPECT_EQ(shown[0].radio, 1);
    EXPECT_EQ(shown[1].text, QLatin1String("12"));
    EXPECT_EQ(shown[1].radio, 1);
    EXPECT_EQ(shown[2].text, QLatin1String("0"));
    EXPECT_EQ(shown[2].radio, 1);
    EXPECT_EQ(shown[3].text, QLatin1String("0"));
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes(), attributes);
}

TEST_F(SelectedWindowCommandsTest, LockAndNameChangeOnlyTheWindowAndTheStoredName)
{
    // Emptying this later turns the dialog's OK into Cancel.
    std::optional<QString> typed = QStringLiteral("Lobby");
    QStringList given;
    environment.windowDialogs.windowName = [&](int, int number, const QString& name) {
        EXPECT_EQ(number, 2);
        given << name;
        return typed;
    };
    WindowCommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    PointAt(*Add(1, 1, 2, kRectA));
    int refreshes = r.refreshes;
    r.session.Device().OnCommand(32994);
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes().positionLock, 1);
    // Checks that a repaint was asked for, not how often.
    EXPECT_GT(r.refreshes, refreshes);
    r.session.Device().OnCommand(32993);
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes().name, QLatin1String("Lobby"));
    // One store, with the window number the dialog was given.
    EXPECT_EQ(names.stored, (std::vector<NameRecorder::Stored>{{0, 2, "Lobby"}}));
    r.session.Device().OnCommand(32994);
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes().positionLock, 0);
    // Cancel keeps the name.
    typed.reset();
    r.session.Device().OnCommand(32993);
    // The first opening offered an empty name and the second the name just stored, so the dialog
    // starts from the window's current name.
    EXPECT_EQ(given, (QStringList{"", "Lobby"}));
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes().name, QLatin1String("Lobby"));
    EXPECT_EQ(names.stored.size(), 1u);
    EXPECT_TRUE(NothingSent().empty());

    // Off every window only the lock repaints.
    Wall().m_lastMousePoint = {700, 500};
    // Taken again right before the command, so that repaints from the steps above do not count.
    refreshes = r.refreshes;
    r.session.Device().OnCommand(32994);
    EXPECT_GT(r.refreshes, refreshes);
    EXPECT_EQ(Wall().m_pWindowList->At(0)->GetAttributes().positionLock, 0);
}

TEST_F(SelectedWindowCommandsTest, AWindowThatGoesWhileItsDialogIsOpenIsLeftAlone)
{
    // A reply handled while the dialog runs its event loop empties the wall.
    environment.windowDialogs.windowName = [this](int, int, const QString&) {
        rig->session.Wall().ClearWindows();
        return std::optional<QString>(QStringLiteral("Lobby"));
    };
    environment.windowDialogs.matting = [this](int, const EffectDialogValues&) {
        rig->session.Wall().ClearWindows();
        return std::optional<EffectDialogValues>(EffectDialogValues{"10", 0});
    };
    WindowCommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    // Each round adds a new window, since the dialog of the round before emptied the wall. The
    // command must look the window up again after its dialog returns; a pointer kept from before
    // would refer to a destroyed window.
    for (const int command : {32993, 33233}) {
        PointAt(*Add(1, 1, 1, kRectA));
        r.session.Device().OnCommand(command);
        EXPECT_TRUE(Wall().m_pWindowList->IsEmpty());
        // A selection left over here would point at the window the dialog's reply destroyed.
        EXPECT_EQ(Wall().m_pSelectedWindow, nullptr);
    }
    EXPECT_TRUE(names.stored.empty());
    EXPECT_TRUE(NothingSent().empty());
}

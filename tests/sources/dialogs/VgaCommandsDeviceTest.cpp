/*
 * Runs the VGA commands through a Console connected to the simulated device, or deliberately left
 * without a link. The fixture builds the view with a host of callbacks: two open the real dialogs,
 * one stands in for the position dialog, and two keep the saved edges in a map. A command blocks
 * while its modal dialog is open, so a zero timer queued beforehand plays the operator and closes
 * the dialog. Afterwards the tests compare the frames the device received with the values the view
 * and the map hold.
 */
#include "../../wall/view/ConnectedViewTest.h"
#include "app/Console.h"
#include "sources/dialogs/CBCGPVGAAutoDlg.h"
#include "sources/dialogs/CBCGPVGACorrectionSDlg.h"
#include "sources/dialogs/VgaAutoDialogs.h"
#include "wall/session/ViewFrameServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <map>
#include <vector>

namespace {

// Cards (roots) of three inputs each, with one item selected.
class CardTree : public FrameTree
{
public:
    int RootCount() const override { return 3; }
    // A root outside 0 to 2 has no children, so a lookup with a wrong card finds nothing.
    int ChildCount(int root) const override { return root >= 0 && root < 3 ? 3 : 0; }
    int SubCount(int, int) const override { return 0; }
    std::optional<TreeItemPath> Selection() const override { return selection; }
    QString Text(const TreeItemPath& item) const override
    {
        // Only cards have a text; inputs return an empty one.
        return item.Level() == 0 ? QStringLiteral("Card %1").arg(item.root + 1) : QString();
    }
    // The changing calls from here on do nothing: the tree's shape is fixed, and the selection
    // moves only when a test assigns it.
    void SetText(const TreeItemPath&, const QString&) override {}
    TreeImages Images(const TreeItemPath&) const override { return {}; }
    void SetImages(const TreeItemPath&, TreeImages) override {}
    void Remove(const TreeItemPath&) override {}
    void Clear() override {}
    void Insert(const TreeItemPath&, const QString&) override {}
    void SetBold(const TreeItemPath&, bool) override {}
    void Expand(const TreeItemPath&) override {}
    void Select(const TreeItemPath&) override {}
    void SetData(const TreeItemPath&, int) override {}

    // Empty until a test sets it, which stands for nothing selected.
    std::optional<TreeItemPath> selection;
};

// A main frame whose every tree is the card tree.
class CardFrame : public ViewFrameServices
{
public:
    FrameTree* FindTree(int) const override { return &tree; }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int) const override { return {}; }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int) override {}
    void ShowStatusMessage(const QString&) override {}

    // Mutable because FindTree is const and still has to hand out a pointer through which the tree
    // can be changed.
    mutable CardTree tree;
};

// The report of VGA index 2 at 640, 20 with 1024 x 768.
const QByteArray kReportOfVga2 =
    HexBytes(QStringLiteral("EA 02 24 00 10 02 80 00 14 04 00 03 00 BD 0D 0A"));

// The view on the simulated device with the program's VGA dialogs and a store of edges in memory.
class VgaCommandsDeviceTest : public ConnectedViewTest
{
protected:
    // Builds the view and connects nothing, so a test that stops here has a link that cannot send.
    // The callbacks capture the fixture, whose members hold all they read and write.
    void MakeVgaView()
    {
        ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
        environment.frameServices = &frame;
        // Carries a position report from the device to whichever dialog is open. Its result tells
        // the view whether the report was taken, and the view keeps the values if it was.
        environment.inputDialogs.vgaAuto = [this](int channel, const VgaValues& values) {
            return dialogs.Report(channel, values);
        };
        view = std::make_unique<Console>(environment);
        view->View().resize(1000, 600);
        VgaCommandHost host;
        host.adjust = [this](const VgaAutoOpening& opening) {
            dialogs.Run(opening);
        };
        host.correctEdges = [this](const VgaCorrectionOpening& opening) {
            return CBCGPVGACorrectionSDlg::Run(opening, &view->View());
        };
        // Stands in for the dialog: it records the values offered and returns the prepared answer
        // at once, so these tests need no timer.
        host.correctPosition = [this](int, int horizontal, int vertical) {
            positionAsked = {horizontal, vertical};
            return positionAnswer;
        };
        host.loadEdges = [this](int card, int port) {
            // The map's operator[] adds a zero rectangle for an unknown input, so even reading
            // leaves an entry. Two tests below use this to tell which input was read.
            return edges[{card, port}];
        };
        host.saveEdges = [this](int card, int port, const IntRect& saved) {
            edges[{card, port}] = saved;
            return true;
        };
        view->Vga().SetHost(std::move(host));
    }

    // Connects with the same hello answer for each model and sets kind and code afterwards, once
    // the connection stands. The start frames are forgotten first, so that the lists of received
    // frames begin with the test's own command.
    void ConnectAs(ModelCode code, DeviceKind kind = DeviceKind::Processor)
    {
        AnswerHello(kHelloAnswer729);
        MakeVgaView();
        ASSERT_NO_FATAL_FAILURE(Connect());
        LayOutStartWall();
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
        view->Session().Profile().SetDeviceKind(kind);
        view->Session().Profile().SetModelCode(code);
    }

    QStringList Received() const
    {
        QStringList frames;
        for (const QByteArray& bytes : device.Frames()) {
            frames << HexText(bytes);
        }
        return frames;
    }

    // The correction frames the device received (EA 01 23 and E9 01 25), apart from the
    // separation kind's own polling.
    QStringList Correction() const
    {
        // Keeps the frames that set edges and those that make the device store them, in the order
        // they arrived.
        QStringList frames;
        for (const QString& bytes : Received()) {
            if (bytes.startsWith(QLatin1String("EA 01 23")) ||
                bytes.startsWith(QLatin1String("E9 01 25"))) {
                frames << bytes;
            }
        }
        return frames;
    }

    CardFrame frame;
    VgaAutoDialogs dialogs{nullptr};
    // Keyed by card and input, both counted from one, unlike the tree paths, which count from
    // zero.
    std::map<std::pair<int, int>, IntRect> edges;
    // Stays empty until the position dialog has been asked for.
    std::optional<std::pair<int, int>> positionAsked;
    // The two texts of an OK, horizontal then vertical; empty means Cancel.
    std::optional<std::pair<QString, QString>> positionAnswer;
};

} // namespace

// The auto-adjust button of VGA 2 in the 3150 dialog; the device answers with the input's
// position, which the open dialog shows and the view keeps.
TEST_F(VgaCommandsDeviceTest, TheDevicesReportReachesTheOpenDialog)
{
    // The last byte of the pattern is the VGA index, so the rule answers the auto-adjust of the
    // third group and no other.
    device.AddRule({FramePattern(QStringLiteral("E9 01 23 02")), {DeviceReply(kReportOfVga2)}});
    // Model code 27 selects the 3150 dialog.
    ASSERT_NO_FATAL_FAILURE(ConnectAs(27));
    const VgaGroupControls& third =
        VgaAutoMemberInfoOf(VgaAutoMember::Model3150).groups[2].controls;
    QStringList shown;
    bool reported = false;
    QTimer::singleShot(0, [&] {
        CBCGPVGAAutoDlg* dialog = dialogs.Dialog(VgaAutoMember::Model3150);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Control<QSpinBox>(third.spins[0])->maximum(), 1920);
        dialog->Control<QPushButton>(third.autoAdjust)->click();
        // The click just sends the request; the answer needs the event loop, so the timer's
        // callback spins it until the edit changes and reads the other edits after that.
        reported = SpinEventLoop([&] {
            return dialog->Control<QLineEdit>(third.edits[0])->text() == QStringLiteral("640");
        });
        for (const int id : third.edits) {
            shown << dialog->Control<QLineEdit>(id)->text();
        }
        dialog->accept();
    });
    view->OnCommand(VgaCommands::ID_VGA_AUTO);
    EXPECT_TRUE(reported);
    EXPECT_EQ(shown, (QStringList{"640", "20", "1024", "768"}));
    // Kept as corners: 640 + 1024 = 1664 and 20 + 768 = 788.
    EXPECT_EQ(view->Vga().Positions()[2], (IntRect{640, 20, 1664, 788}));
    // The request is the one frame sent, so neither opening the dialog nor accepting it writes
    // anything.
    EXPECT_EQ(Received(), QStringList{"E9 01 23 02 00 0F 0D 0A"});

    // Closed, the dialog takes no report and the table stays.
    device.Send(
        DeviceReply(HexBytes(QStringLiteral("EA 02 24 00 10 00 01 00 01 00 01 00 01 24 0D 0A"))));
    // The report must have been handled before the check, or an unchanged table would prove
    // nothing. Had it been taken, the entry would be {1, 1, 2, 2}.
    ASSERT_TRUE(RepliesHandled());
    EXPECT_EQ(view->Vga().Positions()[2], (IntRect{640, 20, 1664, 788}));
}

TEST_F(VgaCommandsDeviceTest, ModelsWithoutAVgaDialogOpenNothing)
{
    // Code 31 belongs to no member, so the command returns without a modal loop and no timer is
    // needed to close one.
    ASSERT_NO_FATAL_FAILURE(ConnectAs(31));
    view->OnCommand(VgaCommands::ID_VGA_AUTO);
    for (const VgaAutoMember member :
         {VgaAutoMember::Generic, VgaAutoMember::Model729, VgaAutoMember::Model3150}) {
        EXPECT_EQ(dialogs.Dialog(member), nullptr);
    }
}

// The 301 stores both values on OK and sends them horizontal first; Cancel changes nothing.
TEST_F(VgaCommandsDeviceTest, The301PositionIsStoredAndSentOnOk)
{
    ASSERT_NO_FATAL_FAILURE(ConnectAs(10));
    // The dialog answers in texts, and the view turns them into numbers.
    positionAnswer = {QStringLiteral("96"), QStringLiteral("35")};
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    EXPECT_EQ(positionAsked, (std::pair{0, 0}));
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x13).size() == 2; }));
    // The second byte tells the values apart: 01 with 00 60 is horizontal 96, 02 with 00 23 is
    // vertical 35.
    EXPECT_EQ(Received(), (QStringList{"E9 01 13 00 60 5D 0D 0A", "E9 02 13 00 23 21 0D 0A"}));

    // Empties the record so that the check below sees just what the cancelled command sends.
    device.ClearRecord();
    positionAnswer.reset();
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    EXPECT_EQ(positionAsked, (std::pair{96, 35})) << "the values of the last OK";
    ASSERT_TRUE(Delivered(400));
    EXPECT_TRUE(FramesOf(0x13).empty()) << Received().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(view->Vga().Correction(), (std::pair{96, 35}));
}

TEST_F(VgaCommandsDeviceTest, The301PositionWithoutALinkIsStoredQuietly)
{
    MakeVgaView();
    view->Session().Profile().SetModelCode(10);
    // A text without leading digits counts as 0, so "x" is stored as 0 beside the 7.
    positionAnswer = {QStringLiteral("7"), QStringLiteral("x")};
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    ASSERT_TRUE(Delivered(400));
    EXPECT_EQ(view->Vga().Correction(), (std::pair{7, 0}));
    EXPECT_TRUE(device.Frames().empty());
    // In contrast to the edge dialog on a link that is down, no message appears here.
    EXPECT_TRUE(boxes.TextKeys().empty());
}

// The positions and the correction belong to the device: its reset forgets both.
TEST_F(VgaCommandsDeviceTest, TheDeviceResetForgetsPositionsAndCorrection)
{
    MakeVgaView();
    view->Vga().Positions()[2] = {1, 2, 3, 4};
    view->Session().Profile().SetModelCode(10);
    positionAnswer = {QStringLiteral("7"), QStringLiteral("8")};
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    ASSERT_EQ(view->Vga().Correction(), (std::pair{7, 8}));

    // The reset is called on the session's profile, not on the VGA part, so this also shows that
    // the one reaches the other.
    view->Session().Profile().ResetDeviceState();

    EXPECT_EQ(view->Vga().Positions()[2], IntRect{});
    EXPECT_EQ(view->Vga().Correction(), (std::pair{0, 0}));
}

// The selected input's edges: each OK sends them and leaves the dialog open; however it closes,
// the edges last applied are saved and the device stores them, the text typed since is dropped.
TEST_F(VgaCommandsDeviceTest, SeparationCorrectionAppliesOnOkAndIsStoredHoweverItCloses)
{
    ASSERT_NO_FATAL_FAILURE(ConnectAs(101, DeviceKind::Separation));
    // The path counts from zero and the store from one: item {0, 1} is card 1, input 2.
    frame.tree.selection = TreeItemPath{0, 1};
    edges[{1, 2}] = {3, -4, 5, 6};
    QStringList opened;
    std::vector<bool> openAfterOk;
    QTimer::singleShot(0, [&] {
        // The host runs this dialog through a static function and keeps no pointer, so it is found
        // as the active modal window.
        auto* dialog = qobject_cast<CBCGPVGACorrectionSDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const int id : CBCGPVGACorrectionSDlg::kEditIds) {
            opened << dialog->Control<QLineEdit>(id)->text();
        }
        EXPECT_EQ(dialog->Control<QSpinBox>(CBCGPVGACorrectionSDlg::kSpinIds[1])->minimum(), -1000);
        EXPECT_EQ(dialog->Control<QSpinBox>(CBCGPVGACorrectionSDlg::kSpinIds[1])->maximum(), 1920);
        auto* ok = dialog->Control<QPushButton>(CBCGPVGACorrectionSDlg::IDOK);
        // The first edge is set through its spin, whose value the edit takes over; the others are
        // written as text, which OK reads directly.
        dialog->Control<QSpinBox>(CBCGPVGACorrectionSDlg::kSpinIds[0])->setValue(-5);
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[1])
            ->setText(QStringLiteral("0"));
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[2])
            ->setText(QStringLiteral("0"));
        // An empty edit counts as 0, so the first OK applies {-5, 0, 0, 0}.
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[3])->setText(QString());
        ok->click();
        openAfterOk.push_back(dialog->isVisible());
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[2])
            ->setText(QStringLiteral("12"));
        ok->click();
        openAfterOk.push_back(dialog->isVisible());
        // Typed after the last OK, so this 9 must appear neither in the saved edges nor in a
        // frame.
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[0])
            ->setText(QStringLiteral("9"));
        dialog->reject();
    });
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    EXPECT_EQ(opened, (QStringList{"3", "-4", "5", "6"}));
    EXPECT_EQ(openAfterOk, (std::vector<bool>{true, true}));
    EXPECT_EQ(edges[std::pair(1, 2)], (IntRect{-5, 0, 12, 0}));
    ASSERT_TRUE(SpinEventLoop([&] { return Correction().size() == 3; }));
    // After the length 00 16 come card 00 and input 01, counted from zero, then three bytes per
    // edge: a sign, 01 for negative, and a two-byte amount. So 01 00 05 is -5 and 00 00 0C is 12.
    // The last frame, sent on closing, tells the device to store the same input.
    EXPECT_EQ(Correction(),
              (QStringList{"EA 01 23 00 16 00 01 01 00 05 00 00 00 00 00 00 00 00 00 2B 0D 0A",
                           "EA 01 23 00 16 00 01 01 00 05 00 00 00 00 00 0C 00 00 00 37 0D 0A",
                           "E9 01 25 00 01 10 0D 0A"}));

    // Reset sends zero edges at once; Cancel then keeps the file with what the device holds.
    device.ClearRecord();
    QStringList afterReset;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CBCGPVGACorrectionSDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Control<QPushButton>(CBCGPVGACorrectionSDlg::IDC_RESET)->click();
        EXPECT_TRUE(dialog->isVisible());
        for (const int id : CBCGPVGACorrectionSDlg::kEditIds) {
            afterReset << dialog->Control<QLineEdit>(id)->text();
        }
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[0])
            ->setText(QStringLiteral("9"));
        dialog->reject();
    });
    // The dialog opens with the edges saved by the first run, {-5, 0, 12, 0}, so the zeros seen
    // after Reset come from the button.
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    EXPECT_EQ(afterReset, (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(edges[std::pair(1, 2)], IntRect{});
    ASSERT_TRUE(SpinEventLoop([&] { return Correction().size() == 2; }));
    // One frame of zero edges from Reset and one store frame from closing; the 9 typed in between
    // is not sent.
    EXPECT_EQ(Correction(),
              (QStringList{"EA 01 23 00 16 00 01 00 00 00 00 00 00 00 00 00 00 00 00 25 0D 0A",
                           "E9 01 25 00 01 10 0D 0A"}));
}

// A card, or nothing, selected names no input: the command opens nothing.
TEST_F(VgaCommandsDeviceTest, SeparationCorrectionNeedsAnInputSelected)
{
    ASSERT_NO_FATAL_FAILURE(ConnectAs(101, DeviceKind::Separation));
    // The second selection is a path with a root alone, which is a card and no input.
    for (const std::optional<TreeItemPath> selection :
         {std::optional<TreeItemPath>(), std::optional<TreeItemPath>(TreeItemPath{1})}) {
        frame.tree.selection = selection;
        view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    }
    ASSERT_TRUE(Delivered(200));
    // Reading edges would already have added an entry, so an empty map shows that the command
    // stopped before asking for them.
    EXPECT_TRUE(edges.empty());
    EXPECT_TRUE(Correction().empty());
}

// On a link that cannot send, OK says so and the dialog stays open with the new edges; closed
// then, it saves them and the device's store is skipped without a second message.
TEST_F(VgaCommandsDeviceTest, SeparationCorrectionOnALinkThatIsDownStaysOpen)
{
    MakeVgaView();
    view->Session().Profile().SetDeviceKind(DeviceKind::Separation);
    view->Session().Profile().SetModelCode(101);
    // An item below an input still belongs to it: {2, 0, 1} means card 3, input 1, and the last
    // index plays no part in the key.
    frame.tree.selection = TreeItemPath{2, 0, 1};
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CBCGPVGACorrectionSDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[0])
            ->setText(QStringLiteral("8"));
        dialog->Control<QPushButton>(CBCGPVGACorrectionSDlg::IDOK)->click();
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    view->OnCommand(VgaCommands::ID_VGA_CORRECTION);
    EXPECT_TRUE(stayedOpen);
    // The single message comes from OK; closing the dialog adds no second one.
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    // A read under another key would have left a second entry, so the size proves that loading and
    // saving used the same input.
    EXPECT_EQ(edges.size(), 1u) << "the opening read card 3, input 1";
    EXPECT_EQ(edges[std::pair(3, 1)], (IntRect{8, 0, 0, 0}));
}

#include "ControllerRig.h"
#include "FusionTestLinks.h"
#include "RecordingMeshbend.h"
#include "StampedUdpPeer.h"
#include "fusion/FusionController.h"
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The controller over a device channel of its own with a real UDP link; its Property dialog
// answers with the address the test gives, and the warp library's calls are recorded.
class FusionCommandsLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int channel = 0; channel < 2; ++channel) {
            ASSERT_TRUE(warp.CreateGrid(channel));
            warp.ResetChannel(channel);
        }
        FusionDialogs dialogs;
        dialogs.repaintPreview = [] {
        };
        dialogs.showStatus = [this](const QString& text) {
            status.push_back(text);
        };
        dialogs.listSelection = [this](int) {
            return formatSelection;
        };
        dialogs.connectDialog = [this](int, const FusionConnection&) {
            return connectAnswer;
        };
        fusion.emplace(rig.session.Device().Context(), links.Links(), std::move(dialogs));
        RecordingMeshbend::Clear();
    }
    void TearDown() override
    {
        fusion.reset();
        warp.DeleteGrid(0);
        warp.DeleteGrid(1);
        EXPECT_FALSE(RecordingMeshbend::AnyChannelOutsideTheTable());
    }

    bool Run(int command) { return rig.session.Device().Context().commands.Dispatch(command); }
    // Points channel 1 at the fake controller through its Property item.
    void Connect()
    {
        connectAnswer =
            FusionConnection{QStringLiteral("127.0.0.1"), QString::number(controller.Port())};
        ASSERT_TRUE(Run(FusionController::PropertyCommand(0)));
        ASSERT_TRUE(controller.Received(2));
    }

    ControllerRig rig;
    FusionTestLinks links{rig.session.Device(), &rig.context};
    StampedUdpPeer controller;
    WarpEngine warp;
    std::optional<FusionController> fusion;
    std::vector<QString> status;
    int formatSelection = -1;
    std::optional<FusionConnection> connectAnswer;
};

} // namespace

// The address the Property dialog gives is stored, the channel gets its own link, and its
// controller is greeted: F9, then the hello.
TEST_F(FusionCommandsLinkTest, TheAddressOfThePropertyDialogGreetsThatController)
{
    Connect();
    EXPECT_EQ(controller.received[0].bytes, QByteArray::fromHex("E901F9F9F9D50D0A"));
    EXPECT_EQ(controller.received[1].bytes, QByteArray::fromHex("E901010000EB0D0A"));
    const FusionChannel& channel = fusion->Channel(0);
    EXPECT_TRUE(channel.ownLink);
    EXPECT_EQ(channel.controllerAddress, QLatin1String("127.0.0.1"));
    EXPECT_EQ(channel.controllerPort, QString::number(controller.Port()));

    // The same address again changes nothing and greets no one.
    ASSERT_TRUE(Run(FusionController::PropertyCommand(0)));
    connectAnswer = FusionConnection{QStringLiteral("127.0.0.256"), QStringLiteral("1001")};
    ASSERT_TRUE(Run(FusionController::PropertyCommand(0)));
    EXPECT_EQ(fusion->Channel(0).controllerAddress, QLatin1String("127.0.0.1"));
    // What goes next is the record of a command: no greeting came in between.
    formatSelection = 0;
    ASSERT_TRUE(Run(FusionController::ID_FUSION_INPUT_FORMAT_LIST));
    ASSERT_TRUE(controller.Received(3));
    EXPECT_EQ(controller.received[2].bytes.size(), 180);
    EXPECT_EQ(status.size(), 1u);
}

// Each input format reaches the library as 23500 + its format code, and the channel's record
// follows it to the controller.
TEST_F(FusionCommandsLinkTest, TheInputFormatGoesToTheLibraryAndTheRecordToTheController)
{
    Connect();
    const struct
    {
        int index;
        unsigned command;
    } rows[] = {{5, 23516}, {0, 23607}, {3, 23612}, {14, 23617}};
    std::size_t datagrams = 2;
    for (const auto& row : rows) {
        RecordingMeshbend::Clear();
        formatSelection = row.index;
        ASSERT_TRUE(Run(FusionController::ID_FUSION_INPUT_FORMAT_LIST));
        EXPECT_EQ(RecordingMeshbend::Keys(0), std::vector<unsigned>{row.command}) << row.index;
        EXPECT_EQ(fusion->State().inputFormatIndex, row.index);
        ASSERT_TRUE(controller.Received(++datagrams)) << row.index;
        const QByteArray& record = controller.received.back().bytes;
        ASSERT_EQ(record.size(), 180);
        EXPECT_EQ(record.left(4), QByteArray::fromHex("5555FFFF"));
        EXPECT_EQ(std::uint8_t(record[7]), 0);
    }
    // An index beyond the list, or no selection, sends nothing.
    RecordingMeshbend::Clear();
    for (const int index : {15, -1}) {
        formatSelection = index;
        ASSERT_TRUE(Run(FusionController::ID_FUSION_INPUT_FORMAT_LIST));
    }
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    EXPECT_EQ(fusion->State().inputFormatIndex, 14);
    EXPECT_EQ(controller.received.size(), datagrams);
}

// Automatic blending of shifts 0 and 520 reaches the controller over UDP: the input size request,
// each band's curve block (5 for channel 1's right band, 1 for channel 2's left), then both
// records with the crops 0 and 861, 1059 wide, and the bands of 120.
TEST_F(FusionCommandsLinkTest, AutomaticBlendingReachesTheController)
{
    Connect();
    warp.SetInputSize(1920, 1080);
    FusionChannel shifted = fusion->Channel(1);
    shifted.gridMoveStep = 520;
    fusion->SetChannel(1, shifted);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_AUTO_BLENDING));
    ASSERT_TRUE(controller.Received(2 + 5));
    const auto word = [](const QByteArray& record, int n) {
        return std::uint8_t(record[2 * n]) | (std::uint8_t(record[2 * n + 1]) << 8);
    };
    EXPECT_EQ(controller.received[2].bytes, QByteArray::fromHex("E901030000ED0D0A"));
    EXPECT_EQ(std::uint8_t(controller.received[3].bytes[119]), 5);
    EXPECT_EQ(std::uint8_t(controller.received[4].bytes[119]), 1);
    const struct
    {
        int x;
        int left;
        int right;
    } expected[] = {{0, 0, 120}, {861, 120, 0}};
    for (int k = 0; k < 2; ++k) {
        const QByteArray& record = controller.received[std::size_t(5 + k)].bytes;
        ASSERT_EQ(record.size(), 180);
        EXPECT_EQ(std::uint8_t(record[7]), k);
        EXPECT_EQ(word(record, 21), expected[k].x);
        EXPECT_EQ(word(record, 23), 1059);
        EXPECT_EQ(word(record, 13), expected[k].left);
        EXPECT_EQ(word(record, 14), expected[k].right);
    }
    warp.SetInputSize(0, 0);
}

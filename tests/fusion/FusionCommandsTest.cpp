#include "FusionControllerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace {

using RecordingMeshbend::Call;

// The fusion controller over the rig's in-memory network link, the console switched to edge
// blending (two channels, channel 1 current); its dialogs answer as the test says, and the warp
// library's calls are recorded from the switch on.
class FusionCommandsTest : public FusionControllerFixture
{
protected:
    void SetUp() override
    {
        FusionDialogs dialogs;
        dialogs.repaintPreview = [this] {
            ++repaints;
        };
        dialogs.showStatus = [this](const QString& text) {
            status.push_back(text);
        };
        dialogs.showChannels = [this](int count) {
            shownChannels.push_back(count);
        };
        dialogs.listSelection = [this](int command) {
            return command == FusionController::ID_FUSION_INPUT_FORMAT_LIST ? formatSelection
                                                                            : patternSelection;
        };
        dialogs.selectListItem = [this](int command, int index) {
            selectedItems.emplace_back(command, index);
        };
        dialogs.connectDialog = [this](int, const FusionConnection& shown) {
            connectionShown = shown;
            return connectAnswer;
        };
        dialogs.inputFormatDialog = [this](int, const FusionInputFormat&) {
            return formatAnswer;
        };
        dialogs.deviceOptionsDialog = [this](int, const FusionDeviceSwitches&) {
            return switchesAnswer;
        };
        dialogs.rotationDialog = [this](const FusionRotationRun& run) {
            rotationChannel = run.channel;
            keysAtOpening = RecordingMeshbend::Keys(run.channel - 1);
            for (const FusionRotationValues& values : rotationApplies) {
                run.apply(values);
            }
        };
        ASSERT_NO_FATAL_FAILURE(StartInEdgeBlending(std::move(dialogs)));
        ASSERT_EQ(fusion->State().channelCount, 2);
        MarkStart();
    }
    void AddChannels(int count)
    {
        for (int k = 0; k < count; ++k) {
            ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_ADD));
        }
    }

    int repaints = 0;
    std::vector<QString> status;
    std::vector<int> shownChannels;
    int formatSelection = -1;
    int patternSelection = -1;
    std::vector<std::pair<int, int>> selectedItems;
    FusionConnection connectionShown;
    std::optional<FusionConnection> connectAnswer;
    std::optional<FusionInputFormat> formatAnswer;
    std::optional<FusionDeviceSwitches> switchesAnswer;
    std::vector<FusionRotationValues> rotationApplies;
    int rotationChannel = 0;
    std::vector<unsigned> keysAtOpening;
};

// E9 01 03 00 00 with its sum: the device is asked for the input's size.
const QByteArray kInputSizeRequest = QByteArray::fromHex("E901030000ED0D0A");

} // namespace

// Channels go on at the end up to 16, each with its grid, its button and the question first; the
// seventeenth is refused: the command is greyed and does nothing.
TEST_F(FusionCommandsTest, ChannelsAreAddedUpTo16AndTheSeventeenthIsRefused)
{
    AddChannels(14);
    EXPECT_EQ(fusion->State().channelCount, 16);
    std::vector<RecordingMeshbend::Entry> created;
    for (int channel = 2; channel < 16; ++channel) {
        created.push_back({Call::CreateGrid, channel, 0});
    }
    EXPECT_EQ(RecordingMeshbend::Calls(), created);
    EXPECT_EQ(shownChannels.back(), 16);
    EXPECT_EQ(Boxes(), std::vector<QString>(14, QStringLiteral("AddChannelText")));
    EXPECT_TRUE(State(FusionController::ID_FUSION_CHANNEL_FIRST + 15).enabled);

    EXPECT_FALSE(State(FusionController::ID_FUSION_CHANNEL_ADD).enabled);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_ADD));
    EXPECT_EQ(fusion->State().channelCount, 16);
    EXPECT_EQ(RecordingMeshbend::Calls().size(), created.size());
    EXPECT_EQ(Boxes().size(), 14u);
}

// Deleting the last of three channels while it is current makes channel 2 current; the removed
// channel's grid goes, its button too, and it can no longer be selected. Down to two channels,
// Delete is greyed. A Cancel changes nothing.
TEST_F(FusionCommandsTest, DeletingTheCurrentLastChannelLeavesTheOneBeforeItCurrent)
{
    AddChannels(1);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_FIRST + 2));
    EXPECT_EQ(fusion->CurrentChannel(), 3);
    EXPECT_TRUE(State(FusionController::ID_FUSION_CHANNEL_FIRST + 2).checked);

    rig.boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_DELETE));
    EXPECT_EQ(fusion->State().channelCount, 3);
    rig.boxes.SetAnswer(MessageBoxSeam::IDOK);
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_DELETE));
    EXPECT_EQ(fusion->State().channelCount, 2);
    EXPECT_EQ(fusion->CurrentChannel(), 2);
    EXPECT_EQ(fusion->EditedChannel(), std::optional<int>(1));
    EXPECT_EQ(RecordingMeshbend::Calls(),
              (std::vector<RecordingMeshbend::Entry>{{Call::DeleteGrid, 2, 0}}));
    EXPECT_EQ(shownChannels.back(), 2);
    EXPECT_EQ(Boxes().back(), QLatin1String("DelectChannelText"));

    EXPECT_FALSE(State(FusionController::ID_FUSION_CHANNEL_FIRST + 2).enabled);
    EXPECT_FALSE(State(FusionController::ID_FUSION_CLOSE_FIRST + 2).enabled);
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_FIRST + 2));
    EXPECT_EQ(fusion->CurrentChannel(), 2);
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());

    EXPECT_FALSE(State(FusionController::ID_FUSION_CHANNEL_DELETE).enabled);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_DELETE));
    EXPECT_EQ(fusion->State().channelCount, 2);
}

// Deleting the last channel while channel 1 is current keeps channel 1 current and shown.
TEST_F(FusionCommandsTest, DeletingAnotherChannelKeepsTheCurrentOne)
{
    AddChannels(1);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_DELETE));
    EXPECT_EQ(fusion->CurrentChannel(), 1);
    EXPECT_EQ(fusion->EditedChannel(), std::optional<int>(0));
}

// While the current channel shows live video, adding, deleting, the test picture and the device
// options are refused with "VideoOpenText"; the test-picture list shows the channel's picture
// again.
TEST_F(FusionCommandsTest, LiveVideoRefusesTheChannelCommands)
{
    AddChannels(1);
    FusionChannel live = fusion->Channel(0);
    live.videoOpen = true;
    live.testPattern = 4;
    fusion->SetChannel(0, live);
    RecordingMeshbend::Clear();
    boxesBefore = rig.boxes.Requests().size();
    patternSelection = 2;
    switchesAnswer = FusionDeviceSwitches{};
    for (const int command :
         {FusionController::ID_FUSION_CHANNEL_ADD, FusionController::ID_FUSION_CHANNEL_DELETE,
          FusionController::ID_FUSION_TEST_PATTERN_LIST,
          FusionController::ID_FUSION_DEVICE_OPTIONS}) {
        ASSERT_TRUE(Run(command));
    }
    EXPECT_EQ(Boxes(), std::vector<QString>(4, QStringLiteral("VideoOpenText")));
    EXPECT_EQ(rig.boxes.Requests().back().type, MessageBoxSeam::MB_ICONINFORMATION);
    EXPECT_EQ(fusion->State().channelCount, 3);
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    EXPECT_EQ(selectedItems.back(),
              std::make_pair(int(FusionController::ID_FUSION_TEST_PATTERN_LIST), 4));
}

// Selecting a channel publishes and sends its record, and 500 ms later asks for the input size;
// a new channel's test picture is shown in the list, its grid colour and accuracy in the pane's.
// Selecting the current channel again sends the same without refilling the lists.
TEST_F(FusionCommandsTest, SelectingAChannelSendsItsRecordThenTheInputSizeRequest)
{
    FusionChannel second = fusion->Channel(1);
    second.testPattern = 3;
    fusion->SetChannel(1, second);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_FIRST + 1));
    EXPECT_EQ(fusion->CurrentChannel(), 2);
    EXPECT_EQ(RecordingMeshbend::Keys(1), std::vector<unsigned>{0});
    Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].size(), 180);
    EXPECT_EQ(written[0].left(4), QByteArray::fromHex("5555FFFF"));
    EXPECT_EQ(std::uint8_t(written[0][7]), 1);
    EXPECT_EQ(written[1], kInputSizeRequest);
    EXPECT_EQ(selectedItems,
              (std::vector<std::pair<int, int>>{{FusionController::ID_FUSION_TEST_PATTERN_LIST, 3},
                                                {FusionController::ID_PANE_GRID_COLOUR, 0},
                                                {FusionController::ID_PANE_GRID_ACCURACY, 1}}));
    EXPECT_FALSE(fusion->Channel(1).paneUpdating);

    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_FIRST + 1));
    written = AfterPushes(1);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[3], kInputSizeRequest);
    EXPECT_EQ(selectedItems.size(), 3u);
}

// Close toggles the current channel's closed flag and tells its controller with option command
// 0x65 (closed) or 0x66 (open) in record bytes 18 and 20, which are 0 again afterwards; only the
// current channel's item is enabled, checked while the channel is closed.
TEST_F(FusionCommandsTest, CloseTogglesTheCurrentChannelWithOptionCommands)
{
    EXPECT_TRUE(State(FusionController::ID_FUSION_CLOSE_FIRST).enabled);
    EXPECT_FALSE(State(FusionController::ID_FUSION_CLOSE_FIRST + 1).enabled);
    // Whichever channel's item is used, the current channel is the one closed.
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CLOSE_FIRST + 1));
    EXPECT_TRUE(fusion->Channel(0).channelClosed);
    EXPECT_TRUE(State(FusionController::ID_FUSION_CLOSE_FIRST).checked);
    Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(std::uint8_t(written[0][7]), 0);
    EXPECT_EQ(std::uint8_t(written[0][18]), 0x65);
    EXPECT_EQ(std::uint8_t(written[0][20]), 0);

    ASSERT_TRUE(Run(FusionController::ID_FUSION_CLOSE_FIRST));
    EXPECT_FALSE(fusion->Channel(0).channelClosed);
    written = AfterPushes(1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(std::uint8_t(written[1][18]), 0x66);
    EXPECT_EQ(WarpEngine().Record(0)->at(18), 0);
}

// The input-format dialog's choice, in order: the size follows the signal or not (20011 or
// 20010) with the record, then either the input size request or the entered size, then option
// command 1 with the 3D format (list index + 1).
TEST_F(FusionCommandsTest, TheInputFormatDialogSendsTheFormatThenThe3DOption)
{
    formatAnswer =
        FusionInputFormat{false, QStringLiteral("1920px"), QStringLiteral("99999"), true, 2, 1};
    ASSERT_TRUE(Run(FusionController::ID_FUSION_INPUT_FORMAT_DIALOG));
    EXPECT_EQ(RecordingMeshbend::Keys(0), std::vector<unsigned>{20010});
    const FusionWorkingState& state = fusion->State();
    EXPECT_FALSE(state.autoFormat);
    EXPECT_EQ(state.activeWidth, 1920);
    EXPECT_EQ(state.activeHeight, 2000);
    EXPECT_EQ(state.format3D, 3);
    EXPECT_EQ(state.projectionLayout, 1);
    Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(std::uint8_t(written[0][18]), 0);
    EXPECT_EQ(std::uint8_t(written[1][18]), 1);
    EXPECT_EQ(std::uint8_t(written[1][20]), 3);

    formatAnswer = FusionInputFormat{true, QString(), QString(), false, 0, 0};
    ASSERT_TRUE(Run(FusionController::ID_FUSION_INPUT_FORMAT_DIALOG));
    EXPECT_EQ(RecordingMeshbend::Keys(0), (std::vector<unsigned>{20010, 20011}));
    written = AfterPushes(1);
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[3], kInputSizeRequest);
    EXPECT_EQ(std::uint8_t(written[4][18]), 1);
    EXPECT_EQ(std::uint8_t(written[4][20]), 0);
}

// The test picture goes to every channel in use as the keys "1" to "6", each channel's record
// after it.
TEST_F(FusionCommandsTest, TheTestPictureGoesToEveryChannel)
{
    AddChannels(1);
    RecordingMeshbend::Clear();
    patternSelection = 5;
    ASSERT_TRUE(Run(FusionController::ID_FUSION_TEST_PATTERN_LIST));
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(RecordingMeshbend::Keys(channel), std::vector<unsigned>{54}) << channel;
        EXPECT_EQ(fusion->Channel(channel).testPattern, 5);
    }
    const Bytes written = AfterPushes(3);
    ASSERT_EQ(written.size(), 3u);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(std::uint8_t(written[std::size_t(channel)][7]), channel);
    }
}

// The device options: the crop adjust (20021 / 20020) for every channel, then on channel 0's
// record the two numbers in bytes 15 and 17 (255 for 0), then option commands 0x67, 0x68, 0x69,
// 0x6B, 0x6C and 0x6D with the switches; a Cancel keeps the values.
TEST_F(FusionCommandsTest, TheDeviceOptionsGoInChannel0sRecord)
{
    switchesAnswer = FusionDeviceSwitches{
        QStringLiteral("0"), QStringLiteral("40"), {true, true, false, true, false, true, false}};
    ASSERT_TRUE(Run(FusionController::ID_FUSION_DEVICE_OPTIONS));
    EXPECT_EQ(RecordingMeshbend::Keys(0), std::vector<unsigned>{20021});
    EXPECT_EQ(RecordingMeshbend::Keys(1), std::vector<unsigned>{20021});
    const Bytes written = AfterPushes(1);
    ASSERT_EQ(written.size(), 7u);
    EXPECT_EQ(std::uint8_t(written[0][15]), 255);
    EXPECT_EQ(std::uint8_t(written[0][17]), 40);
    const std::pair<int, int> options[] = {{0x67, 1}, {0x68, 0}, {0x69, 1},
                                           {0x6B, 0}, {0x6C, 1}, {0x6D, 0}};
    for (std::size_t k = 0; k < std::size(options); ++k) {
        const QByteArray& record = written[k + 1];
        EXPECT_EQ(std::uint8_t(record[7]), 0);
        EXPECT_EQ(std::uint8_t(record[15]), 0) << k;
        EXPECT_EQ(std::uint8_t(record[18]), options[k].first) << k;
        EXPECT_EQ(std::uint8_t(record[20]), options[k].second) << k;
    }
    const FusionDeviceOptions& stored = fusion->State().deviceOptions;
    EXPECT_EQ(stored.optionB, 40);
    EXPECT_EQ(stored.flags,
              (std::array<bool, 8>{true, true, false, true, false, false, true, false}));

    switchesAnswer.reset();
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(FusionController::ID_FUSION_DEVICE_OPTIONS));
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    EXPECT_EQ(fusion->State().deviceOptions, stored);
}

// The controller address the Property dialog gives is stored whole (or not at all) and points the
// channel at its own controller; the dialog shows what the channel holds.
TEST_F(FusionCommandsTest, OnlyAWholeAddressAndPortAreStored)
{
    const FusionChannel before = fusion->Channel(0);
    for (const auto& [address, port] : {std::pair{"192.168.1", "1001"},
                                        {"300.1.1.1", "1001"},
                                        {"", "1001"},
                                        {"10.0.0.5", "0"},
                                        {"10.0.0.5", "65536"}}) {
        connectAnswer = FusionConnection{QString::fromLatin1(address), QString::fromLatin1(port)};
        ASSERT_TRUE(Run(FusionController::PropertyCommand(0)));
        EXPECT_EQ(fusion->Channel(0), before) << address << ":" << port;
    }
    EXPECT_EQ(connectionShown, (FusionConnection{before.controllerAddress, before.controllerPort}));
    EXPECT_EQ(status.size(), 5u);
    EXPECT_FALSE(State(FusionController::PropertyCommand(1)).enabled);
    EXPECT_EQ(FusionController::PropertyCommand(12), 32977);
    EXPECT_EQ(FusionController::PropertyCommand(13), 32979);
    EXPECT_EQ(FusionController::PropertyCommand(15), 32981);
}

namespace {

struct RotationCase
{
    const char* name;
    FusionRotationValues entered;
    std::vector<unsigned> commands;
    FusionRotationValues stored;
};

class FusionRotationTest : public FusionCommandsTest,
                           public ::testing::WithParamInterface<RotationCase>
{};

const FusionRotationValues kFullWindow{QStringLiteral("0"), 0, 0, 0, 640, 360};

} // namespace

// The rotation dialog on channel 3: the crop adjust goes on for channel index 2 before the dialog
// shows, Apply sends the angle and the zoom (each only when not 0) and the window, every value
// first held within its range, and Exit turns the crop adjust off again.
TEST_P(FusionRotationTest, ApplySendsTheValuesWithinTheirRanges)
{
    const RotationCase& row = GetParam();
    AddChannels(1);
    ASSERT_TRUE(Run(FusionController::ID_FUSION_CHANNEL_FIRST + 2));
    RecordingMeshbend::Clear();
    rotationApplies = {row.entered};
    ASSERT_TRUE(Run(FusionController::ID_FUSION_ROTATION));
    EXPECT_EQ(rotationChannel, 3);
    EXPECT_EQ(keysAtOpening, std::vector<unsigned>{20021});
    std::vector<unsigned> expected = {20021};
    expected.insert(expected.end(), row.commands.begin(), row.commands.end());
    expected.push_back(20020);
    EXPECT_EQ(RecordingMeshbend::Keys(2), expected);
    const FusionChannel& channel = fusion->Channel(2);
    EXPECT_EQ((FusionRotationValues{channel.rotationAngle, channel.zoomValue, channel.zoomX,
                                    channel.zoomY, channel.zoomWidth, channel.zoomHeight}),
              row.stored);
    for (const int other : {0, 1}) {
        EXPECT_TRUE(RecordingMeshbend::Keys(other).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FusionRotationTest,
    ::testing::Values(RotationCase{"Example",
                                   {QStringLiteral("-30"), 50, 10, 20, 600, 340},
                                   {80150, 81050, 85010, 84020, 83600, 82340},
                                   {QStringLiteral("-30"), 50, 10, 20, 600, 340}},
                      RotationCase{"NoZoom",
                                   {QStringLiteral("10"), 0, 0, 0, 640, 360},
                                   {80190, 85000, 84000, 83640, 82360},
                                   {QStringLiteral("10"), 0, 0, 0, 640, 360}},
                      RotationCase{"AngleAboveItsRange",
                                   {QStringLiteral("400"), 0, 0, 0, 640, 360},
                                   {80225, 85000, 84000, 83640, 82360},
                                   {QStringLiteral("45"), 0, 0, 0, 640, 360}},
                      RotationCase{"AngleBelowItsRange",
                                   {QStringLiteral("-90"), 0, 0, 0, 640, 360},
                                   {80135, 85000, 84000, 83640, 82360},
                                   {QStringLiteral("-45"), 0, 0, 0, 640, 360}},
                      RotationCase{"EverythingAboveItsRange",
                                   {QStringLiteral("45"), 500, 700, 400, 999, 999},
                                   {80225, 81100, 85640, 84360, 83640, 82360},
                                   {QStringLiteral("45"), 100, 640, 360, 640, 360}},
                      RotationCase{"NegativeWindow",
                                   {QStringLiteral("0"), -5, -1, -1, -1, -1},
                                   {85000, 84000, 83000, 82000},
                                   {QStringLiteral("0"), 0, 0, 0, 0, 0}},
                      RotationCase{"AngleThatIsNoNumber",
                                   {QStringLiteral("abc"), 0, 0, 0, 640, 360},
                                   {85000, 84000, 83640, 82360},
                                   kFullWindow}),
    [](const ::testing::TestParamInfo<RotationCase>& row) { return std::string(row.param.name); });

// The second fusion category's System Config and Advance Config edit the dialogs' context only:
// nothing reaches the library or the controller. The picture dialogs, left without their seams,
// are greyed and, run anyway, do nothing.
TEST_F(FusionCommandsTest, TheSettingsDialogsStoreTheirValuesAndSendNothing)
{
    formatAnswer =
        FusionInputFormat{false, QStringLiteral("800"), QStringLiteral("600"), true, 4, 2};
    switchesAnswer = FusionDeviceSwitches{QStringLiteral("7"),
                                          QStringLiteral("20"),
                                          {false, false, false, false, false, true, false}};
    ASSERT_TRUE(Run(FusionController::ID_FUSION_SYSTEM_CONFIG));
    ASSERT_TRUE(Run(FusionController::ID_FUSION_ADVANCE_CONFIG));
    const FusionSettings settings = fusion->DialogSettings();
    EXPECT_FALSE(settings.autoFormat);
    EXPECT_EQ(settings.activeWidth, 800);
    EXPECT_EQ(settings.activeHeight, 600);
    EXPECT_EQ(settings.format3D, 5);
    EXPECT_EQ(settings.projectionLayout, 2);
    EXPECT_EQ(settings.deviceOptionA, 7);
    EXPECT_EQ(settings.deviceOptionB, 20);
    EXPECT_EQ(settings.deviceFlags,
              (std::array<bool, 8>{false, false, false, false, false, false, true, false}));
    EXPECT_EQ(fusion->State(), FusionWorkingState{});
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());

    for (const int command :
         {FusionController::ID_FUSION_BLEND, FusionController::ID_FUSION_CURVE,
          FusionController::ID_FUSION_BRIGHT_BAND, FusionController::ID_FUSION_GAMUT}) {
        EXPECT_FALSE(State(command).enabled) << command;
        ASSERT_TRUE(Run(command));
    }
    EXPECT_TRUE(status.empty());
    RunPostedEvents();
    EXPECT_EQ(rig.network.Writes().size(), writtenBefore);
}

// A store whose datagram the link refused ends its progress short of full and says so.
TEST_F(FusionCommandsTest, AFailedStoreIsToldInTheStatusPane)
{
    rig.network.FailWrites({"send()", ECONNREFUSED});
    fusion->ShowStoreProgress(0);
    ASSERT_TRUE(fusion->PushRecord(0));
    ASSERT_TRUE(SpinEventLoop([&] {
        return std::find(status.begin(), status.end(),
                         QStringLiteral("Fusion: the store did not reach the controller")) !=
               status.end();
    }));
}

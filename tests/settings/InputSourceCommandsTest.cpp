/*
 * Checks the commands of a selected input source: which input a command addresses, what frame goes
 * to the device, what is stored and how the source tree changes. The first tests cover plain rules
 * with tables: input addresses, linked colour switches, paired inputs and connector pictures. The
 * rest share a fixture in which a scripted Dialogs object plays the user. A test selects an input
 * in the tree, queues dialog answers where it needs them, fires a command by its id and then looks
 * at the simulated device, the settings file, the tree or the recorded dialog inputs.
 */
#include "settings/InputSourceCommands.h"

#include "SessionChannel.h"
#include "SettingsRig.h"
#include "link/frames/InputRecord.h"
#include "scenes/SourceSettingsFile.h"
#include "settings/InputAddress.h"
#include "wall/sources/SourceTreeTexts.h"

#include <deque>
#include <vector>

namespace {

using namespace SourceTreeIds;

// ---- the address of an input ----

struct AddressRow
{
    const char* name;
    DeviceKind kind;
    int source;
    std::optional<InputAddress> expected;
};

// Two cards of two inputs each, the cards' own items counted with their inputs, and a third
// card of one input.
constexpr std::array<InputRecord, 8> kCards = {
    InputRecord{.card = 0}, InputRecord{.card = 0}, InputRecord{.card = 0}, InputRecord{.card = 1},
    InputRecord{.card = 1}, InputRecord{.card = 1}, InputRecord{.card = 2}, InputRecord{.card = 2}};

class InputAddressTest : public testing::TestWithParam<AddressRow>
{};

TEST_P(InputAddressTest, NamesCardPositionAndStorageCard)
{
    const AddressRow& row = GetParam();
    const std::optional<InputAddress> address = AddressOfSource(row.kind, kCards, row.source);
    ASSERT_EQ(address.has_value(), row.expected.has_value());
    if (address) {
        EXPECT_EQ(address->card, row.expected->card);
        EXPECT_EQ(address->position, row.expected->position);
        EXPECT_EQ(address->storageCard, row.expected->storageCard);
    }
}

// A source number counts records from 1, the cards' own items included. Source 5 is record 4, the
// first input after card 1's own item at record 3, so it gives card 1, position 1 and storage card
// 2. The processor and video wall kinds keep the source number as the position and give -1 as the
// card, yet their storage card still follows the record: source 5 again gives 2. Source 9 lies
// past the eight records.
INSTANTIATE_TEST_SUITE_P(
    Rows, InputAddressTest,
    testing::Values(
        AddressRow{"SeparationFirstInputOfFirstCard", DeviceKind::Separation, 2,
                   InputAddress{0, 1, 1}},
        AddressRow{"SeparationSecondInputOfFirstCard", DeviceKind::Separation, 3,
                   InputAddress{0, 2, 1}},
        AddressRow{"SeparationFirstInputOfSecondCard", DeviceKind::Separation, 5,
                   InputAddress{1, 1, 2}},
        AddressRow{"SeparationOnlyInputOfThirdCard", DeviceKind::Separation, 8,
                   InputAddress{2, 1, 3}},
        AddressRow{"ProcessorIsTheSourceNumber", DeviceKind::Processor, 5, InputAddress{-1, 5, 2}},
        AddressRow{"VideoWallIsTheSourceNumber", DeviceKind::VideoWall, 1, InputAddress{-1, 1, 1}},
        AddressRow{"NoSourceZero", DeviceKind::Processor, 0, std::nullopt},
        AddressRow{"NothingPastTheRecords", DeviceKind::Separation, 9, std::nullopt}),
    [](const testing::TestParamInfo<AddressRow>& row) { return std::string(row.param.name); });

// The levels are compared as numbers: 50, 050 and 50 with a leading blank are equal, so the
// brightness switch comes out on although it went in off. Contrast 1, 2, 1 differs, so its switch
// is off.
TEST(SourceColorRulesTest, SwitchesFollowTheLevelsAndPairedInputsShare)
{
    SourceColorInfo info;
    info.brightness = {QStringLiteral("50"), QStringLiteral("050"), QStringLiteral(" 50")};
    info.contrast = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")};
    info.brightnessOn = false;
    const SourceColorInfo linked = InputSourceCommands::WithLinkedFlags(info);
    EXPECT_TRUE(linked.brightnessOn);
    EXPECT_FALSE(linked.contrastOn);
    EXPECT_EQ(linked.brightness, info.brightness) << "the texts stay as typed";

    struct Row
    {
        DeviceKind kind;
        ModelCode code;
        int position;
        std::optional<int> partner;
    };
    // The rows pair position 3 with 4 and 5 with 6, in both directions, on model codes 20, 21, 30
    // and 36. Positions 2 and 7, codes 23 and 9 and the separation kind give no partner.
    for (const Row& row :
         {Row{DeviceKind::Processor, 20, 3, 4}, Row{DeviceKind::Processor, 36, 5, 6},
          Row{DeviceKind::Processor, 30, 4, 3}, Row{DeviceKind::Processor, 21, 6, 5},
          Row{DeviceKind::Processor, 20, 2, std::nullopt},
          Row{DeviceKind::Processor, 20, 7, std::nullopt},
          Row{DeviceKind::Processor, 23, 3, std::nullopt},
          Row{DeviceKind::Processor, 9, 3, std::nullopt},
          Row{DeviceKind::Separation, 20, 3, std::nullopt}}) {
        EXPECT_EQ(InputSourceCommands::BrightnessPartner(row.kind, row.code, row.position),
                  row.partner)
            << row.code << " position " << row.position;
    }
}

TEST(WorkModeImageTest, HdmiAndDpPicturesLieSixApart)
{
    struct Row
    {
        int image;
        int mode;
        int expected;
    };
    // Modes 1 and 0x11 ask for the DP picture, 2 and 0x12 for the HDMI one. HDMI pictures run from
    // 46 to 51 and from 103 to 108, DP ones from 52 to 57 and from 109 to 114, so 46 in mode 1
    // becomes 52 and 57 in mode 0x12 becomes 51. Numbers just outside these runs, such as 45 and
    // 58, stay as they are, and so does 46 in mode 7, which asks for neither connector.
    for (const Row& row : {Row{46, 1, 52}, Row{51, 0x11, 57}, Row{103, 1, 109}, Row{108, 0x11, 114},
                           Row{52, 2, 46}, Row{57, 0x12, 51}, Row{109, 2, 103}, Row{114, 0x12, 108},
                           // already the asked connector, or no connector picture at all
                           Row{52, 1, 52}, Row{46, 2, 46}, Row{45, 1, 45}, Row{58, 2, 58},
                           Row{102, 0x11, 102}, Row{115, 0x12, 115}, Row{46, 7, 46}}) {
        EXPECT_EQ(InputSourceCommands::WorkModeImage(row.image, row.mode), row.expected)
            << row.image << " mode " << row.mode;
    }
}

// ---- the commands ----

// Dialogs that answer from queues (Cancel when empty) and keep what they were opened with.
struct Dialogs
{
    // An entry that is itself an empty optional is a Cancel too, so a test can script a Cancel
    // first and an OK after it.
    std::deque<std::optional<QString>> names;
    std::vector<std::array<int, 3>> nameInputs; // card, port, sub-index
    std::deque<std::optional<CharOverlayInfo>> overlays;
    std::vector<CharOverlayDialogInput> overlayInputs;
    std::deque<std::optional<QString>> addresses;
    std::deque<std::optional<SourceColorInfo>> colours;
    std::vector<SourceColorDialogInput> colourInputs;
    std::deque<std::optional<int>> colourSpaces;
    std::deque<std::optional<SdrToHdrInfo>> sdrToHdr;
    std::deque<std::optional<HotBackupAnswer>> hotBackups;
    std::vector<std::array<int, 4>> colourSpaceInputs; // sub-index, card, port, stored
    std::vector<SdrToHdrInfo> sdrToHdrInputs;
    int eqOpenings = 0;
    std::vector<HotBackupDialogInput> hotBackupInputs;

    // The handlers capture this, so the Dialogs object must stay in place and outlive the commands
    // that hold them. Handlers that record their arguments do so before taking an answer, so a
    // cancelled opening is counted too.
    InputSourceDialogs Host()
    {
        InputSourceDialogs host;
        host.renameSource = [this](int, int card, int port, int sub, const QString&) {
            nameInputs.push_back({card, port, sub});
            return Next(names);
        };
        host.charOverlay = [this](const CharOverlayDialogInput& input) {
            overlayInputs.push_back(input);
            return Next(overlays);
        };
        host.rslkAddress = [this](int, const QString&) {
            return Next(addresses);
        };
        host.sourceColor = [this](const SourceColorDialogInput& input) {
            colourInputs.push_back(input);
            return Next(colours);
        };
        host.colourSpace = [this](int, int sub, int card, int port, int stored) {
            colourSpaceInputs.push_back({sub, card, port, stored});
            return Next(colourSpaces);
        };
        host.sdrToHdr = [this](int, const SdrToHdrInfo& stored) {
            sdrToHdrInputs.push_back(stored);
            return Next(sdrToHdr);
        };
        host.eqValue = [this](int) {
            ++eqOpenings;
        };
        host.hotBackup = [this](const HotBackupDialogInput& input) {
            hotBackupInputs.push_back(input);
            return Next(hotBackups);
        };
        return host;
    }

    // Answers are used up in the order they were queued, so one list scripts several openings. The
    // front is copied out before pop_front destroys it.
    template <class T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class InputSourceCommandsTest : public testing::Test
{
protected:
    // The dialogs member is declared before commands, so Host() runs on a built object. The four
    // sources go into the processor's tree only; tests that need another tree add their own roots.
    InputSourceCommandsTest()
        : frame({ID_SOURCE_TREE, ID_SOURCE_TREE_729, ID_SOURCE_TREE_SEPARATION,
                 ID_SOURCE_GROUP_TREE}),
          rig(FrameEnvironment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), dialogs.Host())
    {
        for (int n = 1; n <= 4; ++n) {
            frame.AddRoot(ID_SOURCE_TREE, QStringLiteral("Signal %1").arg(n));
        }
    }

    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    // An ASSERT in a helper leaves only the helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenLink() { ASSERT_TRUE(rig.OpenLink(device)); }

    // The processor's third source selected.
    void SelectProcessorSource3()
    {
        QTreeWidget& tree = frame.Widget(ID_SOURCE_TREE);
        tree.setCurrentItem(tree.topLevelItem(2));
    }

    // A separation device of two cards with two inputs each; the first input of the second card
    // is selected (source 5).
    void SelectSeparationCard2Input1()
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Separation);
        rig.session.Profile().SetModelCode(104);
        frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 1"),
                      {QStringLiteral("S1_1"), QStringLiteral("S1_2")});
        frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 2"),
                      {QStringLiteral("S2_1"), QStringLiteral("S2_2")});
        // The records must match the tree: items 0 to 2 are card 0 and its two inputs, items 3 to
        // 5 card 1 and its two. The selected input is therefore record 4, kept in the settings as
        // card 2, position 1.
        auto& records = rig.session.SourceRecords().m_sourceItems;
        for (std::size_t i = 0; i < 6; ++i) {
            records[i].card = i < 3 ? 0 : 1;
        }
        QTreeWidget& tree = frame.Widget(ID_SOURCE_TREE_SEPARATION);
        tree.setCurrentItem(tree.topLevelItem(1)->child(0));
    }

    SourceSettingsFile Settings() const { return SourceSettingsFile(rig.session.FileContext()); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    Dialogs dialogs;
    SettingsFrame frame;
    SessionRig rig;
    InputSourceCommands commands;
};

struct FrameRow
{
    const char* name;
    int command;
    bool separation;
    const char* expected;
};

// WithParamInterface adds the rows to the existing fixture, so the TEST_F cases can go on using
// that fixture without parameters.
class InputSourceFramesTest : public InputSourceCommandsTest,
                              public testing::WithParamInterface<FrameRow>
{};

// Outside the separation kind the card goes as FF and the source as its number from 0; in it a
// card's first input goes as position 00.
TEST_P(InputSourceFramesTest, SendsTheSelectedInputsFrame)
{
    const FrameRow& row = GetParam();
    if (row.separation) {
        SelectSeparationCard2Input1();
    } else {
        SelectProcessorSource3();
    }
    ASSERT_NO_FATAL_FAILURE(OpenLink());
    // With the device marked as connected, the SDR to HDR and EQ commands only send their request
    // and leave the dialog to the reply. Offline they open it at once, as
    // OfflineTheSdrToHdrAndEqDialogsOpenHere shows.
    SessionChannel(rig.session.Device()).SetConnected(true);
    rig.session.Device().OnCommand(row.command);
    EXPECT_EQ(FramesAfter(device, 1), QStringList{QLatin1String(row.expected)});
    EXPECT_EQ(dialogs.sdrToHdrInputs.size() + std::size_t(dialogs.eqOpenings), 0U)
        << "a connected device's reply opens the dialog";
}

// The byte before 0D 0A is the low byte of the sum of those before it: E9+01+BD+FF+02 = 2A8, so
// A8. The program list request carries 00 00 although source 3 is selected, and EDID reading
// outside the separation kind sends the source first, as 02 00, without an FF. The work mode sits
// in the second byte: 11 and 01 for manual and auto DP, 12 and 02 for manual and auto HDMI.
INSTANTIATE_TEST_SUITE_P(
    Rows, InputSourceFramesTest,
    testing::Values(
        FrameRow{"ProgramList", InputSourceCommands::ID_REFRESH_PROGRAMS, false,
                 "E9 01 F7 00 00 E1 0D 0A"},
        FrameRow{"SdrToHdr", InputSourceCommands::ID_SDR_TO_HDR, false, "E9 01 BD FF 02 A8 0D 0A"},
        FrameRow{"Eq", InputSourceCommands::ID_EQ_VALUE, false, "E9 01 B5 FF 02 A0 0D 0A"},
        FrameRow{"ManualHdmi", InputSourceCommands::ID_MANUAL_HDMI, false,
                 "E9 12 28 FF 02 24 0D 0A"},
        FrameRow{"AutoHdmi", InputSourceCommands::ID_AUTO_HDMI, false, "E9 02 28 FF 02 14 0D 0A"},
        FrameRow{"EdidReading", InputSourceCommands::ID_EDID_READING, false,
                 "E9 01 BE 02 00 AA 0D 0A"},
        FrameRow{"SeparationSdrToHdr", InputSourceCommands::ID_SDR_TO_HDR, true,
                 "E9 01 BD 01 00 A8 0D 0A"},
        FrameRow{"SeparationEq", InputSourceCommands::ID_EQ_VALUE, true, "E9 01 B5 01 00 A0 0D 0A"},
        FrameRow{"SeparationManualDp", InputSourceCommands::ID_MANUAL_DP, true,
                 "E9 11 28 01 00 23 0D 0A"},
        FrameRow{"SeparationAutoDp", InputSourceCommands::ID_AUTO_DP, true,
                 "E9 01 28 01 00 13 0D 0A"},
        FrameRow{"SeparationEdidReading", InputSourceCommands::ID_EDID_READING, true,
                 "E9 01 BE 01 00 A9 0D 0A"}),
    [](const testing::TestParamInfo<FrameRow>& row) { return std::string(row.param.name); });

TEST_F(InputSourceCommandsTest, AClosedLinkSendsNothingAndSaysNothing)
{
    SelectProcessorSource3();
    dialogs.colourSpaces = {2};
    for (const int command :
         {InputSourceCommands::ID_COLOUR_SPACE, InputSourceCommands::ID_EDID_READING,
          InputSourceCommands::ID_REFRESH_PROGRAMS, InputSourceCommands::ID_SDR_TO_HDR,
          InputSourceCommands::ID_EQ_VALUE, InputSourceCommands::ID_AUTO_DP}) {
        rig.session.Device().OnCommand(command);
    }
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_TRUE(boxes.Requests().empty());
    // What the handlers store is stored all the same.
    EXPECT_EQ(Settings().LoadColorSpace(1, 3), 2);
    // The work mode is read under card 0 here, the colour space above under storage card 1, though
    // both belong to the same source.
    EXPECT_EQ(Settings().LoadDpWorkMode(0, 3), DpWorkMode::kAutoDp);
}

TEST_F(InputSourceCommandsTest, OfflineTheSdrToHdrAndEqDialogsOpenHere)
{
    SelectSeparationCard2Input1();
    SdrToHdrInfo edited;
    edited.enabled = true;
    edited.lumaGain = 17;
    edited.area = {10, 20, 110, 220};
    dialogs.sdrToHdr = {edited, std::nullopt};
    // No reply is awaited offline: the dialog runs inside OnCommand, so the settings can be read
    // straight after it.
    rig.session.Device().OnCommand(InputSourceCommands::ID_SDR_TO_HDR);
    EXPECT_EQ(Settings().LoadSdrToHdr(2, 1), edited);
    // Cancel keeps what was stored, and the next opening starts from it.
    rig.session.Device().OnCommand(InputSourceCommands::ID_SDR_TO_HDR);
    ASSERT_EQ(dialogs.sdrToHdrInputs.size(), 2U);
    EXPECT_EQ(dialogs.sdrToHdrInputs[1], edited);
    EXPECT_EQ(Settings().LoadSdrToHdr(2, 1), edited);

    rig.session.Device().OnCommand(InputSourceCommands::ID_EQ_VALUE);
    EXPECT_EQ(dialogs.eqOpenings, 1);
}

TEST_F(InputSourceCommandsTest, ColourSpaceIsStoredAndSentOnOkOnly)
{
    SelectSeparationCard2Input1();
    ASSERT_NO_FATAL_FAILURE(OpenLink());
    Settings().SaveColorSpace(2, 1, 1);
    dialogs.colourSpaces = {std::nullopt, 3};
    rig.session.Device().OnCommand(InputSourceCommands::ID_COLOUR_SPACE);
    rig.session.Device().OnCommand(InputSourceCommands::ID_COLOUR_SPACE);
    // card 1, port 0; no sub-channel selected; the stored value.
    EXPECT_EQ(dialogs.colourSpaceInputs,
              (std::vector<std::array<int, 4>>{{0, 1, 0, 1}, {0, 1, 0, 1}}));
    // Two commands give one frame, since the cancelled one sends nothing. The frame carries the
    // chosen 03, and its checksum is E9+01+27+03+00 = 114, so 14.
    EXPECT_EQ(FramesAfter(device, 1), QStringList{QStringLiteral("E9 01 27 03 00 14 0D 0A")});
    EXPECT_EQ(Settings().LoadColorSpace(2, 1), 3);
}

TEST_F(InputSourceCommandsTest, WorkModeIsResentWhenUnchangedAndCheckedByTheStoredMode)
{
    SelectProcessorSource3();
    ASSERT_NO_FATAL_FAILURE(OpenLink());
    // Picture 47 is already an HDMI one, so Manual HDMI leaves it alone, while the frame still
    // goes out both times.
    frame.Tree(ID_SOURCE_TREE).SetImages(TreeItemPath{2}, TreeImages{47, 47});
    for (int i = 0; i < 2; ++i) {
        rig.session.Device().OnCommand(InputSourceCommands::ID_MANUAL_HDMI);
    }
    EXPECT_EQ(FramesAfter(device, 2), QStringList(2, QStringLiteral("E9 12 28 FF 02 24 0D 0A")));
    EXPECT_EQ(frame.Tree(ID_SOURCE_TREE).Images(TreeItemPath{2}), (TreeImages{47, 47}));
    rig.session.Device().OnCommand(InputSourceCommands::ID_AUTO_DP);
    // The DP picture lies six above the HDMI one: 47 + 6 = 53.
    EXPECT_EQ(frame.Tree(ID_SOURCE_TREE).Images(TreeItemPath{2}), (TreeImages{53, 53}));
    std::vector<bool> checked;
    for (const int command :
         {InputSourceCommands::ID_AUTO_DP, InputSourceCommands::ID_AUTO_HDMI,
          InputSourceCommands::ID_MANUAL_DP, InputSourceCommands::ID_MANUAL_HDMI}) {
        // Auto and manual DP shift the picture by the same six, so the picture could not tell them
        // apart; the check mark follows the mode stored for the selected input.
        checked.push_back(rig.session.Device().Commands().State(command)->checked);
    }
    EXPECT_EQ(checked, (std::vector<bool>{true, false, false, false}));
    // Another input has its own mode: Manual DP when none is stored.
    frame.Widget(ID_SOURCE_TREE).setCurrentItem(frame.Widget(ID_SOURCE_TREE).topLevelItem(0));
    EXPECT_TRUE(rig.session.Device().Commands().State(InputSourceCommands::ID_MANUAL_DP)->checked);
    EXPECT_FALSE(rig.session.Device().Commands().State(InputSourceCommands::ID_AUTO_DP)->checked);
}

// Cancel keeps what was stored: the dialogs' values are taken on OK only.
TEST_F(InputSourceCommandsTest, MonitorAddressAndBrightnessAreStoredOnOkOnly)
{
    // With model code 20 the selection is read from the 729 tree, so the test fills that tree and
    // selects its third item.
    rig.session.Profile().SetModelCode(20);
    for (int n = 1; n <= 6; ++n) {
        frame.AddRoot(ID_SOURCE_TREE_729, QStringLiteral("Input %1").arg(n));
    }
    frame.Widget(ID_SOURCE_TREE_729)
        .setCurrentItem(frame.Widget(ID_SOURCE_TREE_729).topLevelItem(2));

    Settings().SaveSourceIpAddress(1, 3, QStringLiteral("192.0.2.10"));
    dialogs.addresses = {std::nullopt, QStringLiteral("192.0.2.20")};
    rig.session.Device().OnCommand(InputSourceCommands::ID_RSLK_PROPERTY);
    EXPECT_EQ(Settings().LoadSourceIpAddress(1, 3), QStringLiteral("192.0.2.10"));
    rig.session.Device().OnCommand(InputSourceCommands::ID_RSLK_PROPERTY);
    EXPECT_EQ(Settings().LoadSourceIpAddress(1, 3), QStringLiteral("192.0.2.20"));

    SourceColorInfo shown;
    shown.brightness = {QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("40")};
    shown.contrast = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // The answer sets no switches itself; the command derives them from the levels before storing.
    // Three times 40 turns brightness on, while 1, 2, 3 leaves contrast off.
    dialogs.colours = {std::nullopt, shown};
    rig.session.Device().OnCommand(InputSourceCommands::ID_BRIGHTNESS_CONTRAST);
    EXPECT_EQ(Settings().LoadSourceColor(1, 3, 0), SourceColorInfo{});
    rig.session.Device().OnCommand(InputSourceCommands::ID_BRIGHTNESS_CONTRAST);
    ASSERT_EQ(dialogs.colourInputs.size(), 2U);
    // The dialog counts card and port from 0 and the settings count from 1, so input 3 is port 2
    // here and position 3 in the settings.
    EXPECT_EQ(dialogs.colourInputs[0].card, 0);
    EXPECT_EQ(dialogs.colourInputs[0].port, 2);
    EXPECT_EQ(dialogs.colourInputs[0].modelCode, 20);
    const SourceColorInfo stored = Settings().LoadSourceColor(1, 3, 0);
    EXPECT_EQ(stored.brightness, shown.brightness);
    EXPECT_TRUE(stored.brightnessOn);
    EXPECT_FALSE(stored.contrastOn);
    // Input 3's partner on this model is input 4.
    EXPECT_EQ(Settings().LoadSourceColor(1, 4, 0), stored);
    // The pair is 3 and 4 only, so the neighbour on the other side keeps its default values.
    EXPECT_EQ(Settings().LoadSourceColor(1, 2, 0), SourceColorInfo{});
}

TEST_F(InputSourceCommandsTest, CharacterOverlayIsStoredOnlyWhenChanged)
{
    SelectSeparationCard2Input1();
    CharOverlayInfo changed;
    changed.text = QStringLiteral("Live");
    changed.startH = 12;
    dialogs.overlays = {std::nullopt, changed};
    rig.session.Device().OnCommand(InputSourceCommands::ID_CHARACTER_OVERLAY);
    const CharOverlayInfo untouched = Settings().LoadCharOverlay(2, 1, 0, LogFont{});
    EXPECT_NE(untouched.text, changed.text);
    rig.session.Device().OnCommand(InputSourceCommands::ID_CHARACTER_OVERLAY);
    ASSERT_EQ(dialogs.overlayInputs.size(), 2U);
    EXPECT_EQ(dialogs.overlayInputs[0].card, 1);
    EXPECT_EQ(dialogs.overlayInputs[0].port, 0);
    EXPECT_EQ(dialogs.overlayInputs[0].modelConfigFolder,
              rig.session.Profile().GetModelConfigFolder());
    EXPECT_EQ(Settings().LoadCharOverlay(2, 1, 0, LogFont{}), changed);
}

TEST_F(InputSourceCommandsTest, RenameKeepsTheHotBackupMarkOfASeparationInput)
{
    SelectSeparationCard2Input1();
    // The mark follows the record's hotBackup flag and not the old caption, which is a plain S2_1
    // when the command runs.
    rig.session.SourceRecords().m_sourceItems[4].hotBackup = 1;
    dialogs.names = {std::nullopt, QStringLiteral("Camera")};
    rig.session.Device().OnCommand(InputSourceCommands::ID_RENAME_SOURCE);
    EXPECT_EQ(frame.Tree(ID_SOURCE_TREE_SEPARATION).Text(TreeItemPath{1, 0}),
              QStringLiteral("S2_1"));
    rig.session.Device().OnCommand(InputSourceCommands::ID_RENAME_SOURCE);
    EXPECT_EQ(dialogs.nameInputs, (std::vector<std::array<int, 3>>(2, {1, 0, 0})));
    EXPECT_EQ(frame.Tree(ID_SOURCE_TREE_SEPARATION).Text(TreeItemPath{1, 0}),
              SourceTreeTexts::HotBackupMark() + QStringLiteral("Camera"));
    // The mark belongs to the caption alone; the name goes into the settings as it was typed.
    EXPECT_EQ(Settings().GetSourceName(rig.session.Names(), 2, 1, 0), QStringLiteral("Camera"));
}

TEST_F(InputSourceCommandsTest, HotBackupSendsTheSettingAndMarksTheSource)
{
    SelectSeparationCard2Input1();
    ASSERT_NO_FATAL_FAILURE(OpenLink());
    // This refers to the session's own record, so the checks below see what the command writes
    // into it.
    InputRecord& record = rig.session.SourceRecords().m_sourceItems[4];
    record.backupCard = 1;
    record.backupPort = 2;
    // Cancel first: nothing changes.
    dialogs.hotBackups = {std::nullopt,
                          HotBackupAnswer{true, QStringLiteral("3"), QStringLiteral(" 2")}};
    rig.session.Device().OnCommand(InputSourceCommands::ID_HOT_BACKUP);
    EXPECT_EQ(record.hotBackup, 0);
    rig.session.Device().OnCommand(InputSourceCommands::ID_HOT_BACKUP);

    ASSERT_EQ(dialogs.hotBackupInputs.size(), 2U);
    // Entry 0 comes from the cancelled opening, before the record changed, so it shows the 1 and 2
    // set above and the switch off. The child counts are the inputs under each card in the tree.
    const HotBackupDialogInput& input = dialogs.hotBackupInputs[0];
    EXPECT_EQ(input.card, 1);
    EXPECT_EQ(input.subIndex, 0);
    EXPECT_EQ(input.childCounts, (std::vector<int>{2, 2}));
    EXPECT_FALSE(input.switchOn);
    EXPECT_EQ(input.value1, QStringLiteral("1"));
    EXPECT_EQ(input.value2, QStringLiteral("2"));

    // Only the OK sends. The bytes 00 0D match the frame's length of 13 bytes, and the checksum is
    // again the low byte of the sum, 13E, so 3E.
    EXPECT_EQ(FramesAfter(device, 1),
              QStringList{QStringLiteral("EA 01 41 00 0D 01 00 01 02 01 3E 0D 0A")});
    EXPECT_EQ(record.hotBackup, 1);
    EXPECT_EQ(record.backupCard, 3);
    const QString caption = frame.Tree(ID_SOURCE_TREE_SEPARATION).Text(TreeItemPath{1, 0});
    EXPECT_TRUE(caption.startsWith(SourceTreeTexts::HotBackupMark())) << caption.toStdString();
    EXPECT_TRUE(boxes.Requests().empty());
}

} // namespace

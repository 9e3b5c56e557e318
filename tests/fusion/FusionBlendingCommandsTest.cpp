#include "FusionControllerFixture.h"
#include "fusion/FusionStoreProgress.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<QByteArray>;
using Keys = std::vector<unsigned>;
using Fusion = FusionController;

// The fusion controller over the rig's in-memory network link in the edge-blending kind (two
// channels, channel 1 current, a 1920 x 1080 input). The panes are a table of texts: writing one
// runs its command as the pane's edit does when its text changes.
class FusionBlendingCommandsTest : public FusionControllerFixture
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
        dialogs.showChannels = [](int) {
        };
        dialogs.listSelection = [this](int control) {
            return lists.count(control) != 0 ? lists[control] : -1;
        };
        dialogs.selectListItem = [this](int control, int index) {
            lists[control] = index;
        };
        dialogs.configFileDialog = [this](bool save, const QString& suggested) {
            fileAsked = {save, suggested};
            return fileAnswer;
        };
        dialogs.paneText = [this](int control) {
            return panes[control];
        };
        dialogs.setPaneText = [this](int control, const QString& text) {
            Type(control, text);
        };
        dialogs.paneChecked = [this](int control) {
            return checks[control];
        };
        dialogs.storeProgress = [this](FusionStoreProgress&) {
            ++progressShown;
        };
        dialogs.gamutDialog = [this](const FusionGamutRun&) {
            opened.push_back(QStringLiteral("gamut"));
            keysAtOpening = RecordingMeshbend::Keys(1);
        };
        dialogs.blendDialog = [this](const FusionBlendRun& run) {
            opened.push_back(QStringLiteral("blend"));
            openedOn = {run.channel, run.channelCount};
            // The operator switches the left band on with a width of 100.
            run.toggle(run.channel, 0, 100);
        };
        dialogs.curveDialog = [this](const FusionCurveRun& run) {
            opened.push_back(QStringLiteral("curve"));
            openedOn = {run.channel, run.channelCount};
        };
        dialogs.brightBandDialog = [this](const FusionBrightBandRun&) {
            opened.push_back(QStringLiteral("bright band"));
            keysAtOpening = RecordingMeshbend::Keys(1);
        };
        ASSERT_NO_FATAL_FAILURE(StartInEdgeBlending(std::move(dialogs)));
        WarpEngine().SetInputSize(1920, 1080);
        MarkStart();
    }
    // A pane edit's text changes and its command runs, as a line edit does only on a change.
    void Type(int control, const QString& text)
    {
        if (panes[control] != text) {
            panes[control] = text;
            Run(control);
        }
    }
    void SetShift(int channel, int shift)
    {
        FusionChannel record = fusion->Channel(channel);
        record.gridMoveStep = shift;
        fusion->SetChannel(channel, record);
    }
    // Waits until pushes pushes have ended in all, and gives what the link took since the
    // set-up.
    Bytes SentAfter(int pushes)
    {
        EXPECT_TRUE(SpinEventLoop([&] { return finished >= pushes; }));
        EXPECT_TRUE(complete);
        return Sent();
    }
    // Waits until no push waits or runs, and gives what the link took since the set-up. For edits
    // whose pushes may merge in the queue or not, so that their count is not known beforehand.
    Bytes SentOnceIdle()
    {
        EXPECT_TRUE(SpinEventLoop([&] { return fusion->Pushes().Idle(); }));
        // The worker reports each push's end before it turns idle; the reports arrive here.
        QCoreApplication::sendPostedEvents();
        EXPECT_GE(finished, 1);
        EXPECT_TRUE(complete);
        return Sent();
    }
    int repaints = 0;
    std::vector<QString> status;
    std::map<int, int> lists;
    std::map<int, QString> panes;
    std::map<int, bool> checks;
    std::pair<bool, QString> fileAsked;
    std::optional<QString> fileAnswer;
    int progressShown = 0;
    std::vector<QString> opened;
    Keys keysAtOpening;
    // The channel (from 1) and the channel count the last dialog was opened with.
    std::pair<int, int> openedOn;
};

// A 16-bit little-endian word of a record.
int Word(const QByteArray& record, int word)
{
    return std::uint8_t(record[2 * word]) | (std::uint8_t(record[2 * word + 1]) << 8);
}

// The datagrams that are records (180 bytes), in order.
Bytes Records(const Bytes& sent)
{
    Bytes records;
    for (const QByteArray& datagram : sent) {
        if (datagram.size() == 180) {
            records.push_back(datagram);
        }
    }
    return records;
}

// A curve block: its code, then the library's blend curve at its starting settings (gamma 8, no
// black-band removal), 16 points big-endian: 24, 97, 207, 294, 384, 478, 575, 676, 766, 840, 899,
// 945, 980, 1005, 1019, 1024.
QByteArray CurveBlock(int code)
{
    return QByteArray(1, char(code)) +
           QByteArray::fromHex("0018006100CF0126018001DE023F02A402FE0348038303B103D403ED03FB0400");
}

// A block of the top or bottom side as a channel starts (gamma 0): the bare fall-off of the band,
// point k (from 0) 8 (k + 1)^2 up to the middle and 1024 - 8 (15 - k)^2 after it: 8, 32, 72, 128,
// 200, 288, 392, 512, 632, 736, 824, 896, 952, 992, 1016, 1024.
QByteArray FallOffBlock(int code)
{
    return QByteArray(1, char(code)) + QByteArray::fromHex("000800200048008000C80120018802000278"
                                                           "02E00338038003B803E003F80400");
}

// E9 01 03 00 00 with its sum: the device is asked for the input's size.
const QByteArray kInputSizeRequest = QByteArray::fromHex("E901030000ED0D0A");

} // namespace

// Shifts 0 and 520 on a 1920 x 1080 input: span 1160, overlap 120; channel 0 from x 0, channel 1
// from x 861 (520 x 1920 / 1160 = 860.7), each 1059 wide (1920 x 640 / 1160 = 1059.3) and the
// input's height. The library gets the bands and then the crops; the controller gets the input
// size request, each band's white curve, then both records.
TEST_F(FusionBlendingCommandsTest, AutomaticBlendingOfTwoChannels)
{
    SetShift(1, 520);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_AUTO_BLENDING));
    EXPECT_EQ(RecordingMeshbend::Keys(0),
              (Keys{21501, 3120, 10000, 7000, 118059, 113080, 3120, 4000}));
    EXPECT_EQ(RecordingMeshbend::Keys(1),
              (Keys{21001, 4120, 10861, 7000, 118059, 113080, 3000, 4120}));
    const FusionChannel& right = fusion->Channel(0);
    EXPECT_EQ(right.blendRightWidth, 120);
    EXPECT_TRUE(right.blendRightOn);
    EXPECT_FALSE(right.blendLeftOn);
    EXPECT_EQ(right.brightBand, (std::array<int, 7>{0, 0, 480, 480, 0, 0, 0}));
    EXPECT_EQ(fusion->Channel(1).cropX, 861);
    EXPECT_EQ(fusion->Channel(1).brightBand, (std::array<int, 7>{480, 480, 0, 0, 0, 0, 0}));
    // The current channel's crop is written into the pane, which sends nothing.
    EXPECT_EQ(panes[Fusion::ID_PANE_CROP_FIRST + 2], QLatin1String("1059"));
    EXPECT_EQ(panes[Fusion::ID_PANE_CROP_FIRST + 3], QLatin1String("1080"));

    const Bytes sent = SentAfter(1);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], kInputSizeRequest);
    // Channel 0's right band (code 5), then channel 1's left band (code 1).
    EXPECT_EQ(sent[1].mid(119, 33), CurveBlock(5));
    EXPECT_EQ(sent[1][7], char(0));
    EXPECT_EQ(sent[2].mid(119, 33), CurveBlock(1));
    EXPECT_EQ(sent[2][7], char(1));
    // Crop x, y, width, height in words 21 to 24, left and right widths in words 13 and 14.
    const struct
    {
        int index;
        int x;
        int left;
        int right;
    } records[] = {{0, 0, 0, 120}, {1, 861, 120, 0}};
    for (std::size_t k = 0; k < 2; ++k) {
        const QByteArray& record = sent[3 + k];
        ASSERT_EQ(record.size(), 180);
        EXPECT_EQ(record[7], char(records[k].index));
        EXPECT_EQ(record[119], char(0)) << "the block code is cleared";
        EXPECT_EQ(Word(record, 21), records[k].x);
        EXPECT_EQ(Word(record, 22), 0);
        EXPECT_EQ(Word(record, 23), 1059);
        EXPECT_EQ(Word(record, 24), 1080);
        EXPECT_EQ(Word(record, 13), records[k].left);
        EXPECT_EQ(Word(record, 14), records[k].right);
    }
}

// Shifts 0, 520 and 1040: span 1680, overlaps 120; x 0, 594 (520 x 1920 / 1680 = 594.3) and 1189
// (1040 x 1920 / 1680 = 1188.6), each 731 wide (1920 x 640 / 1680 = 731.4). The middle channel has
// both bands.
TEST_F(FusionBlendingCommandsTest, AutomaticBlendingOfThreeChannels)
{
    ASSERT_TRUE(Run(Fusion::ID_FUSION_CHANNEL_ADD));
    SetShift(1, 520);
    SetShift(2, 1040);
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_FUSION_AUTO_BLENDING));
    EXPECT_EQ(RecordingMeshbend::Keys(1),
              (Keys{21001, 4120, 21501, 3120, 10594, 7000, 117731, 113080, 3120, 4120}));
    EXPECT_EQ(RecordingMeshbend::Keys(2),
              (Keys{21001, 4120, 11189, 7000, 117731, 113080, 3000, 4120}));
    const Bytes records = Records(SentAfter(1));
    // Four band curves (0 right; 1 left and right; 2 left), then the three records.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[1].mid(119, 33), CurveBlock(1));
    EXPECT_EQ(records[2].mid(119, 33), CurveBlock(5));
    EXPECT_EQ(records[2][7], char(1));
    const int xs[] = {0, 594, 1189};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Word(records[std::size_t(4 + k)], 21), xs[k]) << k;
        EXPECT_EQ(Word(records[std::size_t(4 + k)], 23), 731) << k;
    }
}

// Three channels without shifts stand in two rows, which an odd count cannot fill: the message,
// and nothing reaches the library or the controller. So does too small an input while the input
// size follows the signal.
TEST_F(FusionBlendingCommandsTest, AutomaticBlendingRefusesWhatItCannotBlend)
{
    ASSERT_TRUE(Run(Fusion::ID_FUSION_CHANNEL_ADD));
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_FUSION_AUTO_BLENDING));
    EXPECT_EQ(Boxes().back(), QLatin1String("ChannelNumsText"));
    WarpEngine().SetInputSize(1920, 300);
    SetShift(1, 520);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_AUTO_BLENDING));
    EXPECT_EQ(Boxes().back(), QLatin1String("ISignalSourceText"));
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    EXPECT_EQ(fusion->Channel(2).cropWidth, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.network.Writes().size(), writtenBefore);
}

// Reset asks first; then the library resets the channel, its map and record go, and the record
// starts afresh but for its controller; the twelve colour curves (codes 2-4, 6-8, 10-12, 14-16)
// and the ramps follow to the first unit only, and the panes show the fresh values without
// sending anything.
TEST_F(FusionBlendingCommandsTest, ResetPushesTheTwelveCurvesAndTheRamps)
{
    FusionChannel changed = fusion->Channel(0);
    changed.brightnessRed = 40;
    changed.gridMoveStep = 300;
    changed.controllerAddress = QStringLiteral("127.0.0.9");
    changed.ownLink = true;
    fusion->SetChannel(0, changed);
    // The second unit would get copies of every block after a load, never after a reset.
    FusionDeviceOptions options;
    options.flags[FusionDeviceOptions::kSecondUnitFlag] = true;
    fusion->SetDeviceOptions(options);

    rig.boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_RESET));
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    rig.boxes.SetAnswer(MessageBoxSeam::IDOK);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_RESET));
    EXPECT_EQ(Boxes(), (std::vector<QString>(2, QStringLiteral("ResetGridText"))));
    EXPECT_EQ(RecordingMeshbend::Keys(0), Keys{32});

    FusionChannel fresh;
    fresh.controllerAddress = QStringLiteral("127.0.0.9");
    fresh.ownLink = true;
    EXPECT_EQ(fusion->Channel(0), fresh);
    EXPECT_EQ(panes[Fusion::ID_PANE_BRIGHTNESS_FIRST], QLatin1String("0"));
    EXPECT_EQ(panes[Fusion::ID_PANE_CONTRAST_FIRST + 2], QLatin1String("128"));
    EXPECT_EQ(panes[Fusion::ID_PANE_SHIFT], QLatin1String("0"));

    const Bytes sent = SentAfter(2);
    const Bytes records = Records(sent);
    ASSERT_EQ(records.size(), 1u + 12u + 1u);
    EXPECT_GT(sent.size(), records.size()) << "the map goes first";
    EXPECT_EQ(sent.front().size(), 1024);
    EXPECT_EQ(records[0][119], char(0));
    const int codes[] = {2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16};
    for (int k = 0; k < 12; ++k) {
        const QByteArray& record = records[std::size_t(1 + k)];
        // Left and right start at gamma 8, top and bottom at 0.
        EXPECT_EQ(record.mid(119, 33), k < 6 ? CurveBlock(codes[k]) : FallOffBlock(codes[k]))
            << codes[k];
        EXPECT_EQ(record[7], char(0)) << codes[k];
    }
    // Ramp entries 7 down to 0, each red, green, blue: 32 ... 255.
    EXPECT_EQ(records[13].mid(119, 25),
              QByteArray::fromHex("14202020404040606060808080A0A0A0C0C0C0E0E0E0FFFFFF"));
    EXPECT_EQ(WarpEngine().Record(0)->at(119), char(0));
}

// Reset refuses while the live video shows, and the store while it does not; with it on, the
// store asks, sends the record with byte 9 set (to both units) and shows its progress.
TEST_F(FusionBlendingCommandsTest, StoreNeedsTheLiveVideoAndResetRefusesIt)
{
    ASSERT_TRUE(Run(Fusion::ID_FUSION_STORE));
    EXPECT_EQ(Boxes(), std::vector<QString>{QStringLiteral("VideoCloseText")});
    EXPECT_EQ(State(Fusion::ID_FUSION_LIVE_VIDEO).caption, QLatin1String(" Open  Video "));
    ASSERT_TRUE(Run(Fusion::ID_FUSION_LIVE_VIDEO));
    EXPECT_EQ(State(Fusion::ID_FUSION_LIVE_VIDEO).caption, QLatin1String(" Close  Video"));
    FusionDeviceOptions options;
    options.flags[FusionDeviceOptions::kSecondUnitFlag] = true;
    fusion->SetDeviceOptions(options);
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_FUSION_RESET));
    ASSERT_TRUE(Run(Fusion::ID_FUSION_STORE));
    EXPECT_EQ(Boxes(), (std::vector<QString>{QStringLiteral("VideoCloseText"),
                                             QStringLiteral("VideoOpenText"),
                                             QStringLiteral("ChannelDataSaveText")}));
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
    EXPECT_EQ(progressShown, 1);
    const Bytes records = Records(SentAfter(2));
    ASSERT_GE(records.size(), 2u);
    const QByteArray& first = records[records.size() - 2];
    const QByteArray& second = records.back();
    EXPECT_EQ(first[9], char(1));
    EXPECT_EQ(std::uint8_t(first[7]), 0);
    EXPECT_EQ(second[9], char(1));
    EXPECT_EQ(std::uint8_t(second[7]), 128);
    EXPECT_EQ(WarpEngine().Record(0)->at(9), char(0));
    EXPECT_EQ(WarpEngine().Record(0)->at(7), char(0));
}

// Live video toggles every channel (20000 + v), each record goes, and once all are on channel 0's
// record carries option 0x6A; switching off sends no 0x6A. Too small an input refuses it.
TEST_F(FusionBlendingCommandsTest, LiveVideoTogglesEveryChannel)
{
    ASSERT_TRUE(Run(Fusion::ID_FUSION_LIVE_VIDEO));
    EXPECT_EQ(RecordingMeshbend::Keys(0), Keys{20001});
    EXPECT_EQ(RecordingMeshbend::Keys(1), Keys{20001});
    EXPECT_TRUE(fusion->Channel(1).videoOpen);
    Bytes records = Records(SentAfter(1));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1][7], char(1));
    EXPECT_EQ(std::uint8_t(records[2][18]), 0x6A);
    EXPECT_EQ(records[2][7], char(0));

    ASSERT_TRUE(Run(Fusion::ID_FUSION_LIVE_VIDEO));
    EXPECT_EQ(RecordingMeshbend::Keys(1), (Keys{20001, 20000}));
    records = Records(SentAfter(2));
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[4][18], char(0));

    WarpEngine().SetInputSize(600, 1080);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_LIVE_VIDEO));
    EXPECT_EQ(Boxes().back(), QLatin1String("ISignalSourceText"));
    EXPECT_FALSE(fusion->Channel(0).videoOpen);
}

// The configuration file: saved where the operator chose (the data folder suggested), loaded
// back with the channel refreshed from it and pushed; a file that is no configuration, or a
// folder that cannot be written, says so and changes nothing.
TEST_F(FusionBlendingCommandsTest, SaveAndLoadTheConfigurationFile)
{
    const QString path = rig.folder.Path(QStringLiteral("fusion/left.dat"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    fileAnswer = path;
    ASSERT_TRUE(Run(Fusion::ID_FUSION_SAVE_CONFIG));
    EXPECT_EQ(fileAsked, std::make_pair(true, rig.folder.Path(QStringLiteral("config_1.dat"))));
    EXPECT_EQ(QFileInfo(path).size(), 12344);
    EXPECT_EQ(Boxes(), std::vector<QString>{QStringLiteral("ChannelConfigSaveText")});

    Type(Fusion::ID_PANE_SHIFT, QStringLiteral("12"));
    EXPECT_EQ(fusion->Channel(0).gridMoveStep, 12);
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_FUSION_LOAD_CONFIG));
    EXPECT_FALSE(fileAsked.first);
    EXPECT_EQ(Boxes().back(), QLatin1String("ChannelDataLoadText"));
    EXPECT_EQ(fusion->Channel(0).gridMoveStep, 0);
    EXPECT_EQ(panes[Fusion::ID_PANE_SHIFT], QLatin1String("0"));
    const Keys keys = RecordingMeshbend::Keys(0);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), 72u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 30000u), 0) << "the refill sent nothing";
    const Bytes loaded = Records(SentAfter(3));
    // The record and the twelve curves and the ramps.
    ASSERT_GE(loaded.size(), 14u);
    EXPECT_EQ(Word(loaded[loaded.size() - 14], 19), 0);

    QFile shortFile(rig.folder.Path(QStringLiteral("fusion/short.dat")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, '\0'));
    shortFile.close();
    // A whole file whose numbers are not numbers: the library refuses it and keeps the channel.
    QFile unsound(rig.folder.Path(QStringLiteral("fusion/unsound.dat")));
    ASSERT_TRUE(unsound.open(QIODevice::WriteOnly));
    unsound.write(QByteArray(12344, '\xFF'));
    unsound.close();
    Type(Fusion::ID_PANE_SHIFT, QStringLiteral("7"));
    SentAfter(4);
    const FusionChannel before = fusion->Channel(0);
    const QByteArray recordBefore = *WarpEngine().Record(0);
    RecordingMeshbend::Clear();
    const std::size_t writes = rig.network.Writes().size();
    status.clear();
    const struct
    {
        int command;
        QString path;
    } failures[] = {
        {Fusion::ID_FUSION_LOAD_CONFIG, shortFile.fileName()},
        {Fusion::ID_FUSION_LOAD_CONFIG, unsound.fileName()},
        {Fusion::ID_FUSION_LOAD_CONFIG, rig.folder.Path(QStringLiteral("fusion/missing.dat"))},
        {Fusion::ID_FUSION_SAVE_CONFIG, rig.folder.Path(QStringLiteral("no/such/folder/x.dat"))},
    };
    for (const auto& failure : failures) {
        fileAnswer = failure.path;
        ASSERT_TRUE(Run(failure.command));
    }
    ASSERT_EQ(status.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(status[k].contains(QLatin1String("could not be loaded"))) << k;
    }
    EXPECT_TRUE(status[3].contains(QLatin1String("could not be saved")));
    EXPECT_EQ(fusion->Channel(0), before);
    EXPECT_EQ(*WarpEngine().Record(0), recordBefore);
    // Only the unsound file reached the library, which refused it.
    const Keys failedKeys = RecordingMeshbend::Keys(0);
    EXPECT_EQ(std::count(failedKeys.begin(), failedKeys.end(), 72u), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.network.Writes().size(), writes);

    // A cancelled dialog ends the command.
    fileAnswer.reset();
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_FUSION_LOAD_CONFIG));
    EXPECT_TRUE(RecordingMeshbend::Calls().empty());
}

// The commands that are one key of the library: undo sends the map and the record, equalise
// nothing; OK and Global Drag send the record alone.
TEST_F(FusionBlendingCommandsTest, KeysOfTheLibrary)
{
    const struct
    {
        int command;
        Keys keys;
        bool map;
        std::size_t records;
    } rows[] = {
        {Fusion::ID_FUSION_UNDO, {8}, true, 1},
        {Fusion::ID_FUSION_EQUALISE, {69}, false, 0},
        {Fusion::ID_FUSION_SEND_RECORD, {}, false, 1},
        {Fusion::ID_FUSION_GLOBAL_DRAG, {}, false, 1},
    };
    int pushes = 0;
    for (const auto& row : rows) {
        RecordingMeshbend::Clear();
        const std::size_t before = rig.network.Writes().size();
        ASSERT_TRUE(Run(row.command));
        EXPECT_EQ(RecordingMeshbend::Keys(0), row.keys) << row.command;
        if (row.map || row.records > 0) {
            ++pushes;
        }
        const Bytes all = SentAfter(pushes);
        const Bytes sent(all.begin() + std::ptrdiff_t(before - writtenBefore), all.end());
        EXPECT_EQ(Records(sent).size(), row.records) << row.command;
        EXPECT_EQ(sent.size() > row.records, row.map) << row.command;
    }
}

// Each pane edit sends its command within its span; the shift and the grid colour send the
// record too, the crop edits do not.
TEST_F(FusionBlendingCommandsTest, PaneValuesStayWithinTheirCommands)
{
    // The crop edits send no record; it goes with the next command that sends one.
    Type(Fusion::ID_PANE_CROP_FIRST, QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fusion->Pushes().Queued(0));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(rig.network.Writes().size(), writtenBefore);
    const struct
    {
        int control;
        const char* text;
        unsigned command;
    } rows[] = {
        {Fusion::ID_PANE_SHIFT, "12", 30120},
        {Fusion::ID_PANE_SHIFT, "5000", 79990},
        {Fusion::ID_PANE_SHIFT, "x", 30000},
        {Fusion::ID_PANE_BRIGHTNESS_FIRST, "-200", 24000},
        {Fusion::ID_PANE_BRIGHTNESS_FIRST + 2, "127", 26255},
        {Fusion::ID_PANE_CONTRAST_FIRST + 1, "300", 25755},
        {Fusion::ID_PANE_CROP_FIRST, "1200", 11200},
        {Fusion::ID_PANE_CROP_FIRST + 1, "4000", 9999},
        {Fusion::ID_PANE_CROP_FIRST + 2, "20000", 126999},
        {Fusion::ID_PANE_CROP_FIRST + 3, "-5", 112000},
    };
    for (const auto& row : rows) {
        RecordingMeshbend::Clear();
        Type(row.control, QString::fromLatin1(row.text));
        EXPECT_EQ(RecordingMeshbend::Keys(0), Keys{row.command}) << row.control << " " << row.text;
    }
    EXPECT_EQ(fusion->Channel(0).gridMoveStep, 0);
    EXPECT_EQ(fusion->Channel(0).brightnessRed, -128);
    EXPECT_EQ(fusion->Channel(0).contrastGreen, 255);
    EXPECT_EQ(fusion->Channel(0).cropY, 2999);

    lists[Fusion::ID_PANE_GRID_COLOUR] = 3;
    RecordingMeshbend::Clear();
    const int before = repaints;
    ASSERT_TRUE(Run(Fusion::ID_PANE_GRID_COLOUR));
    EXPECT_EQ(RecordingMeshbend::Keys(0), Keys{123});
    EXPECT_GT(repaints, before);
    EXPECT_EQ(fusion->Channel(0).gridColor, 3);
    lists[Fusion::ID_PANE_GRID_ACCURACY] = 2;
    ASSERT_TRUE(Run(Fusion::ID_PANE_GRID_ACCURACY));
    EXPECT_EQ(RecordingMeshbend::Keys(0), (Keys{123, 81502}));
}

// With contrast sync on, red's text goes into green and blue first, whose own changes send
// 25700 and 26700, then red sends 24700; the last record carries all three. Green and blue are
// greyed while the sync is on.
TEST_F(FusionBlendingCommandsTest, ColourSyncDrivesGreenAndBlueFirst)
{
    checks[Fusion::ID_FUSION_CONTRAST_SYNC] = true;
    ASSERT_TRUE(Run(Fusion::ID_FUSION_CONTRAST_SYNC));
    EXPECT_TRUE(fusion->Channel(0).contrastSync);
    EXPECT_TRUE(State(Fusion::ID_FUSION_CONTRAST_SYNC).checked);
    EXPECT_FALSE(State(Fusion::ID_PANE_CONTRAST_FIRST + 1).enabled);
    EXPECT_TRUE(State(Fusion::ID_PANE_BRIGHTNESS_FIRST + 1).enabled);

    Type(Fusion::ID_PANE_CONTRAST_FIRST, QStringLiteral("200"));
    EXPECT_EQ(RecordingMeshbend::Keys(0), (Keys{25700, 26700, 24700}));
    // Green's, blue's and red's pushes merge only when the worker has not started one yet.
    const Bytes records = Records(SentOnceIdle());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().mid(62, 6), QByteArray::fromHex("C800C800C800"));

    checks[Fusion::ID_FUSION_BRIGHTNESS_SYNC] = true;
    ASSERT_TRUE(Run(Fusion::ID_FUSION_BRIGHTNESS_SYNC));
    RecordingMeshbend::Clear();
    Type(Fusion::ID_PANE_BRIGHTNESS_FIRST, QStringLiteral("10"));
    EXPECT_EQ(RecordingMeshbend::Keys(0), (Keys{25138, 26138, 24138}));
}

// With the second unit on, each band's curve block and each record go to both units (index + 128),
// and after each channel's records its map follows (the channels' maps made by a reset).
TEST_F(FusionBlendingCommandsTest, AutomaticBlendingReachesTheSecondUnit)
{
    WarpEngine().ResetChannel(0);
    WarpEngine().ResetChannel(1);
    FusionDeviceOptions options;
    options.flags[FusionDeviceOptions::kSecondUnitFlag] = true;
    fusion->SetDeviceOptions(options);
    SetShift(1, 520);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_AUTO_BLENDING));
    const Bytes sent = SentAfter(1);
    std::vector<int> shape; // record index, or -1 for a map piece
    for (const QByteArray& datagram : sent) {
        if (datagram.size() == 180) {
            shape.push_back(std::uint8_t(datagram[7]));
        } else if (datagram.size() == 1024 && (shape.empty() || shape.back() != -1)) {
            shape.push_back(-1);
        }
    }
    EXPECT_EQ(shape, (std::vector<int>{0, 128, 1, 129, 0, 128, -1, 1, 129, -1}));
    EXPECT_EQ(sent[1].mid(119, 33), CurveBlock(5));
    EXPECT_EQ(sent[2].mid(119, 33), CurveBlock(5));
    EXPECT_EQ(WarpEngine().Record(1)->at(7), char(1));
}

// The gamut button gives every channel its test picture and then, as the current channel uses no
// test pattern, the gradation picture without bands (bytes 6 = 8, 30 = 255, 22 = 24 = 0) before
// its dialog opens. The dark-frame button puts every channel on the black picture (key "3")
// first, and refuses while the live video shows.
TEST_F(FusionBlendingCommandsTest, GamutAndDarkFrameButtonsPrepareEveryChannel)
{
    ASSERT_TRUE(Run(Fusion::ID_PANE_GAMUT_BUTTON));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("gamut")});
    EXPECT_EQ(keysAtOpening, Keys{49});
    const Bytes records = Records(SentAfter(1));
    ASSERT_EQ(records.size(), 4u);
    for (std::size_t k = 2; k < 4; ++k) {
        EXPECT_EQ(records[k][6], char(8)) << k;
        EXPECT_EQ(std::uint8_t(records[k][30]), 255) << k;
        EXPECT_EQ(records[k][22], char(0)) << k;
        EXPECT_EQ(records[k][24], char(0)) << k;
        EXPECT_EQ(records[k][7], char(k - 2)) << k;
    }

    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_PANE_DARK_FRAME_BUTTON));
    EXPECT_EQ(lists[Fusion::ID_FUSION_TEST_PATTERN_LIST], 2);
    EXPECT_EQ(keysAtOpening, Keys{51});
    EXPECT_EQ(RecordingMeshbend::Keys(0), Keys{51});
    EXPECT_EQ(fusion->Channel(1).testPattern, 2);
    EXPECT_EQ(opened.back(), QLatin1String("bright band"));

    ASSERT_TRUE(Run(Fusion::ID_FUSION_LIVE_VIDEO));
    ASSERT_TRUE(Run(Fusion::ID_PANE_DARK_FRAME_BUTTON));
    EXPECT_EQ(Boxes().back(), QLatin1String("VideoOpenText"));
    EXPECT_EQ(opened.size(), 2u);
}

// Selecting another channel writes its values into the panes, which sends nothing.
TEST_F(FusionBlendingCommandsTest, SelectingAChannelRefillsThePanes)
{
    FusionChannel second = fusion->Channel(1);
    second.gridMoveStep = 300;
    second.brightnessBlue = -7;
    second.cropHeight = 540;
    second.gridColor = 4;
    fusion->SetChannel(1, second);
    ASSERT_TRUE(Run(Fusion::ID_FUSION_CHANNEL_FIRST + 1));
    EXPECT_EQ(panes[Fusion::ID_PANE_SHIFT], QLatin1String("300"));
    EXPECT_EQ(panes[Fusion::ID_PANE_BRIGHTNESS_FIRST + 2], QLatin1String("-7"));
    EXPECT_EQ(panes[Fusion::ID_PANE_CROP_FIRST + 3], QLatin1String("540"));
    EXPECT_EQ(lists[Fusion::ID_PANE_GRID_COLOUR], 4);
    EXPECT_EQ(RecordingMeshbend::Keys(1), Keys{0});
    EXPECT_EQ(fusion->Channel(1), second);
}

// The colour pane's blend and curve buttons open the ribbon's blending dialogs on the current
// channel, and a change in the blend dialog reaches the library and the controller.
TEST_F(FusionBlendingCommandsTest, BlendAndCurveButtonsOpenTheBlendingDialogs)
{
    ASSERT_TRUE(Run(Fusion::ID_FUSION_CHANNEL_FIRST + 1));
    ASSERT_TRUE(State(Fusion::ID_FUSION_BLEND_BUTTON).enabled);
    ASSERT_TRUE(State(Fusion::ID_PANE_CURVE_BUTTON).enabled);
    RecordingMeshbend::Clear();
    ASSERT_TRUE(Run(Fusion::ID_FUSION_BLEND_BUTTON));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("blend")});
    EXPECT_EQ(openedOn, (std::pair{2, 2}));
    EXPECT_EQ(RecordingMeshbend::Keys(1), (Keys{21001, 4100}));
    EXPECT_TRUE(fusion->Channel(1).blendLeftOn);
    EXPECT_EQ(fusion->Channel(1).blendLeftWidth, 100);
    const Bytes records = Records(SentAfter(2));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()[7], char(1));

    ASSERT_TRUE(Run(Fusion::ID_PANE_CURVE_BUTTON));
    EXPECT_EQ(opened.back(), QLatin1String("curve"));
    EXPECT_EQ(openedOn, (std::pair{2, 2}));
}

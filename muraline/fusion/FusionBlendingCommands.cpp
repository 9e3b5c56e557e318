// The blending and configuration commands: automatic blending of all channels, reset, store in
// the controller, the configuration file, undo, live video, equalise and the pane buttons and
// check boxes among them.
#include "MessageBoxSeam.h"
#include "fusion/AutoBlending.h"
#include "fusion/ChannelRecordRefresh.h"
#include "fusion/FusionConfigFile.h"
#include "fusion/FusionController.h"
#include "fusion/FusionNumericCommands.h"
#include "fusion/FusionPushContents.h"
#include "fusion/frames/FusionBlocks.h"
#include "fusion/frames/FusionDatagrams.h"
#include "fusion/warp/WarpEngine.h"
#include "shell/language/LanguageText.h"

#include <cstddef>

namespace {

using FusionPushContents::kMap;
using FusionPushContents::kRecord;
using std::chrono::microseconds;
using std::chrono::milliseconds;
namespace Commands = FusionCommandsOf;

// The controller takes a record in 2 ms; a block or a second unit's copy is given 20 ms more.
constexpr microseconds kRecordGap = milliseconds(2);
// 22 ms in all.
constexpr microseconds kBlockGap = kRecordGap + milliseconds(20);
// After an automatic blending the second unit takes 2 s over a record before its map.
constexpr microseconds kSecondUnitMapGap = milliseconds(2000);
// A reset's map is given 2 s before the record, a load's 200 ms.
constexpr microseconds kResetMapGap = milliseconds(2000);
constexpr microseconds kLoadMapGap = milliseconds(200);
// Live video: 200 ms after each channel's record, 100 ms after its second unit's.
constexpr microseconds kVideoGap = milliseconds(200);
constexpr microseconds kVideoSecondUnitGap = milliseconds(100);
// Added to the record's own 2 ms, so the second unit's store request is followed by 202 ms.
constexpr microseconds kStoreSecondUnitGap = milliseconds(200);

// Record bytes: the store request, and the option command's code and value.
constexpr int kStoreByte = 9;
// PatchedRecord writes these bytes for one datagram and sets them back to 0 afterwards.
constexpr int kOptionCodeByte = 18;
constexpr int kOptionValueByte = 20;
constexpr int kLiveVideoOption = 0x6A;

// The live video needs at least this much input.
constexpr int kSmallestVideoWidth = 640;
constexpr int kSmallestVideoHeight = 360;

// Keys of the pushes that carry a sequence of their own, apart from the channels' keys and the
// other commands'.
constexpr int kAutoBlendingKey = -6;
// Each key must differ from the others in use, or one command's sequence could take the place of
// another's that is still waiting.
constexpr int kStoreKey = -7;
constexpr int kLiveVideoKey = -8;

// The blend curve's side and white row that automatic blending sends for a left and a right band.
constexpr int kLeftSide = 0;
constexpr int kRightSide = 1;
constexpr int kWhiteRow = 0;

// Pairs a command with the caption slot looked up when its state is asked for, for the commands
// whose caption is fixed and whose state is plainly enabled.
struct CommandCaption
{
    int command;
    int caption;
};

// Ribbon captions of the range; 12006 has two (below), the dialogs' buttons their own state.
constexpr CommandCaption kCaptions[] = {
    {FusionController::ID_FUSION_AUTO_BLENDING, 177},
    {FusionController::ID_FUSION_RESET, 180},
    {FusionController::ID_FUSION_STORE, 181},
    {FusionController::ID_FUSION_UNDO, 182},
    {FusionController::ID_FUSION_EQUALISE, 192},
    {FusionController::ID_FUSION_GLOBAL_DRAG, 188},
    {FusionController::ID_FUSION_SEND_RECORD, 189},
};
constexpr int kSaveConfigCaption = 178;
constexpr int kLoadConfigCaption = 179;
constexpr int kOpenVideoCaption = 184;
constexpr int kCloseVideoCaption = 185;
constexpr int kBlendCaption = 186;
constexpr int kRotationCaption = 187;
constexpr int kSyncCaption = 194;

} // namespace

// Gives each command of the range the same handler, OnFusionCommand, and a state callback of its
// own. The state is worked out when it is asked for, so captions, checks and enabling follow the
// current channel and the dialogs present at that moment.
void FusionController::RegisterBlendingCommands()
{
    // Captured by value into the state callbacks below, which outlive this call; it holds only the
    // controller's pointer.
    const auto caption = [this](int slot, bool enabled = true, bool checked = false) {
        return CaptionedState(m_texts.Caption(slot), enabled, checked);
    };
    const auto run = [this](int command) {
        OnFusionCommand(command);
    };
    for (const CommandCaption& entry : kCaptions) {
        // The slot is copied out of the table entry, so the callback doesn't refer to the loop
        // variable.
        m_commands.Add(entry.command, run,
                       [caption, slot = entry.caption](int) { return caption(slot); });
    }
    // Enabled only while a file dialog is installed, as the command can't ask for a path without
    // one.
    m_commands.Add(ID_FUSION_SAVE_CONFIG, run, [this, caption](int) {
        return caption(kSaveConfigCaption, bool(m_dialogs.configFileDialog));
    });
    m_commands.Add(ID_FUSION_LOAD_CONFIG, run, [this, caption](int) {
        return caption(kLoadConfigCaption, bool(m_dialogs.configFileDialog));
    });
    m_commands.Add(ID_FUSION_LIVE_VIDEO, run, [this, caption](int) {
        // CurrentChannel() counts from 1 and the channel records from 0. The caption names what
        // the next press does: close when the channel's video is open, open when it isn't.
        return caption(Channel(CurrentChannel() - 1).videoOpen ? kCloseVideoCaption
                                                               : kOpenVideoCaption);
    });
    m_commands.Add(ID_FUSION_BLEND_BUTTON, run, [this, caption](int) {
        return caption(kBlendCaption, bool(m_dialogs.blendDialog));
    });
    m_commands.Add(ID_FUSION_ROTATION_BUTTON, run, [this, caption](int) {
        return caption(kRotationCaption, bool(m_dialogs.rotationDialog));
    });
    // Both sync boxes share one caption; the check mark comes from the current channel's record,
    // so it changes with the selection.
    m_commands.Add(ID_FUSION_BRIGHTNESS_SYNC, run, [this, caption](int) {
        return caption(kSyncCaption, true, Channel(CurrentChannel() - 1).brightnessSync);
    });
    m_commands.Add(ID_FUSION_CONTRAST_SYNC, run, [this, caption](int) {
        return caption(kSyncCaption, true, Channel(CurrentChannel() - 1).contrastSync);
    });
}

// True only for OK; Cancel and closing the box both count as a refusal.
bool FusionController::Confirmed(const QString& key) const
{
    return m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                                  key) == MessageBoxSeam::IDOK;
}

// Dispatches the whole range. Automatic blending and live video work over several channels and are
// taken first, so they run even when EditedChannel() gives no channel. The remaining commands do
// nothing in that case.
void FusionController::OnFusionCommand(int command)
{
    if (command == ID_FUSION_AUTO_BLENDING) {
        OnAutoBlending();
        return;
    }
    if (command == ID_FUSION_LIVE_VIDEO) {
        OnFusionLiveVideo();
        return;
    }
    const std::optional<int> edited = EditedChannel();
    if (!edited) {
        return;
    }
    const int channel = *edited;
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    switch (command) {
    case ID_FUSION_RESET:
        OnFusionReset();
        break;
    case ID_FUSION_STORE:
        OnFusionStore();
        break;
    case ID_FUSION_SAVE_CONFIG:
    case ID_FUSION_LOAD_CONFIG:
        OnFusionConfigFile(command == ID_FUSION_SAVE_CONFIG);
        break;
    case ID_FUSION_UNDO:
        // The library undoes its own state first; the push that follows then sends the result.
        // Without a link the undo still shows on the screen.
        WarpEngine().Key(Commands::kUndo, channel, false, false);
        Repaint();
        if (LinkUp()) {
            PushChannel(channel, true, true);
        }
        break;
    case ID_FUSION_EQUALISE:
        // Changes only the library's state and the picture; nothing is sent from here.
        WarpEngine().Key(Commands::kEqualise, channel, false, false);
        Repaint();
        break;
    case ID_FUSION_BLEND_BUTTON:
        OnFusionBlendDialog();
        break;
    case ID_FUSION_ROTATION_BUTTON:
        OnFusionRotation();
        break;
    case ID_FUSION_BRIGHTNESS_SYNC:
        // The check box's own state wins when the pane can be asked; otherwise the stored flag is
        // flipped, so the command still works as a toggle.
        record.brightnessSync =
            m_dialogs.paneChecked ? m_dialogs.paneChecked(command) : !record.brightnessSync;
        break;
    case ID_FUSION_CONTRAST_SYNC:
        record.contrastSync =
            m_dialogs.paneChecked ? m_dialogs.paneChecked(command) : !record.contrastSync;
        break;
    // Both commands come down to sending the channel's record again.
    case ID_FUSION_GLOBAL_DRAG:
    case ID_FUSION_SEND_RECORD:
        SendFusionConfig(channel);
        break;
    default:
        break;
    }
}

// Works out crops and overlaps for the channels, writes them into the channel records and the
// library, and sends everything as one sequence. The first loop stores values and gathers the
// blend curves, the second sends the keys and gathers the records. Curves therefore precede
// records in the sequence, and nothing is pushed until the end or until a width fault.
void FusionController::OnAutoBlending()
{
    WarpEngine warp;
    const bool socketOpen = TargetOpen();
    // The smallest input size is demanded only when the size follows the signal; a fixed size is
    // taken as entered.
    if (m_fusion.autoFormat &&
        (warp.InputHeight() < kSmallestVideoHeight || warp.InputWidth() < kSmallestVideoWidth)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ISignalSourceText"));
        return;
    }
    AutoBlending::Input input;
    input.channelCount = m_fusion.channelCount;
    // All channel slots are copied, not just those in use; channelCount tells Compute how many
    // matter.
    for (int channel = 0; channel < kFusionChannelCount; ++channel) {
        const FusionChannel& record = m_fusionChannels[std::size_t(channel)];
        input.shifts[std::size_t(channel)] = record.gridMoveStep;
        input.bottomWidths[std::size_t(channel)] = record.blendBottomWidth;
    }
    input.inputWidth = warp.InputWidth();
    input.inputHeight = warp.InputHeight();
    input.format3D = m_fusion.format3D;
    input.projectionLayout = m_fusion.projectionLayout;
    // Device option 0 is the crop adjust, the first switch of the device options dialog.
    input.cropAdjust = DeviceOption(0);
    const AutoBlending::Result result = AutoBlending::Compute(input);
    // Nothing has been changed yet at this point, so the message is the only effect of a count
    // that doesn't divide into rows.
    if (result.fault == AutoBlending::Fault::ChannelCount) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ChannelNumsText"));
        return;
    }

    const bool linked = LinkUp();
    const bool secondUnit = m_fusion.SecondUnit();
    std::vector<FusionDatagram> datagrams;
    // Goes first in the sequence. It depends on the socket being open, while the push itself
    // depends on LinkUp().
    if (m_fusion.autoFormat && socketOpen) {
        datagrams.push_back({FusionDatagrams::InputSizeRequest(), kRecordGap});
    }
    // Reads the curve from the library when called, so it has to follow the keys that switch the
    // band on and set its width. The writer reports false when there is no curve or it can't be
    // written.
    const auto bandCurve = [&](int channel, int side) {
        const std::optional<FusionBlocks::Curve> points = warp.BlendCurve(side, kWhiteRow);
        AddBlock(datagrams, channel, true, [&](QByteArray& bytes) {
            return points && FusionBlocks::WriteCurve(bytes, side, kWhiteRow, *points);
        });
    };
    const int blended = int(result.channels.size());
    // Runs over the channels Compute returned, which are fewer than channelCount after a width
    // fault.
    for (int channel = 0; channel < blended; ++channel) {
        const AutoBlending::Channel& worked = result.channels[std::size_t(channel)];
        FusionChannel& record = m_fusionChannels[std::size_t(channel)];
        record.cropX = worked.cropX;
        record.cropY = worked.cropY;
        record.cropWidth = worked.cropWidth;
        record.cropHeight = worked.cropHeight;
        record.blendRightWidth = worked.rightWidth;
        record.blendLeftWidth = worked.leftWidth;
        // The bright band takes four times the overlap: a left width of 100 sets the first two
        // entries to 400, and the right width fills the next two in the same way. The later
        // entries keep their values.
        record.brightBand[0] = record.brightBand[1] = 4 * worked.leftWidth;
        record.brightBand[2] = record.brightBand[3] = 4 * worked.rightWidth;
        // A side without overlap gets width 0 in the record, but its switch is left as it was and
        // no curve is sent for it.
        if (worked.leftWidth != 0) {
            record.blendLeftOn = true;
            warp.Key(Commands::kLeftBandOn, channel, false, false);
            warp.Key(Commands::kLeftWidth(worked.leftWidth), channel, false, false);
            bandCurve(channel, kLeftSide);
        }
        if (worked.rightWidth != 0) {
            record.blendRightOn = true;
            warp.Key(Commands::kRightBandOn, channel, false, false);
            warp.Key(Commands::kRightWidth(worked.rightWidth), channel, false, false);
            bandCurve(channel, kRightSide);
        }
    }
    // The first loop has already stored values for the channels returned, and only the curves
    // gathered so far are sent. The pane refill, crop keys and records below are skipped.
    if (result.fault == AutoBlending::Fault::Width) {
        // The channels before the one too wide keep what they were given.
        if (linked) {
            Push(kAutoBlendingKey, std::move(datagrams));
        }
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("SPIResolutionText"));
        return;
    }
    // Only the crop boxes can have changed among the pane's texts, so the rest are left alone.
    RefillPanes(CurrentChannel() - 1, true);
    // A second pass, so that the records are read only after the library has taken the crop and
    // both widths. The width keys go again here, this time including the widths of 0 that the
    // first loop passed over.
    for (int channel = 0; channel < blended; ++channel) {
        const FusionChannel& record = m_fusionChannels[std::size_t(channel)];
        for (const unsigned code :
             {Commands::kCropX(record.cropX), Commands::kCropY(record.cropY),
              Commands::kCropWidth(record.cropWidth), Commands::kCropHeight(record.cropHeight),
              Commands::kRightWidth(record.blendRightWidth),
              Commands::kLeftWidth(record.blendLeftWidth)}) {
            warp.Key(code, channel, false, false);
        }
        // Without a link the library still receives the keys above, and only the gathering of
        // datagrams is skipped.
        if (!linked) {
            continue;
        }
        // The second gap comes to 2002 ms, leaving the second unit time for its record before the
        // map pieces that follow.
        for (FusionDatagram& sent :
             RecordDatagrams(channel, kBlockGap, kRecordGap + kSecondUnitMapGap)) {
            datagrams.push_back(std::move(sent));
        }
        if (secondUnit) {
            for (FusionDatagram& piece : MapDatagrams(channel)) {
                datagrams.push_back(std::move(piece));
            }
        }
    }
    if (linked) {
        // The contents are declared to match what was gathered: records in any case, maps only
        // with a second unit.
        Push(kAutoBlendingKey, std::move(datagrams), kRecord | (secondUnit ? kMap : 0));
    }
    Repaint();
}

// Resets the current channel in three places: the library's grid, the controller when linked, and
// the stored settings. The link is read once, so both pushes below go by the same answer.
void FusionController::OnFusionReset()
{
    const int channel = CurrentChannel() - 1;
    // The video check comes first, so a refused reset doesn't also ask for confirmation.
    if (RefusedForVideo(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION) ||
        !Confirmed(QStringLiteral("ResetGridText"))) {
        return;
    }
    // Has to precede the gathering below, which takes the map and record from the library.
    WarpEngine().Key(Commands::kReset, channel, false, false);
    Repaint();
    const bool linked = LinkUp();
    if (linked) {
        std::vector<FusionDatagram> datagrams = MapDatagrams(channel);
        // back() on an empty vector is undefined, so a channel without map pieces must skip this.
        // The 2 s are added to the last piece's own gap, which puts the wait between the map and
        // the record.
        if (!datagrams.empty()) {
            datagrams.back().gapAfter += kResetMapGap;
        }
        if (std::optional<FusionDatagram> record = RecordDatagram(channel, kRecordGap)) {
            datagrams.push_back(std::move(*record));
        }
        Push(channel, std::move(datagrams), kMap | kRecord);
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    // Every setting returns to its default except the controller's address, its port and the
    // own-link flag; losing those would leave the channel pointing at another controller or none.
    FusionChannel fresh;
    fresh.controllerAddress = record.controllerAddress;
    fresh.controllerPort = record.controllerPort;
    fresh.ownLink = record.ownLink;
    record = fresh;
    if (linked) {
        // Runs after the stored settings have been replaced, unlike the push above.
        PushCurvesAndRamps(channel, false);
    }
    RefillPanes(channel, false);
}

// Asks the controller to keep the current channel's settings. The request is an ordinary record
// with the store byte set to 1; PatchedRecord clears that byte again, so later records don't
// repeat the request.
void FusionController::OnFusionStore()
{
    const int channel = CurrentChannel() - 1;
    if (!m_fusionChannels[std::size_t(channel)].videoOpen) {
        // The controller stores what it shows of the live video.
        m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("VideoCloseText"));
        return;
    }
    // The question is asked before the link is looked at, so without a link an OK simply sends
    // nothing.
    if (!Confirmed(QStringLiteral("ChannelDataSaveText")) || !LinkUp()) {
        return;
    }
    std::vector<FusionDatagram> datagrams;
    if (std::optional<FusionDatagram> first =
            PatchedRecord(channel, {{kStoreByte, 1}}, kRecordGap)) {
        datagrams.push_back(std::move(*first));
    }
    if (m_fusion.SecondUnit()) {
        // The second unit keeps its own copy and is addressed by the same channel shifted by
        // kSecondUnit.
        if (std::optional<FusionDatagram> second =
                PatchedRecord(channel + FusionDatagrams::kSecondUnit, {{kStoreByte, 1}},
                              kRecordGap + kStoreSecondUnitGap)) {
            datagrams.push_back(std::move(*second));
        }
    }
    // Progress is shown only for a sequence that was taken, and under the same key, so it follows
    // this store.
    if (Push(kStoreKey, std::move(datagrams))) {
        ShowStoreProgress(kStoreKey);
    }
}

// Saves or loads the current channel's configuration. A load reaches the library first; the stored
// record, curves and ramps are then read back from it, so the panes and the controller receive the
// same values.
void FusionController::OnFusionConfigFile(bool save)
{
    const int channel = CurrentChannel() - 1;
    // Short-circuit order matters: without a file dialog no question is asked.
    if (!m_dialogs.configFileDialog || !Confirmed(save ? QStringLiteral("ChannelConfigSaveText")
                                                       : QStringLiteral("ChannelDataLoadText"))) {
        return;
    }
    const std::optional<QString> path =
        m_dialogs.configFileDialog(save, FusionConfigFile::DefaultPath(channel));
    // No path means that the dialog was cancelled, which ends the command without a status text.
    if (!path) {
        return;
    }
    const auto tell = [this](const QString& text) {
        if (m_dialogs.showStatus) {
            m_dialogs.showStatus(text);
        }
    };
    if (save) {
        tell(FusionConfigFile::Save(channel, *path)
                 ? QStringLiteral("Fusion: configuration saved to %1").arg(*path)
                 : QStringLiteral("Fusion: the configuration could not be saved to %1").arg(*path));
        return;
    }
    // Leaves before any stored field is touched.
    if (!FusionConfigFile::Load(channel, *path)) {
        tell(QStringLiteral("Fusion: %1 could not be loaded; the channel is as it was").arg(*path));
        return;
    }
    Repaint();
    WarpEngine warp;
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    // The library now holds the loaded record, while the panes read FusionChannel, so the fields
    // are carried across. A record too short for RefreshChannelFromRecord leaves them as they
    // were.
    if (const std::optional<QByteArray> bytes = warp.Record(channel)) {
        RefreshChannelFromRecord(
            record, std::span<const char>(bytes->constData(), std::size_t(bytes->size())));
    }
    // A curve the library doesn't give keeps its previous stored points; the same goes for the
    // ramps below.
    for (int side = 0; side < FusionChannel::kSides; ++side) {
        for (int row = 0; row < FusionChannel::kCurveRows; ++row) {
            if (const std::optional<FusionBlocks::Curve> points = warp.BlendCurve(side, row)) {
                record.blendCurves[std::size_t(side)][std::size_t(row)] = *points;
            }
        }
    }
    // Pairs the library's colour numbers with the ramp members, so one loop serves red, green and
    // blue.
    const std::pair<int, FusionChannel::Ramp FusionChannel::*> ramps[] = {
        {0, &FusionChannel::rampRed},
        {1, &FusionChannel::rampGreen},
        {2, &FusionChannel::rampBlue}};
    for (const auto& [colour, ramp] : ramps) {
        if (const std::optional<FusionBlocks::Ramp> levels = warp.Ramp(colour)) {
            record.*ramp = *levels;
        }
    }
    // Map first, then the record, with 200 ms added after the last map piece; the curves and ramps
    // follow in a push of their own.
    if (LinkUp()) {
        std::vector<FusionDatagram> datagrams = MapDatagrams(channel);
        if (!datagrams.empty()) {
            datagrams.back().gapAfter += kLoadMapGap;
        }
        for (FusionDatagram& sent : RecordDatagrams(channel)) {
            datagrams.push_back(std::move(sent));
        }
        Push(channel, std::move(datagrams), kMap | kRecord);
        PushCurvesAndRamps(channel, true);
    }
    // Must come after the fields were read back, or the panes would show the values from before
    // the load.
    RefillPanes(channel, false);
    tell(QStringLiteral("Fusion: configuration loaded from %1").arg(*path));
}

// Switches live video on the channels in use. Each channel flips its own state, so channels that
// differ beforehand still differ afterwards.
void FusionController::OnFusionLiveVideo()
{
    WarpEngine warp;
    if (warp.InputHeight() < kSmallestVideoHeight || warp.InputWidth() < kSmallestVideoWidth) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ISignalSourceText"));
        return;
    }
    const bool linked = LinkUp();
    const bool secondUnit = m_fusion.SecondUnit();
    std::vector<FusionDatagram> datagrams;
    bool lastOpen = false;
    // Channels not in use keep their state and take no part in lastOpen.
    for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
        if (!InUse(channel)) {
            continue;
        }
        FusionChannel& record = m_fusionChannels[std::size_t(channel)];
        record.videoOpen = !record.videoOpen;
        lastOpen = record.videoOpen;
        // The key goes to the library before the record is gathered, so the record sent carries
        // the new video state.
        warp.Key(Commands::kVideo(record.videoOpen ? 1 : 0), channel, false, false);
        if (!linked) {
            continue;
        }
        // With a second unit the first gap is 202 ms and the copy's is 102 ms. Without one the 100
        // ms join the first gap, making 302 ms, so a channel takes about as long either way.
        const microseconds firstGap =
            kRecordGap + kVideoGap + (secondUnit ? microseconds(0) : kVideoSecondUnitGap);
        for (FusionDatagram& sent :
             RecordDatagrams(channel, firstGap, kRecordGap + kVideoSecondUnitGap)) {
            datagrams.push_back(std::move(sent));
        }
    }
    // Sent once at the end, through channel 0, and only when the last channel in use was switched
    // to open.
    if (linked && lastOpen) {
        if (std::optional<FusionDatagram> option = PatchedRecord(
                0, {{kOptionCodeByte, kLiveVideoOption}, {kOptionValueByte, 0}}, kRecordGap)) {
            datagrams.push_back(std::move(*option));
        }
    }
    if (linked) {
        Push(kLiveVideoKey, std::move(datagrams));
    }
}

// Copies a channel's stored values into the pane's boxes and lists. With cropOnly just the four
// crop boxes are written, which is enough after automatic blending.
void FusionController::RefillPanes(int channel, bool cropOnly)
{
    if (channel < 0 || channel >= kFusionChannelCount) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    // Marks the changes below as the program's own for as long as they run; it has to be cleared
    // on the way out, or later edits would still count as a refill.
    record.paneUpdating = true;
    if (m_dialogs.setPaneText) {
        // The order must match the consecutive box numbers from ID_PANE_CROP_FIRST: x, y, width,
        // height.
        const int crop[] = {record.cropX, record.cropY, record.cropWidth, record.cropHeight};
        for (int k = 0; k < 4; ++k) {
            m_dialogs.setPaneText(ID_PANE_CROP_FIRST + k, QString::number(crop[k]));
        }
        if (!cropOnly) {
            m_dialogs.setPaneText(ID_PANE_SHIFT, QString::number(record.gridMoveStep));
            // Red, green and blue in the order of the consecutive box numbers, for brightness and
            // contrast alike.
            const int brightness[] = {record.brightnessRed, record.brightnessGreen,
                                      record.brightnessBlue};
            const int contrast[] = {record.contrastRed, record.contrastGreen, record.contrastBlue};
            for (int k = 0; k < 3; ++k) {
                m_dialogs.setPaneText(ID_PANE_BRIGHTNESS_FIRST + k, QString::number(brightness[k]));
                m_dialogs.setPaneText(ID_PANE_CONTRAST_FIRST + k, QString::number(contrast[k]));
            }
        }
    }
    // The list seam is checked apart from the text seam, as either may be installed without the
    // other.
    if (!cropOnly && m_dialogs.selectListItem) {
        m_dialogs.selectListItem(ID_PANE_GRID_COLOUR, record.gridColor);
        m_dialogs.selectListItem(ID_PANE_GRID_ACCURACY, record.gridAccuracy);
    }
    record.paneUpdating = false;
}

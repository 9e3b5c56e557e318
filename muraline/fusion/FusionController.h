#pragma once

#include "core/CommandScope.h"
#include "core/DeviceSwitchWatch.h"
#include "core/ReplyRoutes.h"
#include "fusion/FusionDialogs.h"
#include "fusion/FusionPictureRuns.h"
#include "fusion/FusionPushWorker.h"
#include "fusion/FusionStoreProgress.h"
#include "fusion/api/FusionChannelReset.h"
#include "fusion/api/FusionChannels.h"
#include "fusion/api/FusionGridInput.h"
#include "fusion/api/FusionPush.h"
#include "fusion/api/FusionQuery.h"
#include "fusion/api/FusionSettings.h"

#include <QObject>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ControllerContext;
class CurrentDevice;
class DeviceChannel;
class LanguageText;

// Projector fusion: the fusion channels with the state around them, which start afresh whenever
// the console takes the edge-blending kind; the link to the channels' controllers and the pushes
// of their records and maps; the device's pacing reset of the map sends. It alone holds this
// state; the others read it through FusionQuery and ask for pushes through FusionPush. QtCore;
// UI thread only (the pushes leave on their worker's thread).
class FusionController : public FusionChannelReset,
                         public FusionQuery,
                         public FusionPush,
                         public FusionGridInput
{
public:
    // The local UDP port a controller link binds to.
    using LocalPort = std::function<int()>;

    // The context's device, events, texts and routes and the device channel (whose network link
    // is re-pointed at the channels' controllers) must outlive the controller.
    FusionController(const ControllerContext& context, DeviceChannel& link, FusionDialogs dialogs,
                     LocalPort localPort = {});
    ~FusionController() override;

    FusionController(const FusionController&) = delete;
    FusionController& operator=(const FusionController&) = delete;

    // FusionChannelReset and FusionQuery.
    int CurrentChannel() const override;
    bool DeviceOption(int flag) const override;
    void StartEveryChannel() override;
    std::optional<int> EditedChannel() const override;
    QPoint GridOrigin() const override;
    const FusionChannel& Channel(int index) const override;
    const FusionWorkingState& State() const override { return m_fusion; }
    FusionSettings DialogSettings() const override;
    // Warp-map sends since edge blending started or the device's pacing reset; tunes the pacing
    // of the next send.
    int MapSendCount() const { return m_mapSendCount; }
    // FusionPush.
    bool PushRecord(int channel) override;
    bool PushCurrent(bool withMap) override;
    // FusionGridInput.
    void GridMouse(Mouse event, QPoint viewPoint, bool ctrl, bool shift) override;
    void GridKey(unsigned code, bool ctrl, bool shift) override;

    // Points the network link at the controller of the channel (from 0) when the channel has its
    // own and the console works over the network: the link is stopped and opened again, then
    // the controller is greeted (F9, and 200 ms later the hello). A failure shows
    // "NetConnectFailText" and leaves the link closed.
    // While pushes wait or go out, the link moves only once they have gone: they were meant for
    // the controller it points at.
    void FusionLinkConnect(int channel);
    // Sends the record of index (0 to 15, or 128 to 143 for the second unit), its byte 7 set to
    // index. False when nothing went: the link is down, or the index or channel is not in use.
    bool SendFusionConfig(int index);
    // Sends the channel's map in 1024-byte pieces, paced. False when nothing went.
    bool SendFusionMap(int channel);
    // Sends the channel's twelve colour curves (rows red, green, blue of each side) and then its
    // ramps, each in the channel's record. After a load each block waits 20 ms and goes to the
    // second unit too; the reset's blocks reach the first unit only.
    bool PushCurvesAndRamps(int channel, bool afterLoad);
    // An option command in the record of index: code in byte 18, value in byte 20, both cleared
    // again once the record has gone.
    bool SendOptionCommand(int index, int code, int value);

    // The current channel as stored (from 1); the fusion commands keep it within the count.
    void SetCurrentChannel(int channel) { m_currentFusionChannel = channel; }
    // Replaces the record of the channel counted from 0; a channel outside the table is ignored.
    void SetChannel(int index, const FusionChannel& channel);
    // The worker the pushes leave on; its reports tell when a push has gone.
    FusionPushWorker& Pushes() { return m_pushes; }
    // The channels in use, kept within 2 to 16.
    void SetChannelCount(int count)
    {
        m_fusion.channelCount = std::clamp(count, 2, kFusionChannelCount);
    }
    void SetDeviceOptions(const FusionDeviceOptions& options) { m_fusion.deviceOptions = options; }
    // Shows the progress of a store, whose push has key, until that push has ended; a failed
    // store is told in the status pane.
    void ShowStoreProgress(int key);

    // Command ids of the channel panel, the fusion lists and the fusion dialogs.
    static constexpr int ID_FUSION_CHANNEL_DELETE = 35599;
    static constexpr int ID_FUSION_CHANNEL_ADD = 35600;
    static constexpr int ID_FUSION_CHANNEL_FIRST = 35601; // channel 1; up to 35616
    static constexpr int ID_FUSION_CLOSE_FIRST = 35680;   // channel 1's "Close"; up to 35695
    static constexpr int ID_FUSION_INPUT_FORMAT_LIST = 35650;
    static constexpr int ID_FUSION_INPUT_FORMAT_DIALOG = 35660;
    static constexpr int ID_FUSION_TEST_PATTERN_LIST = 12080;
    static constexpr int ID_FUSION_DEVICE_OPTIONS = 32699;
    static constexpr int ID_FUSION_SYSTEM_CONFIG = 35002;
    static constexpr int ID_FUSION_ADVANCE_CONFIG = 35003;
    static constexpr int ID_FUSION_ROTATION = 35071;
    static constexpr int ID_FUSION_BLEND = 35151;
    static constexpr int ID_FUSION_CURVE = 35152;
    static constexpr int ID_FUSION_BRIGHT_BAND = 35153;
    static constexpr int ID_FUSION_GAMUT = 35154;
    // The blending and configuration commands (OnFusionCommand) and the pane buttons among them.
    static constexpr int ID_FUSION_AUTO_BLENDING = 12000;
    static constexpr int ID_FUSION_RESET = 12001;
    static constexpr int ID_FUSION_STORE = 12002;
    static constexpr int ID_FUSION_SAVE_CONFIG = 12003;
    static constexpr int ID_FUSION_LOAD_CONFIG = 12004;
    static constexpr int ID_FUSION_UNDO = 12005;
    static constexpr int ID_FUSION_LIVE_VIDEO = 12006;
    static constexpr int ID_FUSION_EQUALISE = 12007;
    static constexpr int ID_FUSION_BLEND_BUTTON = 12008;
    static constexpr int ID_FUSION_ROTATION_BUTTON = 12009;
    static constexpr int ID_FUSION_BRIGHTNESS_SYNC = 12010;
    static constexpr int ID_FUSION_CONTRAST_SYNC = 12011;
    static constexpr int ID_FUSION_GLOBAL_DRAG = 12012;
    static constexpr int ID_FUSION_SEND_RECORD = 12013;
    // The edge-blending panes' controls (FusionPaneCommands.cpp).
    static constexpr int ID_PANE_GRID_COLOUR = 12081;
    static constexpr int ID_PANE_GRID_ACCURACY = 12082;
    static constexpr int ID_PANE_SHIFT = 12122;
    static constexpr int ID_PANE_CROP_FIRST = 12131;       // x, y, width, height: up to 12134
    static constexpr int ID_PANE_BRIGHTNESS_FIRST = 12142; // red, green, blue: up to 12144
    static constexpr int ID_PANE_CONTRAST_FIRST = 12145;   // red, green, blue: up to 12147
    static constexpr int ID_PANE_CURVE_BUTTON = 12070;
    static constexpr int ID_PANE_GAMUT_BUTTON = 12071;
    static constexpr int ID_PANE_DARK_FRAME_BUTTON = 12141;
    // The "Property" item of channel (from 0): 32965 to 32981, without 32978.
    static constexpr int PropertyCommand(int channel)
    {
        return 32965 + channel + (channel >= 13 ? 1 : 0);
    }

private:
    // The working values, channel 1 current and every channel at its starting values.
    void StartEdgeBlending();

    // The fusion commands (FusionCommands.cpp): registered once, for the controller's life.
    void RegisterCommands();
    void OnFusionChannelAddDelete(int command);
    void OnFusionChannelSelect(int channel);
    void OnFusionChannelClose();
    void OnFusionChannelProperty();
    void OnFusionInputFormatList();
    void SetFusionInputFormat(int index);
    void OnFusionInputFormatDialog();
    void OnFusionTestPattern();
    void OnFusionDeviceOptions();
    void OnFusionSettingsDialog(int command);
    void OnFusionRotation();

    // The blending and configuration commands (FusionBlendingCommands.cpp).
    void RegisterBlendingCommands();
    void OnFusionCommand(int command);
    void OnAutoBlending();
    void OnFusionReset();
    void OnFusionStore();
    void OnFusionConfigFile(bool save);
    void OnFusionLiveVideo();
    // Writes the channel's crop, and unless cropOnly its shift, brightness, contrast, grid colour
    // and accuracy, into the panes, their changes sending nothing meanwhile.
    void RefillPanes(int channel, bool cropOnly);
    // The edge-blending panes' controls (FusionPaneCommands.cpp).
    void RegisterPaneCommands();
    void OnPaneList(int control);
    void OnPaneEdit(int control);
    void OnPaneGamut();
    void OnPaneDarkFrame();
    // Whether the operator said OK to the question of key.
    bool Confirmed(const QString& key) const;
    // Whether the current channel shows its live video: then "VideoOpenText" is shown with
    // the buttons of type, and the command ends.
    bool RefusedForVideo(unsigned type) const;
    // The channel's record, and the second unit's copy after it when there is one, each with
    // the option command code (byte 18) and its value (byte 20).
    std::vector<FusionDatagram> OptionDatagrams(int channel, int code, int value);
    // A copy of the record of index with the bytes set; afterwards they are 0 again in the
    // library's record.
    std::optional<FusionDatagram> PatchedRecord(int index,
                                                std::initializer_list<std::pair<int, int>> bytes,
                                                std::chrono::microseconds gapAfter);
    // Whether a send can go out now; when not, the status pane says why.
    bool LinkUp() const;
    // Points the network link at the channel's controller; false, with "NetConnectFailText"
    // shown and the link closed, when it cannot open.
    bool Repoint(int channel);
    // The record of index with byte 7 set, given gapAfter; none outside the channels in use.
    std::optional<FusionDatagram> RecordDatagram(int index, std::chrono::microseconds gapAfter);
    // The record of the channel, and the second unit's copy after it when there is one.
    std::vector<FusionDatagram> RecordDatagrams(int channel);
    // The same, the record given firstGap and the second unit's copy secondGap.
    std::vector<FusionDatagram> RecordDatagrams(int channel, std::chrono::microseconds firstGap,
                                                std::chrono::microseconds secondGap);
    // The map's pieces at the transfer's pacing; the transfer is counted.
    std::vector<FusionDatagram> MapDatagrams(int channel);
    // Pushes the channel's map when withMap (counted as a transfer), then its record and the
    // second unit's copy when withRecord. A queued push of the channel, which this one replaces,
    // may carry what this one would not: then this one carries it too.
    bool PushChannel(int channel, bool withMap, bool withRecord);
    void Repaint() const;
    // Whether the channel (from 0) is in use and has its grid.
    bool InUse(int channel) const;
    bool Push(int key, std::vector<FusionDatagram> datagrams, unsigned contents = 0);
    // The record of the channel with a block written in by write (also into the library's
    // record, whose block code then goes back to 0), as the channel's datagrams.
    void AddBlock(std::vector<FusionDatagram>& datagrams, int channel, bool afterLoad,
                  const std::function<bool(QByteArray&)>& write);
    // Writes a block into the channel's record in the library (its values stay there, its code
    // until the record has gone); false, with nothing written, without a record or when write
    // refuses.
    bool WriteBlock(int channel, const std::function<bool(QByteArray&)>& write);

    // The blend-band, blend-curve, bright-band and gamut dialogs (FusionPictureDialogs.cpp):
    // each change stores its values, held within their commands' spans, in the channel's record,
    // sends them to the library and pushes the record.
    void OnFusionBlendDialog();
    void OnFusionCurveDialog();
    void OnFusionBrightBandDialog();
    void OnFusionGamutDialog();
    // The run every one of them starts from; record looks up a channel counted from 1.
    FusionPictureRun PictureRun() const;
    void BlendToggle(int channel, int side, int width);
    void BlendChange(int channel, int side, FusionValueSpans::BlendField field, int value);
    void CurveApply(int channel, int side, int colour, const FusionChannel::Curve& points);
    void BrightBandApply(int channel, const std::array<int, FusionChannel::kBrightBandValues>& band,
                         int threshold);
    void GamutSetRamp(int channel, int level, int colour, int value);
    void GamutApply(int channel);
    void GamutSetGradation(int level);
    void GamutSetUseTestPattern(bool on);
    // Sends code to the library for the channel (from 0).
    static void Send(int channel, unsigned code);
    // The side's common curve, as the library last made it, in the channel's record, pushed.
    bool PushSideCurve(int channel, int side);
    // The channel's record with the block write puts in, pushed as carrying that block.
    bool PushBlock(int channel, int code, const std::function<bool(QByteArray&)>& write);
    // Record bytes 6, 22, 24 and 30 for the controller while the gamut is edited without the
    // test pattern.
    static void SetGamutBytes(int channel, int level);
    // The channel's record with bytes set that the library's next rebuild restores, pushed as
    // carrying them.
    bool PushPatchedRecord(int channel);

    const CurrentDevice& m_device;
    const LanguageText& m_texts;
    DeviceChannel& m_link;
    FusionDialogs m_dialogs;
    LocalPort m_localPort;
    // The receiver of the worker's reports and of the link's, on the UI thread.
    QObject m_context;
    int m_currentFusionChannel = 1;
    int m_mapSendCount = 0;
    std::array<FusionChannel, kFusionChannelCount> m_fusionChannels = {};
    FusionWorkingState m_fusion;
    FusionSettings m_fusionSettings;
    DeviceSwitchWatch m_deviceSwitch;
    ReplyRouteSet m_routes;
    CommandScope m_commands;
    // The channels whose controllers the link moves to at the holds queued for them.
    std::deque<int> m_repoints;
    // The progress of the last store.
    std::unique_ptr<FusionStoreProgress> m_storeProgress;
    // Last, so that it stops before what its reports reach goes.
    FusionPushWorker m_pushes;
};

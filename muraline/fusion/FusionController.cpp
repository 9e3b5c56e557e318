/*
 * Turns the operator's edge-blending edits into datagrams and queues them for the controller they
 * concern. The warp library holds each channel's map and record; methods here stamp an index or a
 * block into that record, copy it into a datagram with the gap to wait after it, and hand the list
 * to the push worker under a key, the channel's own for its map and records. Everything queued
 * goes to m_target, which is the device's network link until FusionLinkConnect points it at a
 * controller of its own, and again after a disconnect or a fresh start. The library's record is
 * shared by these steps, so index and code bytes changed for one datagram are set back before
 * ordinary records follow.
 */
#include "fusion/FusionController.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "device/ConnectionSettings.h"
#include "fusion/FusionConfigFile.h"
#include "fusion/FusionPushContents.h"
#include "fusion/frames/FusionBlocks.h"
#include "fusion/frames/FusionDatagrams.h"
#include "fusion/frames/FusionMapPacing.h"
#include "fusion/replies/FusionReplies.h"
#include "fusion/warp/WarpEngine.h"
#include "link/protocol/ShortFrame.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

#include <algorithm>
#include <cstddef>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// The controller takes a record in 2 ms; a second unit's copy follows 20 ms after that.
constexpr microseconds kRecordGap = milliseconds(2);
// Added to the record gap, not used instead of it: the first unit's record is followed by 2 + 20 =
// 22 ms before the copy leaves.
constexpr microseconds kSecondUnitGap = milliseconds(20);
// The controller's greeting: F9, then the hello once it had 200 ms.
constexpr microseconds kGreetingGap = milliseconds(200);
// What a channel's push carries, for a later push that replaces it while it waits.
constexpr unsigned kCarriesMap = FusionPushContents::kMap;
// Separate bits, so one push can be marked as carrying both; PushChannel reads them back from the
// waiting push.
constexpr unsigned kCarriesRecord = FusionPushContents::kRecord;
// The key of the greeting's push, apart from the channels' keys.
constexpr int kGreetingKey = -1;

} // namespace

// The channels are not filled here; that waits for the switch to edge blending. The disconnect and
// push-result handlers use m_context as their receiver, so Qt drops those connections when it is
// destroyed.
FusionController::FusionController(const ControllerContext& context, FusionLinks links,
                                   FusionDialogs dialogs)
    : m_device(context.device), m_texts(context.texts), m_linkInUse(context.sender),
      m_deviceNetwork(links.device), m_makeController(std::move(links.makeController)),
      m_dialogs(std::move(dialogs)), m_deviceSwitch(context.device, context.events),
      m_routes(context.routes), m_commands(context.commands), m_target(&m_deviceNetwork)
{
    // Built once at the start: what saves and loads of a killed run left goes now.
    FusionConfigFile::RemoveLeftovers();
    // The kind switch is the only way into edge blending, and the only switch that starts the
    // channels afresh.
    QObject::connect(&m_deviceSwitch, &DeviceSwitchWatch::switched, [this] {
        // A switch to another kind changes nothing here, so the channels' state stays until edge
        // blending is entered again.
        if (m_device.Kind() == DeviceKind::EdgeBlending) {
            StartEdgeBlending();
        }
    });
    // Once the device's connection ended, the next connect is to the device: the sends of the
    // channels without a controller of their own go to it again.
    QObject::connect(&context.events, &DeviceEvents::disconnected, &m_context,
                     [this] { m_target = &m_deviceNetwork; });
    m_routes.AddAll(FusionReplies());
    QObject::connect(
        &m_pushes, &FusionPushWorker::finished, &m_context, [this](int, int sent, int total) {
            // A push that went out whole passes silently; only one cut short is reported, with how
            // far it got.
            if (sent < total && m_dialogs.showStatus) {
                m_dialogs.showStatus(
                    QStringLiteral("Fusion: %1 of %2 datagrams sent").arg(sent).arg(total));
            }
        });
    RegisterCommands();
    RegisterBlendingCommands();
    RegisterPaneCommands();
}

FusionController::~FusionController() = default;

// One-based and always in range, for display: a stored 0 gives 1 here, while EditedChannel gives
// none for it.
int FusionController::CurrentChannel() const
{
    return std::clamp(m_currentFusionChannel, 1, kFusionChannelCount);
}

bool FusionController::DeviceOption(int flag) const
{
    const std::array<bool, 8>& flags = m_fusion.deviceOptions.flags;
    return flag >= 0 && flag < int(flags.size()) && flags[std::size_t(flag)];
}

void FusionController::StartEveryChannel()
{
    m_fusionChannels.fill(StartingFusionChannel(ConnectionSettings().m_deviceIp));
}

bool FusionController::InUse(int channel) const
{
    // A channel beyond the count, or one whose grid was deleted, never reaches the library.
    return channel >= 0 && channel < std::min(m_fusion.channelCount, kFusionChannelCount) &&
           WarpEngine().HasGrid(channel);
}

// Zero-based, and tested rather than clamped, so a number outside the channels in use never makes
// an edit land on a neighbouring channel.
std::optional<int> FusionController::EditedChannel() const
{
    const int channel = m_currentFusionChannel - 1;
    return InUse(channel) ? std::optional<int>(channel) : std::nullopt;
}

QPoint FusionController::GridOrigin() const
{
    return {m_fusion.gridOriginX, m_fusion.gridOriginY};
}

// An index out of range reads the nearest channel, -1 giving channel 0, whereas SetChannel ignores
// such an index so that no other channel is overwritten.
const FusionChannel& FusionController::Channel(int index) const
{
    return m_fusionChannels[std::size_t(std::clamp(index, 0, kFusionChannelCount - 1))];
}

void FusionController::SetChannel(int index, const FusionChannel& channel)
{
    if (index >= 0 && index < kFusionChannelCount) {
        m_fusionChannels[std::size_t(index)] = channel;
    }
}

// The language, current channel and count are kept elsewhere, so they are filled into the copy at
// each call and the stored settings stay unchanged.
FusionSettings FusionController::DialogSettings() const
{
    FusionSettings settings = m_fusionSettings;
    settings.language = m_texts.Language();
    settings.currentChannel = CurrentChannel();
    settings.channelCount = m_fusion.channelCount;
    return settings;
}

// The working state is reset before anything reads it, and the grids are created before the record
// is rebuilt and the preview repainted. Links to controllers already opened stay in m_controllers
// and are found again by their endpoint.
void FusionController::StartEdgeBlending()
{
    m_fusion = FusionWorkingState();
    m_fusionSettings = FusionSettings();
    m_currentFusionChannel = 1;
    m_fusionMapSendCount = 0;
    m_target = &m_deviceNetwork;
    StartEveryChannel();
    // The two channels in use start with fresh grids; channel 1 publishes its first record.
    WarpEngine warp;
    warp.CreateGrid(0);
    warp.CreateGrid(1);
    warp.RebuildRecord(0);
    if (m_dialogs.showChannels) {
        m_dialogs.showChannels(m_fusion.channelCount);
    }
    Repaint();
}

// The same routes serve the device and each controller's own link, so a pacing reset from any of
// them zeroes the one shared send count.
std::function<void(ReplyDispatcher&)> FusionController::FusionReplies()
{
    return [this](ReplyDispatcher& dispatcher) {
        RegisterFusionReplies(dispatcher, [this] { m_fusionMapSendCount = 0; });
    };
}

// linkInUse matters only while the target is the device: then the link the device really uses is
// asked, which may be serial. A controller's own link is asked directly, and no target counts as
// closed.
bool FusionController::TargetOpen(bool linkInUse) const
{
    if (linkInUse && m_target == &m_deviceNetwork) {
        return m_linkInUse.IsLinkOpen();
    }
    return m_target != nullptr && m_target->IsLinkOpen();
}

bool FusionController::OverSerial() const
{
    const DeviceLinkRef inUse = m_linkInUse.Reference();
    return inUse.link != nullptr && inUse.link->Path() == LinkPath::Serial;
}

// Tells the operator when the link is down, so callers test cheaper conditions first where a
// message would be out of place. The fixed English text stands in when the language has none.
bool FusionController::LinkUp() const
{
    if (m_target != nullptr && m_target->Reference().IsUsable()) {
        return true;
    }
    if (m_dialogs.showStatus) {
        const QString text = m_texts.GetLangString(QStringLiteral("MessageText"),
                                                   QStringLiteral("NetConnectStateText"));
        m_dialogs.showStatus(text.isEmpty() ? QStringLiteral("Fusion: not sent, the link is down")
                                            : text);
    }
    return false;
}

// The index names both a channel and a unit: channel plus kSecondUnit is the same channel's copy
// for the second unit. It is written into the library's record and stays there, so whoever asks
// for a second unit's copy in passing has to put the channel's own index back.
std::optional<FusionDatagram> FusionController::RecordDatagram(int index, microseconds gapAfter)
{
    const std::optional<int> channel = FusionDatagrams::ChannelOfIndex(index);
    WarpEngine warp;
    if (!channel || !InUse(*channel) ||
        !warp.SetRecordByte(*channel, FusionDatagrams::kIndexByte, char(index))) {
        return std::nullopt;
    }
    return FusionDatagram{*warp.Record(*channel), gapAfter};
}

std::vector<FusionDatagram> FusionController::RecordDatagrams(int channel)
{
    return RecordDatagrams(
        channel, m_fusion.SecondUnit() ? kRecordGap + kSecondUnitGap : kRecordGap, kRecordGap);
}

// Gives no datagrams for a channel not in use, one for a single unit, two with a second unit. The
// second is tried only after the first succeeded.
std::vector<FusionDatagram> FusionController::RecordDatagrams(int channel, microseconds firstGap,
                                                              microseconds secondGap)
{
    std::vector<FusionDatagram> datagrams;
    if (std::optional<FusionDatagram> first = RecordDatagram(channel, firstGap)) {
        datagrams.push_back(std::move(*first));
        if (m_fusion.SecondUnit()) {
            if (std::optional<FusionDatagram> second =
                    RecordDatagram(channel + FusionDatagrams::kSecondUnit, secondGap)) {
                datagrams.push_back(std::move(*second));
            }
            // The channel's own record keeps its own index.
            WarpEngine().SetRecordByte(channel, FusionDatagrams::kIndexByte, char(channel));
        }
    }
    return datagrams;
}

// Call it once per push: each call that yields a map counts as a send and may change the pacing
// for the next one.
std::vector<FusionDatagram> FusionController::MapDatagrams(int channel)
{
    const WarpMap map = WarpEngine().Map(channel);
    std::vector<FusionDatagram> datagrams;
    if (!InUse(channel) || map.size <= 0) {
        return datagrams;
    }
    // The count passed excludes this send, so the first map after a reset passes 0. The pacing is
    // settled before the gap is taken, and all pieces of one map share that gap.
    m_fusion.mapPacing = FusionMapPacing::Next(m_fusion.mapPacing, m_fusionMapSendCount);
    ++m_fusionMapSendCount;
    const microseconds gap = FusionMapPacing::Gap(m_fusion.mapPacing);
    for (QByteArray& piece : FusionDatagrams::MapPieces(map.buffer, map.size)) {
        datagrams.push_back({std::move(piece), gap});
    }
    return datagrams;
}

// True means queued, not delivered; a shortfall is told later through the worker's finished
// signal. The target is read at this moment, and only a missing one is refused, so callers check
// that the link is usable beforehand.
bool FusionController::Push(int key, std::vector<FusionDatagram> datagrams, unsigned contents)
{
    if (datagrams.empty() || m_target == nullptr) {
        return false;
    }
    m_pushes.Push(m_target->Reference(), key, std::move(datagrams), contents);
    return true;
}

// Sends one record for exactly the index given, without the second unit's copy that PushRecord
// adds.
bool FusionController::SendFusionConfig(int index)
{
    if (!LinkUp()) {
        return false;
    }
    std::optional<FusionDatagram> record = RecordDatagram(index, kRecordGap);
    if (!record) {
        return false;
    }
    std::vector<FusionDatagram> datagrams;
    datagrams.push_back(std::move(*record));
    return Push(index, std::move(datagrams), kCarriesRecord);
}

bool FusionController::SendFusionMap(int channel)
{
    return LinkUp() && InUse(channel) && PushChannel(channel, true, false);
}

// Needs no InUse test of its own: an unused channel yields no datagrams, and Push refuses an empty
// list.
bool FusionController::PushRecord(int channel)
{
    return LinkUp() && PushChannel(channel, false, true);
}

void FusionController::Repaint() const
{
    if (m_dialogs.repaintPreview) {
        m_dialogs.repaintPreview();
    }
}

// A new push replaces one still waiting under the same key, so what that one carried is added to
// this one. If a map waits and only a record is asked for, both go out, map first; without this
// the map would be lost. Both are built anew from the library, so they hold its present values.
bool FusionController::PushChannel(int channel, bool withMap, bool withRecord)
{
    const unsigned queued = m_pushes.Queued(channel).value_or(0);
    withMap = withMap || (queued & kCarriesMap) != 0;
    withRecord = withRecord || (queued & kCarriesRecord) != 0;
    std::vector<FusionDatagram> datagrams;
    if (withMap) {
        datagrams = MapDatagrams(channel);
    }
    if (withRecord) {
        for (FusionDatagram& record : RecordDatagrams(channel)) {
            datagrams.push_back(std::move(record));
        }
    }
    return Push(channel, std::move(datagrams),
                (withMap ? kCarriesMap : 0) | (withRecord ? kCarriesRecord : 0));
}

// The preview follows the edit even when nothing can be sent, and without an edited channel no
// link message is shown.
bool FusionController::PushCurrent(bool withMap)
{
    Repaint();
    const std::optional<int> channel = EditedChannel();
    return channel && LinkUp() && PushChannel(*channel, withMap, true);
}

// The writer works on a copy, so when it refuses, the library's record is untouched. Of its
// changes only the values and the code byte are carried back; any other byte it alters is dropped.
bool FusionController::WriteBlock(int channel, const std::function<bool(QByteArray&)>& write)
{
    WarpEngine warp;
    std::optional<QByteArray> record = warp.Record(channel);
    if (!record || !write(*record)) {
        return false;
    }
    // The values stay in the library's record, as every later record carries them.
    for (int at = FusionBlocks::kValuesByte; at < WarpEngine::kRecordSize; ++at) {
        warp.SetRecordByte(channel, at, (*record)[at]);
    }
    warp.SetRecordByte(channel, FusionBlocks::kCodeByte, (*record)[FusionBlocks::kCodeByte]);
    return true;
}

// A block that cannot be written is left out and the others still go.
void FusionController::AddBlock(std::vector<FusionDatagram>& datagrams, int channel, bool afterLoad,
                                const std::function<bool(QByteArray&)>& write)
{
    if (!WriteBlock(channel, write)) {
        return;
    }
    WarpEngine warp;
    // After a load the longer 22 ms gap applies with or without a second unit.
    const microseconds gap = afterLoad ? kRecordGap + kSecondUnitGap : kRecordGap;
    if (std::optional<FusionDatagram> first = RecordDatagram(channel, gap)) {
        datagrams.push_back(std::move(*first));
    }
    if (afterLoad && m_fusion.SecondUnit()) {
        if (std::optional<FusionDatagram> second =
                RecordDatagram(channel + FusionDatagrams::kSecondUnit, kRecordGap)) {
            datagrams.push_back(std::move(*second));
        }
        warp.SetRecordByte(channel, FusionDatagrams::kIndexByte, char(channel));
    }
    // The code marks this one block. Cleared here, it does not travel with the channel's next
    // ordinary record, though the block's values remain.
    warp.SetRecordByte(channel, FusionBlocks::kCodeByte, 0);
}

// Sends 4 sides of 3 curves and then the ramps, 13 blocks at most. At 2 ms each the gaps add up to
// 26 ms; after a load they are 13 x 22 = 286 ms, and a second unit's 13 copies add 26 ms more.
bool FusionController::PushCurvesAndRamps(int channel, bool afterLoad)
{
    if (!InUse(channel) || !LinkUp()) {
        return false;
    }
    std::vector<FusionDatagram> datagrams;
    WarpEngine warp;
    for (int side = 0; side < 4; ++side) {
        for (int row = 1; row < 4; ++row) {
            const std::optional<FusionBlocks::Curve> points = warp.BlendCurve(side, row);
            AddBlock(datagrams, channel, afterLoad, [&](QByteArray& record) {
                return points && FusionBlocks::WriteCurve(record, side, row, *points);
            });
        }
    }
    const FusionChannel& ramps = m_fusionChannels[std::size_t(channel)];
    AddBlock(datagrams, channel, afterLoad, [&ramps](QByteArray& record) {
        return FusionBlocks::WriteRamps(record, ramps.rampRed, ramps.rampGreen, ramps.rampBlue);
    });
    return Push(channel, std::move(datagrams));
}

// Replaces and destroys the previous progress object, so the dialog must not use the one it was
// given beyond the next call.
void FusionController::ShowStoreProgress(int key)
{
    m_storeProgress = std::make_unique<FusionStoreProgress>(m_pushes, key);
    QObject::connect(m_storeProgress.get(), &FusionStoreProgress::ended, &m_context,
                     [this](bool stored) {
                         if (!stored && m_dialogs.showStatus) {
                             m_dialogs.showStatus(
                                 QStringLiteral("Fusion: the store did not reach the controller"));
                         }
                     });
    if (m_dialogs.storeProgress) {
        m_dialogs.storeProgress(*m_storeProgress);
    }
}

// Does nothing for a channel without a link of its own or while the device is on serial, leaving
// the target as it was.
void FusionController::FusionLinkConnect(int channel)
{
    if (channel < 0 || channel >= kFusionChannelCount) {
        return;
    }
    const FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    if (!record.ownLink || OverSerial()) {
        return;
    }
    FusionControllerLink* link = ControllerLink({record.controllerAddress, record.controllerPort});
    // Set before the link is known to work: after a failure the target is missing or unusable, so
    // later sends are refused instead of reaching the device by mistake.
    m_target = link != nullptr ? &link->Sender() : nullptr;
    // A link already usable is not opened again, but the greeting is still sent.
    if (link == nullptr || (!link->Sender().Reference().IsUsable() && !link->Open())) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("NetConnectFailText"));
        return;
    }
    std::vector<FusionDatagram> greeting;
    greeting.push_back({FusionDatagrams::ShortFrame("f9", "01", "f9", "f9"), kGreetingGap});
    greeting.push_back({FusionDatagrams::ShortFrame("01", "01", "00", "00"), microseconds(0)});
    Push(kGreetingKey, std::move(greeting));
}

// Channels with the same address and port share one link. A failed creation is not remembered, so
// the next call tries again.
FusionControllerLink* FusionController::ControllerLink(const FusionEndpoint& endpoint)
{
    const auto known = std::find_if(
        m_controllers.begin(), m_controllers.end(),
        [&endpoint](const Controller& controller) { return controller.endpoint == endpoint; });
    if (known != m_controllers.end()) {
        return known->link.get();
    }
    std::unique_ptr<FusionControllerLink> link =
        m_makeController ? m_makeController(endpoint) : nullptr;
    if (!link) {
        return nullptr;
    }
    // A controller's pacing reset counts as the device's does.
    std::vector<ReplyRoute> routes = link->Routes().RouteAll(FusionReplies());
    // The link lives on the heap, so m_target and returned pointers stay valid when this list
    // grows; an entry must not be removed while m_target points into it.
    m_controllers.push_back({endpoint, std::move(link), std::move(routes)});
    return m_controllers.back().link.get();
}

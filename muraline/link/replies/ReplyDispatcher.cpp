/*
 * Routes each received frame to the handler registered for it. DispatchReply copies the frame,
 * checks its form by header byte and uses the command in byte 2 as an index into the short or the
 * long route table. The route found is a member function: some pass the frame on under a fixed
 * handler id, others first choose the id from the device's kind and model or from a further byte.
 * Call then runs the handler registered under that id, so handlers must be set before their
 * replies arrive.
 */
#include "link/replies/ReplyDispatcher.h"

#include "device/DeviceIdentity.h"
#include "link/protocol/FrameHeaders.h"
#include "models/DeviceModel.h"

#include <QVarLengthArray>

#include <utility>

namespace {

// Every dispatched frame sets the reply-wait counter to this.
constexpr int kReplyWaitTicks = 10;

// Frames up to this size are copied without a heap allocation.
constexpr int kInlineFrameCopy = 64;

using enum ReplyHandlerId;

// The state reply's handler of each processor model code; codes not listed have none.
constexpr std::pair<ModelCode, ReplyHandlerId> kProcessorStateReplies[] = {
    {0, StateReply727},  {6, StateReply727},   {9, StateReply727},   {1, StateReply402},
    {11, StateReply402}, {4, StateReply713},   {5, StateReply713},   {7, StateReply713},
    {8, StateReply713},  {10, StateReply301},  {12, StateReply705},  {13, StateReply705},
    {14, StateReply705}, {15, StateReply705},  {20, StateReply729},  {21, StateReply729},
    {22, StateReply729}, {24, StateReply729},  {25, StateReply729},  {26, StateReply729},
    {30, StateReply729}, {23, StateReply3100}, {27, StateReply3150}, {28, StateReply707},
    {29, StateReply707}, {33, StateReply7Y7},  {34, StateReply7Y7},  {35, StateReply7Y7},
    {36, StateReply7Y7},
};

bool IsSeparationModel101(ModelCode code)
{
    return code == 101 || code == 102;
}

bool IsSeparationModel106(ModelCode code)
{
    return code >= 106 && code <= 109;
}

// A short frame counts only with 0x0D 0x0A after its eight bytes, or after the ten of the
// input-size reply.
bool IsWellFormedShortFrame(const ByteReader& frame)
{
    return frame.HasLineEnd(6) || (frame.U8(2) == kInputSizeCommand && frame.HasLineEnd(8));
}

// One row of a reply table: the command byte and the member that handles it.
struct ReplyDispatcherRoute
{
    std::uint8_t command;
    // A member pointer holds no object, so one static table can serve every dispatcher.
    void (ReplyDispatcher::*route)(const ByteReader&);
};

} // namespace

// Built at the first call and shared from then on. Each route sits at the index of its command
// byte, so finding one is a single array read.
const ReplyDispatcher::RouteTable& ReplyDispatcher::ShortRoutes()
{
    static const RouteTable table = [] {
        const ReplyDispatcherRoute rows[] = {
            {0x01, &ReplyDispatcher::Forward<HelloAnswer>},
            {0x02, &ReplyDispatcher::Forward<InputTypeReply>},
            {0x03, &ReplyDispatcher::Forward<InputSizeReply>},
            {0x04, &ReplyDispatcher::Forward<SettingResult>},
            {0x0F, &ReplyDispatcher::Forward<FusionPacingReset>},
            {0x10, &ReplyDispatcher::Forward<UserModeSaveResult>},
            {0x11, &ReplyDispatcher::Forward<UserModeCallResult>},
            {0x14, &ReplyDispatcher::Forward<ScreenGapsReply>},
            {0x92, &ReplyDispatcher::Forward<InputFlagReply>},
            {0xF2, &ReplyDispatcher::Forward<RegisterReadReply>},
            {0xF6, &ReplyDispatcher::Forward<RegisterRowReply>},
            {0xF8, &ReplyDispatcher::Forward<SyncProbeAnswer>},
        };
        // The empty braces start every slot at null, which DispatchReply takes as a command
        // without a route.
        RouteTable routes{};
        for (const ReplyDispatcherRoute& row : rows) {
            routes[row.command] = row.route;
        }
        return routes;
    }();
    return table;
}

// Works as ShortRoutes does, for the other header. The two tables are separate because a command
// byte may mean different things under each header: 05 is known only here and 01 only there. The
// Forward rows carry their handler id as a template argument, while the On members choose it when
// the frame arrives.
const ReplyDispatcher::RouteTable& ReplyDispatcher::LongRoutes()
{
    static const RouteTable table = [] {
        const ReplyDispatcherRoute rows[] = {
            {0x05, &ReplyDispatcher::OnStateReply},
            {0x5A, &ReplyDispatcher::Forward<WindowStateReply>},
            {0x15, &ReplyDispatcher::OnInputCardsReply},
            {0x16, &ReplyDispatcher::OnOsdStateReply},
            {0x29, &ReplyDispatcher::Forward<FrameSyncReply>},
            {0x32, &ReplyDispatcher::Forward<EchoCardReply>},
            {0x5B, &ReplyDispatcher::Forward<ScheduleTasksReply>},
            {0x87, &ReplyDispatcher::Forward<ExportDataReply>},
            {0xAA, &ReplyDispatcher::Forward<ProgramTableReply>},
            {0xF7, &ReplyDispatcher::Forward<ProgramListReply>},
            {0x31, &ReplyDispatcher::OnOutputMapReply},
            {0xFD, &ReplyDispatcher::Forward<DeviceTestReply>},
            {0xFE, &ReplyDispatcher::Forward<TemperatureReply>},
            {0xA7, &ReplyDispatcher::Forward<CurrentProgramReply>},
            {0x24, &ReplyDispatcher::Forward<VgaAutoReply>},
            {0x0D, &ReplyDispatcher::Forward<VersionReply>},
            {0xEC, &ReplyDispatcher::Forward<OutputTimingReply>},
            {0xA3, &ReplyDispatcher::Forward<TransferAck>},
            {0xA5, &ReplyDispatcher::Forward<TransferAck>},
            {0xA4, &ReplyDispatcher::Forward<ExportBlockReply>},
            {0xA6, &ReplyDispatcher::Forward<UpgradeAckInput>},
            {0xAB, &ReplyDispatcher::Forward<UpgradeAckOutput>},
            {0xAC, &ReplyDispatcher::Forward<UpgradeAckMonitor>},
            {0xAD, &ReplyDispatcher::Forward<UpgradeAckSync>},
            {0xAE, &ReplyDispatcher::OnLayoutLoopTable},
            {0xAF, &ReplyDispatcher::OnSourceLoopTable},
            {0xBE, &ReplyDispatcher::Forward<EdidReadReply>},
            {0xBD, &ReplyDispatcher::Forward<SdrToHdrReply>},
            {0xB5, &ReplyDispatcher::Forward<EqValueReply>},
        };
        RouteTable routes{};
        // A second row with the same command would replace the first without notice, so a command
        // may have only one row in a table.
        for (const ReplyDispatcherRoute& row : rows) {
            routes[row.command] = row.route;
        }
        return routes;
    }();
    return table;
}

ReplyDispatcher::ReplyDispatcher(const DeviceIdentity& device) : m_device(device)
{}

// An id has one handler: a later call replaces the earlier one, and an empty function removes it.
void ReplyDispatcher::SetHandler(ReplyHandlerId id, FrameHandler handler)
{
    m_handlers[static_cast<std::size_t>(id)] = std::move(handler);
}

bool ReplyDispatcher::HasHandler(ReplyHandlerId id) const
{
    return static_cast<bool>(m_handlers[static_cast<std::size_t>(id)]);
}

void ReplyDispatcher::DispatchReply(std::span<const std::uint8_t> frame)
{
    // Set before any check, so even a frame that is then dropped as too short or malformed resets
    // the counter.
    m_replyWaitTicks = kReplyWaitTicks;
    // The header at byte 0 and the command at byte 2 are read directly below, so three bytes are
    // the least that can be routed.
    if (frame.size() < 3) {
        return;
    }
    // Appended as one block: built from iterators the array copies a long frame byte by byte.
    QVarLengthArray<std::uint8_t, kInlineFrameCopy> copy;
    // The handlers read this copy, so the bytes stay as received even if the caller's buffer
    // changes while a handler runs.
    copy.append(frame.data(), static_cast<qsizetype>(frame.size()));
    const ByteReader reader(std::span<const std::uint8_t>(copy.data(), frame.size()));
    Route route = nullptr;
    if (frame[0] == kShortFrameHeader) {
        if (!IsWellFormedShortFrame(reader)) {
            return;
        }
        route = ShortRoutes()[frame[2]];
    } else if (frame[0] == kLongFrameHeader) {
        // No line end is checked for long frames, so their routes can count on the first three
        // bytes only; OnLoopTable, for one, reads byte 5 as an optional value.
        route = LongRoutes()[frame[2]];
    }
    // An unknown header or command leaves the route null and the frame ends here without effect.
    if (route != nullptr) {
        (this->*route)(reader);
    }
}

void ReplyDispatcher::Call(ReplyHandlerId id, const ByteReader& frame)
{
    // A copy, so that a handler may replace its own registration while it runs.
    const FrameHandler handler = m_handlers[static_cast<std::size_t>(id)];
    // An id with nothing registered is skipped, so a table may name replies that no part has asked
    // to handle.
    if (handler) {
        handler(frame);
    }
}

// Chooses the state handler by kind and model, both read anew for each frame. A processor frame
// can go to two handlers, that of any other kind to one.
void ReplyDispatcher::OnStateReply(const ByteReader& frame)
{
    const ModelCode model = m_device.Model();
    if (m_device.Kind() == DeviceKind::Processor) {
        // Model 25 runs StateReply729 and then WindowStateQuery; model 2 is not in the list and
        // runs WindowStateQuery alone.
        for (const auto& [code, handler] : kProcessorStateReplies) {
            if (code == model) {
                Call(handler, frame);
                break;
            }
        }
        Call(WindowStateQuery, frame);
    } else if (m_device.Kind() == DeviceKind::Separation && IsSeparationModel101(model)) {
        Call(SeparationStateReply, frame);
    } else if (IsSeparationModel106(model)) {
        // The kind is not tested for these codes, unlike 101 and 102, which count only for
        // Separation: a video wall with code 106 would come here too.
        Call(SeparationStateReply106, frame);
    } else {
        // Takes all that is left, including a Separation device whose code is in neither group.
        Call(SpliceStateReply, frame);
    }
}

// Here both model groups count only for the Separation kind; every other device, processors
// included, shares InputCardsReply.
void ReplyDispatcher::OnInputCardsReply(const ByteReader& frame)
{
    const bool separation = m_device.Kind() == DeviceKind::Separation;
    if (separation && IsSeparationModel101(m_device.Model())) {
        Call(InputCardsReply101, frame);
    } else if (separation && IsSeparationModel106(m_device.Model())) {
        Call(InputCardsReply106, frame);
    } else {
        Call(InputCardsReply, frame);
    }
}

void ReplyDispatcher::OnOsdStateReply(const ByteReader& frame)
{
    Call(IsNewGenerationModel(m_device) ? OsdStateReplyNew : OsdStateReply, frame);
}

// The two kinds have separate handlers; for video walls and edge blending the frame is dropped.
void ReplyDispatcher::OnOutputMapReply(const ByteReader& frame)
{
    if (m_device.Kind() == DeviceKind::Processor) {
        Call(OutputMapReply, frame);
    } else if (m_device.Kind() == DeviceKind::Separation) {
        Call(OutputMapReplySeparation, frame);
    }
}

void ReplyDispatcher::OnLayoutLoopTable(const ByteReader& frame)
{
    OnLoopTable(frame, LayoutLoopReply);
}

void ReplyDispatcher::OnSourceLoopTable(const ByteReader& frame)
{
    OnLoopTable(frame, SourceLoopReply);
}

// Shared by both loop tables, whose routes differ only in the handler id they pass. Byte 5 tells
// an acknowledgement from table data: AC goes to LoopFrameAck whichever table it belongs to, and
// A5 to A7 go to the table's own handler.
void ReplyDispatcher::OnLoopTable(const ByteReader& frame, ReplyHandlerId tableHandler)
{
    // A frame of five bytes or fewer gives an empty value, which equals none of the codes below,
    // so it is dropped.
    const std::optional<std::uint8_t> part = frame.U8(5);
    if (part == 0xAC) {
        Call(LoopFrameAck, frame);
    } else if (part == 0xA5 || part == 0xA6 || part == 0xA7) {
        Call(tableHandler, frame);
    }
}

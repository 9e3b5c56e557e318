/*
 * Builds a reply path on fake hosts and views for each input, drives it with the input's bytes and
 * traps as soon as a value handed over is out of range. Bytes go into the reception, which works
 * with the dispatcher; the dispatcher calls the handler set for a reply, and handlers reach the
 * checking callbacks and sinks defined first. Each handler id gets a general reader before the
 * specific registrations replace it, so that order matters. One device, owned by the read-back
 * host, is shared by dispatcher, reception and many handlers. The Qt application, message box
 * answers, schedule folder and register rows outlive a single input.
 */
#include "FakeDeviceView.h"
#include "FakeReadBackHost.h"
#include "FakeSourceTreeHost.h"
#include "MessageBoxSeam.h"
#include "SpliceFuzzHost.h"
#include "core/ReplyRoutes.h"
#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/SyncProbeAnswer.h"
#include "link/session/replies/SessionReplies.h"
#include "link/state/InputTypeNames.h"
#include "maintenance/replies/MonitoringReplies.h"
#include "maintenance/replies/RegisterReplies.h"
#include "maintenance/replies/VersionReply.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/replies/SceneReplies.h"
#include "scenes/replies/ScheduleTasksReply.h"
#include "scenes/schedule/ScheduleFile.h"
#include "screens/replies/OutputTimingReply.h"
#include "screens/replies/ScreenReplies.h"
#include "screens/rules/OutputTimingRecord.h"
#include "screens/rules/ProcessorPortMap.h"
#include "screens/rules/SixPortMap.h"
#include "settings/replies/SettingReplies.h"
#include "sources/replies/InputCardsReply.h"
#include "sources/replies/InputSettingReplies.h"
#include "sources/replies/ProgramReplies.h"
#include "sources/replies/SourceReplies.h"
#include "wall/readback/ProcessorReadBack.h"
#include "wall/readback/SpliceReadBackReplies.h"
#include "wall/readback/WallStateReplies.h"
#include "wall/sources/TourTableReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace {

// Picked by byte 1 modulo the length, so any byte gives a valid index: 45 gives index 11, model
// 101, and 16 gives the last entry, model 1.
constexpr std::array<ModelCode, 17> kModels = {0,  2,  4,   9,   10,  12,  20,  23, 27,
                                               28, 33, 101, 102, 104, 106, 107, 1};
// Must keep four entries: the index is the low two bits of byte 0, with no other range check.
constexpr std::array<DeviceKind, 4> kKinds = {DeviceKind::Processor, DeviceKind::VideoWall,
                                              DeviceKind::EdgeBlending, DeviceKind::Separation};

// The handlers not built yet read the frame through its reader, past its end included, as the
// handlers of the device's replies do.
void ReadEverything(const ByteReader& frame)
{
    unsigned sum = 0;
    // Runs four positions past the end, so each width is read wholly inside the frame, across its
    // end and wholly beyond it. A read that yields nothing counts as 0.
    for (std::size_t pos = 0; pos < frame.Size() + 4; ++pos) {
        sum += frame.U8(pos).value_or(0) + frame.U16(pos).value_or(0) + frame.U32(pos).value_or(0);
    }
    // The size test comes before the last-byte read because Size() - 1 would wrap round on an
    // empty frame.
    if (frame.Size() > static_cast<std::size_t>(ReplyReception::kRxBufferSize) ||
        (frame.Size() > 0 && !frame.U8(frame.Size() - 1))) {
        __builtin_trap();
    }
    static_cast<void>(sum);
}

// What the port-map dialogs read of a reply: whatever it holds, the map read over the grid is one
// that its frame can carry.
void ReadPortMap(const PortMapRequest& request)
{
    const PortMapContext& at = request.context;
    // Both forms work alike: a default map is set up for the grid, the reply is read over it, and
    // the result must still give a frame that isn't empty. The grid may have 0 rows or columns
    // here.
    if (request.form == PortMapForm::Processor) {
        ProcessorPortSetup setup = ProcessorPortMap::Setup(at.rows, at.columns);
        ProcessorPortMap::ReadReply(request.reply, setup);
        if (ProcessorPortMap::Frame(ProcessorPortMap::Applied(setup)).isEmpty()) {
            __builtin_trap();
        }
        return;
    }
    SixPortSetup setup = SixPortMap::Setup(at.rows, at.columns);
    SixPortMap::ReadReply(request.reply, setup);
    // Covers just the entries in use for this grid, not all that ports can hold. The span points
    // into setup, so it must not outlive it.
    const std::span<const int> ports(setup.ports.data(),
                                     static_cast<std::size_t>(setup.ScreenCount()));
    if (SixPortMap::Frame(ports, setup.presence).isEmpty()) {
        __builtin_trap();
    }
}

// What the timing dialog reads of a reply: a frame it parses goes back as 49 bytes.
std::optional<QString> ReadTiming(const std::vector<std::uint8_t>& reply)
{
    // The view points at the reply's own bytes without copying them.
    const std::optional<OutputTimingRecord> record = OutputTimingFrames::Parse(
        QByteArrayView(reinterpret_cast<const char*>(reply.data()), qsizetype(reply.size())));
    if (!record) {
        return std::nullopt;
    }
    const QString frame = OutputTimingFrames::Frame(*record);
    // The frame is text with two characters for each byte, so 49 bytes must give 98 characters.
    if (frame.size() != 2 * OutputTimingRecord::kFrameSize) {
        __builtin_trap();
    }
    return frame;
}

// The program replies' view: what they hand over stays inside its tables.
class ProgramSink : public ProgramReplyView
{
public:
    void TakeProgramTable(const ProgramTable& table) override
    {
        // A full table may have count equal to kSize, but the current program is an index and must
        // stay below count. An empty table therefore can't have a current program.
        if (table.count < 0 || table.count > ProgramTable::kSize ||
            (table.current && (*table.current < 0 || *table.current >= table.count))) {
            __builtin_trap();
        }
    }
    void TakeCurrentProgram(const CurrentProgram& program) override
    {
        static_cast<void>(program.name.size());
    }
    void AddProgramList(const ProgramList& list) override { static_cast<void>(list.names.size()); }
};

// The register dialog's rows, each naming the address of its number.
class RegisterRowTexts : public RegisterRows
{
public:
    // The row is checked before it is used, then returned in base 16 as its own address: row 10
    // gives "a". Different rows thus never share an address.
    QString AddressText(int row) const override
    {
        if (row < 0 || row >= kRowCount) {
            __builtin_trap();
        }
        return QString::number(row, 16);
    }
    void SetValueText(int row, const QString& /*text*/) override
    {
        if (row < 0 || row >= kRowCount) {
            __builtin_trap();
        }
    }
};

// The tour tables as the tour commands take them: collected block by block, then read.
void TakeTourTable(TourTableReceiver& receiver, bool layout, const ByteReader& frame)
{
    // Until the receiver reports a complete table there is nothing to read, so frames that leave
    // it unfinished or are refused end here.
    if (receiver.Take(frame).outcome != TourTableReceiver::Outcome::Complete) {
        return;
    }
    if (receiver.Table().size() > TourTableReceiver::kCapacity) {
        __builtin_trap();
    }
    if (layout) {
        // A table that can't be read gives no value and is accepted; the limit applies just to one
        // that was read. The source groups below follow the same rule.
        const auto table = TourTableReply::ReadLayoutLoops(receiver.Table());
        if (table && table->loops.size() > std::size_t(kLayoutLoopCount)) {
            __builtin_trap();
        }
    } else {
        const auto table = TourTableReply::ReadSourceGroups(receiver.Table());
        if (table && table->groups.size() > std::size_t(kSourceGroupCount)) {
            __builtin_trap();
        }
    }
}

// What the input dialogs read of a reply: values within what their fields hold.
InputReplyDialogs CheckingInputDialogs()
{
    // The largest value of a 16-bit field. Width and height are tested as differences of the
    // edges, and level has to fit one byte.
    constexpr int kWord = 0xFFFF;
    InputReplyDialogs dialogs;
    dialogs.sdrToHdr = [](int, const SdrToHdrSettings& values) {
        if (values.right - values.left > kWord || values.bottom - values.top > kWord ||
            values.level > 0xFF) {
            __builtin_trap();
        }
        return std::optional<SdrToHdrSettings>(values);
    };
    // Hands the value straight back, as a dialog would when it is confirmed without a change.
    dialogs.eqValue = [](int, int value) {
        return std::optional<int>(value);
    };
    // Returns no value, so this callback itself never writes a file.
    dialogs.saveEdid = [](const QString&, const QString&) {
        return std::optional<QString>();
    };
    dialogs.echoCardAddress = [](const QString& address) {
        return !address.isEmpty();
    };
    dialogs.vgaAuto = [](int channel, const VgaValues& values) {
        if (channel < 0 || channel >= kVgaChannelCount) {
            __builtin_trap();
        }
        return std::optional<VgaValues>(values);
    };
    return dialogs;
}

// What the monitoring dialogs read of a reply: counts within their records.
MonitoringDialogs CheckingMonitoringDialogs()
{
    MonitoringDialogs dialogs;
    dialogs.deviceTest = [](int, ModelCode, const DeviceTestRecord& record) {
        if (record.cardCount < 0 || record.cardCount > DeviceTestRecord::kMaxCards) {
            __builtin_trap();
        }
    };
    dialogs.temperatures = [](const TemperatureRecord& record) {
        if (record.cardCount < 0 || record.cardCount > TemperatureRecord::kMaxCards) {
            __builtin_trap();
        }
    };
    return dialogs;
}

} // namespace

// Feeds arbitrary bytes to the reception and the dispatcher: byte 0 chooses the device kind and
// whether the rest is a serial byte stream or datagrams (each after a two-byte length), byte 1
// the model. Nothing may crash, read outside a frame or leave the receive count outside its
// buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // QCoreApplication keeps references to argc and argv for as long as it lives, so these are
    // static like the application itself. It is made once, on the first input, and serves the
    // later ones.
    static int argc = 1;
    static char name[] = "fuzz_reply_framing";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Counts on across inputs, so answers alternate over the whole run: the first box gets
    // IDCANCEL, the second IDOK. An input's answers thus depend on how many boxes came before it.
    static int boxes = 0;
    static const bool seamSet = [] {
        MessageBoxSeam::SetHandler([](const MessageBoxSeam::Request&) {
            return ++boxes % 2 == 0 ? MessageBoxSeam::IDOK : MessageBoxSeam::IDCANCEL;
        });
        return true;
    }();
    static_cast<void>(seamSet);
    // Both choice bytes must be there, otherwise size - 2 further down would wrap round.
    if (size < 2) {
        return 0;
    }

    // The processor read-back rebuilds a wall of its own model; it writes no files.
    const ModelCode model = kModels[data[1] % kModels.size()];
    // Shared because several registrations below take the host itself. device is a reference into
    // it, so the host must live as long as anything that uses the device.
    const auto readBack = std::make_shared<FakeReadBackHost>(model);
    SettableDevice& device = readBack->device;
    // Bits 0 and 1 choose the kind and bit 2 the transport. Byte 6, for example, gives index 2,
    // EdgeBlending, and datagrams.
    device.kind = kKinds[data[0] & 3];
    FakeDeviceView view;
    view.sourceTreeItems = data[1];
    view.isSubItem = [](int item) {
        return item % 3 != 1;
    };
    view.pendingCount = 5;
    InputTypeNames names;
    ReplyDispatcher dispatcher(device);
    // Must come before the registrations: run after them, it would put the general reader in place
    // of their handlers.
    for (std::size_t id = 0; id < kReplyHandlerCount; ++id) {
        dispatcher.SetHandler(static_cast<ReplyHandlerId>(id), ReadEverything);
    }
    // The handlers built so far, so that they read what the device sends.
    SyncProbeAnswer syncProbe;
    RegisterSessionReplies(dispatcher, device, syncProbe, view);
    RegisterSourceReplies(dispatcher, readBack->inputs, device, names, view);
    RegisterSceneReplies(dispatcher, readBack->userModes, device, view, view.texts, view);
    RegisterSettingReplies(dispatcher, view.texts);
    // The device's task list goes into a TimeSchedule.ini of its own, begun afresh each time.
    static QTemporaryDir scheduleFolder;
    static const bool scheduleFolderMade =
        QDir(scheduleFolder.path()).mkpath(QStringLiteral("Config"));
    static_cast<void>(scheduleFolderMade);
    QFile::remove(ScheduleFile::PathIn(scheduleFolder.path()));
    // The lambdas below hold copies of this pointer, so the model object lasts as long as the
    // handler that uses it.
    const std::shared_ptr<const DeviceType_State> scheduleModel = CreateDeviceType(model);
    RegisterScheduleTasksReply(
        dispatcher,
        [&device, scheduleModel] {
            // The time given is fixed, ten seconds before a year ends, so the same bytes meet the
            // same clock on every run and tasks can fall across the change of year.
            return ScheduleReplyContext{
                device.model, ScheduleNamesOf(scheduleModel.get()), scheduleFolder.path(),
                [scheduleModel](int code) {
                    // Without a model object there is nothing to convert with, so the code gets no
                    // input instead of a null pointer being followed.
                    return scheduleModel ? std::optional(scheduleModel->SourceCodeToInput(code))
                                         : std::nullopt;
                },
                QDateTime(QDate(2026, 12, 31), QTime(23, 59, 50))};
        },
        view.texts);
    RegisterScreenReplies(dispatcher, readBack->gaps, device,
                          {[grid = data[1]] {
                               // Splits byte 1 into two grid numbers from 0 to 6: 45 gives 3 and
                               // 6, while 49 gives 0 and 0.
                               return PortMapContext{0, grid % 7, grid / 7 % 7, {}};
                           },
                           ReadPortMap});
    RegisterProcessorReadBack(dispatcher, readBack);
    RegisterProgramReplies(dispatcher, std::make_shared<ProgramSink>());
    RegisterOutputTimingReply(dispatcher, {ReadTiming, [] {
                                               return DeviceLinkRef{};
                                           }});
    // The maintenance replies are routed as their controller routes them, in place of the reader
    // every reply was given above.
    ReplyRoutes routes(dispatcher);
    ReplyRouteSet maintenanceRoutes(routes);
    for (const ReplyHandlerId id :
         {ReplyHandlerId::VersionReply, ReplyHandlerId::RegisterReadReply,
          ReplyHandlerId::RegisterRowReply, ReplyHandlerId::DeviceTestReply,
          ReplyHandlerId::TemperatureReply}) {
        // Empties these ids before the maintenance routes are added; the last of those calls, for
        // the monitoring replies, comes further down.
        dispatcher.SetHandler(id, {});
    }
    RouteVersionReply(maintenanceRoutes,
                      {[] { return VersionReport{}; },
                       [](const VersionReport& report) {
                           if (report.cards.size() > std::size_t(VersionReport::kMaxCards)) {
                               __builtin_trap();
                           }
                       }});
    // Static, so it carries over from one input to the next; active is set anew each time from the
    // lowest bit of byte 1.
    static RegisterReadAll readAll;
    static RegisterRowTexts rows;
    readAll.active = (data[1] & 1) != 0;
    RouteRegisterReplies(maintenanceRoutes, {&readAll, [] { return &rows; },
                                             [](const QString&, std::span<const std::uint8_t>) {
                                                 return true;
                                             }});
    // One receiver for each table, so that blocks of the two don't mix. The handlers capture them
    // by reference, which holds because all frames are delivered before this function returns.
    TourTableReceiver layoutTable;
    TourTableReceiver groupTable;
    dispatcher.SetHandler(ReplyHandlerId::LayoutLoopReply, [&](const ByteReader& frame) {
        TakeTourTable(layoutTable, true, frame);
    });
    dispatcher.SetHandler(ReplyHandlerId::SourceLoopReply, [&](const ByteReader& frame) {
        TakeTourTable(groupTable, false, frame);
    });
    RegisterWallStateReplies(dispatcher, readBack);
    const auto sourceTree = std::make_shared<FakeSourceTreeHost>();
    RegisterInputCardReplies(dispatcher, readBack->inputs, names, sourceTree);
    std::array<IntRect, kVgaChannelCount> vgaPositions = {};
    RegisterInputSettingReplies(dispatcher, sourceTree, view.texts, view, vgaPositions,
                                {[] { return 0; },
                                 [] {
                                     return QString();
                                 }},
                                CheckingInputDialogs());
    RouteMonitoringReplies(maintenanceRoutes, CheckingMonitoringDialogs());
    // The state read-back of the video-wall and separation kinds, down to the wall it rebuilds.
    SpliceFuzzHost spliceHost(readBack->userModes, readBack->gaps, device, data[1]);
    RegisterSpliceReadBack(dispatcher, spliceHost);
    ReplyRefresh refresh(view.RefreshRun(), view.RefreshPaused());
    ReplyReception reception(device, dispatcher, refresh, view, view);

    const std::span<const std::uint8_t> rest(data + 2, size - 2);
    if ((data[0] & 4) == 0) {
        for (const std::uint8_t byte : rest) {
            reception.OnCommByte(byte, 1);
        }
    } else {
        // Each length has its high byte first and is cut to what is left. With 00 0A 01 02 03, the
        // length 10 becomes 3, and pos ends at 5. A length of 0 passes on an empty datagram, and
        // pos still moves by 2, so the loop ends. A single byte left over is ignored.
        std::size_t pos = 0;
        while (pos + 2 <= rest.size()) {
            const std::size_t length = std::min<std::size_t>(
                static_cast<std::size_t>(rest[pos] << 8 | rest[pos + 1]), rest.size() - pos - 2);
            reception.OnSocketData(rest.subspan(pos + 2, length));
            pos += 2 + length;
        }
    }
    // A count equal to the buffer size is allowed: it means a full buffer.
    if (reception.RxCount() < 0 || reception.RxCount() > ReplyReception::kRxBufferSize) {
        __builtin_trap();
    }
    // Runs the events pending in Qt's queue while the local objects are still alive; left there,
    // they would run during a later input.
    QCoreApplication::processEvents();
    return 0;
}

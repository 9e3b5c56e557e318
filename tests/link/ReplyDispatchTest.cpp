/*
 * Checks which handlers ReplyDispatcher calls for a reply frame on a given device kind and model,
 * and that a handler can go on reading its own frame while another one arrives. The fixture puts a
 * recorder behind each handler id, which notes the id and copies the frame. The table test sets
 * the device, dispatches one frame and compares the record with the expected list. The last test
 * puts ReplyReception in front of the dispatcher, so bytes travel the whole way from serial input
 * to handler.
 */
#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace {

using enum ReplyHandlerId;

// The span only points into the array, so the array must outlive it.
std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// A long frame of the command with its length right, padded with data bytes.
QByteArray LongFrame(const char* command, int size = 12, const char* byte5 = "00")
{
    // The size is written as two hex digits into the low length byte, so it must stay below 256.
    // With the default 12 the head is EA 01 command 00 0C byte5, six bytes, then four fill bytes
    // 22 and 0D 0A bring it to 12.
    QByteArray frame = HexBytes(QStringLiteral("EA 01 %1 00 %2 %3")
                                    .arg(QLatin1String(command))
                                    .arg(size, 2, 16, QLatin1Char('0'))
                                    .arg(QLatin1String(byte5)));
    frame.append(QByteArray(size - frame.size() - 2, '\x22'));
    frame.append("\r\n");
    return frame;
}

class ReplyDispatchTest : public testing::Test
{
protected:
    ReplyDispatchTest()
    {
        // With a recorder behind each id, a handler called by mistake shows up in m_called as well
        // as one that is missing. The id is captured by value because the loop variable changes.
        for (std::size_t id = 0; id < kReplyHandlerCount; ++id) {
            m_dispatcher.SetHandler(
                static_cast<ReplyHandlerId>(id), [this, id](const ByteReader& f) {
                    m_called.push_back(static_cast<ReplyHandlerId>(id));
                    // The bytes are copied, so the record does not depend on the buffer behind the
                    // reader once the handler has returned.
                    m_frames.push_back(QByteArray(reinterpret_cast<const char*>(f.Bytes().data()),
                                                  static_cast<int>(f.Size())));
                });
        }
    }

    // The dispatcher was built on m_device, so a change made here counts from the next Dispatch.
    void SetDevice(DeviceKind kind, ModelCode model)
    {
        m_device.kind = kind;
        m_device.model = model;
    }

    void Dispatch(const QByteArray& frame) { m_dispatcher.DispatchReply(Span(frame)); }

    void Clear()
    {
        m_called.clear();
        m_frames.clear();
    }

    // m_device must be declared before m_dispatcher, which is initialized from it.
    SettableDevice m_device;
    FakeDeviceView m_view;
    ReplyDispatcher m_dispatcher{m_device};
    std::vector<ReplyHandlerId> m_called;
    std::vector<QByteArray> m_frames;
};

// One frame sent to one device, with the handlers expected in call order. An empty list means that
// the frame is ignored.
struct RouteCase
{
    const char* name;
    DeviceKind kind;
    ModelCode model;
    QByteArray frame;
    std::vector<ReplyHandlerId> called;
};

TEST_F(ReplyDispatchTest, EveryKnownReplyReachesItsHandler)
{
    using enum DeviceKind;
    const auto shortFrame = [](const char* text) {
        return HexBytes(QLatin1String(text));
    };
    // The route depends on the command first, then on kind and model, and for the loop commands AE
    // and AF also on byte 5. In the processor rows a state reply, command 05, calls the model's
    // own handler and then WindowStateQuery; model 2 has no state handler and gets the query
    // alone. In the separation and video wall rows one handler is called. The five-byte AE frame
    // ends before byte 5, so it must be ignored rather than read past its end.
    std::vector<RouteCase> cases = {
        {"short frame without 0D 0A", Processor, 9, shortFrame("E9 01 01 19 00 04 0D 0B"), {}},
        {"unknown short command", Processor, 9, shortFrame("E9 01 77 00 00 61 0D 0A"), {}},
        {"unknown header", Processor, 9, shortFrame("55 01 01 19 00 04 0D 0A"), {}},
        {"input size, ten bytes",
         Processor,
         9,
         shortFrame("E9 05 03 07 80 04 38 4C 0D 0A"),
         {InputSizeReply}},
        {"input size, eight bytes",
         EdgeBlending,
         9,
         shortFrame("E9 05 03 07 80 04 0D 0A"),
         {InputSizeReply}},
        {"ten bytes of another command",
         Processor,
         9,
         shortFrame("E9 05 04 07 80 04 38 4C 0D 0A"),
         {}},
        {"input size, ten bytes without 0D 0A",
         Processor,
         9,
         shortFrame("E9 05 03 07 80 04 38 4C 0D 0B"),
         {}},
        {"unknown long command", Processor, 9, LongFrame("77"), {}},
        {"state, 727", Processor, 9, LongFrame("05"), {StateReply727, WindowStateQuery}},
        {"state, 402", Processor, 11, LongFrame("05"), {StateReply402, WindowStateQuery}},
        {"state, 713", Processor, 8, LongFrame("05"), {StateReply713, WindowStateQuery}},
        {"state, 301", Processor, 10, LongFrame("05"), {StateReply301, WindowStateQuery}},
        {"state, 705", Processor, 15, LongFrame("05"), {StateReply705, WindowStateQuery}},
        {"state, 729", Processor, 30, LongFrame("05"), {StateReply729, WindowStateQuery}},
        {"state, 3100", Processor, 23, LongFrame("05"), {StateReply3100, WindowStateQuery}},
        {"state, 3150", Processor, 27, LongFrame("05"), {StateReply3150, WindowStateQuery}},
        {"state, 707", Processor, 29, LongFrame("05"), {StateReply707, WindowStateQuery}},
        {"state, 7Y7", Processor, 36, LongFrame("05"), {StateReply7Y7, WindowStateQuery}},
        {"state, 404 asks only for the window state",
         Processor,
         2,
         LongFrame("05"),
         {WindowStateQuery}},
        {"state, separation 102", Separation, 102, LongFrame("05"), {SeparationStateReply}},
        {"state, separation 109", Separation, 109, LongFrame("05"), {SeparationStateReply106}},
        {"state, separation 104", Separation, 104, LongFrame("05"), {SpliceStateReply}},
        {"state, video wall", VideoWall, 9, LongFrame("05"), {SpliceStateReply}},
        {"input cards, 101", Separation, 101, LongFrame("15"), {InputCardsReply101}},
        {"input cards, 107", Separation, 107, LongFrame("15"), {InputCardsReply106}},
        {"input cards, processor", Processor, 9, LongFrame("15"), {InputCardsReply}},
        {"OSD, new generation", Processor, 20, LongFrame("16"), {OsdStateReplyNew}},
        {"OSD, older model", Processor, 9, LongFrame("16"), {OsdStateReply}},
        {"OSD, separation", Separation, 101, LongFrame("16"), {OsdStateReply}},
        {"output map, processor", Processor, 23, LongFrame("31"), {OutputMapReply}},
        {"output map, separation", Separation, 103, LongFrame("31"), {OutputMapReplySeparation}},
        {"output map, video wall", VideoWall, 9, LongFrame("31"), {}},
        {"output map, edge blending", EdgeBlending, 9, LongFrame("31"), {}},
        {"layout loop ack", Processor, 9, LongFrame("AE", 12, "AC"), {LoopFrameAck}},
        {"layout loop table", Processor, 9, LongFrame("AE", 12, "A5"), {LayoutLoopReply}},
        {"layout loop, other part", Processor, 9, LongFrame("AE", 12, "A8"), {}},
        {"layout loop without byte 5",
         Processor,
         9,
         HexBytes(QStringLiteral("EA 01 AE 00 05")),
         {}},
        {"source loop table", Processor, 9, LongFrame("AF", 12, "A7"), {SourceLoopReply}},
        {"source loop ack", Processor, 9, LongFrame("AF", 12, "AC"), {LoopFrameAck}},
    };
    // Short frames: E9 01 <command> 03 04 <sum> 0D 0A.
    const std::pair<const char*, ReplyHandlerId> shortRoutes[] = {
        {"01", HelloAnswer},       {"02", InputTypeReply},     {"04", SettingResult},
        {"0F", FusionPacingReset}, {"10", UserModeSaveResult}, {"11", UserModeCallResult},
        {"14", ScreenGapsReply},   {"92", InputFlagReply},     {"F2", RegisterReadReply},
        {"F6", RegisterRowReply},  {"F8", SyncProbeAnswer},
    };
    // The sum byte stays 00 whatever the command, as only the route is tested here; for command 01
    // the sum of the bytes before it would be F2.
    for (const auto& [command, handler] : shortRoutes) {
        cases.push_back({command,
                         Processor,
                         9,
                         HexBytes(QStringLiteral("E9 01 %1 03 04 00 0D 0A").arg(command)),
                         {handler}});
    }
    const std::pair<const char*, ReplyHandlerId> longRoutes[] = {
        {"5A", WindowStateReply},    {"29", FrameSyncReply},  {"32", EchoCardReply},
        {"5B", ScheduleTasksReply},  {"87", ExportDataReply}, {"AA", ProgramTableReply},
        {"F7", ProgramListReply},    {"FD", DeviceTestReply}, {"FE", TemperatureReply},
        {"A7", CurrentProgramReply}, {"24", VgaAutoReply},    {"0D", VersionReply},
        {"EC", OutputTimingReply},   {"A3", TransferAck},     {"A5", TransferAck},
        {"A4", ExportBlockReply},    {"A6", UpgradeAckInput}, {"AB", UpgradeAckOutput},
        {"AC", UpgradeAckMonitor},   {"AD", UpgradeAckSync},  {"BE", EdidReadReply},
        {"BD", SdrToHdrReply},       {"B5", EqValueReply},
    };
    // A3 and A5 share one handler, so the table has one more command than it has distinct
    // handlers.
    for (const auto& [command, handler] : longRoutes) {
        cases.push_back({command, Processor, 9, LongFrame(command), {handler}});
    }
    // Gathers the handlers called over all cases, for the completeness check after the loop.
    std::set<ReplyHandlerId> reached;
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SetDevice(c.kind, c.model);
        Dispatch(c.frame);
        // Comparing whole vectors also checks the order and that no handler runs twice.
        EXPECT_EQ(m_called, c.called);
        // The wait must read 10 after ignored frames too, not just after handled ones.
        EXPECT_EQ(m_dispatcher.ReplyWaitTicks(), 10);
        // When a frame goes to two handlers, both must get it whole, from the header to 0D 0A.
        for (const QByteArray& frame : m_frames) {
            EXPECT_EQ(frame, c.frame);
        }
        reached.insert(m_called.begin(), m_called.end());
    }
    // A handler id added without a row above fails here with its index. The check counts on ids
    // running without gaps from 0 to kReplyHandlerCount - 1.
    for (std::size_t index = 0; index < kReplyHandlerCount; ++index) {
        EXPECT_TRUE(reached.contains(static_cast<ReplyHandlerId>(index)))
            << "no route reaches reply handler " << index;
    }
}

TEST_F(ReplyDispatchTest, AHandlerReadsItsOwnFrameAfterItsBox)
{
    // A handler of a later reply that asks the user first, while the next reply arrives on the
    // serial link into the same receive buffer.
    ReplyRefresh refresh(m_view.RefreshRun(), m_view.RefreshPaused());
    // The reception passes finished frames to the dispatcher of the fixture, whose recorder for
    // CurrentProgramReply is replaced below.
    ReplyReception reception(m_device, m_dispatcher, refresh, m_view, m_view);
    const QByteArray first = LongFrame("A7", 12, "01");
    const QByteArray second = LongFrame("A7", 12, "02");
    const auto feed = [&](const QByteArray& bytes) {
        for (const char byte : bytes) {
            reception.OnCommByte(static_cast<std::uint8_t>(byte), 1);
        }
    };
    std::vector<int> programs;
    m_dispatcher.SetHandler(CurrentProgramReply, [&](const ByteReader& frame) {
        // Only the frame with 01 in byte 5 feeds another, so the nesting ends after one level.
        if (frame.U8(5) == 1) {
            feed(second);
        }
        // The outer call reads byte 5 again here, after the second frame has passed through the
        // reception. It must still find 1.
        programs.push_back(*frame.U8(5));
    });
    feed(first);
    // The inner call finishes first, so 2 comes before 1. A result of 2, 2 would mean that the
    // second frame had overwritten the one still being handled.
    EXPECT_EQ(programs, (std::vector<int>{2, 1}));
}

} // namespace

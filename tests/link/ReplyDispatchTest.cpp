#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using enum ReplyHandlerId;

std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// A long frame of the command with its length right, padded with data bytes.
QByteArray LongFrame(const char* command, int size = 12, const char* byte5 = "00")
{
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
        for (std::size_t id = 0; id < kReplyHandlerCount; ++id) {
            m_dispatcher.SetHandler(
                static_cast<ReplyHandlerId>(id), [this, id](const ByteReader& f) {
                    m_called.push_back(static_cast<ReplyHandlerId>(id));
                    m_frames.push_back(QByteArray(reinterpret_cast<const char*>(f.Bytes().data()),
                                                  static_cast<int>(f.Size())));
                });
        }
        m_dispatcher.SetInputTypeHandler([this](int input, int type) {
            m_arguments.push_back({input, type});
        });
        m_dispatcher.SetUpgradeHandler([this](int kind) { m_arguments.push_back({kind, -1}); });
    }

    void SetDevice(DeviceKind kind, ModelCode model)
    {
        m_state.m_deviceKind = kind;
        m_state.m_modelCode = model;
    }

    void Dispatch(const QByteArray& frame) { m_dispatcher.DispatchReply(Span(frame)); }

    void Clear()
    {
        m_called.clear();
        m_frames.clear();
        m_arguments.clear();
        m_view.sent.clear();
        m_view.calls.clear();
        m_state.m_replyWaitTicks = 0;
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    DeviceStateMirror m_state;
    FakeDeviceView m_view;
    ReplyDispatcher m_dispatcher{m_state, m_view, m_view};
    std::vector<ReplyHandlerId> m_called;
    std::vector<QByteArray> m_frames;
    std::vector<std::pair<int, int>> m_arguments;
};

struct RouteCase
{
    const char* name;
    DeviceKind kind;
    ModelCode model;
    QByteArray frame;
    std::vector<ReplyHandlerId> called;
    std::vector<std::pair<int, int>> arguments = {};
};

TEST_F(ReplyDispatchTest, EveryKnownReplyReachesItsHandler)
{
    using enum DeviceKind;
    const auto shortFrame = [](const char* text) {
        return HexBytes(QLatin1String(text));
    };
    std::vector<RouteCase> cases = {
        {"hello", Processor, 9, shortFrame("E9 01 01 19 00 04 0D 0A"), {HelloAnswer}},
        {"register", Processor, 9, shortFrame("E9 01 F2 00 10 EC 0D 0A"), {RegisterReadReply}},
        {"register row", Processor, 9, shortFrame("E9 01 F6 00 10 F0 0D 0A"), {RegisterRowReply}},
        {"input type", Processor, 9, shortFrame("E9 01 02 03 07 F6 0D 0A"), {}, {{3, 7}}},
        {"short frame without 0D 0A", Processor, 9, shortFrame("E9 01 01 19 00 04 0D 0B"), {}},
        {"unknown short command", Processor, 9, shortFrame("E9 01 77 00 00 61 0D 0A"), {}},
        {"unknown header", Processor, 9, shortFrame("55 01 01 19 00 04 0D 0A"), {}},
        {"unknown long command", Processor, 9, LongFrame("77"), {}},
        {"state, 727", Processor, 9, LongFrame("05"), {StateReply727}},
        {"state, 402", Processor, 11, LongFrame("05"), {StateReply402}},
        {"state, 713", Processor, 8, LongFrame("05"), {StateReply713}},
        {"state, 301", Processor, 10, LongFrame("05"), {StateReply301}},
        {"state, 705", Processor, 15, LongFrame("05"), {StateReply705}},
        {"state, 729", Processor, 30, LongFrame("05"), {StateReply729}},
        {"state, 3100", Processor, 23, LongFrame("05"), {StateReply3100}},
        {"state, 3150", Processor, 27, LongFrame("05"), {StateReply3150}},
        {"state, 707", Processor, 29, LongFrame("05"), {StateReply707}},
        {"state, 7Y7", Processor, 36, LongFrame("05"), {StateReply7Y7}},
        {"state, 404 has no handler", Processor, 2, LongFrame("05"), {}},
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
        {"upgrade, input cards", Processor, 9, LongFrame("A6"), {}, {{0, -1}}},
        {"upgrade, output cards", Processor, 9, LongFrame("AB"), {}, {{1, -1}}},
        {"upgrade, monitor cards", Processor, 9, LongFrame("AC"), {}, {{2, -1}}},
        {"upgrade, sync cards", Processor, 9, LongFrame("AD"), {}, {{3, -1}}},
    };
    const std::pair<const char*, ReplyHandlerId> forwarded[] = {
        {"5A", WindowStateReply},    {"29", FrameSyncReply},  {"32", EchoCardReply},
        {"5B", ScheduleTasksReply},  {"87", ExportDataReply}, {"AA", ProgramTableReply},
        {"F7", ProgramListReply},    {"FD", DeviceTestReply}, {"FE", TemperatureReply},
        {"A7", CurrentProgramReply}, {"24", VgaAutoReply},    {"0D", VersionReply},
        {"EC", OutputTimingReply},   {"A3", TransferAck},     {"A5", TransferAck},
        {"A4", ExportBlockReply},    {"BE", EdidReadReply},   {"BD", SdrToHdrReply},
        {"B5", EqValueReply},
    };
    for (const auto& [command, handler] : forwarded) {
        cases.push_back({command, Processor, 9, LongFrame(command), {handler}});
    }
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SetDevice(c.kind, c.model);
        Dispatch(c.frame);
        EXPECT_EQ(m_called, c.called);
        EXPECT_EQ(m_arguments, c.arguments);
        EXPECT_EQ(m_state.m_replyWaitTicks, 10);
        if (!c.called.empty()) {
            EXPECT_EQ(m_frames.front(), c.frame);
        }
    }
}

TEST_F(ReplyDispatchTest, AProcessorStateReplyAsksForTheWindowState)
{
    const QByteArray windowState = HexBytes(QStringLiteral("E9 01 5A 00 00 44 0D 0A"));
    for (const ModelCode model : {9, 2}) {
        Clear();
        SetDevice(DeviceKind::Processor, model);
        Dispatch(LongFrame("05"));
        EXPECT_EQ(m_view.sent, (std::vector<QByteArray>{windowState})) << model;
    }
    Clear();
    SetDevice(DeviceKind::Separation, 101);
    Dispatch(LongFrame("05"));
    EXPECT_TRUE(m_view.sent.empty());
}

TEST_F(ReplyDispatchTest, InputSizeFillsThePositionOfItsInput)
{
    const QByteArray frame = HexBytes(QStringLiteral("E9 05 03 07 80 04 38 4C 0D 0A"));
    SetDevice(DeviceKind::VideoWall, 9);
    Dispatch(frame);
    EXPECT_EQ(m_state.m_inputWidths[5], 1920);
    EXPECT_EQ(m_state.m_inputHeights[5], 1080);

    // The edge-blending kind reads the short form: width in bytes 1 and 3, height in 4 and 5.
    SetDevice(DeviceKind::EdgeBlending, 9);
    Dispatch(frame);
    EXPECT_EQ(m_state.m_fusionInputWidth, 0x0507);
    EXPECT_EQ(m_state.m_fusionInputHeight, 0x8004);
    EXPECT_EQ(m_view.calls, QStringList{QStringLiteral("warp input 1287 32772")});

    // The processor kind asks the model object; separation walks the tree past its card items
    // (one card item, then seven inputs, per card).
    SetDevice(DeviceKind::Processor, 9);
    m_view.sourceCodes = {{5, 40}};
    Dispatch(frame);
    EXPECT_EQ(m_state.m_inputWidths[40], 1920);
    SetDevice(DeviceKind::Separation, 101);
    m_view.sourceTreeItems = 32;
    m_view.isSubItem = [](int item) {
        return (item - 1) % 8 != 0;
    };
    Dispatch(HexBytes(QStringLiteral("E9 07 03 01 00 00 80 00 0D 0A")));
    EXPECT_EQ(m_state.m_inputWidths[9], 256);
    EXPECT_EQ(m_state.m_inputHeights[9], 128);
}

TEST_F(ReplyDispatchTest, DeviceGivenIndicesOutsideTheirTablesChangeNothing)
{
    const DeviceStateMirror before = m_state;
    SetDevice(DeviceKind::Processor, 9);
    m_view.sourceCodes = {{5, 448}, {6, -1}};
    Dispatch(HexBytes(QStringLiteral("E9 05 03 07 80 04 38 4C 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 06 03 07 80 04 38 4C 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 01 92 05 01 82 0D 0A")));
    m_view.hasModelObject = false;
    Dispatch(HexBytes(QStringLiteral("E9 01 92 07 01 84 0D 0A")));
    // The eight-byte input size is not the ten-byte form the video wall reads.
    SetDevice(DeviceKind::VideoWall, 9);
    Dispatch(HexBytes(QStringLiteral("E9 05 03 07 80 04 0D 0A")));
    EXPECT_EQ(m_state.m_inputWidths, before.m_inputWidths);
    EXPECT_EQ(m_state.m_inputHeights, before.m_inputHeights);
    EXPECT_EQ(m_state.m_inputFlags, before.m_inputFlags);
}

TEST_F(ReplyDispatchTest, ShortRepliesSetTheirValues)
{
    SetDevice(DeviceKind::Processor, 9);
    m_state.m_fusionMapSendCount = 7;
    m_view.sourceCodes = {{3, 2}};
    Dispatch(HexBytes(QStringLiteral("E9 01 0F 00 00 F9 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 01 14 04 06 08 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 01 92 03 05 82 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 01 F8 00 00 E2 0D 0A")));
    EXPECT_EQ(m_state.m_fusionMapSendCount, 0);
    EXPECT_EQ(m_state.m_gapHorizontal, 4);
    EXPECT_EQ(m_state.m_gapVertical, 6);
    EXPECT_EQ(m_state.m_inputFlags[2], 1);
    EXPECT_TRUE(m_state.m_stateToSync);
    EXPECT_TRUE(m_state.m_deviceAnsweredF8);
    Dispatch(HexBytes(QStringLiteral("E9 01 92 03 00 7D 0D 0A")));
    EXPECT_EQ(m_state.m_inputFlags[2], 0);
}

TEST_F(ReplyDispatchTest, SettingResultsShowTheirBox)
{
    Dispatch(HexBytes(QStringLiteral("E9 01 04 FF FF EC 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 01 04 EE EE CA 0D 0A")));
    Dispatch(HexBytes(QStringLiteral("E9 01 04 FF EE DB 0D 0A")));
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{QStringLiteral("DSettingSuccessText"),
                                                        QStringLiteral("DSettingFailText")}));
}

TEST_F(ReplyDispatchTest, SavingUserModesKeepsTheSavedFlagOfItsTable)
{
    struct Case
    {
        const char* name;
        DeviceKind kind;
        ModelCode model;
        const char* frame;
        std::vector<QString> shown;
        QStringList calls;
        bool newGenerationTable;
        std::uint8_t flag;
    };
    const QString save = QStringLiteral("save use modes 1");
    const QString close = QStringLiteral("close fusion progress");
    using enum DeviceKind;
    const Case cases[] = {
        {"saved, older model",
         Processor,
         9,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("UseModeSaveSText|Mode 5 saved")},
         {save},
         false,
         1},
        {"saved, new generation",
         Processor,
         20,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("UseModeSaveSText|Mode 5 saved")},
         {save},
         true,
         1},
        {"saved, separation",
         Separation,
         101,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("UseModeSaveSText|Mode 5 saved")},
         {save},
         true,
         1},
        {"not saved",
         Processor,
         9,
         "E9 01 10 05 EE F5 0D 0A",
         {QStringLiteral("UseModeSaveFText|Mode 5 not saved")},
         {save},
         false,
         0},
        {"edge blending, saved",
         EdgeBlending,
         9,
         "E9 01 10 05 FF 06 0D 0A",
         {QStringLiteral("CurrentLoadSText|Loaded")},
         {close},
         false,
         7},
        {"edge blending, not saved",
         EdgeBlending,
         9,
         "E9 01 10 05 EE F5 0D 0A",
         {QStringLiteral("CurrentLoadFText|Mode 5 failed")},
         {close},
         false,
         7},
        {"another result", Processor, 9, "E9 01 10 05 12 29 0D 0A", {}, {}, false, 7},
    };
    m_folder.Write(QStringLiteral("Languages/English.ini"),
                   "[MessageText]\nUseModeSaveSText=Mode %s saved\n"
                   "UseModeSaveFText=Mode %s not saved\nCurrentLoadSText=Loaded\n"
                   "CurrentLoadFText=Mode %s failed\n");
    m_view.texts.SetLanguage(LanguageText::kEnglish, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBox boxes;
        Clear();
        SetDevice(c.kind, c.model);
        m_state.m_userModeSaved.newGeneration[5] = 7;
        m_state.m_userModeSaved.other[5] = 7;
        Dispatch(HexBytes(QLatin1String(c.frame)));
        std::vector<QString> shown;
        for (const MessageBoxSeam::Request& request : boxes.Requests()) {
            shown.push_back(request.textKey + QLatin1Char('|') + request.text);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(m_view.calls, c.calls);
        EXPECT_EQ(m_state.m_userModeSaved.newGeneration[5], c.newGenerationTable ? c.flag : 7);
        EXPECT_EQ(m_state.m_userModeSaved.other[5], c.newGenerationTable ? 7 : c.flag);
    }
}

TEST_F(ReplyDispatchTest, AModeHoldingDataIsOverwrittenOnlyWhenTheUserAgrees)
{
    const QByteArray frame = HexBytes(QStringLiteral("E9 02 10 0C 00 07 0D 0A"));
    for (const auto& [answer, reply] :
         {std::pair{MessageBoxSeam::IDOK, "E9 02 10 0C 01 08 0D 0A"},
          std::pair{MessageBoxSeam::IDCANCEL, "E9 02 10 0C 02 09 0D 0A"}}) {
        RecordingMessageBox boxes(answer);
        Clear();
        Dispatch(frame);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests().front().textKey, QStringLiteral("UseModeCoverText"));
        EXPECT_EQ(boxes.Requests().front().type, 0x41u);
        EXPECT_EQ(m_view.sent, (std::vector<QByteArray>{HexBytes(QLatin1String(reply))}));
    }
}

TEST_F(ReplyDispatchTest, FramesReceivedInsideTheQuestionBoxDoNotChangeItsFrame)
{
    // The box's loop receives another save question on the serial link, as a modal box would.
    ReplyRefresh refresh(m_view);
    ReplyReception reception(m_state, m_dispatcher, refresh, m_view, m_view);
    const QByteArray outer = HexBytes(QStringLiteral("E9 02 10 0C 00 07 0D 0A"));
    const QByteArray inner = HexBytes(QStringLiteral("E9 02 10 03 00 FE 0D 0A"));
    int depth = 0;
    const MessageBoxSeam::Handler previous =
        MessageBoxSeam::SetHandler([&](const MessageBoxSeam::Request&) {
            if (++depth == 1) {
                for (const char byte : inner) {
                    reception.OnCommByte(static_cast<std::uint8_t>(byte), 1);
                }
            }
            return MessageBoxSeam::IDOK;
        });
    for (const char byte : outer) {
        reception.OnCommByte(static_cast<std::uint8_t>(byte), 1);
    }
    MessageBoxSeam::SetHandler(previous);
    EXPECT_EQ(m_view.sent,
              (std::vector<QByteArray>{HexBytes(QStringLiteral("E9 02 10 03 01 FF 0D 0A")),
                                       HexBytes(QStringLiteral("E9 02 10 0C 01 08 0D 0A"))}));
    EXPECT_EQ(reception.RxCount(), 0);
}

TEST_F(ReplyDispatchTest, AHandlerReadsItsOwnFrameAfterItsBox)
{
    // A handler of a later reply that asks the user first, while the next reply arrives on the
    // serial link into the same receive buffer.
    ReplyRefresh refresh(m_view);
    ReplyReception reception(m_state, m_dispatcher, refresh, m_view, m_view);
    const QByteArray first = LongFrame("A7", 12, "01");
    const QByteArray second = LongFrame("A7", 12, "02");
    const auto feed = [&](const QByteArray& bytes) {
        for (const char byte : bytes) {
            reception.OnCommByte(static_cast<std::uint8_t>(byte), 1);
        }
    };
    std::vector<int> programs;
    m_dispatcher.SetHandler(CurrentProgramReply, [&](const ByteReader& frame) {
        if (frame.U8(5) == 1) {
            feed(second);
        }
        programs.push_back(*frame.U8(5));
    });
    feed(first);
    EXPECT_EQ(programs, (std::vector<int>{2, 1}));
}

TEST_F(ReplyDispatchTest, CallingAUserModeStoresTheCurrentMode)
{
    m_state.m_kindIniPath = m_folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));
    m_state.m_kindIniSection = QStringLiteral("PROCESSOR_CONFIG");
    const auto stored = [&] {
        return ProfileIni::GetString(m_state.m_kindIniPath, m_state.m_kindIniSection,
                                     QStringLiteral("UserMode"));
    };
    Dispatch(HexBytes(QStringLiteral("E9 01 11 04 FF FE 0D 0A")));
    EXPECT_EQ(m_state.m_currentUserMode, 4);
    EXPECT_EQ(stored(), QStringLiteral("4"));
    Dispatch(HexBytes(QStringLiteral("E9 01 11 09 EE F2 0D 0A")));
    EXPECT_EQ(m_state.m_currentUserMode, 4);
    EXPECT_EQ(stored(), QStringLiteral("4"));
    ASSERT_EQ(m_boxes.Requests().size(), 1u);
    EXPECT_EQ(m_boxes.Requests().front().textKey, QStringLiteral("UseModeNDataText"));
}

} // namespace

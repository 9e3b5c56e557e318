#pragma once

#include <cstddef>

// The reply handlers that the dispatcher hands frames to. Each subsystem registers the handlers of
// its replies with ReplyDispatcher::SetHandler; a reply whose handler is not registered is ignored
// like an unknown one.
enum class ReplyHandlerId
{
    // Short replies (E9), by command byte.
    HelloAnswer,        // 01
    InputTypeReply,     // 02
    InputSizeReply,     // 03
    SettingResult,      // 04
    FusionPacingReset,  // 0F
    UserModeSaveResult, // 10
    UserModeCallResult, // 11
    ScreenGapsReply,    // 14
    InputFlagReply,     // 92
    RegisterReadReply,  // F2
    RegisterRowReply,   // F6
    SyncProbeAnswer,    // F8

    // Device state (EA 05) of the processor families.
    StateReply727,
    StateReply402,
    StateReply713,
    StateReply301,
    StateReply705,
    StateReply729,
    StateReply3100,
    StateReply3150,
    StateReply707,
    StateReply7Y7,
    // Device state of the other kinds.
    SeparationStateReply,
    SeparationStateReply106,
    SpliceStateReply,
    // Called after every state reply of the processor kind, its model's handler first (or alone
    // when the model has none): the request for the window state.
    WindowStateQuery,
    // Further long replies (EA).
    WindowStateReply,
    InputCardsReply101,
    InputCardsReply106,
    InputCardsReply,
    OsdStateReplyNew,
    OsdStateReply,
    FrameSyncReply,
    EchoCardReply,
    ScheduleTasksReply,
    ExportDataReply,
    ProgramTableReply,
    ProgramListReply,
    OutputMapReply,
    OutputMapReplySeparation,
    DeviceTestReply,
    TemperatureReply,
    CurrentProgramReply, // A7
    VgaAutoReply,
    VersionReply,
    OutputTimingReply,
    TransferAck,
    ExportBlockReply,
    // The upgrade block acknowledgements of the four card kinds (A6, AB, AC, AD).
    UpgradeAckInput,
    UpgradeAckOutput,
    UpgradeAckMonitor,
    UpgradeAckSync,
    LoopFrameAck,
    LayoutLoopReply,
    SourceLoopReply,
    EdidReadReply,
    SdrToHdrReply,
    EqValueReply, // the last: the count follows from it
};

inline constexpr std::size_t kReplyHandlerCount =
    static_cast<std::size_t>(ReplyHandlerId::EqValueReply) + 1;

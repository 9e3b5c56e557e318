#pragma once

#include <cstddef>

// The reply handlers that the dispatcher hands frames to, one per handler operation of the view.
// Their owners register them with ReplyDispatcher::SetHandler; a reply whose handler is not
// registered is ignored like an unknown one.
enum class ReplyHandlerId
{
    // Short replies (E9).
    HelloAnswer,
    RegisterReadReply, // F2
    RegisterRowReply,  // F6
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
    LoopFrameAck,
    LayoutLoopReply,
    SourceLoopReply,
    EdidReadReply,
    SdrToHdrReply,
    EqValueReply,
};

inline constexpr std::size_t kReplyHandlerCount =
    static_cast<std::size_t>(ReplyHandlerId::EqValueReply) + 1;

#pragma once

#include "link/protocol/ByteReader.h"
#include "link/protocol/ReplySink.h"
#include "link/replies/ReplyHandlerId.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class DeviceStateMirror;
class DeviceViewServices;
class ReplyLink;

// Hands every complete frame of the reception to its reply handler by the first byte (E9 short
// frame, EA long frame) and the command byte. The short replies that only set values or show a
// box are handled here; every other known reply goes to the handler registered under its
// ReplyHandlerId. A frame with another first byte, an unknown command, or a known command whose
// handler is not registered, is ignored without a message. Checksums and lengths are not compared:
// the reception decided where the frame ends. UI thread only.
//
// Each dispatch works on its own copy of the frame, so a handler that opens a modal box or dialog,
// inside whose loop further frames are received and dispatched, still reads its own frame
// afterwards.
class ReplyDispatcher final : public ReplySink
{
public:
    using FrameHandler = std::function<void(const ByteReader& frame)>;
    // The input signal-type reply: input index and type code (bytes 3 and 4).
    using InputTypeHandler = std::function<void(int input, int typeCode)>;
    // An upgrade block acknowledgement of card kind 0 (input), 1 (output), 2 (monitor), 3 (sync).
    using UpgradeHandler = std::function<void(int cardKind)>;

    // The dispatcher writes the mirror, and reaches the view and the link through the two
    // interfaces; all three must outlive it.
    ReplyDispatcher(DeviceStateMirror& state, DeviceViewServices& view, ReplyLink& link);

    // Registers (or, with an empty function, removes) the handler of a reply.
    void SetHandler(ReplyHandlerId id, FrameHandler handler);
    void SetInputTypeHandler(InputTypeHandler handler);
    void SetUpgradeHandler(UpgradeHandler handler);

    // Whether a handler is registered: what the program's wiring is checked by.
    bool HasHandler(ReplyHandlerId id) const;
    bool HasInputTypeHandler() const { return static_cast<bool>(m_inputTypeHandler); }
    bool HasUpgradeHandler() const { return static_cast<bool>(m_upgradeHandler); }

    // One complete frame, as the reception assembled it.
    void DispatchReply(std::span<const std::uint8_t> frame) override;

private:
    using Route = void (ReplyDispatcher::*)(const ByteReader&);
    using RouteTable = std::array<Route, 256>;
    static const RouteTable& ShortRoutes();
    static const RouteTable& LongRoutes();

    void Call(ReplyHandlerId id, const ByteReader& frame);
    template <ReplyHandlerId id>
    void Forward(const ByteReader& frame)
    {
        Call(id, frame);
    }
    template <int cardKind>
    void ContinueUpgrade(const ByteReader& frame);
    void ShowInformation(const char* key, const QString& insert = QString()) const;

    // Short replies handled here.
    void OnInputTypeReply(const ByteReader& frame);
    void OnInputSizeReply(const ByteReader& frame);
    void OnSettingResult(const ByteReader& frame);
    void OnFusionPacingReset(const ByteReader& frame);
    void OnUserModeSaveResult(const ByteReader& frame);
    void OnUserModeCallResult(const ByteReader& frame);
    void OnScreenGapsReply(const ByteReader& frame);
    void OnInputFlagReply(const ByteReader& frame);
    void OnSyncProbeAnswer(const ByteReader& frame);
    // Long replies whose handler depends on the device or on a byte of the frame.
    void OnStateReply(const ByteReader& frame);
    void OnInputCardsReply(const ByteReader& frame);
    void OnOsdStateReply(const ByteReader& frame);
    void OnOutputMapReply(const ByteReader& frame);
    void OnLayoutLoopTable(const ByteReader& frame);
    void OnSourceLoopTable(const ByteReader& frame);
    void OnLoopTable(const ByteReader& frame, ReplyHandlerId tableHandler);

    // The source position of the input that an input-size reply names; empty when none.
    std::optional<std::size_t> InputSizePosition(int inputNumber) const;

    DeviceStateMirror& m_state;
    DeviceViewServices& m_view;
    ReplyLink& m_link;
    std::array<FrameHandler, kReplyHandlerCount> m_handlers;
    InputTypeHandler m_inputTypeHandler;
    UpgradeHandler m_upgradeHandler;
};

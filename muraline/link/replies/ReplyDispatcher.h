#pragma once

#include "link/protocol/ByteReader.h"
#include "link/protocol/ReplySink.h"
#include "link/replies/PendingReplies.h"
#include "link/replies/ReplyHandlerId.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class DeviceIdentity;

// Routes every complete frame of the reception to the handler registered under its
// ReplyHandlerId: by the first byte (E9 short frame, EA long frame) and the command byte, and
// where the device kind, the model or a byte of the frame decides, by that. The handlers live in
// the subsystems whose state they change; the dispatcher handles no reply itself. A frame with
// another first byte, an unknown command, or a known command whose handler is not registered, is
// ignored without a message. A short frame counts only with 0x0D 0x0A after its eight bytes (or
// the ten of the input size); checksums and lengths are not compared: the reception decided where
// the frame ends. UI thread only.
//
// Each dispatch works on its own copy of the frame, so a handler that runs an event loop, inside
// which further frames are received and dispatched, still reads its own frame afterwards.
class ReplyDispatcher final : public ReplySink
{
public:
    using FrameHandler = std::function<void(const ByteReader& frame)>;

    // The device gives the kind and model that some routes depend on; it must outlive the
    // dispatcher.
    explicit ReplyDispatcher(const DeviceIdentity& device);

    // Registers (or, with an empty function, removes) the handler of a reply.
    void SetHandler(ReplyHandlerId id, FrameHandler handler);

    // Whether a handler is registered: what the program's wiring is checked by.
    bool HasHandler(ReplyHandlerId id) const;

    // The replies that requests of the console wait for on this connection: the commands note
    // them, the handlers that open dialogs or keep results take them.
    PendingReplies& Pending() { return m_pending; }

    // The reply-wait counter: 0 until a frame is dispatched, then 10 after every one.
    int ReplyWaitTicks() const { return m_replyWaitTicks; }

    // One complete frame, as the reception assembled it.
    void DispatchReply(std::span<const std::uint8_t> frame) override;
    // The handler of one reply run on a frame of another, as the user-mode export reply is read
    // by the state read-back of its model's family; nothing without a handler.
    void Run(ReplyHandlerId id, const ByteReader& frame) { Call(id, frame); }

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

    // Long replies whose handler depends on the device or on a byte of the frame.
    void OnStateReply(const ByteReader& frame);
    void OnInputCardsReply(const ByteReader& frame);
    void OnOsdStateReply(const ByteReader& frame);
    void OnOutputMapReply(const ByteReader& frame);
    void OnLayoutLoopTable(const ByteReader& frame);
    void OnSourceLoopTable(const ByteReader& frame);
    void OnLoopTable(const ByteReader& frame, ReplyHandlerId tableHandler);

    const DeviceIdentity& m_device;
    std::array<FrameHandler, kReplyHandlerCount> m_handlers;
    PendingReplies m_pending;
    int m_replyWaitTicks = 0;
};

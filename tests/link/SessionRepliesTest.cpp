/*
 * Checks what the session's reply handlers do with incoming frames. The constructor registers the
 * handlers with a dispatcher, Dispatch feeds it a frame given as hexadecimal text, and the tests
 * look for the effect in the probe answer or in the frames recorded by the fake link.
 */
#include "link/session/replies/SessionReplies.h"

#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/session/SyncProbeAnswer.h"

#include <gtest/gtest.h>

#include <span>

namespace {

class SessionRepliesTest : public testing::Test
{
protected:
    SessionRepliesTest() { RegisterSessionReplies(m_dispatcher, m_device, m_syncProbe, m_link); }

    void Dispatch(const QString& hex)
    {
        const QByteArray frame = HexBytes(hex);
        // The span does not own its bytes, so frame has to stay alive until DispatchReply returns.
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    SettableDevice m_device;
    SyncProbeAnswer m_syncProbe;
    FakeDeviceView m_link;
    // Declared after m_device, which it is constructed from.
    ReplyDispatcher m_dispatcher{m_device};
};

TEST_F(SessionRepliesTest, TheProbeAnswerMarksTheStateToSync)
{
    Dispatch(QStringLiteral("E9 01 F8 00 00 E2 0D 0A"));
    EXPECT_TRUE(m_syncProbe.StateToSync());
    EXPECT_TRUE(m_syncProbe.Answered());
    // The answer is only noted; handling it must not send a frame.
    EXPECT_TRUE(m_link.sent.empty());
}

TEST_F(SessionRepliesTest, AProcessorStateReplyAsksForTheWindowState)
{
    const QString stateReply = QStringLiteral("EA 01 05 00 08 00 0D 0A");
    const QByteArray windowState = HexBytes(QStringLiteral("E9 01 5A 00 00 44 0D 0A"));
    // Model 9 has a state handler (not registered here), model 2 has none: both ask.
    for (const ModelCode model : {9, 2}) {
        // The record accumulates, so it is emptied to count one request per model.
        m_link.sent.clear();
        m_device.kind = DeviceKind::Processor;
        m_device.model = model;
        Dispatch(stateReply);
        EXPECT_EQ(m_link.sent, (std::vector<QByteArray>{windowState})) << model;
    }
    m_link.sent.clear();
    m_device.kind = DeviceKind::Separation;
    m_device.model = 101;
    Dispatch(stateReply);
    // The same reply from a separation device must not trigger the request.
    EXPECT_TRUE(m_link.sent.empty());
}

} // namespace

/*
 * Checks that a pacing reset frame given to the reply dispatcher runs the callback registered for
 * it.
 */
#include "fusion/replies/FusionReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"

#include <gtest/gtest.h>

#include <span>

namespace {

TEST(FusionRepliesTest, ThePacingResetStartsTheSendCountAgain)
{
    SettableDevice device;
    // Starts away from 0, so the 0 expected at the end can come only from the callback.
    int sendCount = 7;
    ReplyDispatcher dispatcher(device);
    RegisterFusionReplies(dispatcher, [&sendCount] { sendCount = 0; });
    const QByteArray frame = HexBytes(QStringLiteral("E9 01 0F 00 00 F9 0D 0A"));
    // The span views the frame's own bytes.
    dispatcher.DispatchReply(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                      static_cast<std::size_t>(frame.size())));
    EXPECT_EQ(sendCount, 0);
}

} // namespace

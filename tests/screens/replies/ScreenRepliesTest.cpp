#include "screens/replies/ScreenReplies.h"

#include "HexBytes.h"
#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"

#include <gtest/gtest.h>

#include <span>

namespace {

TEST(ScreenRepliesTest, TheGapsReplySetsBothGaps)
{
    DeviceStateMirror state;
    ReplyDispatcher dispatcher(state);
    RegisterScreenReplies(dispatcher, state);
    const QByteArray frame = HexBytes(QStringLiteral("E9 01 14 04 86 8A 0D 0A"));
    dispatcher.DispatchReply(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                      static_cast<std::size_t>(frame.size())));
    EXPECT_EQ(state.m_gapHorizontal, 4);
    EXPECT_EQ(state.m_gapVertical, 0x86);
}

} // namespace

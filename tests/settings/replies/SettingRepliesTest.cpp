/*
 * Sends complete setting-result frames through the reply dispatcher and checks which message box,
 * if any, each one leads to. The registered handlers do not show the box during the dispatch but
 * leave it to the event loop, so the test looks for it before and after delivering posted events.
 */
#include "settings/replies/SettingReplies.h"

#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"
#include "shell/language/LanguageText.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <span>

namespace {

TEST(SettingRepliesTest, SettingResultsShowTheirBoxOnceAfterTheDispatch)
{
    // Two equal marks decide the box: FF FF reports success and EE EE failure. A mixed pair or 00
    // 00 shows nothing.
    const struct
    {
        const char* frame;
        std::vector<QString> shown;
    } cases[] = {
        {"E9 01 04 FF FF EC 0D 0A", {QStringLiteral("DSettingSuccessText")}},
        {"E9 01 04 EE EE CA 0D 0A", {QStringLiteral("DSettingFailText")}},
        {"E9 01 04 FF EE DB 0D 0A", {}},
        {"E9 01 04 EE FF DB 0D 0A", {}},
        {"E9 01 04 00 00 ED 0D 0A", {}},
    };
    LanguageText texts;
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    RegisterSettingReplies(dispatcher, texts);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // A new recorder for each frame keeps one case's boxes out of the next, while the
        // dispatcher is shared by them all.
        RecordingMessageBox boxes;
        const QByteArray frame = HexBytes(QLatin1String(c.frame));
        // The factory default's request, which the result answers.
        dispatcher.Pending().Expect(ReplyHandlerId::SettingResult);
        dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
        EXPECT_TRUE(boxes.Requests().empty());
        QCoreApplication::sendPostedEvents();
        // The second delivery would bring out a repeated box.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(boxes.TextKeys(), c.shown);
        for (const MessageBoxSeam::Request& request : boxes.Requests()) {
            EXPECT_EQ(request.type, 0x40u);
        }
    }
}

} // namespace

/*
 * Turns the device's answer to a setting into a success or failure box. The handler shares
 * ownership of the boxes, which therefore live as long as it does, but holds the pending replies
 * by reference.
 */
#include "settings/replies/SettingReplies.h"

#include "link/replies/ReplyBoxes.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ShortReply.h"

#include <memory>

namespace {

constexpr std::uint8_t kDone = 0xFF;
constexpr std::uint8_t kFailed = 0xEE;

} // namespace

void RegisterSettingReplies(ReplyDispatcher& dispatcher, const LanguageText& texts)
{
    const auto boxes = std::make_shared<ReplyBoxes>(texts);
    PendingReplies& pending = dispatcher.Pending();
    dispatcher.SetHandler(
        ReplyHandlerId::SettingResult, [boxes, &pending](const ByteReader& frame) {
            const std::optional<ShortReply> reply = ReadShortReply(frame);
            // Take stands last so that it runs only for a valid result; a malformed frame leaves
            // the pending entry alone.
            if (!reply || reply->b3 != reply->b4 || (reply->b3 != kDone && reply->b3 != kFailed) ||
                !pending.Take(ReplyHandlerId::SettingResult)) {
                return;
            }
            if (reply->b3 == kDone) {
                boxes->ShowInformation(QStringLiteral("DSettingSuccessText"));
            } else if (reply->b3 == kFailed) {
                boxes->ShowInformation(QStringLiteral("DSettingFailText"));
            }
        });
}

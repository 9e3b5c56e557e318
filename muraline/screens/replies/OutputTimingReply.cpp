/*
 * Handles the output-timing reply in two steps: the handler checks the frame and copies it, then a
 * queued call shows the dialog and sends the answer. Nothing is sent when editTiming returns no
 * text.
 */
#include "screens/replies/OutputTimingReply.h"

#include "link/replies/ReplyDialogQueue.h"
#include "link/replies/ReplyDispatcher.h"

#include <utility>

namespace {

// The timing frame, both ways.
constexpr std::size_t kTimingFrameSize = 49;

} // namespace

void RegisterOutputTimingReply(ReplyDispatcher& dispatcher, OutputTimingReplyHost host)
{
    const ReplyDialogQueue dialogs;
    PendingReplies& pending = dispatcher.Pending();
    dispatcher.SetHandler(ReplyHandlerId::OutputTimingReply, [host = std::move(host), dialogs,
                                                              &pending](const ByteReader& frame) {
        // Take stands last, so a frame of the wrong size or an empty host member leaves the
        // pending read unclaimed.
        if (frame.Size() != kTimingFrameSize || !host.editTiming || !host.link ||
            !pending.Take(ReplyHandlerId::OutputTimingReply)) {
            return;
        }
        const std::span<const std::uint8_t> bytes = frame.Bytes();
        dialogs.Open([host, reply = std::vector<std::uint8_t>(bytes.begin(), bytes.end())] {
            // The link is asked for after the dialog closes, not captured earlier.
            if (const std::optional<QString> answer = host.editTiming(reply)) {
                host.link().SendFrameTextQuiet(*answer);
            }
        });
    });
}

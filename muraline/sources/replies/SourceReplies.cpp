/*
 * Connects three input replies to the state they change. The type and flag replies are parsed as
 * short replies first and dropped when that fails, while the size reply is passed on as a raw
 * frame because its layout depends on the device's kind. The handlers hold references and copy
 * nothing, so they act on the state as it is when a reply arrives.
 */
#include "sources/replies/SourceReplies.h"

#include "device/SourceReplyView.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ShortReply.h"
#include "link/state/InputTypeNames.h"
#include "sources/api/InputSignals.h"
#include "sources/replies/InputSizeReply.h"

namespace {

// The input flag (E9 92): b3 names the input by its source code, b4 sets its flag.
void OnInputFlagReply(const ShortReply& reply, InputSignals& inputs, const SourceReplyView& view)
{
    // Both steps can fail: the source code may match no input, and the input may lie outside the
    // table. Either way no flag is touched. Any value of b4 other than 0 sets the flag.
    const std::optional<int> input = view.SourceCodeToInput(reply.b3);
    const std::optional<std::size_t> index =
        input ? TableIndex(*input, kInputTableSize) : std::nullopt;
    if (index) {
        inputs.SetFlagAt(*index, reply.b4 != 0);
    }
}

} // namespace

void RegisterSourceReplies(ReplyDispatcher& dispatcher, InputSignals& inputs,
                           const DeviceIdentity& device, InputTypeNames& names,
                           SourceReplyView& view)
{
    // The input pane follows a changed type at the refresh after each dispatched reply.
    dispatcher.SetHandler(ReplyHandlerId::InputTypeReply, [&names](const ByteReader& frame) {
        if (const std::optional<ShortReply> reply = ReadShortReply(frame)) {
            names.OnInputTypeReply(reply->b3, reply->b4);
        }
    });
    dispatcher.SetHandler(ReplyHandlerId::InputSizeReply,
                          [&inputs, &device, &view](const ByteReader& frame) {
                              OnInputSizeReply(frame, inputs, device, view);
                          });
    dispatcher.SetHandler(ReplyHandlerId::InputFlagReply,
                          [&inputs, &view](const ByteReader& frame) {
                              if (const std::optional<ShortReply> reply = ReadShortReply(frame)) {
                                  OnInputFlagReply(*reply, inputs, view);
                              }
                          });
}

/*
 * Ties the three state replies to one decode-then-rebuild step, in which RebuildSpliceWall runs
 * only when ReadSpliceState returned a complete result.
 */
#include "wall/readback/SpliceReadBackReplies.h"

#include "link/replies/ReplyDispatcher.h"
#include "wall/readback/SpliceStateReader.h"
#include "wall/readback/SpliceWallRebuild.h"

#include <utility>

void RegisterSpliceReadBack(ReplyDispatcher& dispatcher, SpliceReadBackHost& host)
{
    constexpr std::pair<ReplyHandlerId, SpliceReplyForm> kForms[] = {
        {ReplyHandlerId::SpliceStateReply, SpliceReplyForm::Splice},
        {ReplyHandlerId::SeparationStateReply, SpliceReplyForm::Separation},
        {ReplyHandlerId::SeparationStateReply106, SpliceReplyForm::Separation106},
    };
    for (const auto& route : kForms) {
        // Copied into the handler by value: kForms is local and gone by the time a reply arrives,
        // whereas host is held by reference.
        const SpliceReplyForm form = route.second;
        dispatcher.SetHandler(route.first, [&host, form](const ByteReader& frame) {
            if (const std::optional<SpliceStateFields> fields = ReadSpliceState(frame, form)) {
                RebuildSpliceWall(*fields, host);
            }
        });
    }
}

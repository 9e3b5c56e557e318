/*
 * Handles six replies about input settings: frame sync, echo card, EDID, SDR-to-HDR, EQ and VGA
 * auto-adjust. Frame sync goes straight into the host's input records. Echo card, EDID, SDR-to-HDR
 * and EQ act only when PendingReplies yields a waiting read, and the last three then queue a
 * dialog whose result is written to a file or sent back on the link. VGA auto-adjust calls its
 * dialog at once, without queue or pending read, and stores the area it returns. The five handlers
 * other than frame sync share one InputReplies, which owns the queue.
 */
#include "sources/replies/InputSettingReplies.h"

#include "FileReplace.h"
#include "device/CardAddress.h"
#include "link/frames/InputRecord.h"
#include "link/protocol/ByteReader.h"
#include "link/protocol/LongFrameFields.h"
#include "link/replies/ReplyBoxes.h"
#include "link/replies/ReplyDialogQueue.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "sources/api/InputTableSize.h"
#include "sources/replies/SourceTreeHost.h"

#include <QByteArray>
#include <QDebug>

#include <vector>

namespace {

constexpr std::size_t kEdidLimit = 256;

// The frame-sync settings of one input, by its place among the per-input records.
struct FrameSyncEntry
{
    std::size_t place = 0;
    bool on = false;
    int source = 0;
    int reference = 0;
};

// The reply read whole: every card block within the frame and every place within the records.
std::optional<std::vector<FrameSyncEntry>> ReadFrameSync(const ByteReader& frame)
{
    // Byte 6, the overall switch, is checked along with the card count because OnFrameSyncReply
    // later reads it without a test.
    const std::optional<std::uint8_t> cards = frame.U8(5);
    if (!cards || !frame.Has(6)) {
        return std::nullopt;
    }
    std::vector<FrameSyncEntry> entries;
    std::size_t at = 7;
    int place = 0;
    for (int card = 0; card < *cards; ++card) {
        const std::optional<std::uint8_t> inputs = frame.U8(at);
        const auto triples = frame.Span(at + 1, 3 * std::size_t(inputs.value_or(0)));
        if (!inputs || !triples) {
            qWarning() << "frame-sync reply dropped: a card block reaches past the frame";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < *inputs; ++i) {
            // Each card fills one place itself, ahead of its inputs: after a first card with 4
            // inputs, place is 5 and the second card's inputs start at 6.
            const std::optional<std::size_t> slot = TableIndex(place + 1 + int(i), kInputTableSize);
            if (!slot) {
                qWarning()
                    << "frame-sync reply dropped: more inputs than the console's tables hold";
                return std::nullopt;
            }
            // Only the byte 1 means on; other values read as off.
            entries.push_back(
                {*slot, (*triples)[3 * i] == 1, (*triples)[3 * i + 1], (*triples)[3 * i + 2]});
        }
        place += 1 + *inputs;
        // A count byte and three bytes per input: a first card with 4 inputs moves at from 7 to
        // 20.
        at += 1 + 3 * std::size_t(*inputs);
    }
    return entries;
}

void OnFrameSyncReply(const ByteReader& frame, SourceTreeHost& host)
{
    const std::optional<std::vector<FrameSyncEntry>> entries = ReadFrameSync(frame);
    if (!entries) {
        return;
    }
    // Reached only with the whole reply decoded, so a bad later card cannot leave the earlier
    // inputs updated on their own.
    for (const FrameSyncEntry& entry : *entries) {
        InputRecord& record = host.SourceItem(entry.place);
        record.frameSyncOn = entry.on ? 1 : 0;
        record.frameSyncSource = entry.source;
        record.frameSyncReference = entry.reference;
    }
    host.SetFrameSyncEnabled(*frame.U8(6) == 1);
    host.RefreshSourceIcons();
}

// What the handlers share: the boxes and the one dialog at a time.
struct InputReplies
{
    InputReplies(const LanguageText& texts, ReplyLink& replyLink, PendingReplies& pendingReplies,
                 InputReplyContext replyContext, InputReplyDialogs replyDialogs)
        : boxes(texts), link(replyLink), pending(pendingReplies), context(std::move(replyContext)),
          dialogs(std::move(replyDialogs))
    {}

    ReplyBoxes boxes;
    // Queued actions refer back to this object, so it must live for as long as they can run.
    ReplyDialogQueue queue;
    ReplyLink& link;
    // A dialog opens only for a read of the console's that waits for it.
    PendingReplies& pending;
    InputReplyContext context;
    InputReplyDialogs dialogs;

    int Language() const { return context.language ? context.language() : 0; }
};

void OnEchoCardReply(const ByteReader& frame, InputReplies& replies)
{
    // The length is tested before Take, so a short frame leaves the pending read untaken.
    const auto address = frame.Span(5, 4);
    if (!address || !replies.pending.Take(ReplyHandlerId::EchoCardReply)) {
        return;
    }
    const std::span<const std::uint8_t> a = *address;
    if (a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0) {
        replies.boxes.ShowInformation(QStringLiteral("EchoCardNotExistText"));
        return;
    }
    const QString text = QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
    // The monitor dialog takes the address when it is open; otherwise the live
    // preview plays the card's stream, but only from one unicast IPv4 host.
    if (replies.dialogs.echoCardAddress && replies.dialogs.echoCardAddress(text)) {
        return;
    }
    if (!IsUnicastIpv4(text)) {
        qWarning() << "echo card at" << text << "is not a unicast IPv4 host: no stream started";
        return;
    }
    if (replies.dialogs.startMonitorStream) {
        replies.dialogs.startMonitorStream(text);
    }
}

void OnEdidReadReply(const ByteReader& frame, InputReplies& replies)
{
    const std::optional<std::uint8_t> card = frame.U8(6);
    const std::optional<std::uint8_t> port = frame.U8(7);
    const std::optional<std::uint16_t> length = frame.U16(9);
    // The cap applies before the span is taken: a declared length of 512 needs only 256 bytes in
    // the frame and is saved as those 256.
    const std::size_t count = std::min<std::size_t>(length.value_or(0), kEdidLimit);
    const auto bytes = frame.Span(11, count);
    if (!card || !port || !length || !bytes) {
        qWarning() << "EDID reply dropped: its bytes reach past the frame";
        return;
    }
    // The dialog is tested first, so that without one the pending read is left untaken.
    if (!replies.dialogs.saveEdid || !replies.pending.Take(ReplyHandlerId::EdidReadReply)) {
        return;
    }
    // A deep copy, so that the queued action does not depend on the frame's bytes.
    const QByteArray edid(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
    // Card 0, port 1 is offered as 1_2_EDID.bin.
    const QString name = QStringLiteral("%1_%2_EDID.bin").arg(*card + 1).arg(*port + 1);
    const QString folder = replies.context.modelConfigFolder
                               ? replies.context.modelConfigFolder() + QLatin1Char('/')
                               : QString();
    // Without a path nothing is written; a failed write is reported with the path.
    replies.queue.Open([&replies, edid, name, folder] {
        const std::optional<QString> path = replies.dialogs.saveEdid(folder, name);
        if (path && !FileReplace::Replace(*path, edid)) {
            replies.boxes.ShowInformation(QStringLiteral("TransferFileWriteText"), *path);
        }
    });
}

void OnSdrToHdrReply(const ByteReader& frame, InputReplies& replies)
{
    // Fourteen bytes: card, port, enable, demo, area, then left, top, width and height of two
    // bytes each, and the level.
    const auto b = frame.Span(5, 14);
    if (!b) {
        qWarning() << "SDR-to-HDR reply dropped: it is shorter than its fields";
        return;
    }
    if (!replies.dialogs.sdrToHdr || !replies.pending.Take(ReplyHandlerId::SdrToHdrReply)) {
        return;
    }
    const std::span<const std::uint8_t> v = *b;
    const auto be16 = [&v](std::size_t at) {
        return v[at] << 8 | v[at + 1];
    };
    SdrToHdrSettings values;
    values.enable = v[2] != 0 ? 1 : 0;
    values.demo = v[3] != 0 ? 1 : 0;
    values.area = v[4];
    values.left = be16(5);
    values.top = be16(7);
    // The frame carries a size but the dialog gets edges: left 100 and width 0x0780 give right
    // 2020.
    values.right = values.left + be16(9);
    values.bottom = values.top + be16(11);
    values.level = v[13];
    const int card = v[0];
    const int port = v[1];
    // Card and port are copied from the reply, so the edited values go back to the input they were
    // read from. A dialog that returns none sends nothing.
    replies.queue.Open([&replies, values, card, port] {
        if (const auto edited = replies.dialogs.sdrToHdr(replies.Language(), values)) {
            replies.link.SendOnLinkInUse(BuildSdrToHdrFrame(*edited, card, port));
        }
    });
}

void OnEqValueReply(const ByteReader& frame, InputReplies& replies)
{
    const auto b = frame.Span(5, 3);
    if (!b) {
        qWarning() << "EQ reply dropped: it is shorter than its fields";
        return;
    }
    if (!replies.dialogs.eqValue || !replies.pending.Take(ReplyHandlerId::EqValueReply)) {
        return;
    }
    const int card = (*b)[0];
    const int port = (*b)[1];
    const int value = (*b)[2];
    replies.queue.Open([&replies, card, port, value] {
        if (const std::optional<int> edited = replies.dialogs.eqValue(replies.Language(), value)) {
            replies.link.SendOnLinkInUse(BuildEqValueFrame(*edited, card, port));
        }
    });
}

void OnVgaAutoReply(const ByteReader& frame, InputReplies& replies,
                    std::array<IntRect, kVgaChannelCount>& positions)
{
    const std::optional<std::uint8_t> channel = frame.U8(1);
    const auto b = frame.Span(5, 8);
    if (!channel || !b) {
        qWarning() << "VGA auto-adjust reply dropped: it is shorter than its fields";
        return;
    }
    // The channel indexes positions, so one outside the table is dropped before the dialog opens.
    const std::optional<std::size_t> slot = TableIndex(*channel, kVgaChannelCount);
    if (!slot || !replies.dialogs.vgaAuto) {
        return;
    }
    const std::span<const std::uint8_t> v = *b;
    const VgaValues values{v[0] << 8 | v[1], v[2] << 8 | v[3], v[4] << 8 | v[5], v[6] << 8 | v[7]};
    if (const std::optional<VgaValues> shown = replies.dialogs.vgaAuto(*channel, values)) {
        // Kept as edges: x 8 and width 1024 are stored as 8 and 1032. Without a result the former
        // position stays.
        positions[*slot] = {shown->x, shown->y, shown->x + shown->width, shown->y + shown->height};
    }
}

} // namespace

void RegisterInputSettingReplies(ReplyDispatcher& dispatcher, std::shared_ptr<SourceTreeHost> host,
                                 const LanguageText& texts, ReplyLink& link,
                                 std::array<IntRect, kVgaChannelCount>& positions,
                                 InputReplyContext context, InputReplyDialogs dialogs)
{
    using enum ReplyHandlerId;
    dispatcher.SetHandler(FrameSyncReply,
                          [host](const ByteReader& frame) { OnFrameSyncReply(frame, *host); });
    // One object for the handlers below, each of which holds it through the shared pointer, so it
    // lives as long as any of them.
    const auto replies = std::make_shared<InputReplies>(texts, link, dispatcher.Pending(),
                                                        std::move(context), std::move(dialogs));
    const auto on = [&dispatcher, &replies](ReplyHandlerId id,
                                            void (*handler)(const ByteReader&, InputReplies&)) {
        dispatcher.SetHandler(
            id, [replies, handler](const ByteReader& frame) { handler(frame, *replies); });
    };
    on(EchoCardReply, OnEchoCardReply);
    on(EdidReadReply, OnEdidReadReply);
    on(SdrToHdrReply, OnSdrToHdrReply);
    on(EqValueReply, OnEqValueReply);
    // positions is held by reference and must outlive the handler. Of the replies here, only this
    // one is cut to its fields by LongFrameFields.
    dispatcher.SetHandler(VgaAutoReply, [replies, &positions](const ByteReader& frame) {
        OnVgaAutoReply(LongFrameFields(frame), *replies, positions);
    });
}

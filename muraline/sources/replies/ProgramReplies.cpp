/*
 * Turns the three program replies into plain values and hands them to the view. Each handler runs
 * its reader on the frame, and the view is called only when the reader returns a value, so a reply
 * that breaks off halfway never reaches it in part. The readers walk the frame by the lengths it
 * carries, checking each step against the end of the data, and leave the text to the two name
 * decoders.
 */
#include "sources/replies/ProgramReplies.h"

#include "link/protocol/Gb2312.h"
#include "link/replies/ReplyDispatcher.h"

#include <algorithm>
#include <utility>

namespace {

// The sum and 0D 0A that end every long frame.
constexpr std::size_t kFrameTail = 3;

// The part of the frame that holds data: everything before its sum.
std::size_t DataEnd(const ByteReader& frame)
{
    // A frame shorter than its own tail gives 0, so that the subtraction cannot wrap and DataSpan
    // refuses any read of one byte or more.
    return frame.Size() >= kFrameTail ? frame.Size() - kFrameTail : 0;
}

// The count bytes from pos, when they lie before end.
std::optional<std::span<const std::uint8_t>> DataSpan(const ByteReader& frame, std::size_t pos,
                                                      std::size_t count, std::size_t end)
{
    // The position is tested first because end - pos is unsigned and would wrap to a huge room;
    // comparing the count with the room left also avoids an overflow in pos + count.
    if (pos > end || count > end - pos) {
        return std::nullopt;
    }
    return frame.Span(pos, count);
}

bool IsLeadByte(std::uint8_t byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool IsTrailByte(std::uint8_t byte)
{
    return byte >= 0x40 && byte <= 0xFE;
}

void Append(QString& name, std::uint16_t code)
{
    name.append(QChar(DecodeGbkChar(code)));
}

} // namespace

namespace ProgramReplies {

QString NameFromPairs(std::span<const std::uint8_t> bytes)
{
    QString name;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto code = static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
        if (code == 0) {
            break;
        }
        Append(name, code);
    }
    return name;
}

QString NameFromMixed(std::span<const std::uint8_t> bytes)
{
    QString name;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::uint8_t byte = bytes[at];
        if (byte == 0) {
            break;
        }
        // A lead byte that is last, or has no fitting trail byte, falls through to the single-byte
        // branch. The bytes 41 B0 A1 00 thus give two characters: 41 alone, then the pair B0A1.
        if (IsLeadByte(byte) && at + 1 < bytes.size() && IsTrailByte(bytes[at + 1])) {
            Append(name, static_cast<std::uint16_t>(byte << 8 | bytes[at + 1]));
            // Skips the trail byte, which would otherwise be read again as a character.
            ++at;
        } else {
            Append(name, byte);
        }
    }
    return name;
}

std::optional<ProgramTable> ReadProgramTable(const ByteReader& frame)
{
    const std::optional<std::uint8_t> count = frame.U8(5);
    const std::optional<std::uint8_t> current = frame.U8(6);
    if (!count || !current) {
        return std::nullopt;
    }
    ProgramTable table;
    for (int i = 0; i < ProgramTable::kSize; ++i) {
        table.entries[static_cast<std::size_t>(i)].number = i;
    }
    table.count = static_cast<int>(ClampCount(*count, ProgramTable::kSize));
    const std::size_t end = DataEnd(frame);
    std::size_t pos = 8;
    for (int k = 0; k < table.count; ++k) {
        const std::optional<std::span<const std::uint8_t>> head = DataSpan(frame, pos, 2, end);
        // The length counts the number and itself: below 2 the entry has no place of its own.
        if (!head || (*head)[1] < 2) {
            // A length below 2 would make length - 2 wrap, and a length of 0 would leave pos on
            // the same entry.
            return std::nullopt;
        }
        const std::size_t length = (*head)[1];
        const std::optional<std::span<const std::uint8_t>> name =
            DataSpan(frame, pos + 2, length - 2, end);
        if (!name) {
            return std::nullopt;
        }
        table.entries[static_cast<std::size_t>(k)] = {(*head)[0], true, NameFromPairs(*name)};
        // The length covers the whole entry: at position 8 a length of 6 means number, length and
        // two character pairs, with the next entry at 14.
        pos += length;
    }
    // The search stops at the reported entries because the others still carry their index as
    // number. With programs 5 and 6 reported and 3 current, a search of the whole table would
    // wrongly find the unreported entry 3.
    const auto first = table.entries.begin();
    const auto found = std::find_if(first, first + table.count, [&](const ProgramSlot& slot) {
        return slot.number == *current;
    });
    if (found != first + table.count) {
        table.current = static_cast<int>(found - first);
    }
    return table;
}

std::optional<CurrentProgram> ReadCurrentProgram(const ByteReader& frame)
{
    // This reply's length is byte 3 alone; its name ends before the sum.
    const std::optional<std::uint8_t> length = frame.U8(3);
    const std::optional<std::uint8_t> number = frame.U8(7);
    if (!length || !number || *length > frame.Size()) {
        return std::nullopt;
    }
    constexpr std::size_t kNameStart = 9;
    // The name ends by the length in the reply and not by the frame's size: a length of 16 ends
    // the data at 13 and leaves four name bytes. A length of 12 or less gives zero name bytes
    // instead of wrapping.
    const std::size_t end = *length >= kFrameTail ? *length - kFrameTail : 0;
    const std::size_t nameBytes = end > kNameStart ? end - kNameStart : 0;
    const std::optional<std::span<const std::uint8_t>> name =
        frame.Span(kNameStart, nameBytes + (nameBytes % 2));
    if (!name) {
        return std::nullopt;
    }
    return CurrentProgram{*number, NameFromPairs(*name)};
}

std::optional<ProgramList> ReadProgramList(const ByteReader& frame)
{
    const std::optional<std::uint8_t> count = frame.U8(5);
    const std::optional<std::uint8_t> current = frame.U8(6);
    if (!count || !current) {
        return std::nullopt;
    }
    ProgramList list;
    list.current = *current;
    const std::size_t end = DataEnd(frame);
    std::size_t pos = 7;
    for (int k = 0; k < *count; ++k) {
        const std::optional<std::span<const std::uint8_t>> size = DataSpan(frame, pos, 1, end);
        if (!size) {
            return std::nullopt;
        }
        const std::optional<std::span<const std::uint8_t>> name =
            DataSpan(frame, pos + 1, (*size)[0], end);
        if (!name) {
            return std::nullopt;
        }
        list.names.push_back(NameFromMixed(*name));
        // Here the size byte counts the name alone, unlike the table's entry length: size 3 at
        // position 7 puts the name at 8 to 10 and the next size at 11.
        pos += 1 + name->size();
    }
    return list;
}

} // namespace ProgramReplies

void RegisterProgramReplies(ReplyDispatcher& dispatcher, std::shared_ptr<ProgramReplyView> view)
{
    dispatcher.SetHandler(ReplyHandlerId::ProgramTableReply, [view](const ByteReader& frame) {
        if (const std::optional<ProgramTable> table = ProgramReplies::ReadProgramTable(frame)) {
            view->TakeProgramTable(*table);
        }
    });
    dispatcher.SetHandler(ReplyHandlerId::CurrentProgramReply, [view](const ByteReader& frame) {
        if (const std::optional<CurrentProgram> program =
                ProgramReplies::ReadCurrentProgram(frame)) {
            view->TakeCurrentProgram(*program);
        }
    });
    // The handlers share ownership of the view, which lives as long as any of them holds it. The
    // move belongs in the last registration, since the earlier captures still copy from the
    // pointer.
    dispatcher.SetHandler(
        ReplyHandlerId::ProgramListReply, [view = std::move(view)](const ByteReader& frame) {
            if (const std::optional<ProgramList> list = ProgramReplies::ReadProgramList(frame)) {
                view->AddProgramList(*list);
            }
        });
}

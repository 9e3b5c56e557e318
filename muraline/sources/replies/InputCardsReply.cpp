/*
 * Turns a device's input-card reply into the source tree and the per-position facts behind it.
 * ReadReply decodes the frame into a CardsReply, PlanTree numbers the cards and inputs into a
 * CardsPlan, and OnInputCardsReply applies the plan. Nothing shared is written until both steps
 * and the hot-backup length check have passed. A position is an index common to the type names,
 * the sizes and the host's source items: a card takes one, then each of its shown inputs takes the
 * next. The tree is rebuilt last, when the records are already updated.
 */
#include "sources/replies/InputCardsReply.h"

#include "link/frames/InputRecord.h"
#include "link/protocol/ByteReader.h"
#include "link/protocol/LongFrameFields.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/state/InputSignalTypes.h"
#include "link/state/InputTypeNames.h"
#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"
#include "sources/api/InputSignals.h"
#include "sources/replies/SourceTreeHost.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The card blocks follow the card count, the output-port count and one unused byte.
constexpr std::size_t kFirstCardBlock = 8;
// The hot-backup block opens with these two bytes, then its field count per input.
constexpr std::uint8_t kHotBackupMark[] = {0xFF, 0x03};
// Hot-backup fields read per input: the flag, the backup card and the backup port.
constexpr std::size_t kHotBackupFields = 3;
constexpr int kSubChannels = 4;

struct CardInput
{
    int typeCode = 0;
    int dpWorkMode = 0;
    int width = 0;
    int height = 0;
};

// The reply as read, before anything is changed.
struct CardsReply
{
    int outputPorts = 0;
    std::vector<std::vector<CardInput>> cards;
    std::vector<std::uint8_t> cardValues;
    // Empty unless the reply gives a count from 1 to kScreenGroupCount; the host's count is then
    // left alone and the reply still accepted.
    std::optional<int> screenGroupCount;
    // Where the hot-backup bytes of the first input start, and how many each input has.
    std::optional<std::size_t> hotBackupAt;
    std::size_t hotBackupWidth = 0;
};

std::optional<CardsReply> Dropped(const char* why)
{
    qWarning() << "input-card reply dropped:" << why;
    return std::nullopt;
}

std::optional<CardsReply> ReadReply(const ByteReader& frame, InputCardsVariant variant)
{
    const std::optional<std::uint8_t> cardCount = frame.U8(5);
    const std::optional<std::uint8_t> outputPorts = frame.U8(6);
    if (!cardCount || !outputPorts) {
        return Dropped("no card count");
    }
    CardsReply reply;
    reply.outputPorts = *outputPorts;
    const bool dpRecords = variant == InputCardsVariant::Separation106;
    // The 106 form puts a work-mode byte after the type, which moves width and height one byte on.
    const std::size_t recordSize = dpRecords ? 6 : 5;
    std::size_t at = kFirstCardBlock;
    for (int card = 0; card < *cardCount; ++card) {
        const std::optional<std::uint8_t> inputs = frame.U8(at);
        // An absent count is taken as 0 only to form the call; the test below still refuses it.
        const auto records = frame.Span(at + 1, recordSize * inputs.value_or(0));
        if (!inputs || !records) {
            return Dropped("a card block reaches past the frame");
        }
        std::vector<CardInput>& list = reply.cards.emplace_back();
        for (std::size_t r = 0; r < *inputs; ++r) {
            const std::span<const std::uint8_t> bytes = records->subspan(r * recordSize);
            const std::size_t size = dpRecords ? 2 : 1;
            // Sizes are big-endian: the five-byte record 02 07 80 04 38 is type 2 at 0x0780 by
            // 0x0438, which is 1920 by 1080.
            list.push_back({bytes[0], dpRecords ? bytes[1] : 0, bytes[size] << 8 | bytes[size + 1],
                            bytes[size + 2] << 8 | bytes[size + 3]});
        }
        // One count byte plus the records: a first card with two five-byte inputs moves at from 8
        // to 19.
        at += 1 + recordSize * *inputs;
    }
    if (variant == InputCardsVariant::Standard) {
        return reply;
    }
    const std::optional<std::uint8_t> groups = frame.U8(at);
    const std::optional<std::uint8_t> perGroup = frame.U8(at + 1);
    const std::size_t valueCount = std::size_t(groups.value_or(0)) * perGroup.value_or(0);
    const auto values = frame.Span(at + 2, valueCount);
    if (!groups || !perGroup || !values) {
        return Dropped("the card values reach past the frame");
    }
    // OnInputCardsReply copies the values into the layout's table without a further check, so the
    // limit has to be kept here.
    if (valueCount > std::size_t(ScreenLayout::kCellCapacity)) {
        return Dropped("more card values than the layout holds");
    }
    reply.cardValues.assign(values->begin(), values->end());
    at += 2 + valueCount;
    if (variant != InputCardsVariant::Separation106) {
        return reply;
    }
    const std::optional<std::uint8_t> groupCount = frame.U8(at);
    if (!groupCount) {
        return Dropped("no screen-group count");
    }
    if (*groupCount >= 1 && *groupCount <= kScreenGroupCount) {
        reply.screenGroupCount = *groupCount;
    }
    // The block is optional: a frame that ends here, or other bytes, gives a reply without hot
    // backup. Once the mark is there, its field count must follow.
    const auto mark = frame.Span(at + 1, 2);
    if (mark && std::equal(mark->begin(), mark->end(), std::begin(kHotBackupMark))) {
        const std::optional<std::uint8_t> width = frame.U8(at + 3);
        if (!width) {
            return Dropped("no hot-backup field count");
        }
        // Counted from at: group count 0, mark 1 and 2, field count 3, first input 4. Whether the
        // bytes of all inputs came can be tested only once the tree's inputs are known.
        reply.hotBackupAt = at + 4;
        reply.hotBackupWidth = *width;
    }
    return reply;
}

bool IsNamed(const QString& name, const char* type)
{
    return name.compare(QLatin1String(type), Qt::CaseInsensitive) == 0;
}

// The type name, size and record of one position.
struct PositionEntry
{
    int position = 0;
    QString typeName;
    int width = 0;
    int height = 0;
    int card = 0;
};

// The tree, the entries of the positions and the DP work modes the reply gives.
struct CardsPlan
{
    std::vector<SourceTreeCard> cards;
    std::vector<PositionEntry> entries;
    // Card, input (both from 1) and work mode of each input of the DP form.
    std::vector<std::array<int, 3>> dpWorkModes;
};

// Lays out the tree without changing the host, which is only asked for source names. None when a
// position falls outside the tables. Cards with 4 and 2 unfolded inputs take positions 0 and 5,
// their inputs 1 to 4 and 6 to 7.
std::optional<CardsPlan> PlanTree(const CardsReply& reply, InputCardsVariant variant,
                                  const SourceTreeHost& host)
{
    static const QString kCardType = InputTypeNameOfCode(0);
    const bool folds = variant != InputCardsVariant::Separation106;
    CardsPlan plan;
    int p = 0;
    for (std::size_t k = 0; k < reply.cards.size(); ++k) {
        const int cardNumber = int(k) + 1;
        if (!TableIndex(p, kInputTableSize)) {
            return std::nullopt;
        }
        // The entry counts the card from 0, while the tree text and the source names count from 1.
        plan.entries.push_back({p, kCardType, 0, 0, int(k)});
        SourceTreeCard& card = plan.cards.emplace_back();
        card.text = QStringLiteral("C%1").arg(cardNumber);
        const std::vector<CardInput>& inputs = reply.cards[k];
        int folded = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const CardInput& input = inputs[i];
            const QString type = InputTypeNameOfCode(input.typeCode);
            if (variant == InputCardsVariant::Separation106) {
                plan.dpWorkModes.push_back({cardNumber, int(i) + 1, input.dpWorkMode});
            }
            // A NET or USB input at an odd index that follows one of its type is the second half
            // of a pair, shown as one input.
            if (folds && i % 2 == 1) {
                // An input at an even index is never folded, so the last entry is the input
                // directly before this one.
                const QString& before = plan.entries.back().typeName;
                if ((IsNamed(type, "NET") && IsNamed(before, "NET")) ||
                    (IsNamed(type, "USB") && IsNamed(before, "USB"))) {
                    ++folded;
                    continue;
                }
            }
            ++p;
            if (!TableIndex(p, kInputTableSize)) {
                return std::nullopt;
            }
            plan.entries.push_back({p, type, input.width, input.height, int(k)});
            // Numbers stay consecutive across folded halves: with four NET inputs, index 2 has one
            // fold before it and becomes input 2.
            const int inputNumber = int(i) - folded + 1;
            SourceTreeInput& item = card.inputs.emplace_back();
            item.text = host.GetSourceName(cardNumber, inputNumber, 0);
            item.image = GetInputTypeCode(type, input.width, input.height, 0);
            item.position = p;
            if (IsNamed(type, "CVBS")) {
                for (int s = 1; s <= kSubChannels; ++s) {
                    item.subChannels << host.GetSourceName(cardNumber, inputNumber, s);
                }
            }
        }
        // Steps past the card's last position, so that the next card gets one of its own, even
        // after a card without inputs.
        ++p;
    }
    return plan;
}

} // namespace

bool OnInputCardsReply(const ByteReader& frame, InputCardsVariant variant, InputSignals& inputs,
                       InputTypeNames& names, SourceTreeHost& host)
{
    const std::optional<CardsReply> reply = ReadReply(frame, variant);
    if (!reply) {
        return false;
    }
    std::optional<CardsPlan> plan = PlanTree(*reply, variant, host);
    if (!plan) {
        qWarning() << "input-card reply dropped: more sources than the console's tables hold";
        return false;
    }
    // The hot-backup bytes follow the inputs in tree order; all of them must have come.
    std::vector<SourceTreeInput*> treeInputs;
    // The pointers reach into the plan's cards, whose vectors must not grow or move until the tree
    // is rebuilt.
    for (SourceTreeCard& card : plan->cards) {
        for (SourceTreeInput& input : card.inputs) {
            treeInputs.push_back(&input);
        }
    }
    if (reply->hotBackupAt &&
        !frame.Has(*reply->hotBackupAt, treeInputs.size() * reply->hotBackupWidth)) {
        qWarning() << "input-card reply dropped: the hot-backup block reaches past the frame";
        return false;
    }

    // Copied before Clear so that the new names can be compared with the former ones.
    const QStringList before = names.Names();
    names.Clear();
    for (const PositionEntry& entry : plan->entries) {
        const auto at = std::size_t(entry.position);
        names.Set(entry.position, entry.typeName);
        // A card's own position gets the size 0 by 0. Positions beyond the new tree are not
        // written by this loop.
        inputs.SetSizeAt(at, {entry.width, entry.height});
        host.SourceItem(at).card = entry.card;
    }
    if (names.Names() != before) {
        names.SetStale(true);
    }
    for (const auto& [card, input, mode] : plan->dpWorkModes) {
        host.SaveDpWorkMode(card, input, mode);
    }
    if (reply->hotBackupAt) {
        // Missing fields leave the record as it was, and fields past the third are skipped by the
        // stride: with 5 fields, the input at n = 2 starts 10 bytes in.
        const std::size_t fields = std::min(reply->hotBackupWidth, kHotBackupFields);
        for (std::size_t n = 0; n < treeInputs.size(); ++n) {
            const std::size_t from = *reply->hotBackupAt + n * reply->hotBackupWidth;
            InputRecord& record = host.SourceItem(std::size_t(treeInputs[n]->position));
            if (fields >= 1) {
                record.hotBackup = *frame.U8(from) != 0 ? 1 : 0;
            }
            if (fields >= 2) {
                // Card and port come counted from 0 and are kept from 1, so byte 0 becomes 1.
                record.backupCard = *frame.U8(from + 1) + 1;
            }
            if (fields >= 3) {
                record.backupPort = *frame.U8(from + 2) + 1;
            }
            // Taken from the record, so with a field count of 0 the tree still shows the stored
            // flag.
            treeInputs[n]->hotBackup = record.hotBackup != 0;
        }
    }
    ScreenLayout& layout = host.Layout();
    layout.cardCount = reply->outputPorts;
    if (variant != InputCardsVariant::Standard) {
        std::copy(reply->cardValues.begin(), reply->cardValues.end(), layout.cardValues.begin());
    }
    if (reply->screenGroupCount) {
        host.SetScreenGroupCount(*reply->screenGroupCount);
    }
    host.RebuildSourceTree(plan->cards);
    return true;
}

void RegisterInputCardReplies(ReplyDispatcher& dispatcher, InputSignals& inputs,
                              InputTypeNames& names, std::shared_ptr<SourceTreeHost> host)
{
    const std::pair<ReplyHandlerId, InputCardsVariant> forms[] = {
        {ReplyHandlerId::InputCardsReply, InputCardsVariant::Standard},
        {ReplyHandlerId::InputCardsReply101, InputCardsVariant::Separation101},
        {ReplyHandlerId::InputCardsReply106, InputCardsVariant::Separation106},
    };
    for (const auto& [id, variant] : forms) {
        // The handler ignores the result, since a dropped reply has already been logged. It copies
        // variant, as the loop's binding ends with each pass.
        dispatcher.SetHandler(id, [&inputs, &names, host, variant = variant](const ByteReader& f) {
            OnInputCardsReply(LongFrameFields(f), variant, inputs, names, *host);
        });
    }
}

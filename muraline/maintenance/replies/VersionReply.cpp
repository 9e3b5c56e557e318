/*
 * Decodes the version reply into one CardVersion per card and shows them in a dialog. ReadCards
 * checks the frame's size and reads the fixed card blocks, then an optional extension that
 * supplies the rest of the second time stamp. RouteVersionReply joins the cards with the host's
 * context and queues the dialog; StampText formats either stamp.
 */
#include "maintenance/replies/VersionReply.h"

#include "core/ReplyRoutes.h"
#include "link/protocol/ByteReader.h"
#include "link/replies/ReplyDialogQueue.h"

#include <QDebug>

#include <utility>

namespace {

constexpr std::size_t kCountPos = 8;
constexpr std::size_t kFirstCard = 9;
constexpr std::size_t kCardSize = 11;
constexpr std::size_t kFrameTail = 3;
constexpr std::int32_t kYearBase = 2000;

// Needs 11 bytes. Years are sent as offsets, so 24 becomes 2024. The loop relies on the five
// fields after FirstYear being consecutive. The second stamp stops at the hour here.
CardVersion ReadCard(std::span<const std::uint8_t> bytes)
{
    using F = CardVersion::Field;
    CardVersion card;
    card.values[F::Type] = bytes[0];
    card.values[F::FirstYear] = kYearBase + bytes[1];
    for (int k = 1; k < 6; ++k) {
        card.values[std::size_t(F::FirstYear + k)] = bytes[std::size_t(1 + k)];
    }
    card.values[F::SecondYear] = kYearBase + bytes[7];
    card.values[F::SecondMonth] = bytes[8];
    card.values[F::SecondDay] = bytes[9];
    card.values[F::SecondHour] = bytes[10];
    return card;
}

} // namespace

namespace VersionReply {

bool IsShortStampModel(ModelCode code)
{
    return code >= 106 && code <= 109;
}

std::optional<std::vector<CardVersion>> ReadCards(const ByteReader& frame)
{
    const std::optional<std::uint8_t> count = frame.U8(kCountPos);
    // The size test keeps the subtraction below from wrapping around.
    if (!count || frame.Size() < kFrameTail) {
        return std::nullopt;
    }
    const std::size_t dataEnd = frame.Size() - kFrameTail;
    // Two cards put the extension at 9 + 11 * 2 = 31. All announced cards must fit, even those
    // that the table will not keep.
    const std::size_t extension = kFirstCard + kCardSize * *count;
    if (extension > dataEnd) {
        return std::nullopt;
    }
    std::vector<CardVersion> cards;
    const std::size_t kept = ClampCount(*count, VersionReport::kMaxCards);
    if (kept < *count) {
        qWarning() << "version reply:" << *count << "cards, the table shows the first" << kept;
    }
    for (std::size_t k = 0; k < kept; ++k) {
        cards.push_back(ReadCard(*frame.Span(kFirstCard + kCardSize * k, kCardSize)));
    }
    const bool extended =
        extension + 3 <= dataEnd && frame.U8(extension) == 0xFF && frame.U8(extension + 1) == 0x01;
    if (!extended) {
        return cards;
    }
    const std::size_t fields = *frame.U8(extension + 2);
    // A marked extension that is too short rejects the whole reply, not just the extension.
    if (fields * *count > dataEnd - (extension + 3)) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < kept; ++k) {
        // The step is the announced field count, so with 3 fields per card the third is passed
        // over; with 0 or 1 the missing values keep their defaults.
        const std::size_t at = extension + 3 + fields * k;
        if (fields >= 1) {
            cards[k].values[CardVersion::SecondMinute] = *frame.U8(at);
        }
        if (fields >= 2) {
            cards[k].values[CardVersion::SecondSecond] = *frame.U8(at + 1);
        }
    }
    return cards;
}

QString StampText(const CardVersion& card, bool first, ModelCode modelCode)
{
    const std::size_t base = first ? CardVersion::FirstYear : CardVersion::SecondYear;
    const auto value = [&](std::size_t k) {
        return card.values[base + k];
    };
    // Width 0 leaves minutes and seconds unpadded: 09:5:2 instead of 09:05:02. The hour has two
    // digits either way.
    const int width = IsShortStampModel(modelCode) ? 0 : 2;
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(value(0))
        .arg(value(1))
        .arg(value(2))
        .arg(value(3), 2, 10, QLatin1Char('0'))
        .arg(value(4), width, 10, QLatin1Char('0'))
        .arg(value(5), width, 10, QLatin1Char('0'));
}

} // namespace VersionReply

void RouteVersionReply(ReplyRouteSet& routes, VersionReplyHost host)
{
    const ReplyDialogQueue dialogs;
    PendingReplies& pending = routes.Routes().Pending();
    routes.Add(ReplyHandlerId::VersionReply, [host = std::move(host), dialogs,
                                              &pending](const ByteReader& frame) {
        std::optional<std::vector<CardVersion>> cards = VersionReply::ReadCards(frame);
        // Take comes last, so an unreadable reply does not use up the pending request.
        if (!cards || !host.context || !host.showVersions ||
            !pending.Take(ReplyHandlerId::VersionReply)) {
            return;
        }
        VersionReport report = host.context();
        report.cards = std::move(*cards);
        // The report is moved into the call, so the dialog does not depend on the frame.
        dialogs.Open([show = host.showVersions, report = std::move(report)] { show(report); });
    });
}

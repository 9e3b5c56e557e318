/*
 * Reads the device-test and temperature replies into records and hands them to the dialogs. Both
 * handlers share one Monitoring object, and both parse the frame in full before they ask the
 * pending replies for their entry, so a frame that does not parse reaches no dialog. A device-test
 * record opens through the queue, while a temperature record goes straight to its callback.
 */
#include "maintenance/replies/MonitoringReplies.h"

#include "core/ReplyRoutes.h"
#include "link/protocol/ByteReader.h"
#include "link/protocol/LongFrameFields.h"
#include "link/replies/ReplyDialogQueue.h"

#include <QDebug>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr std::size_t kStatusFrom = 8;
constexpr std::size_t kStatusPerCard = 9;
constexpr std::uint8_t kExtensionMark[] = {0xFF, 0xAA};
constexpr std::size_t kTemperaturesFrom = 6;
constexpr std::size_t kTemperatureSize = 3;

std::optional<DeviceTestRecord> ReadDeviceTest(const ByteReader& frame)
{
    const std::optional<std::uint8_t> cards = frame.U8(5);
    // A missing count stands as 0 only to form the span; the check below still drops such a frame.
    const auto status = frame.Span(kStatusFrom, kStatusPerCard * cards.value_or(0));
    if (!cards || !frame.Has(6, 2) || !status) {
        qWarning() << "device-test reply dropped: its cards reach past the frame";
        return std::nullopt;
    }
    // This has to come before the loops, which use the card number as an index into the record.
    if (*cards > DeviceTestRecord::kMaxCards) {
        qWarning() << "device-test reply dropped:" << *cards << "cards, at most"
                   << DeviceTestRecord::kMaxCards;
        return std::nullopt;
    }
    DeviceTestRecord record;
    record.cardCount = *cards;
    record.header = {*frame.U8(6), *frame.U8(7)};
    for (std::size_t k = 0; k < *cards; ++k) {
        for (std::size_t s = 0; s < kStatusPerCard; ++s) {
            // The frame goes card by card, the record value by value: value 0 of the second card
            // is status byte 9, frame byte 17, and lands in status[0][1].
            record.status[s][k] = (*status)[kStatusPerCard * k + s];
        }
    }
    // With 2 cards the status ends at byte 25 and the mark is looked for at 26.
    const std::size_t markAt = kStatusFrom + status->size();
    const auto mark = frame.Span(markAt, 2);
    // A missing mark is no error: the reply is the plain form and the record is complete without
    // an extension.
    if (!mark || !std::equal(mark->begin(), mark->end(), std::begin(kExtensionMark))) {
        return record;
    }
    const std::optional<std::uint8_t> width = frame.U8(markAt + 2);
    // width is the distance from one card to the next, of which at most two values are kept. With
    // 3 cards of width 4, the last card starts 8 bytes in, so 8 + 2 = 10 bytes must be present.
    const std::size_t read = std::min<std::size_t>(width.value_or(0), 2);
    // The last card's values end the extension.
    if (!width || (*cards > 0 && !frame.Has(markAt + 3, (*cards - 1) * *width + read))) {
        qWarning() << "device-test reply dropped: its extension reaches past the frame";
        return std::nullopt;
    }
    record.extension = true;
    for (std::size_t k = 0; k < *cards; ++k) {
        for (std::size_t v = 0; v < read; ++v) {
            record.extensionValues[v][k] = *frame.U8(markAt + 3 + k * *width + v);
        }
    }
    return record;
}

std::optional<TemperatureRecord> ReadTemperatures(const ByteReader& frame)
{
    const std::optional<std::uint8_t> cards = frame.U8(5);
    // A device that reports more cards than the dialog has slots for answers in a form the
    // console does not know: none of its values is trusted.
    if (cards && *cards > TemperatureRecord::kMaxCards) {
        qWarning() << "temperature reply dropped:" << *cards << "cards, at most"
                   << TemperatureRecord::kMaxCards;
        return std::nullopt;
    }
    const std::size_t kept = cards.value_or(0);
    const auto bytes = frame.Span(kTemperaturesFrom, kTemperatureSize * kept);
    if (!cards || !bytes) {
        qWarning() << "temperature reply dropped: its cards reach past the frame";
        return std::nullopt;
    }
    TemperatureRecord record;
    record.cardCount = int(kept);
    for (std::size_t k = 0; k < kept; ++k) {
        const std::span<const std::uint8_t> card = bytes->subspan(kTemperatureSize * k);
        record.kinds[k] = card[0];
        // High byte first: 0x01 0x0E is 270, or 27.0 degrees.
        record.tenthsCelsius[k] = card[1] << 8 | card[2];
    }
    return record;
}

struct Monitoring
{
    MonitoringDialogs dialogs;
    ReplyDialogQueue queue;
};

} // namespace

void RouteMonitoringReplies(ReplyRouteSet& routes, MonitoringDialogs dialogs)
{
    // Both handlers hold this pointer, so the dialogs and the queue live as long as either of
    // them.
    const auto monitoring = std::make_shared<Monitoring>();
    monitoring->dialogs = std::move(dialogs);
    PendingReplies& pending = routes.Routes().Pending();
    routes.Add(ReplyHandlerId::DeviceTestReply, [monitoring, &pending](const ByteReader& frame) {
        const std::optional<DeviceTestRecord> record = ReadDeviceTest(LongFrameFields(frame));
        const MonitoringDialogs& shown = monitoring->dialogs;
        // Take stands last: a dropped reply, or one without a dialog to show it, leaves the
        // pending entry untouched.
        if (!record || !shown.deviceTest || !pending.Take(ReplyHandlerId::DeviceTestReply)) {
            return;
        }
        // Language and model are read when the reply arrives and captured by value, so the dialog
        // gets those of that moment whenever the queue opens it.
        const int language = shown.language ? shown.language() : 0;
        const ModelCode model = shown.modelCode ? shown.modelCode() : kNoModelCode;
        monitoring->queue.Open([open = shown.deviceTest, language, model, record = *record] {
            open(language, model, record);
        });
    });
    routes.Add(ReplyHandlerId::TemperatureReply, [monitoring, &pending](const ByteReader& frame) {
        const std::optional<TemperatureRecord> record = ReadTemperatures(LongFrameFields(frame));
        if (record && monitoring->dialogs.temperatures &&
            pending.Take(ReplyHandlerId::TemperatureReply)) {
            monitoring->dialogs.temperatures(*record);
        }
    });
}

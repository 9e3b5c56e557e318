/*
 * Turns the two register replies into dump data or dialog text. RouteRegisterReplies installs one
 * handler for each reply. The first looks at the shared RegisterReadAll on every frame and passes
 * the value to CollectValue while a full read is active, otherwise to ShowValue. The second goes
 * to ShowValue even during a full read.
 */
#include "maintenance/replies/RegisterReplies.h"

#include "core/ReplyRoutes.h"
#include "link/replies/ShortReply.h"

#include <QDebug>

#include <utility>

namespace {

QString Hex(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

bool SameAddress(const QString& text, const QString& address)
{
    return text.compare(address, Qt::CaseInsensitive) == 0;
}

// Needs a non-null readAll. The value is stored by its address, not by arrival, while count only
// tallies replies, so an address that answers twice counts twice.
void CollectValue(const RegisterReplyHost& host, int address, std::uint8_t value)
{
    RegisterReadAll& run = *host.readAll;
    run.values[static_cast<std::size_t>(address)] = value;
    ++run.count;
    if (run.count < RegisterReadAll::kValueCount && address != RegisterReadAll::kLastAddress) {
        return;
    }
    // The run is closed before the dump is written, so a failed write ends it too and later values
    // go to the dialog again.
    run.count = 0;
    run.active = false;
    if (!host.saveDump || !host.saveDump(run.path, run.values)) {
        qWarning() << "the register dump could not be written to" << run.path;
    }
}

void ShowValue(const RegisterReplyHost& host, int firstRow, int lastRow, const QString& address,
               std::uint8_t value, int onlyRow)
{
    RegisterRows* rows = host.rows ? host.rows() : nullptr;
    if (rows == nullptr) {
        return;
    }
    // There is no early exit: several rows with the same address text all take the value.
    for (int row = firstRow; row <= lastRow; ++row) {
        if ((onlyRow < 0 || row == onlyRow) && SameAddress(rows->AddressText(row), address)) {
            rows->SetValueText(row, Hex(value, 2));
        }
    }
}

} // namespace

void RouteRegisterReplies(ReplyRouteSet& routes, RegisterReplyHost host)
{
    routes.Add(ReplyHandlerId::RegisterReadReply, [host](const ByteReader& frame) {
        const std::optional<ShortReply> reply = ReadShortReply(frame);
        if (!reply) {
            return;
        }
        const int address = reply->b3 << 8 | reply->b4;
        if (host.readAll != nullptr && host.readAll->active) {
            CollectValue(host, address, reply->unit);
            return;
        }
        ShowValue(host, 0, RegisterRows::kWideRows - 1, Hex(address, 4), reply->unit, -1);
    });
    routes.Add(ReplyHandlerId::RegisterRowReply, [host = std::move(host)](const ByteReader& frame) {
        const std::optional<ShortReply> reply = ReadShortReply(frame);
        if (!reply || reply->unit < 1 || reply->unit > 3) {
            return;
        }
        // Unit 1 gives row 30 - 1 + 1 = 30 and unit 3 gives row 32, the last one.
        ShowValue(host, RegisterRows::kWideRows, RegisterRows::kRowCount - 1, Hex(reply->b3, 2),
                  reply->b4, RegisterRows::kWideRows - 1 + reply->unit);
    });
}

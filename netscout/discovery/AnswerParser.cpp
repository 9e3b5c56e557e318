/*
 * Reads an answer in two stages: the status line decides whether it is read at all, then every
 * header line is split into a name and a value. A bad status line returns at once with no lines,
 * while a missing Uuid is found only after the split, so that fault comes with the lines filled
 * in.
 */
#include "discovery/AnswerParser.h"

#include "table/DeviceRecord.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAnswer, "netscout.answer")

namespace AnswerParser {

namespace {

// What a debug line quotes of a part: enough to recognise it, never a whole datagram.
constexpr qsizetype kQuotedLength = 64;

QByteArray WithoutCr(QByteArray line)
{
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return line;
}

// "HTTP/1.1 200 OK" passes. A request such as "M-SEARCH * HTTP/1.1" has three parts too, but fails
// at the protocol name. Two spaces in a row make an empty part, so "HTTP/1.1  200 OK" gives
// Fault::Status.
Fault CheckStatusLine(const QByteArray& statusLine)
{
    const QList<QByteArray> parts = WithoutCr(statusLine).split(' ');
    if (parts.size() < 3) {
        qCDebug(lcAnswer) << "Warn: unexpected message";
        return Fault::TooFewParts;
    }
    const QByteArray& protocol = parts[0];
    if (!protocol.startsWith("HTTP")) {
        qCDebug(lcAnswer) << "Warn: unexpected protocol name:" << protocol.left(kQuotedLength);
        return Fault::ProtocolName;
    }
    if (!protocol.endsWith("1.1")) {
        qCDebug(lcAnswer) << "Warn: unexpected protocol version:" << protocol.left(kQuotedLength);
        return Fault::ProtocolVersion;
    }
    if (!parts[1].contains("200")) {
        qCDebug(lcAnswer) << "Warn: unsupported method:" << parts[1].left(kQuotedLength);
        return Fault::Status;
    }
    return Fault::None;
}

} // namespace

Answer parse(const QByteArray& datagram)
{
    Answer answer;
    const qsizetype lineEnd = datagram.indexOf('\n');
    // A datagram without any LF is checked as an empty line and ends as TooFewParts, so lineEnd is
    // a real position in the code below.
    answer.fault = CheckStatusLine(lineEnd < 0 ? QByteArray() : datagram.left(lineEnd));
    if (answer.fault != Fault::None) {
        return answer;
    }

    QByteArray headers = datagram.mid(lineEnd + 1);
    const qsizetype zero = headers.indexOf('\0');
    if (zero >= 0) {
        headers.truncate(zero);
    }
    const QString separator = QStringLiteral(": ");
    // Empty lines are kept: a final LF adds one last entry with an empty name and value.
    for (const QByteArray& rawLine : headers.split('\n')) {
        const QString line = QString::fromUtf8(WithoutCr(rawLine));
        const qsizetype cut = line.indexOf(separator);
        QString name = cut < 0 ? line : line.left(cut);
        QString value = cut < 0 ? QString() : line.mid(cut + separator.size());
        // Compared before name and value are moved into the list. A later Uuid line replaces an
        // earlier one, even with an empty value.
        if (name == RecordKey::Uuid) {
            answer.uuid = value;
        }
        answer.lines.append({std::move(name), std::move(value)});
    }
    if (answer.uuid.isEmpty()) {
        qCDebug(lcAnswer) << "Warn: universally unique identifier is empty";
        answer.fault = Fault::EmptyUuid;
    }
    return answer;
}

} // namespace AnswerParser

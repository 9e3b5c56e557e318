/*
 * Builds the search request and the update datagram as bytes. An update is made in two steps,
 * since its body holds a hash of its head: the head is finished first, then hashed, and the token
 * follows as the second piece.
 */
#include "discovery/DiscoveryMessages.h"

#include "table/DataModel.h"

#include <QCryptographicHash>

namespace DiscoveryMessages {

namespace {

struct HeadLine
{
    const char* prefix;
    // Points to the key instead of copying it, so the table does not depend on that string being
    // constructed first.
    const QString* key;
};

// Lines 4 to 9; the Uuid line (3) comes from the argument itself.
const HeadLine kValueLines[] = {
    {"IPv4-Address: ", &RecordKey::Address}, {"IPv4-Netmask: ", &RecordKey::Netmask},
    {"IPv4-Gateway: ", &RecordKey::Gateway}, {"Device-Name: ", &RecordKey::DeviceName},
    {"Username: ", &RecordKey::Username},    {"Password: ", &RecordKey::Password},
};

// "a\nb" becomes "ab". Removing single bytes cannot split a character, because UTF-8 uses these
// values only for the control characters themselves.
QByteArray LineValue(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    bytes.removeIf([](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return bytes;
}

} // namespace

QByteArray searchRequest()
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\n\n");
}

QByteArray buildUpdateRequest(const DataModel& model, const QString& uuid)
{
    QByteArray head = QByteArrayLiteral("M-UPDATE * HTTP/1.1\n"
                                        "Encrypt: RSA-1024\n"
                                        "Uuid: ");
    head += LineValue(uuid) + '\n';
    for (const HeadLine& line : kValueLines) {
        head += line.prefix + LineValue(model.value(uuid, *line.key).toString()) + '\n';
    }
    head += "Transfer-Encoding: chunked\n";
    return head;
}

void appendChunk(QByteArray& body, const QByteArray& data)
{
    // No LF follows the data, so the next count starts right behind it: the pieces "ab" and "xyz"
    // give "2\nab3\nxyz", and an empty piece gives "0\n".
    body += QByteArray::number(data.size()) + '\n' + data;
}

QByteArray buildUpdateBody(const QByteArray& head, const QString& securityToken)
{
    QByteArray body;
    appendChunk(body, QCryptographicHash::hash(head, QCryptographicHash::Md5).toHex());
    // The token does not go through LineValue: its length is stated by the count, not by a line
    // end.
    appendChunk(body, securityToken.toUtf8());
    return body;
}

QByteArray updateDatagram(const DataModel& model, const QString& uuid)
{
    // The empty line is added before the hash is taken, so the MD5 covers it as well.
    const QByteArray head = buildUpdateRequest(model, uuid) + '\n';
    return head + buildUpdateBody(head, model.value(uuid, RecordKey::SecurityToken).toString());
}

} // namespace DiscoveryMessages

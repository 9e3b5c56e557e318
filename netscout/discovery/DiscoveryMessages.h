#pragma once

#include <QByteArray>
#include <QString>

class DataModel;

// The texts netscout sends: HTTP-style lines ending in one LF, values in UTF-8.
namespace DiscoveryMessages {

// "M-SEARCH * HTTP/1.1\n\n", which every device answers.
QByteArray searchRequest();

// Head lines 1 to 10 of a device's update request, from its record: address, netmask, gateway,
// name, user name and password, each written even when the record lacks it. CR, LF and NUL are
// left out of every value, so that a value cannot add lines of its own.
QByteArray buildUpdateRequest(const DataModel& model, const QString& uuid);

// Appends one piece of a chunked body: the decimal count of data's bytes, LF, then the bytes.
void appendChunk(QByteArray& body, const QByteArray& data);

// The two body pieces over a finished head (lines 1 to 11): the MD5 of the head in 32 lower-case
// hexadecimal digits, then the Security-Token.
QByteArray buildUpdateBody(const QByteArray& head, const QString& securityToken);

// The whole update datagram of a device: head, its ending empty line and the body.
QByteArray updateDatagram(const DataModel& model, const QString& uuid);

} // namespace DiscoveryMessages

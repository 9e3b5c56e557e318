#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The checks and the split of one answer datagram. Answers come from any sender on the LAN, so
// nothing in them is trusted beyond its form.
namespace AnswerParser {

enum class Fault
{
    None,
    TooFewParts,     // the status line has fewer than three space-separated parts
    ProtocolName,    // part 1 does not begin with "HTTP"
    ProtocolVersion, // part 1 does not end with "1.1"
    Status,          // part 2 does not contain "200"
    EmptyUuid,       // no "Uuid" line, or an empty value
};

struct Answer
{
    Fault fault = Fault::None;
    // The value of the last "Uuid" line.
    QString uuid;
    // Every header line as name and value, in line order. A line is cut at its first ": " only,
    // so a value keeps any ": " of its own; a line without one is a name with an empty value; one
    // CR before the LF is not part of the line.
    QList<std::pair<QString, QString>> lines;
};

// Checks the status line and splits the header lines (UTF-8, up to the datagram's end or its
// first zero byte). A fault is also written to the debug output.
Answer parse(const QByteArray& datagram);

} // namespace AnswerParser

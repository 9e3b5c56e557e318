/*
 * Builds the address pattern and tests whole texts against it.
 */
#include "edits/Ipv4Pattern.h"

QRegularExpression ipv4Expression()
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-4]|[01]?\d\d?))")));
}

bool isCompleteAddress(const QString& text)
{
    // Static, so that the pattern is built on the first call only.
    static const QRegularExpression expression = ipv4Expression();
    return expression.match(text).hasMatch();
}

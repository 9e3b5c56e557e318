/*
 * Keeps the pattern as a list of optional bytes, an empty one standing for any value, and compares
 * a frame with it position by position; frame bytes beyond the list are not looked at.
 */
#include "FramePattern.h"

#include <QStringList>

FramePattern::FramePattern(const QString& text)
{
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (pair == QLatin1String("??")) {
            m_bytes.emplace_back(std::nullopt);
            continue;
        }
        bool ok = false;
        const int value = pair.toInt(&ok, 16);
        if (ok && pair.size() == 2) {
            m_bytes.emplace_back(static_cast<char>(value));
        }
    }
}

bool FramePattern::Matches(QByteArrayView frame) const
{
    // Must come before the loop, which indexes the frame up to the pattern's length.
    if (frame.size() < static_cast<qsizetype>(m_bytes.size())) {
        return false;
    }
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (m_bytes[i] && *m_bytes[i] != frame[static_cast<qsizetype>(i)]) {
            return false;
        }
    }
    return true;
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// The beginning of a frame that a scripted answer waits for, written as hexadecimal pairs with
// "??" for a byte of any value: "E9 01 01 ?? 00" matches every hello frame. A frame matches when
// it begins with the pattern.
class FramePattern
{
public:
    FramePattern() = default; // matches every frame
    explicit FramePattern(const QString& text);

    bool Matches(QByteArrayView frame) const;

private:
    std::vector<std::optional<char>> m_bytes;
};

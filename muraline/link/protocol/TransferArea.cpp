/*
 * Keeps received blocks in one lazily sized buffer and saves its beginning to a file through
 * QSaveFile.
 */
#include "link/protocol/TransferArea.h"

#include <QSaveFile>

#include <algorithm>

bool TransferArea::Write(std::size_t offset, std::span<const std::uint8_t> bytes)
{
    // Comparing with the room left avoids offset + size, which could wrap round; the first test
    // keeps the subtraction from going below zero.
    if (offset > kCapacity || bytes.size() > kCapacity - offset) {
        return false;
    }
    if (m_bytes.empty()) {
        m_bytes.resize(kCapacity);
    }
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

std::span<const std::uint8_t> TransferArea::First(std::size_t count) const
{
    return std::span<const std::uint8_t>(m_bytes).first(std::min(count, m_bytes.size()));
}

bool TransferArea::SaveTo(const QString& path, std::size_t count) const
{
    const std::span<const std::uint8_t> bytes = First(count);
    // First gives fewer bytes than asked when the area holds less, so a save before any Write
    // fails here.
    if (bytes.size() != count) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size && file.commit();
}

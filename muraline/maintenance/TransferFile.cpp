#include "maintenance/TransferFile.h"

#include "link/protocol/BuiltFrame.h"

#include <QFile>

namespace {

// Reads go in pieces of this size, so that a file that grows while it is read is never read
// beyond the size it was checked at.
constexpr qint64 kPiece = 1 << 20;

} // namespace

TransferFile ReadTransferFile(QIODevice& file, qint64 maxSize)
{
    const qint64 size = file.size();
    if (size > maxSize) {
        return {{}, kTransferFileSizeText};
    }
    if (size <= 0) {
        return {{}, size == 0 ? QStringLiteral("TransferFileEmptyText") : kUpgradeFileReadText};
    }
    QByteArray content(size, Qt::Uninitialized);
    qint64 read = 0;
    while (read < size) {
        const qint64 got = file.read(content.data() + read, std::min(kPiece, size - read));
        if (got <= 0) {
            return {{}, kUpgradeFileReadText};
        }
        read += got;
    }
    return {content, {}};
}

TransferFile ReadTransferFile(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, kUpgradeFileReadText};
    }
    return ReadTransferFile(file, maxSize);
}

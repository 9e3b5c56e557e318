#include "maintenance/TransferFile.h"

#include "link/protocol/BuiltFrame.h"

#include <QFile>

TransferFile ReadTransferFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, kUpgradeFileReadText};
    }
    TransferFile read{file.readAll(), {}};
    if (read.content.size() != file.size()) {
        return {{}, kUpgradeFileReadText};
    }
    if (read.content.isEmpty()) {
        read.refusalKey = QStringLiteral("TransferFileEmptyText");
    }
    return read;
}

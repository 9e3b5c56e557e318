#pragma once

#include <QByteArray>
#include <QString>

// A file the operator chose for an upgrade or an import, read whole, or the [MessageText] key of
// the reason it cannot be sent (its insert is the path): kUpgradeFileReadText when it cannot be
// read, "TransferFileEmptyText" when it holds no byte (a device would be left waiting for data
// that never comes).
struct TransferFile
{
    QByteArray content;
    QString refusalKey;

    bool IsRefused() const { return !refusalKey.isEmpty(); }
};

TransferFile ReadTransferFile(const QString& path);

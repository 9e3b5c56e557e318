#pragma once

#include "link/frames/UpgradeFrames.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The longest file an upgrade or an import sends: as many bytes as the data frames can number.
// A device's data is 16 MiB at most and its firmware smaller still, so a larger file is never
// one to send.
inline constexpr qint64 kMaxTransferFileSize = kMaxBlockFileSize;

// A file the operator chose for an upgrade or an import, or the [MessageText] key of the reason
// it cannot be sent (its insert is the path): kUpgradeFileReadText when it cannot be read,
// kTransferFileSizeText when it is longer than maxSize, "TransferFileEmptyText" when it holds no
// byte (a device would be left waiting for data that never comes).
struct TransferFile
{
    QByteArray content;
    QString refusalKey;

    bool IsRefused() const { return !refusalKey.isEmpty(); }
};

// Reads an open file: its size is checked before a byte is read, so a file too large is refused
// without reading any of it; then exactly that many bytes are read, in pieces.
TransferFile ReadTransferFile(QIODevice& file, qint64 maxSize = kMaxTransferFileSize);
TransferFile ReadTransferFile(const QString& path, qint64 maxSize = kMaxTransferFileSize);

#pragma once

#include "maintenance/TransferFile.h"

#include <QObject>
#include <QString>

#include <functional>

// Reads the files of upgrades and imports on a worker thread, so that the UI thread never waits
// for a disk (ReadTransferFile: the size checked first, then exactly those bytes). Each result is
// handed to done on the reader's thread; a read still under way when the reader goes is dropped.
// Owner thread only.
class TransferFileReader : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const TransferFile& file)>;

    explicit TransferFileReader(QObject* parent = nullptr) : QObject(parent) {}

    void Read(const QString& path, Done done);
    // True while a read has not yet handed over its result.
    bool Busy() const { return m_pending > 0; }

private:
    int m_pending = 0;
};

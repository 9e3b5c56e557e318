/*
 * Reads a file on the global thread pool and brings the result back to the reader's own thread
 * through a promise and its continuation.
 */
#include "maintenance/TransferFileReader.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>

void TransferFileReader::Read(const QString& path, Done done)
{
    auto promise = std::make_shared<QPromise<TransferFile>>();
    QFuture<TransferFile> read = promise->future();
    promise->start();
    ++m_pending;
    read.then(this, [this, done = std::move(done)](const TransferFile& file) {
        // Lowered before done runs, so done no longer counts this read as pending when it asks
        // Busy.
        --m_pending;
        done(file);
    });
    QThreadPool::globalInstance()->start([promise, path] {
        promise->addResult(ReadTransferFile(path));
        promise->finish();
    });
}

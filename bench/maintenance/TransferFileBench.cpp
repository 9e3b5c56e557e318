// The reading of an upgrade or import file: a sparse 3 GiB file is refused, and the largest file
// a transfer takes is read, both through the reader the commands use. For each: the time until
// the UI thread has the result, the bytes the process read meanwhile (rchar of /proc/self/io),
// the peak memory, and the longest the UI thread went without running its timer; for the largest
// file also the time its data frames take to build on the UI thread. Built, not run by ctest.
#include "link/frames/UpgradeFrames.h"
#include "maintenance/TransferFileReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

qint64 ProcValue(const char* file, const QByteArray& key)
{
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : proc.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').front().toLongLong();
        }
    }
    return -1;
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

TransferFile Read(const char* name, const QString& path)
{
    TransferFileReader reader;
    std::optional<TransferFile> result;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ResetPeak();
    const qint64 readBefore = ProcValue("/proc/self/io", "rchar:");
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    tick.start(5);
    reader.Read(path, [&result](const TransferFile& file) { result = file; });
    while (!result && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const qint64 read = ProcValue("/proc/self/io", "rchar:") - readBefore;
    std::printf("%-26s %s after %8.2f ms, %10lld bytes read, peak %7.1f MiB, longest UI "
                "stall %lld ms\n",
                name, result && result->IsRefused() ? qPrintable(result->refusalKey) : "read", ms,
                static_cast<long long>(read),
                double(ProcValue("/proc/self/status", "VmHWM:")) / 1024.0,
                static_cast<long long>(longestGap));
    return result.value_or(TransferFile{});
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString huge = folder.filePath(QStringLiteral("huge.bin"));
    QFile sparse(huge);
    if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize(3ll << 30)) {
        std::printf("no sparse file of 3 GiB could be made in %s\n", qPrintable(folder.path()));
        return 1;
    }
    sparse.close();
    Read("sparse 3 GiB", huge);

    const QString largest = folder.filePath(QStringLiteral("largest.bin"));
    QFile full(largest);
    if (!full.open(QIODevice::WriteOnly) ||
        full.write(QByteArray(kMaxTransferFileSize, 'x')) != kMaxTransferFileSize) {
        std::printf("no file of %lld bytes could be written\n",
                    static_cast<long long>(kMaxTransferFileSize));
        return 1;
    }
    full.close();
    const TransferFile file = Read("largest taken (64 MiB-1K)", largest);
    QElapsedTimer build;
    build.start();
    const BuiltFrameList frames = BuildUpgradeDataFrames(file.content, 0x5A, 0xA5);
    std::printf("its %lld data frames built on the UI thread in %.1f ms\n",
                static_cast<long long>(frames.frames.size()), double(build.nsecsElapsed()) / 1e6);
    return 0;
}

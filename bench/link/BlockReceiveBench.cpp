#include "BlockPeerRig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr qsizetype kFileSize = 16 * 1024 * 1024;
constexpr int kTimeoutMs = 600000;

bool WriteFile(const QString& path)
{
    QByteArray bytes(kFileSize, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 1024) & 0xFF);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Starts program in folder with its input and output on the pty side given.
bool Start(QProcess& process, const QString& program, const QStringList& arguments,
           const QString& side, const QString& folder)
{
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(side);
    process.setStandardOutputFile(side);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStandardPaths::findExecutable(program), arguments);
    return process.waitForStarted(5000);
}

bool Ended(QProcess& process)
{
    return process.waitForFinished(kTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

// 16 MiB that sz sends in 1024-byte blocks, received by the console (serial port, reception,
// block receiver, the file written) and then by rz over the same pty pair: the console's time is
// the benchmark's, rz's and the ratio are counters (a ratio above 1 means the console is slower).
static void BM_BlockReceive16MiBAgainstRz(benchmark::State& state)
{
    for (auto _ : state) {
        BlockPeerRig rig;
        QTemporaryDir folder;
        const QString sent = folder.filePath(QStringLiteral("sent.bin"));
        if (!rig.Error().isEmpty() || !WriteFile(sent)) {
            state.SkipWithError(rig.Error().isEmpty() ? "the file could not be written"
                                                      : rig.Error().toStdString().c_str());
            return;
        }
        const QStringList szArguments = {QStringLiteral("--ymodem"), QStringLiteral("-k"),
                                         QStringLiteral("sent.bin")};

        QElapsedTimer console;
        console.start();
        rig.Blocks().StartReceiving(folder.filePath(QStringLiteral("console.bin")), {});
        if (!rig.StartPeer(QStringLiteral("sz"), szArguments, folder.path()) ||
            !rig.ReceiveUntilEnd(kTimeoutMs) || !rig.Finished()) {
            state.SkipWithError("the console did not receive the file");
            return;
        }
        const double consoleSeconds = static_cast<double>(console.nsecsElapsed()) / 1e9;
        rig.PeerExitCode(kTimeoutMs);
        rig.ClosePort();

        // Both receivers are timed until they hold the file; sz may still wait for the last
        // answer after that.
        QTemporaryDir rzFolder;
        QProcess rz;
        QProcess sz;
        QElapsedTimer peer;
        peer.start();
        if (!Start(rz, QStringLiteral("rz"), {QStringLiteral("--ymodem")}, rig.Pty().ConsoleSide(),
                   rzFolder.path()) ||
            !Start(sz, QStringLiteral("sz"), szArguments, rig.Pty().DeviceSide(), folder.path()) ||
            !Ended(rz)) {
            state.SkipWithError("rz did not receive the file");
            return;
        }
        const double rzSeconds = static_cast<double>(peer.nsecsElapsed()) / 1e9;
        sz.waitForFinished(kTimeoutMs);

        state.SetIterationTime(consoleSeconds);
        state.counters["console_MiB_per_s"] = kFileSize / 1048576.0 / consoleSeconds;
        state.counters["rz_MiB_per_s"] = kFileSize / 1048576.0 / rzSeconds;
        state.counters["console_to_rz_time"] = consoleSeconds / rzSeconds;
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_BlockReceive16MiBAgainstRz)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

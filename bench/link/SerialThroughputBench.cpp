#include "DeviceSimulator.h"
#include "PtyPair.h"
#include "SpinEventLoop.h"
#include "link/transport/CSerialPort.h"

#include <benchmark/benchmark.h>

// Bytes per second from the device side of a pty to the byte handler on the UI thread: the
// monitoring thread's reads, the blocking hand-off per read and the per-byte handler calls.
static void BM_SerialPtyToUiThread(benchmark::State& state)
{
    PtyPair pty;
    if (!pty.IsReady()) {
        state.SkipWithError(pty.Error().toStdString().c_str());
        return;
    }
    DeviceSimulator device;
    QObject owner;
    CSerialPort port;
    std::int64_t received = 0;
    std::uint8_t last = 0;
    const auto onByte = [&](std::uint8_t byte, int) {
        last = byte;
        ++received;
    };
    if (!device.OpenSerial(pty.DeviceSide()) ||
        !port.InitPort(&owner, onByte, pty.ConsoleSide(), 7, 'N', 8, 1, CSerialPort::EV_RXCHAR,
                       CSerialPort::kDefaultWriteBufferSize) ||
        !port.StartMonitoring()) {
        state.SkipWithError("the pty pair did not open");
        return;
    }
    const QByteArray burst(static_cast<qsizetype>(state.range(0)), '\x5A');
    for (auto _ : state) {
        const std::int64_t target = received + burst.size();
        device.Send({burst});
        if (!SpinEventLoop([&] { return received >= target; }, 30000)) {
            state.SkipWithError("the burst did not arrive within 30 s");
            return;
        }
    }
    benchmark::DoNotOptimize(last);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SerialPtyToUiThread)->Arg(64 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

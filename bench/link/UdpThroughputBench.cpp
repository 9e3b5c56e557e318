#include "DeviceSimulator.h"
#include "SpinEventLoop.h"
#include "link/transport/CSocClt.h"

#include <benchmark/benchmark.h>

// Datagrams per second from a device on loopback to the datagram handler on the UI thread: the
// reader's receive, the blocking hand-off per datagram and the handler call. The device sends
// bursts of 64 datagrams, few enough that the socket's buffer never drops one.
static void BM_UdpLoopbackToUiThread(benchmark::State& state)
{
    constexpr int kBurst = 64;
    const int size = static_cast<int>(state.range(0));
    DeviceSimulator device;
    QObject window;
    std::int64_t received = 0;
    NetLinkOwner owner;
    owner.window = &window;
    owner.onDatagram = [&](std::span<const std::uint8_t>) {
        ++received;
    };
    CSocClt client;
    client.SetLocalPort(0);
    if (!device.ListenUdp() ||
        !client.ConnectUdp(owner, QStringLiteral("127.0.0.1"), QString::number(device.UdpPort())) ||
        !client.SendBytes(QByteArray(1, '\x31')) || !device.WaitForFrames(1, 5000)) {
        state.SkipWithError("the loopback link did not open");
        return;
    }
    const DeviceReply burst(QByteArray(kBurst * size, '\x5A'), 0, QList<int>(kBurst, size));
    for (auto _ : state) {
        const std::int64_t target = received + kBurst;
        device.Send(burst);
        if (!SpinEventLoop([&] { return received >= target; }, 30000)) {
            state.SkipWithError("a burst was lost");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    state.SetBytesProcessed(state.iterations() * kBurst * size);
}
BENCHMARK(BM_UdpLoopbackToUiThread)
    ->Arg(8)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

#include "fusion/FusionPushWorker.h"
#include "fusion/frames/FusionDatagrams.h"
#include "fusion/frames/FusionMapPacing.h"
#include "fusion/warp/WarpEngine.h"
#include "link/transport/MemoryLink.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChannel = 0;
// The top-left keystone corner in preview coordinates (the model space starts 8 pixels in).
constexpr int kCornerX = 8;
constexpr int kCornerY = 8;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

// One drag step of a keystone corner with Ctrl (the move and the release that encodes the map),
// then the largest map (the whole 460800-byte buffer, 450 pieces) sent at the first transfer's
// pacing through the push worker to an in-memory link. The counters give the regeneration and
// the send apart; the benchmark's time is the whole.
static void BM_DragToLastMapDatagram(benchmark::State& state)
{
    WarpEngine warp;
    warp.CreateGrid(kChannel);
    warp.ResetChannel(kChannel);
    QObject context;
    MemoryLink link(LinkPath::Network);
    if (link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}})) {
        state.SkipWithError("the in-memory link did not open");
        return;
    }
    FusionPushWorker worker;
    const std::chrono::microseconds gap =
        FusionMapPacing::Gap(FusionMapPacing::Next(FusionMapPacing::kDefault, 0));
    double regeneration = 0;
    double send = 0;
    int step = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const int offset = (step++ % 2 == 0) ? 12 : 4;
        warp.MouseEvent(WarpEngine::Mouse::Press, kCornerX, kCornerY, true, false, kChannel);
        warp.MouseEvent(WarpEngine::Mouse::Move, kCornerX + offset, kCornerY + offset, true, false,
                        kChannel);
        warp.MouseEvent(WarpEngine::Mouse::Release, kCornerX + offset, kCornerY + offset, true,
                        false, kChannel);
        const WarpMap map = warp.Map(kChannel);
        std::vector<FusionDatagram> datagrams;
        for (QByteArray& piece :
             FusionDatagrams::MapPieces(map.buffer, WarpEngine::kMapBufferBytes)) {
            datagrams.push_back({std::move(piece), gap});
        }
        const Clock::time_point regenerated = Clock::now();
        std::promise<void> done;
        const QMetaObject::Connection connection = QObject::connect(
            &worker, &FusionPushWorker::finished, &context,
            [&done](int, int, int) { done.set_value(); }, Qt::DirectConnection);
        worker.Push(DeviceLinkRef{&link}, kChannel, std::move(datagrams));
        done.get_future().wait();
        QObject::disconnect(connection);
        const Clock::time_point sent = Clock::now();
        regeneration += Milliseconds(regenerated - start);
        send += Milliseconds(sent - regenerated);
        benchmark::DoNotOptimize(map.size);
    }
    const double iterations = double(state.iterations());
    state.counters["regeneration_ms"] = regeneration / iterations;
    state.counters["paced_send_ms"] = send / iterations;
    state.counters["pieces"] =
        double(WarpEngine::kMapBufferBytes / FusionDatagrams::kMapPieceBytes);
    warp.DeleteGrid(kChannel);
}
BENCHMARK(BM_DragToLastMapDatagram)->Unit(benchmark::kMillisecond)->Iterations(5);

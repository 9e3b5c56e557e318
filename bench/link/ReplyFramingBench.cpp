#include "FakeDeviceView.h"
#include "SettableDevice.h"
#include "Yardsticks.h"
#include "core/DeviceEvents.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "screens/api/ScreenGaps.h"
#include "screens/replies/ScreenReplies.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <span>
#include <vector>

namespace {

// Short replies with a registered handler (screen gaps), so each frame goes the whole way:
// framing, the dispatcher's copy, the routing, the handler and the refresh request.
constexpr std::array<std::uint8_t, 8> kGapReply = {0xE9, 0x01, 0x14, 0x04, 0x06, 0x08, 0x0D, 0x0A};
constexpr int kFramesPerRound = 1024;

struct Receiver
{
    Receiver()
    {
        RegisterScreenReplies(dispatcher, gaps, device);
        dispatcher.SetHandler(ReplyHandlerId::WindowStateReply,
                              [this](const ByteReader& frame) { handled += frame.Size(); });
    }

    SettableDevice device;
    DeviceEvents events;
    ScreenGaps gaps{events};
    FakeDeviceView view;
    ReplyDispatcher dispatcher{device};
    ReplyRefresh refresh{view.RefreshRun(), view.RefreshPaused()};
    ReplyReception reception{device, dispatcher, refresh, view, view};
    std::size_t handled = 0;
};

} // namespace

// Short frames per second arriving byte by byte on the serial path.
static void BM_SerialShortFrames(benchmark::State& state)
{
    Receiver receiver;
    std::vector<std::uint8_t> stream;
    for (int i = 0; i < kFramesPerRound; ++i) {
        stream.insert(stream.end(), kGapReply.begin(), kGapReply.end());
    }
    for (auto _ : state) {
        for (const std::uint8_t byte : stream) {
            receiver.reception.OnCommByte(byte, 1);
        }
        benchmark::DoNotOptimize(receiver.gaps.Vertical());
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRound);
}
BENCHMARK(BM_SerialShortFrames);

// Short frames per second, one per datagram.
static void BM_DatagramShortFrames(benchmark::State& state)
{
    Receiver receiver;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRound; ++i) {
            receiver.reception.OnSocketData(kGapReply);
        }
        benchmark::DoNotOptimize(receiver.gaps.Vertical());
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRound);
}
BENCHMARK(BM_DatagramShortFrames);

// Long frames of the given size per second, one per datagram, to a registered handler.
static void BM_DatagramLongFrames(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    Receiver receiver;
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(size), 0x22);
    frame[0] = 0xEA;
    frame[1] = 0x01;
    frame[2] = 0x5A;
    frame[3] = static_cast<std::uint8_t>(size >> 8);
    frame[4] = static_cast<std::uint8_t>(size & 0xFF);
    for (auto _ : state) {
        receiver.reception.OnSocketData(frame);
        benchmark::DoNotOptimize(receiver.handled);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_DatagramLongFrames)->Arg(64)->Arg(1024)->Arg(8192);

// The yardstick of the long frames: the same bytes copied once, as a frame's own copy must be.
static void BM_MemcpyLongFrames(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint8_t> frame(size, 0x22);
    std::vector<std::uint8_t> copy(size);
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), size);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_MemcpyLongFrames)->Arg(64)->Arg(1024)->Arg(8192);

// The reception runs on the thread of a Qt event loop, so the benchmarks run under an application
// object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr YardstickPair kPairs[] = {
        {"BM_DatagramLongFrames/64", "BM_MemcpyLongFrames/64"},
        {"BM_DatagramLongFrames/1024", "BM_MemcpyLongFrames/1024"},
        {"BM_DatagramLongFrames/8192", "BM_MemcpyLongFrames/8192"},
    };
    return RunWithYardsticks(argc, argv, kPairs);
}

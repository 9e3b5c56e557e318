// wallfeed: receives the device's UDP wall stream and hands each frame to the main
// program over the frame hand-off; keeps the stream alive; ends on the first tick after the main
// program closed the hand-off (or at the first tick when it has none).

#include "HandOffSender.h"
#include "IdleTicks.h"
#include "WallStreamReceiver.h"
#include "WallfeedArguments.h"
#include "WallfeedWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTickMs = 1000;

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    WallfeedArguments parsed = ParseWallfeedArguments(arguments);
    parsed.ApplyDefaults();

    // The window only with -debug; a normal run needs no display.
    std::unique_ptr<QCoreApplication> application =
        parsed.debug ? std::make_unique<QApplication>(argc, argv)
                     : std::make_unique<QCoreApplication>(argc, argv);

    handoff::HandOffSender sender;
    if (parsed.socketName.empty()) {
        std::fprintf(stderr, "wallfeed: no hand-off socket name; ending at the first tick\n");
    } else if (const std::string error = sender.Connect(parsed.socketName, wallstream::kFrameBytes);
               !error.empty()) {
        std::fprintf(stderr, "wallfeed: hand-off %s: %s\n", parsed.socketName.c_str(),
                     error.c_str());
    }

    idle::KeepAliveTicks ticks;
    WallStreamReceiver receiver(sender, [&ticks] { ticks.OnFrame(); });
    if (const std::string error =
            receiver.Start(parsed.localPort, parsed.localAddress, parsed.remoteAddress);
        !error.empty()) {
        std::fprintf(stderr, "wallfeed: %s\n", error.c_str());
    } else {
        // The kernel reports twice the size it grants for data (the rest is its bookkeeping).
        std::fprintf(stderr,
                     "wallfeed: receiving on %s:%d from %s, receive buffer %d bytes asked, %d "
                     "granted by %s (the kernel reports %d)\n",
                     parsed.localAddress.c_str(), int(receiver.LocalPort()),
                     parsed.remoteAddress.c_str(), wallstream::kReceiveBufferBytes,
                     receiver.GrantedReceiveBuffer() / 2, receiver.ReceiveBufferNote().c_str(),
                     receiver.GrantedReceiveBuffer());
    }

    std::unique_ptr<WallfeedWindow> window;
    if (parsed.debug) {
        window = std::make_unique<WallfeedWindow>(
            parsed, [&receiver](bool discard) { receiver.SetDiscardBadFrames(discard); });
        window->show();
    }

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // "The window is gone" is "the peer closed the hand-off".
        if (!sender.IsConnected() || sender.PeerGone()) {
            receiver.Stop();
            QCoreApplication::exit(1);
            return;
        }
        if (ticks.Tick()) {
            receiver.KeepAlive();
        }
        if (window) {
            window->ShowCounters(receiver.Counters());
        }
    });
    timer.start(kTickMs);
    const int result = QCoreApplication::exec();
    receiver.Stop();
    return result;
}

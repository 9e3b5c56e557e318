// The console's CPU time per second of a live preview at 60 wall frames/s: the whole console as
// the program builds it, with its main frame (the display pane shown) on the offscreen platform,
// connected to the simulated device on loopback, live preview on; wallfeed started by the console
// takes 320 x 1920 frames from a sender thread of this program. The console's CPU is the process's
// minus the sender thread's. Prints the figures; not run by ctest.
// Usage: preview_console_cpu_bench [seconds (60)]

#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "WallStreamFrame.h"
#include "app/Console.h"
#include "app/MainFrameServices.h"
#include "link/session/DeviceConnector.h"
#include "preview/PreviewController.h"
#include "shell/frame/CMainFrame.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Frames of the wall stream from 127.0.0.1 to wallfeed at 127.0.0.2:6868 at 60 frames/s until
// stop; the thread's own CPU seconds in *cpu.
std::uint64_t SendFrames(const std::atomic<bool>& stop, double* cpu)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int buffer = 8 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(PreviewController::kWallStreamPort);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1);
    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    WallStreamFrame frame;
    const auto period = std::chrono::nanoseconds(std::int64_t(1e9 / 60));
    Clock::time_point next = Clock::now();
    std::uint64_t frames = 0;
    while (!stop) {
        frame.Send(fd, [&stop] { return stop.load(); });
        ++frames;
        next += period;
        std::this_thread::sleep_until(next);
    }
    ::send(fd, "\x01", 1, 0);
    ::close(fd);
    *cpu = ThreadCpuSeconds();
    return frames;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;

    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    RecordingMessageBox boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator device;
    if (!device.ListenUdp()) {
        std::fprintf(stderr, "the simulated device cannot listen\n");
        return 1;
    }
    // The hello answer of a processor model with a live preview (729, model code 20).
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")),
                    {DeviceReply(HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A")))}});
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
    environment.frameServices = &services;
    environment.communicationDialog = [&device](int, CSerialPort&, CommunicationChoice& choice,
                                                QWidget*) {
        choice.settings.m_connectMode = 0;
        choice.settings.m_deviceIp = QStringLiteral("127.0.0.1");
        choice.settings.m_devicePort = QString::number(device.UdpPort());
        choice.settings.m_adapterName = QStringLiteral("lo");
        choice.settings.m_adapterAddress = QStringLiteral("127.0.0.2");
        return true;
    };
    WallEnvironment wall;
    wall.displayPane = &services;
    Console console(environment, wall);
    frame.AttachView(&console.View());
    console.Preview().SetPicturePane(&services);
    frame.resize(1600, 900);
    frame.show();
    console.OnCommand(DeviceConnector::ID_CONNECT);
    if (!SpinEventLoop([&] { return console.Device().Status().IsConnected(); })) {
        std::fprintf(stderr, "the console did not connect to the simulated device\n");
        return 1;
    }
    console.Preview().SetLivePreview(true);
    console.Preview().UpdateDisplayPane();
    PreviewController& preview = console.PreviewControl();
    if (!SpinEventLoop([&] { return preview.Listener().PeerCount() == 1; })) {
        std::fprintf(stderr, "wallfeed did not connect\n");
        return 1;
    }

    std::atomic<bool> stop{false};
    double senderCpu = 0;
    std::uint64_t sent = 0;
    const double cpuBefore = ProcessCpuSeconds();
    const std::uint64_t framesBefore = preview.Listener().Frames();
    const Clock::time_point start = Clock::now();
    std::thread sender([&] { sent = SendFrames(stop, &senderCpu); });
    SpinEventLoop([] { return false; }, int(seconds * 1000));
    stop = true;
    sender.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double consoleCpu = ProcessCpuSeconds() - cpuBefore - senderCpu;
    const std::uint64_t shown = preview.Listener().Frames() - framesBefore;
    std::printf("console at 60 wall frames/s (320x1920x3) for %.1f s: %llu frames sent, %llu "
                "handed to the console (%.1f/s)\n",
                elapsed, static_cast<unsigned long long>(sent),
                static_cast<unsigned long long>(shown), double(shown) / elapsed);
    std::printf("  console CPU: %.1f ms per second (%.2f ms per frame)\n",
                consoleCpu * 1000.0 / elapsed, shown ? consoleCpu * 1000.0 / double(shown) : 0.0);
    return 0;
}

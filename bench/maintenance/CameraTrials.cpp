// The hostile-camera trials against the monitor card dialog's camera login, each against a fake
// camera on 127.0.0.1: an endless reply, a 50 MB reply, a camera that trickles a byte every 2 s,
// and stream addresses in a foreign namespace or outside the camera. For each: the peak memory
// of the trial, the longest the UI thread went without running its timer, the time from the
// double click until the dialog gave up, and what the dialog showed. The fake camera runs in a
// process of its own. Built, not run by ctest.
#include "FakeCamera.h"
#include "MessageBoxSeam.h"
#include "ProgramFolder.h"
#include "WidgetMessageBox.h"
#include "maintenance/UnavailableRslk.h"
#include "maintenance/dialogs/CRSLKPropertyDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <memory>

namespace {

// The process's peak resident size since the last reset, in MiB.
double PeakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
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

QByteArray Profiles()
{
    return FakeCamera::Envelope(
        "<trt:GetProfilesResponse><trt:Profiles token=\"main\"/></trt:GetProfilesResponse>");
}

void Endless(QTcpSocket& socket)
{
    socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml\r\n"
                 "Transfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, ' ') + "\r\n";
    // Up to 4 GiB: far beyond what the client may take.
    auto chunks = std::make_shared<int>(0);
    const auto more = [&socket, chunk, chunks] {
        while (socket.bytesToWrite() < 8 * chunk.size() && *chunks < 65536) {
            ++*chunks;
            socket.write(chunk);
        }
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
    more();
}

void Trickle(QTcpSocket& socket, const QByteArray& answer, int intervalMs)
{
    auto* timer = new QTimer(&socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket, timer, answer, sent] {
        socket.write(answer.mid((*sent)++, 1));
        if (*sent >= answer.size()) {
            timer->stop();
        }
    });
    timer->start(intervalMs);
}

QByteArray StreamReply(const QByteArray& mediaUri)
{
    return FakeCamera::Envelope("<trt:GetStreamUriResponse>" + mediaUri +
                                "</trt:GetStreamUriResponse>");
}

struct Trial
{
    const char* name;
    std::function<void(QTcpSocket&, const QByteArray&)> respond;
};

// The fake camera in a process of its own (this program, started with "--serve" and the trial's
// name), so that what it costs to make and write its replies is not counted as the dialog's.
class CameraProcess
{
public:
    explicit CameraProcess(const char* trial)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--serve"), QString::fromLatin1(trial)});
        m_process.waitForReadyRead(10000);
        m_deviceService = QString::fromLatin1(m_process.readLine().trimmed());
    }
    ~CameraProcess()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    QString DeviceService() const { return m_deviceService; }

private:
    QProcess m_process;
    QString m_deviceService;
};

// Runs the trial; with showBoxes the dialog's message boxes are the real ones, for a screenshot.
void Run(const Trial& trial, bool showBoxes)
{
    const CameraProcess camera(trial.name);
    QString shown;
    MessageBoxSeam::Handler previous =
        MessageBoxSeam::SetHandler(MessageBoxSeam::ShowWidgetMessageBox);
    if (!showBoxes) {
        previous = MessageBoxSeam::SetHandler([&shown](const MessageBoxSeam::Request& request) {
            shown += (shown.isEmpty() ? QString() : QStringLiteral(" | ")) + request.textKey +
                     QStringLiteral(": ") + request.text;
            return MessageBoxSeam::IDOK;
        });
    }
    int loginsAsked = 0;
    UnavailableRslk card;
    CRSLKPropertyDlg::Seams seams;
    seams.localAddresses = {QStringLiteral("127.0.0.1")};
    seams.probe = [&camera](const QString&, QObject* receiver,
                            std::function<void(const QJsonObject&)> onDevice) {
        const QString url = camera.DeviceService();
        QMetaObject::invokeMethod(
            receiver,
            [onDevice, url] {
                onDevice({{"XAddrs", QJsonArray{url}}});
            },
            Qt::QueuedConnection);
    };
    // The operator cancels the login dialog.
    seams.cameraLogin = [&loginsAsked](int, const CameraLogin&) {
        ++loginsAsked;
        return std::optional<CameraLogin>();
    };
    seams.cameraDefaults = {QStringLiteral("admin"), QStringLiteral("camera-pw")};
    CRSLKPropertyDlg dialog(0, QString(), card, std::move(seams));
    dialog.show();
    auto* cameras = dialog.Control<QTreeWidget>(CRSLKPropertyDlg::IDC_CAMERA_TREE);
    QElapsedTimer wait;
    wait.start();
    // The camera listed and the dialog painted before anything is measured.
    while ((cameras->topLevelItemCount() == 0 || wait.elapsed() < 500) && wait.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // The UI thread's timer: the longest gap between two of its 5 ms ticks.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ResetPeak();
    const double before = PeakMiB();
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    tick.start(5);
    dialog.OnCameraDblClk(cameras->topLevelItem(0));
    while (dialog.CameraBusy() && clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const qint64 gaveUp = clock.elapsed();
    // A camera that goes on sending after the refusal must cost nothing more.
    while (clock.elapsed() < gaveUp + 3000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    tick.stop();
    QStringList listed;
    for (int child = 0; child < cameras->topLevelItem(0)->childCount(); ++child) {
        listed << cameras->topLevelItem(0)->child(child)->text(0);
    }
    std::printf("%-34s memory %5.1f MiB, peak till 3 s after %5.1f MiB  longest UI stall %4lld ms  "
                "gave up after %6lld ms  "
                "logins asked %d  listed [%s]  shown: %s\n",
                trial.name, before, PeakMiB(), static_cast<long long>(longestGap),
                static_cast<long long>(gaveUp), loginsAsked, qPrintable(listed.join(", ")),
                shown.isEmpty() ? "nothing" : qPrintable(shown));
    std::fflush(stdout);
    MessageBoxSeam::SetHandler(previous);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The shipped language files, so that the boxes carry their texts.
    QTemporaryDir home;
    QString error;
    if (!ProgramFolder::Initialise({QStringLiteral("bench"), QStringLiteral("--home"), home.path()},
                                   &error)) {
        std::printf("no data folder: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray profiles = Profiles();
    const Trial trials[] = {
        {"endless reply",
         [](QTcpSocket& socket, const QByteArray&) {
             Endless(socket);
         }},
        {"50 MB reply",
         [](QTcpSocket& socket, const QByteArray&) {
             socket.write(FakeCamera::Http(FakeCamera::Envelope(QByteArray(50'000'000, ' '))));
         }},
        {"trickle, a byte every 2 s",
         [profiles](QTcpSocket& socket, const QByteArray&) {
             Trickle(socket, FakeCamera::Http(profiles), 2000);
         }},
        {"foreign-namespace stream address",
         [profiles](QTcpSocket& socket, const QByteArray& request) {
             socket.write(FakeCamera::Http(
                 request.contains("GetProfiles")
                     ? profiles
                     : StreamReply("<x:MediaUri xmlns:x=\"urn:evil\"><x:Uri>file:///etc/shadow"
                                   "</x:Uri></x:MediaUri>")));
         }},
        {"file:// in the camera's own Uri",
         [profiles](QTcpSocket& socket, const QByteArray& request) {
             socket.write(FakeCamera::Http(
                 request.contains("GetProfiles")
                     ? profiles
                     : StreamReply("<trt:MediaUri><tt:Uri>file:///etc/shadow</tt:Uri>"
                                   "</trt:MediaUri>")));
         }},
        {"rtsp:// on another host",
         [profiles](QTcpSocket& socket, const QByteArray& request) {
             socket.write(FakeCamera::Http(
                 request.contains("GetProfiles")
                     ? profiles
                     : StreamReply("<trt:MediaUri><tt:Uri>rtsp://10.9.9.9/live</tt:Uri>"
                                   "</trt:MediaUri>")));
         }},
    };
    if (argc > 2 && QByteArray(argv[1]) == "--serve") {
        for (const Trial& trial : trials) {
            if (QByteArray(trial.name) == argv[2]) {
                FakeCamera camera;
                camera.respond = trial.respond;
                std::printf("%s\n", qPrintable(camera.DeviceService()));
                std::fflush(stdout);
                return QCoreApplication::exec();
            }
        }
        return 1;
    }
    // Arguments: an optional part of a trial's name, then an optional "--show".
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool showBoxes = argc > 2 && QByteArray(argv[2]) == "--show";
    for (const Trial& trial : trials) {
        if (only.isEmpty() || QByteArray(trial.name).contains(only)) {
            Run(trial, showBoxes);
        }
    }
    return 0;
}

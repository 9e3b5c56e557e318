/*
 * Starts and stops the source of live pictures, which is either an external program or the
 * in-process decoder, and forwards its frames to the hooks. External programs deliver through the
 * listener's socket, the decoder through a callback. Both share the start counter in the monitor
 * receiver, where 0 means that a start may go ahead. Stopping the receiver also stops the decoder,
 * which keeps the two from running together.
 */
#include "preview/PreviewController.h"

#include "device/CardAddress.h"
#include "preview/DisplayPreview.h"
#include "preview/StreamDecoder.h"

#include <QDebug>
#include <QProcess>

// The sender check refuses process id 0 explicitly, because ProcessId is also 0 while nothing runs
// and the two would match.
PreviewController::PreviewController(Hooks hooks, std::optional<DisplayParts> display)
    : m_hooks(std::move(hooks)),
      m_listener([this](qint64 pid) { return pid != 0 && pid == m_monitorReceiver.ProcessId(); },
                 [this](const handoff::ReceivedFrame& frame) {
                     if (!m_hooks.receiverFrame) {
                         return;
                     }
                     // The picture over the mapped slot, no copy: the slot stays held while the
                     // preview keeps the picture.
                     const PreviewPicture picture(frame.pixels.data(), int(frame.notice.width),
                                                  int(frame.notice.height),
                                                  qsizetype(frame.notice.width) * 3, frame.hold);
                     m_hooks.receiverFrame(frame.pid, int(frame.notice.tag), picture);
                 },
                 kLargestFrame)
{
    m_monitorReceiver.m_onStop = [this] {
        if (m_decoder) {
            m_decoder->Stop();
        }
    };
    if (const std::string error = m_listener.Listen(); !error.empty()) {
        qWarning().noquote() << "frame hand-off: cannot listen:" << QString::fromStdString(error);
    }
    if (display) {
        m_display = std::make_unique<DisplayPreview>(
            *display, m_monitorReceiver,
            [this](const QString& localAddress, const QString& deviceAddress) {
                StartWallVideoReceiver(localAddress, deviceAddress);
            });
    }
}

PreviewController::~PreviewController()
{
    StopMonitorReceiver();
    // The receiver's own destructor calls Stop again; with the hook cleared, that call cannot
    // reach a decoder that may already be destroyed.
    m_monitorReceiver.m_onStop = {};
    m_listener.Close();
}

void PreviewController::StartWallVideoReceiver(const QString& localAddress,
                                               const QString& deviceAddress)
{
    StartProgram(QStringLiteral("wallfeed"), {SocketName(), QString::number(m_hooks.wallStreamPort),
                                              localAddress, deviceAddress});
}

bool PreviewController::StartMonitorStream(const QString& cardAddress)
{
    // Checked before the address becomes part of the stream URL.
    if (!IsUnicastIpv4(cardAddress)) {
        qWarning().noquote() << "monitor stream not started: the card address" << cardAddress
                             << "is not one unicast IPv4 host";
        return false;
    }
    const QString url = QStringLiteral("rtsp://%1:8554/live").arg(cardAddress);
    if (!m_hooks.modelCode || !IsDecoderModel(m_hooks.modelCode())) {
        StartProgram(QStringLiteral("streamtap"), {SocketName(), url});
        return true;
    }
    // Models 106 to 109: the stream is decoded here. Only one receiver at a time.
    if (m_decoder) {
        StopMonitorReceiver();
    } else {
        m_decoder = std::make_unique<StreamDecoder>([this](const PreviewPicture& picture) {
            if (m_hooks.decodedFrame) {
                m_hooks.decodedFrame(picture);
            }
        });
    }
    // A running external program gives way to the decoder, and its Stop sets the counter back to
    // 0, so that the test below lets the decoder start.
    if (m_monitorReceiver.IsRunning()) {
        m_monitorReceiver.Stop();
    }
    // At 0 the decoder starts and the counter becomes 1. Above 0, as after a program that failed
    // to start, the request is only counted and still reports true.
    if (m_monitorReceiver.m_startCount++ > 0) {
        return true;
    }
    m_decoder->Start(url);
    return true;
}

void PreviewController::StopMonitorReceiver()
{
    if (m_decoder) {
        m_decoder->Stop();
    }
    m_monitorReceiver.Stop();
}

// A request during a running receiver replaces it: the stop takes the counter from 1 to 0 and the
// new start brings it back to 1. After a failed start no process is held, so nothing is stopped
// and the counter goes from 1 to 2.
void PreviewController::StartProgram(const QString& name, const QStringList& arguments)
{
    // A receiver that ended by itself is gone like a stopped one: the request starts a new one.
    if (m_monitorReceiver.IsRunning() || m_monitorReceiver.HasEnded() ||
        (m_decoder && m_decoder->IsRunning())) {
        StopMonitorReceiver();
    }
    // Starts nest: only a request that finds the counter at 0 starts anything.
    if (m_monitorReceiver.m_startCount > 0) {
        ++m_monitorReceiver.m_startCount;
        return;
    }
    m_lastProgram = m_hooks.programFolder + QLatin1Char('/') + name;
    m_lastArguments = arguments;
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_lastProgram);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    // Blocks the calling thread for up to three seconds.
    if (!process->waitForStarted(3000)) {
        qWarning().noquote() << "receiver program" << m_lastProgram
                             << "did not start:" << process->errorString();
        // The counter stays above 0: later starts do nothing until a stop.
        ++m_monitorReceiver.m_startCount;
        return;
    }
    m_monitorReceiver.Adopt(std::move(process));
}

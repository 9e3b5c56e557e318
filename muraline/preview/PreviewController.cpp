#include "preview/PreviewController.h"

#include "device/CardAddress.h"
#include "preview/StreamDecoder.h"
#include "wall/session/MonitorReceiver.h"

#include <QDebug>
#include <QProcess>

PreviewController::PreviewController(MonitorReceiver& receiver, Hooks hooks)
    : m_receiver(receiver), m_hooks(std::move(hooks)),
      m_listener([this](qint64 pid) { return pid != 0 && pid == m_receiver.ProcessId(); },
                 [this](const handoff::ReceivedFrame& frame) {
                     if (!m_hooks.receiverFrame) {
                         return;
                     }
                     // A view over the mapped slot: the preview's copy is the only one.
                     const QByteArray pixels =
                         QByteArray::fromRawData(reinterpret_cast<const char*>(frame.pixels.data()),
                                                 qsizetype(frame.pixels.size()));
                     m_hooks.receiverFrame(frame.pid, int(frame.notice.tag), pixels);
                 },
                 kLargestFrame)
{
    m_receiver.m_onStop = [this] {
        if (m_decoder) {
            m_decoder->Stop();
        }
    };
    if (const std::string error = m_listener.Listen(); !error.empty()) {
        qWarning().noquote() << "frame hand-off: cannot listen:" << QString::fromStdString(error);
    }
}

PreviewController::~PreviewController()
{
    StopMonitorReceiver();
    m_receiver.m_onStop = {};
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
        m_decoder = std::make_unique<StreamDecoder>([this](const QByteArray& frame) {
            if (m_hooks.decodedFrame) {
                m_hooks.decodedFrame(frame);
            }
        });
    }
    if (m_receiver.IsRunning()) {
        m_receiver.Stop();
    }
    if (m_receiver.m_startCount++ > 0) {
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
    m_receiver.Stop();
}

void PreviewController::StartProgram(const QString& name, const QStringList& arguments)
{
    if (m_receiver.IsRunning() || (m_decoder && m_decoder->IsRunning())) {
        StopMonitorReceiver();
    }
    // Part 14.111: only a request that finds the counter at 0 starts anything.
    if (m_receiver.m_startCount > 0) {
        ++m_receiver.m_startCount;
        return;
    }
    m_lastProgram = m_hooks.programFolder + QLatin1Char('/') + name;
    m_lastArguments = arguments;
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_lastProgram);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(3000)) {
        qWarning().noquote() << "receiver program" << m_lastProgram
                             << "did not start:" << process->errorString();
        // The counter stays above 0: later starts do nothing until a stop.
        ++m_receiver.m_startCount;
        return;
    }
    m_receiver.Adopt(std::move(process));
}

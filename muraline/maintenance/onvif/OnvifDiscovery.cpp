/*
 * Finds cameras on the local network with a WS-Discovery probe sent by multicast. Probe opens a
 * socket, sends one message with a fresh id and starts the deadline; ReadAnswers then reports each
 * device from answers that name this id. The deadline ends the search by calling Stop and then the
 * finished function. One search runs at a time, and its socket, id and callbacks are members that
 * the next Probe replaces.
 */
#include "maintenance/onvif/OnvifDiscovery.h"

#include "maintenance/onvif/OnvifReplies.h"

#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>
#include <QUuid>

namespace {

Q_LOGGING_CATEGORY(lcDiscovery, "muraline.maintenance.camera")

const QHostAddress kGroup(QStringLiteral("239.255.255.250"));
// A datagram larger than this is no discovery answer.
constexpr qint64 kMaxAnswer = 65507;
// Answers read per wake-up; the rest wait for the next one.
constexpr int kAnswersPerRead = 64;

} // namespace

OnvifDiscovery::OnvifDiscovery(QObject* parent) : QObject(parent), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        Stop();
        if (m_finished) {
            // Moved to a local first, so that the callback may start another Probe, which assigns
            // m_finished, while it is itself still running.
            const std::function<void()> finished = std::move(m_finished);
            finished();
        }
    });
}

OnvifDiscovery::~OnvifDiscovery() = default;

// The Types element limits the question to devices that present themselves as network video
// transmitters.
QByteArray OnvifDiscovery::ProbeMessage(const QString& messageId)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
               "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
               "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
               "xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\"><s:Header>"
               "<a:Action s:mustUnderstand=\"1\">"
               "http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</a:Action>"
               "<a:MessageID>%1</a:MessageID>"
               "<a:To s:mustUnderstand=\"1\">urn:schemas-xmlsoap-org:ws:2005:04:discovery</a:To>"
               "</s:Header><s:Body><d:Probe><d:Types>dn:NetworkVideoTransmitter</d:Types>"
               "</d:Probe></s:Body></s:Envelope>")
        .arg(messageId)
        .toUtf8();
}

QString OnvifDiscovery::RelatesTo(const QByteArray& answer)
{
    return OnvifReplies::RelatesTo(answer);
}

// Starting a search abandons the one before it, whose finished function is then not called. When
// this returns false nothing was sent and neither callback will run.
bool OnvifDiscovery::Probe(const QString& bindAddress, QObject* receiver,
                           std::function<void(const QJsonObject&)> onDevice, int durationMs,
                           std::function<void()> finished)
{
    Stop();
    const QHostAddress local =
        bindAddress.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(bindAddress);
    // Also catches text that is no address at all, since QHostAddress then has an unknown
    // protocol. An empty bindAddress passes as any IPv4 address.
    if (local.protocol() != QAbstractSocket::IPv4Protocol) {
        qCWarning(lcDiscovery) << "no camera search from" << bindAddress << ": not an IPv4 address";
        return false;
    }
    m_socket = new QUdpSocket(this);
    // Port 0 lets the system pick a free port; cameras answer to the port the probe came from.
    if (!m_socket->bind(local, 0)) {
        qCWarning(lcDiscovery) << "no camera search from" << bindAddress << ":"
                               << m_socket->errorString();
        Stop();
        return false;
    }
    // The probe leaves by the interface that holds the chosen address.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            // With no address chosen, the system's default interface for multicast is kept.
            if (!bindAddress.isEmpty() && entry.ip() == local) {
                m_socket->setMulticastInterface(interface);
            }
        }
    }
    // A new id for each search tells its answers from late ones to an earlier search.
    m_messageId = QStringLiteral("uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_receiver = receiver;
    m_onDevice = std::move(onDevice);
    m_finished = std::move(finished);
    connect(m_socket, &QUdpSocket::readyRead, this, &OnvifDiscovery::ReadAnswers);
    m_socket->writeDatagram(ProbeMessage(m_messageId), kGroup, kPort);
    m_deadline->start(durationMs);
    return true;
}

void OnvifDiscovery::ReadAnswers()
{
    for (int read = 0;
         read < kAnswersPerRead && m_socket != nullptr && m_socket->hasPendingDatagrams(); ++read) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram(kMaxAnswer);
        const QByteArray answer = datagram.data();
        // Unrelated datagrams are dropped before their devices are read, yet they count towards
        // the limit per wake-up.
        if (RelatesTo(answer) != m_messageId || m_receiver.isNull()) {
            continue;
        }
        for (const QJsonObject& device : OnvifReplies::ProbeMatches(answer)) {
            // Queued, so onDevice runs on the receiver's thread after this loop and may itself
            // call Probe or Stop. A report already queued is still delivered after Stop, and a
            // camera that answers in two datagrams is reported twice.
            QMetaObject::invokeMethod(
                m_receiver.data(),
                [receiver = m_receiver, onDevice = m_onDevice, device] {
                    if (!receiver.isNull() && onDevice) {
                        onDevice(device);
                    }
                },
                Qt::QueuedConnection);
        }
    }
}

// Ends the search without calling the finished function, and may be called when none is running.
// The socket is deleted later because a handler of its own signal may still be on the stack, while
// the pointer is cleared at once so that ReadAnswers stops using it.
void OnvifDiscovery::Stop()
{
    m_deadline->stop();
    if (m_socket != nullptr) {
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

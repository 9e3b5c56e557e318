/*
 * Finds devices by broadcast and keeps their records in the model. bindSocket must succeed before
 * anything is sent; it opens one socket for all local addresses and, when a local address is
 * given, a second one that does the sending. Both sockets deliver to processPendingDatagrams,
 * which passes each datagram to parseAnswer, and that writes the model and reports the new counts.
 * Updates go out from the same records, and their Result stays pending until the device's next
 * answer.
 */
#include "discovery/DiscoveryService.h"

#include "discovery/AnswerParser.h"
#include "discovery/DiscoveryMessages.h"
#include "table/DataModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QTimer>
#include <QUdpSocket>

#include <sys/socket.h>

Q_LOGGING_CATEGORY(lcDiscovery, "netscout.discovery")

namespace {

constexpr QAbstractSocket::BindMode kSharedBind =
    QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;

// Needs a bound socket: before that there is no descriptor and the result is false.
bool SetBuffer(const QUdpSocket& socket, int option)
{
    const qintptr descriptor = socket.socketDescriptor();
    const int size = DiscoveryService::kSocketBufferBytes;
    return descriptor >= 0 &&
           ::setsockopt(static_cast<int>(descriptor), SOL_SOCKET, option, &size, sizeof size) == 0;
}

QString BindWarning(const QString& address, quint16 port, const QString& reason)
{
    return QCoreApplication::translate("Dialog", "Failed to bind %1 port %2: %3")
        .arg(address)
        .arg(port)
        .arg(reason);
}

} // namespace

DiscoveryService::DiscoveryService(DataModel& model, DiscoveryEndpoint endpoint, QObject* parent)
    : QObject(parent), m_model(model), m_endpoint(std::move(endpoint))
{}

DiscoveryService::~DiscoveryService() = default;

QStringList DiscoveryService::bindSocket(const QString& localAddress, quint16 port)
{
    // The old sockets are closed first, and m_bound stays false until every bind has succeeded.
    // After a failed bind of the local address the first socket still receives, but sendBroadcast
    // refuses to send.
    m_sendSocket.reset();
    m_socket.reset();
    m_bound = false;
    m_endpoint.port = port;

    QStringList warnings;
    m_socket = std::make_unique<QUdpSocket>();
    connect(m_socket.get(), &QUdpSocket::readyRead, this,
            &DiscoveryService::processPendingDatagrams);
    if (!m_socket->bind(QHostAddress::AnyIPv4, port, kSharedBind)) {
        warnings << BindWarning(QStringLiteral("0.0.0.0"), port, m_socket->errorString());
        return warnings;
    }

    if (!localAddress.isEmpty()) {
        const QHostAddress address(localAddress);
        m_sendSocket = std::make_unique<QUdpSocket>();
        connect(m_sendSocket.get(), &QUdpSocket::readyRead, this,
                &DiscoveryService::processPendingDatagrams);
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            warnings << BindWarning(localAddress, port,
                                    QCoreApplication::translate("Dialog", "not an IPv4 address"));
            return warnings;
        }
        if (!m_sendSocket->bind(address, port, kSharedBind)) {
            warnings << BindWarning(localAddress, port, m_sendSocket->errorString());
            return warnings;
        }
    }
    // From here on problems are warnings only: with smaller buffers the service still sends and
    // receives.
    m_bound = true;

    bool receiveBuffers = true;
    bool sendBuffers = true;
    for (const QUdpSocket* socket : {m_socket.get(), m_sendSocket.get()}) {
        if (socket != nullptr) {
            // SetBuffer stands before the &&, so it runs for the second socket even when the first
            // one failed.
            receiveBuffers = SetBuffer(*socket, SO_RCVBUF) && receiveBuffers;
            sendBuffers = SetBuffer(*socket, SO_SNDBUF) && sendBuffers;
        }
    }
    if (!receiveBuffers) {
        warnings << QCoreApplication::translate(
            "Dialog", "Failed to adjust receive buffer to 512K, may lost devices");
    }
    if (!sendBuffers) {
        warnings << QCoreApplication::translate(
            "Dialog", "Failed to adjust send buffer to 512K, may lost updates");
    }
    return warnings;
}

bool DiscoveryService::sendBroadcast(const QByteArray& datagram)
{
    // m_bound also guarantees that sendingSocket returns a bound socket.
    if (datagram.isEmpty() || !m_bound) {
        return false;
    }
    const qint64 written =
        sendingSocket()->writeDatagram(datagram, m_endpoint.broadcastAddress, m_endpoint.port);
    // A failed write returns -1 and so counts as not sent.
    return written == datagram.size();
}

void DiscoveryService::doSearch()
{
    // The marks are set before the request goes out; each device that answers then gets its New or
    // Exist status in parseAnswer.
    m_model.markAllClosed();
    emit countsChanged(m_model.countStates());
    sendBroadcast(DiscoveryMessages::searchRequest());
}

bool DiscoveryService::parseAnswer(const QByteArray& datagram)
{
    const AnswerParser::Answer answer = AnswerParser::parse(datagram);
    if (answer.fault != AnswerParser::Fault::None) {
        return false;
    }
    const QString& uuid = answer.uuid;
    // Taken before addDevice, since afterwards the row exists and the device would count as known.
    const bool isNew = m_model.rowOfUuid(uuid) < 0;
    if (isNew) {
        if (m_model.rowCount() >= kMaxDevices) {
            qCDebug(lcDiscovery) << "Warn: device table full, answer dropped";
            return false;
        }
        m_model.addDevice(uuid);
    }
    // Row 0 gets "1". A device that already has an index keeps it.
    if (m_model.value(uuid, RecordKey::Index).toString().isEmpty()) {
        m_model.setValue(uuid, RecordKey::Index, QString::number(m_model.rowOfUuid(uuid) + 1));
    }
    for (const auto& [name, value] : answer.lines) {
        // The row's key is its Uuid; a second "Uuid" line must not rename it.
        if (name == RecordKey::Uuid) {
            continue;
        }
        // Looked up again for each line, because setValue may have changed the record. A full
        // record still takes new values for names it has; only further names are skipped.
        const DeviceRecord& record = m_model.deviceRecord(uuid);
        if (!record.contains(name) && record.size() >= kMaxAnswerNames) {
            continue;
        }
        m_model.setValue(uuid, name, value);
    }
    // Written after the answer's lines, so a line with one of these names cannot decide the
    // status. Ok also replaces the Pending that doUpdate left.
    m_model.setValue(uuid, RecordKey::LoginStatus, isNew ? RecordMark::New : RecordMark::Exist);
    m_model.setValue(uuid, RecordKey::Result, RecordMark::Ok);
    m_model.refreshStatusColumns();
    emit countsChanged(m_model.countStates());
    return true;
}

void DiscoveryService::doUpdate(const QString& uuid)
{
    // An unknown Uuid sends nothing and adds no row.
    if (m_model.rowOfUuid(uuid) < 0) {
        return;
    }
    const bool sent = sendBroadcast(DiscoveryMessages::updateDatagram(m_model, uuid));
    // Pending means only that the datagram was handed to the system; parseAnswer sets Ok when the
    // device answers.
    m_model.setValue(uuid, RecordKey::Result, sent ? RecordMark::Pending : RecordMark::Error);
}

void DiscoveryService::doUpdate(const QStringList& uuids)
{
    // One datagram per device; a failed one marks its own row and the rest are still sent.
    for (const QString& uuid : uuids) {
        doUpdate(uuid);
    }
}

void DiscoveryService::processPendingDatagrams()
{
    m_readScheduled = false;
    // One budget for both sockets, the receiving one served first. It bounds the work of one call,
    // so a flood of answers cannot keep the event loop from other events.
    int budget = kDatagramsPerRead;
    for (QUdpSocket* socket : {m_socket.get(), m_sendSocket.get()}) {
        if (socket != nullptr) {
            readFrom(*socket, budget);
        }
    }
    if (budget == 0 && !m_readScheduled) {
        m_readScheduled = true;
        // Datagrams may be left over, and readyRead is not emitted again for those already
        // waiting, so the reading goes on from the event loop.
        QTimer::singleShot(0, this, &DiscoveryService::processPendingDatagrams);
    }
}

void DiscoveryService::readFrom(QUdpSocket& socket, int& budget)
{
    while (budget > 0 && socket.hasPendingDatagrams()) {
        // Counted before the read, so failed and faulty datagrams use up the budget too.
        --budget;
        const qint64 size = socket.pendingDatagramSize();
        if (size < 0) {
            return;
        }
        QByteArray datagram(size, Qt::Uninitialized);
        const qint64 read = socket.readDatagram(datagram.data(), size);
        if (read < 0) {
            return;
        }
        // The buffer starts uninitialized; cutting it to the bytes really read keeps the rest away
        // from the parser.
        datagram.truncate(read);
        parseAnswer(datagram);
    }
}

QUdpSocket* DiscoveryService::sendingSocket() const
{
    // With a local address given, requests carry it as their source; otherwise the system chooses
    // one.
    return m_sendSocket ? m_sendSocket.get() : m_socket.get();
}

/*
 * Plays the device's side for the tests. Arriving datagrams are stored, and a search is answered
 * at once, while an update stays unanswered until the test calls answer().
 */
#include "FakeDevice.h"

#include <QNetworkDatagram>

namespace {

const QHostAddress kLoopbackBroadcast(QStringLiteral("127.255.255.255"));

} // namespace

FakeDevice::FakeDevice(quint16 port, QByteArray headers)
    : m_port(port), m_headers(std::move(headers))
{
    for (const QByteArray& line : m_headers.split('\n')) {
        if (line.startsWith("Uuid: ")) {
            // The LF on both sides makes updates() match a whole line, so dev-1 does not match
            // dev-10.
            m_uuidLine = '\n' + line + '\n';
        }
    }
    // The service and several devices share this port, hence the sharing flags.
    m_socket.bind(kLoopbackBroadcast, port,
                  QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeDevice::read);
}

bool FakeDevice::isListening() const
{
    return m_socket.state() == QAbstractSocket::BoundState;
}

QList<QByteArray> FakeDevice::updates() const
{
    QList<QByteArray> updates;
    for (const QByteArray& datagram : m_received) {
        if (datagram.startsWith("M-UPDATE") && datagram.contains(m_uuidLine)) {
            updates << datagram;
        }
    }
    return updates;
}

void FakeDevice::answer()
{
    m_socket.writeDatagram("HTTP/1.1 200 OK\n" + m_headers, QHostAddress::LocalHost, m_port);
}

void FakeDevice::read()
{
    while (m_socket.hasPendingDatagrams()) {
        const QByteArray datagram = m_socket.receiveDatagram().data();
        m_received << datagram;
        if (datagram.startsWith("M-SEARCH")) {
            answer();
        }
    }
}

quint16 FreeUdpPort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose. The probe closes on return, leaving the port for the caller
    // to bind.
    probe.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress);
    return probe.localPort();
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

// A device on loopback as the discovery protocol sees one: it listens on the loopback broadcast
// address and the tool's port, answers every search with its header lines to 127.0.0.1, and keeps
// every datagram it hears. Updates are broadcast, so it hears the other devices' too.
class FakeDevice : public QObject
{
    Q_OBJECT

public:
    // headers: the answer's lines after the status line, each ending in LF.
    FakeDevice(quint16 port, QByteArray headers);

    bool isListening() const;
    // Every datagram heard, in order (searches, updates, and the other devices' broadcasts).
    const QList<QByteArray>& received() const { return m_received; }
    // The updates addressed to it: "M-UPDATE" datagrams with its own Uuid line.
    QList<QByteArray> updates() const;
    // Sends the answer now, as a device does after an update.
    void answer();

private:
    void read();

    quint16 m_port;
    QByteArray m_headers;
    QByteArray m_uuidLine;
    QUdpSocket m_socket;
    QList<QByteArray> m_received;
};

// A port no other socket of the host uses at the moment, for one test's tool and devices.
quint16 FreeUdpPort();

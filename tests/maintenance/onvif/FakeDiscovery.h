#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QString>
#include <QUdpSocket>

// The discovery side of a fake camera, for a network namespace of the test's own: it listens on
// the WS-Discovery group on the loopback and answers every probe twice, first as if to another
// probe (an answer the client must not take) and then to this one with its own XAddrs.
class FakeDiscovery
{
public:
    // addresses: the text of the answer's XAddrs, addresses separated by spaces.
    explicit FakeDiscovery(QByteArray addresses) : m_addresses(std::move(addresses))
    {
        m_listening =
            m_socket.bind(QHostAddress::AnyIPv4, 3702,
                          QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint) &&
            m_socket.joinMulticastGroup(QHostAddress(QStringLiteral("239.255.255.250")),
                                        QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] { AnswerProbes(); });
    }

    bool Listening() const { return m_listening; }

    // A ProbeMatches message for the probe whose MessageID is relatesTo.
    static QByteArray Answer(const QString& relatesTo, const QByteArray& addresses)
    {
        return "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
               "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
               "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><e:Header>"
               "<w:RelatesTo>" +
               relatesTo.toUtf8() +
               "</w:RelatesTo></e:Header><e:Body><d:ProbeMatches><d:ProbeMatch><d:XAddrs>" +
               addresses + "</d:XAddrs></d:ProbeMatch></d:ProbeMatches></e:Body></e:Envelope>";
    }

private:
    void AnswerProbes()
    {
        // Bounded: the datagrams waiting now, and never more than a few dozen.
        for (int read = 0; read < 64 && m_socket.hasPendingDatagrams(); ++read) {
            const QNetworkDatagram probe = m_socket.receiveDatagram();
            const QByteArray text = probe.data();
            const qsizetype from = text.indexOf("<a:MessageID>") + 13;
            const QString id =
                QString::fromUtf8(text.mid(from, text.indexOf("</a:MessageID>") - from));
            m_socket.writeDatagram(Answer(QStringLiteral("uuid:someone-else"),
                                          "http://127.0.0.66/onvif/device_service"),
                                   probe.senderAddress(), probe.senderPort());
            m_socket.writeDatagram(Answer(id, m_addresses), probe.senderAddress(),
                                   probe.senderPort());
        }
    }

    QUdpSocket m_socket;
    QByteArray m_addresses;
    bool m_listening = false;
};

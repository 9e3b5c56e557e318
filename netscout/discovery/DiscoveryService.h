#pragma once

#include "discovery/DiscoveryEndpoint.h"
#include "table/DeviceCounts.h"

#include <QObject>
#include <QStringList>

#include <memory>

class DataModel;
class QUdpSocket;

// The discovery protocol over UDP: the search that every device answers, the answers merged into
// the device table, and the update requests. Runs on the UI thread; shows nothing itself.
class DiscoveryService : public QObject
{
    Q_OBJECT

public:
    // The receive and send buffers asked for: a search makes every device answer at once.
    static constexpr int kSocketBufferBytes = 512 * 1024;
    // Answers come from any sender: the table takes at most this many devices, and a record at
    // most this many names from answers.
    static constexpr int kMaxDevices = 4096;
    static constexpr int kMaxAnswerNames = 256;
    // Datagrams read in one go before the event loop gets its turn again.
    static constexpr int kDatagramsPerRead = 256;

    DiscoveryService(DataModel& model, DiscoveryEndpoint endpoint, QObject* parent = nullptr);
    ~DiscoveryService() override;

    // Replaces the sockets. One is bound to 0.0.0.0 on the port, shared with other programs, and
    // hears the answers, broadcast ones too. With a local address, requests leave from a second
    // socket bound to it, so that a broadcast goes out of that address's interface. Returns the
    // warnings to show the user: a bind that failed, a buffer that could not be enlarged. After a
    // failed bind nothing is sent.
    QStringList bindSocket(const QString& localAddress, quint16 port);
    // Sends to the broadcast address; true only when the whole datagram went out.
    bool sendBroadcast(const QByteArray& datagram);
    // Marks every row as not heard from, then sends the search request.
    void doSearch();
    // Checks one answer and merges it into the device's row; false when it was rejected.
    bool parseAnswer(const QByteArray& datagram);
    // Sends one device its update request; its "Result" becomes "PENDING", or "ERROR" when the
    // datagram did not go out whole. A Uuid without a row is skipped: its update would carry empty
    // settings.
    void doUpdate(const QString& uuid);
    void doUpdate(const QStringList& uuids);

signals:
    // After every search start and every accepted answer.
    void countsChanged(const DeviceCounts& counts);

public slots:
    void processPendingDatagrams();

private:
    void readFrom(QUdpSocket& socket, int& budget);
    QUdpSocket* sendingSocket() const;

    DataModel& m_model;
    DiscoveryEndpoint m_endpoint;
    std::unique_ptr<QUdpSocket> m_socket;
    std::unique_ptr<QUdpSocket> m_sendSocket;
    bool m_bound = false;
    bool m_readScheduled = false;
};

#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class QUdpSocket;

// The WS-Discovery probe for network cameras: one Probe to 239.255.255.250:3702 sent from the
// chosen local IPv4 address, and the answers that arrive within the time bound. Only an answer
// to this probe (its RelatesTo naming the probe's MessageID) is taken; each device it names is
// handed to onDevice as {"XAddrs": [...]}, by a queued call on receiver's thread, and never after
// receiver is gone. Owner thread only.
class OnvifDiscovery : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kPort = 3702;

    explicit OnvifDiscovery(QObject* parent = nullptr);
    ~OnvifDiscovery() override;

    // Starts a probe (ending one under way); false when the socket could not be bound to
    // bindAddress (any address when it is empty). finished runs once when the time is up.
    bool Probe(const QString& bindAddress, QObject* receiver,
               std::function<void(const QJsonObject& device)> onDevice, int durationMs = 3000,
               std::function<void()> finished = {});

    // The probe message for a MessageID ("uuid:...").
    static QByteArray ProbeMessage(const QString& messageId);
    // The RelatesTo of an answer; empty when it has none.
    static QString RelatesTo(const QByteArray& answer);

private:
    void ReadAnswers();
    void Stop();

    QUdpSocket* m_socket = nullptr;
    QTimer* m_deadline;
    QString m_messageId;
    QPointer<QObject> m_receiver;
    std::function<void(const QJsonObject&)> m_onDevice;
    std::function<void()> m_finished;
};

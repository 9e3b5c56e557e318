#pragma once

#include "DeviceScript.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A device on loopback UDP or on the device side of a pty, as the console's link sees one: it
// records every frame it receives (each datagram; on the pty, the frames cut from the byte stream
// by SerialFramer) and answers from its script, on a thread of its own.
class DeviceSimulator
{
public:
    DeviceSimulator();
    ~DeviceSimulator();
    DeviceSimulator(const DeviceSimulator&) = delete;
    DeviceSimulator& operator=(const DeviceSimulator&) = delete;

    // One transport per simulator. UDP listens on 127.0.0.1 at a port the system chooses; replies
    // go to the sender of the frame they answer, sends of the test to the last sender (or the peer
    // set before one was seen).
    bool ListenUdp(QString* error = nullptr);
    int UdpPort() const { return m_udpPort; }
    void SetUdpPeer(int port);
    bool OpenSerial(const QString& devicePath, QString* error = nullptr);

    void AddRule(DeviceRule rule);
    // Sends on the device's own initiative (bursts, unsolicited frames).
    void Send(DeviceReply reply);

    std::vector<QByteArray> Frames() const;
    // When each frame of Frames() arrived (steady clock), in the same order.
    std::vector<std::chrono::steady_clock::time_point> FrameTimes() const;
    // Everything received, in order: the pty stream, or the datagrams one after another.
    QByteArray ReceivedBytes() const;
    void ClearRecord();

    // A datagram that the device keeps out of its record and does not answer, only noting that it
    // came: written by the console's link behind other frames, it tells when they have all
    // arrived (SpinUntilDelivered). Each call gives a new one.
    QByteArray NextMarker();
    bool MarkerArrived(const QByteArray& marker) const;

    // Bounded waits for the record to grow and for scheduled output to leave.
    bool WaitForFrames(std::size_t count, int timeoutMs) const;
    bool WaitForBytes(qsizetype count, int timeoutMs) const;
    bool WaitUntilSent(int timeoutMs) const;

private:
    struct State;
    void Start();
    void Run();

    std::unique_ptr<State> m_state;
    int m_udpPort = 0;
    std::thread m_thread;
};

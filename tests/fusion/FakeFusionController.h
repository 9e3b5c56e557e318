#pragma once

#include "SpinEventLoop.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <vector>

// A fusion controller of the test: a UDP socket on 127.0.0.1 at a port the system chose, which
// keeps every datagram with the time it arrived.
struct FakeFusionController
{
    FakeFusionController()
    {
        EXPECT_TRUE(socket.bind(QHostAddress(QHostAddress::LocalHost), 0));
        clock.start();
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this] {
            while (socket.hasPendingDatagrams()) {
                QByteArray datagram(qsizetype(socket.pendingDatagramSize()), '\0');
                socket.readDatagram(datagram.data(), datagram.size());
                received.push_back({datagram, clock.elapsed()});
            }
        });
    }
    // Waits (bounded) until count datagrams came.
    bool Received(std::size_t count)
    {
        return SpinEventLoop([&] { return received.size() >= count; }, 10000);
    }

    struct Datagram
    {
        QByteArray bytes;
        qint64 atMs;
    };
    QUdpSocket socket;
    QElapsedTimer clock;
    std::vector<Datagram> received;
};

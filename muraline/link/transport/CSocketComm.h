#pragma once

#include "BatchedQueue.h"
#include "link/transport/EventFd.h"
#include "link/transport/LinkError.h"
#include "link/transport/LinkWorker.h"
#include "link/transport/NetLinkOwner.h"
#include "link/transport/UniqueFd.h"

#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

// One UDP link: a connected socket, its reader thread and its owner. The reader queues each
// received datagram for the owner's thread and reads on; the owner's thread handles them in
// batches, between which its input and timers run (BatchedQueue: whoever can reach the port can
// send faster than replies are handled, and the operator must keep the wall). Sends come from any
// thread.
//
// A port-unreachable answer from the device's host is left on the socket as a pending error that
// the next receive or send reports, once. The reader usually takes it and ends the link; when a
// send takes it first (between the reader's poll and its receive), the send ends the link in the
// reader's place, so that the owner learns of it all the same. The datagrams received before the
// link ended are handled before the owner learns of it.
class CSocketComm
{
public:
    // The largest datagram over IPv4.
    static constexpr int kMaxDatagram = 65507;

    CSocketComm();
    ~CSocketComm(); // stops
    CSocketComm(const CSocketComm&) = delete;
    CSocketComm& operator=(const CSocketComm&) = delete;

    // Call on the owner's thread, before the socket is kept.
    void SetOwner(NetLinkOwner owner);
    const NetLinkOwner& Owner() const { return m_owner; }

    // Keeps a connected socket as the link's, closing one kept before.
    void SetSocket(UniqueFd socket);

    // Starts the reader when the socket is open and no reader runs; true when it was started.
    bool StartReader();

    // Ends the reader and closes the socket, on the owner's thread; nothing is delivered after it
    // returns, also of what was received and still waits. Allowed from inside the datagram
    // handler; the link must not be destroyed from inside its own handler.
    void StopComm();

    // One datagram on the connected socket; false for an empty or oversized block, a closed link
    // or a failed send. A send refused with ECONNREFUSED ends the link as a failed receive does.
    bool Send(QByteArrayView datagram);

    bool IsOpen() const;
    bool IsStarted() const { return m_reader != nullptr; }
    // What became of the datagrams of the current connection: handled, or dropped for want of
    // time to handle them.
    WindowMessage::BatchedQueue::Counts ReceiveCounts() const;
    // The received datagrams that wait for the UI thread (tests see a reader that has received).
    int ReceivedWaiting() const;
    // The local port the socket is bound to; 0 when closed.
    int BoundLocalPort() const;

private:
    void Run(LinkWorker& reader, WindowMessage::BatchedQueue received, int socket, int sendRefused);
    // The reader ended by itself with eventCode 2: the owner learns that the link is down and why.
    void OnEvent(LinkWorker& reader, int eventCode, const LinkError& error);
    void OnReaderEnded(const LinkWorker* reader, const LinkError& error);

    NetLinkOwner m_owner;
    mutable std::mutex m_mutex; // guards m_socket against senders on other threads
    UniqueFd m_socket;
    // Signalled with the failure of a send that took the socket's pending error.
    EventFd m_sendRefused;
    LinkError m_sendFailure;
    std::unique_ptr<LinkWorker> m_reader;
    // What the current reader received, on its way to the owner.
    std::optional<WindowMessage::BatchedQueue> m_received;
    StoppedWorkers m_stoppedReaders;
};

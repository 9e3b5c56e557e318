#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// Messages from worker threads to the objects of the UI thread, in place of the Windows
// SendMessage/PostMessage pair. The message numbers stay as the system knows them, so that logs,
// tables and tests can name them.
namespace WindowMessage {

inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned WM_SERIAL_BYTE = 0x0407;      // bytes read from the serial port
inline constexpr unsigned WM_SEND_TEXT_BITMAP = 0x040A; // a rendered subtitle to upload
inline constexpr unsigned WM_SCHEDULE_START = 0x040C;
inline constexpr unsigned WM_SCHEDULE_STOP = 0x040D;
inline constexpr unsigned WM_NET_DATAGRAM = 0x0420;  // one datagram from the UDP reader
inline constexpr unsigned WM_FUSION_UPDATE = 0x0421; // a fusion channel changed
inline constexpr unsigned WM_DROP_SOURCE = 0x0422;   // a source or screen dropped on the wall

// A channel from any thread to one receiver object; calls run in the receiver's thread.
//
// Send blocks until the receiver has run the call, as a synchronous window message does, so the
// sender may hand over pointers into its own buffers. Unlike SendMessage it can be cancelled:
// Close() wakes every blocked sender, a call still queued at that moment is skipped, and later
// calls fail at once. A thread owner closes the port before it joins its worker, so a worker
// blocked in Send never deadlocks the owner that waits for it.
class MessagePort
{
public:
    explicit MessagePort(QObject* receiver);
    ~MessagePort(); // closes
    MessagePort(const MessagePort&) = delete;
    MessagePort& operator=(const MessagePort&) = delete;

    // Runs call in the receiver's thread and waits for it; directly when already there.
    // Returns false when the port is closed or the receiver is gone; the call then did not run.
    bool Send(const std::function<void()>& call);

    // Queues call for the receiver's thread and returns at once. Returns false when closed.
    bool Post(std::function<void()> call);

    // Cancels pending and future calls; a call already running is waited for by its sender.
    void Close();

    // Allows calls again after Close (a port reused for a new connection).
    void Reopen();

    bool IsClosed() const;

private:
    struct State;
    QPointer<QObject> m_receiver;
    std::shared_ptr<State> m_state;
};

} // namespace WindowMessage

#pragma once

#include "FrameHandOff.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QSocketNotifier;

namespace handoff {

// A frame a receiver handed over: the peer's process id, the notice and the pixels in the
// mapped slot. The slot is held while hold or a copy of it lives: the pixels stay mapped (even
// after the peer ended or was closed) and the receiver does not write the slot. When the last copy
// goes, the slot is given back to the receiver, if it is still connected. A sink that keeps no copy
// gives the slot back when its call returns. Copies are dropped on the listener's thread only.
struct ReceivedFrame
{
    qint64 pid = 0;
    FrameNotice notice;
    std::span<const std::uint8_t> pixels;
    std::shared_ptr<const void> hold;
};

// The main program's end of the hand-off: listens on an abstract socket, accepts only peers that
// check (SO_PEERCRED's pid against the process it started), maps each peer's ring, gives each
// notice's slot to the sink and answers with the slot once the frame's hold is let go. A peer that
// breaks the rules (a refused notice, a notice for a slot still held, a bad ring, a file
// descriptor where none belongs) is logged and closed. Runs on the thread that created it, by
// socket notifiers of its event loop or by PollOnce.
class HandOffListener
{
public:
    using PeerCheck = std::function<bool(qint64 pid)>;
    using FrameSink = std::function<void(const ReceivedFrame& frame)>;

    // cap: the largest frame the sink takes, in bytes.
    HandOffListener(PeerCheck check, FrameSink sink, std::uint64_t cap);
    ~HandOffListener();
    HandOffListener(const HandOffListener&) = delete;
    HandOffListener& operator=(const HandOffListener&) = delete;

    // Listens on name (a fresh pid-and-random name when empty). Returns an empty text, or what
    // failed.
    std::string Listen(const std::string& name = {});
    const std::string& Name() const { return m_name; }
    bool IsListening() const { return m_fd >= 0; }

    // Handles what is ready on the sockets, waiting up to timeoutMs for the first (for callers
    // without an event loop).
    void PollOnce(int timeoutMs);

    int PeerCount() const;
    std::uint64_t Frames() const { return m_frames; }
    std::uint64_t Refused() const { return m_refused; }
    // The slots held now, over every peer still connected.
    int HeldSlots() const;
    // The last refusal, for the log and the tests.
    const std::string& LastRefusal() const { return m_lastRefusal; }

    // Closes every peer (their receivers end) and the listening socket.
    void Close();

private:
    struct Peer;
    void Accept();
    void Read(Peer& peer);
    void Refuse(Peer& peer, const std::string& why);
    void Prune();

    PeerCheck m_check;
    FrameSink m_sink;
    std::uint64_t m_cap;
    std::string m_name;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<std::unique_ptr<Peer>> m_peers;
    QObject m_context;
    bool m_prunePending = false;
    std::uint64_t m_frames = 0;
    std::uint64_t m_refused = 0;
    std::string m_lastRefusal;
};

} // namespace handoff

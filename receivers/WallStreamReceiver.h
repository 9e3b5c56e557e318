#pragma once

#include "HandOffSender.h"
#include "WallStream.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

// The receiver of the device's UDP wall stream: one datagram socket on the local
// port and address, one owned receive thread that batches reads (recvmmsg), keeps only the
// device's datagrams, assembles frames straight into the hand-off ring's write slot and
// publishes each finished frame. Start, Stop and KeepAlive are called from the owner's thread.
class WallStreamReceiver
{
public:
    // onFrame runs on the receive thread for each frame handed off (the idle count's reset).
    explicit WallStreamReceiver(handoff::HandOffSender& sender, std::function<void()> onFrame = {});
    ~WallStreamReceiver();
    WallStreamReceiver(const WallStreamReceiver&) = delete;
    WallStreamReceiver& operator=(const WallStreamReceiver&) = delete;

    // Binds localAddress:localPort, sets the 4 MiB receive buffer, sends the first keep-alive to
    // remoteAddress:6868 and starts the receive thread. Nothing happens while running. Returns
    // an empty text or what failed (the caller logs it).
    std::string Start(int localPort, const std::string& localAddress,
                      const std::string& remoteAddress);
    void Stop();
    // One keep-alive datagram to the device's port 6868, while running.
    void KeepAlive();

    bool IsRunning() const { return m_running; }
    // The receive buffer the kernel granted (what getsockopt reports, half of it usable payload
    // accounting aside), and by which call.
    int GrantedReceiveBuffer() const { return m_granted; }
    const std::string& ReceiveBufferNote() const { return m_bufferNote; }
    std::uint16_t LocalPort() const { return m_boundPort; }

    wallstream::Counters& Counters() { return m_counters; }
    void SetDiscardBadFrames(bool discard) { m_assembler.SetDiscardBadFrames(discard); }
    // The peer (the main program) closed the hand-off: the program ends on its next tick.
    bool PeerClosed() const { return m_sender.PeerClosed(); }

private:
    void Run();

    handoff::HandOffSender& m_sender;
    std::function<void()> m_onFrame;
    wallstream::Counters m_counters;
    wallstream::Assembler m_assembler{m_counters};
    int m_fd = -1;
    int m_stopFd = -1;
    std::uint32_t m_remote = 0; // network order
    std::uint16_t m_boundPort = 0;
    int m_granted = 0;
    std::string m_bufferNote;
    bool m_running = false;
    std::thread m_thread;
};

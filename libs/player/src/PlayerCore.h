#pragma once

#include "EventTimer.h"
#include "KeepAwake.h"
#include "PlayDecoder.h"
#include "Player.h"
#include "StreamSourceTable.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zr::player {

// The players of the process by id (1 to 256), the stream sources they pack with, and the event
// timer that ticks while any file player has a time or position event attached. While at least
// one player exists, the desktop is asked to stay awake (when a keep-awake request is given).
class PlayerCore
{
public:
    static constexpr int kMaxPlayers = 256;

    explicit PlayerCore(std::unique_ptr<DecoderPorts> ports,
                        std::chrono::milliseconds tickPeriod = std::chrono::milliseconds(1000),
                        std::unique_ptr<KeepAwake> awake = nullptr);
    // Stops the timer and closes every player.
    ~PlayerCore();
    PlayerCore(const PlayerCore&) = delete;
    PlayerCore& operator=(const PlayerCore&) = delete;

    // A new player's id, or 0 when all ids are taken.
    int Open(const std::string& mrl);
    // Ignored for an unknown id.
    void Close(int id);
    // The player, held alive for the caller; nullptr for an unknown id.
    std::shared_ptr<Player> Find(int id);
    const EventTimer& Timer() const { return m_timer; }

private:
    void Tick();

    std::unique_ptr<DecoderPorts> m_ports;
    std::unique_ptr<KeepAwake> m_awake;
    StreamSourceTable m_sources;
    std::mutex m_lock;
    std::map<int, std::shared_ptr<Player>> m_players;
    EventTimer m_timer;
};

} // namespace zr::player

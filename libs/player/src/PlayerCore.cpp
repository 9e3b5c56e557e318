/*
 * Keeps the open players in a map from id to shared pointer and passes timer ticks to them. The
 * lock covers the map and the keep-awake calls only: Close, Tick and the destructor take players
 * out or copy them under it, then call them after it is released.
 */
#include "PlayerCore.h"

#include <vector>

namespace zr::player {

// m_timer is the last member, so the lock and map that Tick uses exist before it and outlive it.
PlayerCore::PlayerCore(std::unique_ptr<DecoderPorts> ports, std::chrono::milliseconds tickPeriod,
                       std::unique_ptr<KeepAwake> awake)
    : m_ports(std::move(ports)), m_awake(std::move(awake)), m_timer(tickPeriod, [this] { Tick(); })
{}

PlayerCore::~PlayerCore()
{
    m_timer.Stop();
    std::map<int, std::shared_ptr<Player>> players;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        // Emptying the map first makes Find return nullptr while the players are being closed.
        players.swap(m_players);
        if (!players.empty() && m_awake) {
            m_awake->Withdraw();
        }
    }
    for (auto& [id, player] : players) {
        player->Close();
    }
}

int PlayerCore::Open(const std::string& mrl)
{
    auto player = std::make_shared<Player>(mrl, *m_ports, m_sources, m_timer);
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        for (int id = 1; id <= kMaxPlayers; ++id) {
            // emplace fails on a used id, so the lowest free one is taken: with 1 and 3 open, the
            // new player gets 2.
            if (m_players.emplace(id, player).second) {
                if (m_players.size() == 1 && m_awake) {
                    m_awake->Request();
                }
                return id;
            }
        }
    }
    player->Close();
    return 0;
}

void PlayerCore::Close(int id)
{
    std::shared_ptr<Player> player;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_players.find(id);
        if (found == m_players.end()) {
            return;
        }
        // A caller still holding this player from Find keeps a valid object, but a closed one.
        player = std::move(found->second);
        m_players.erase(found);
        if (m_players.empty() && m_awake) {
            m_awake->Withdraw();
        }
    }
    player->Close();
}

std::shared_ptr<Player> PlayerCore::Find(int id)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    const auto found = m_players.find(id);
    return found != m_players.end() ? found->second : nullptr;
}

void PlayerCore::Tick()
{
    // The players are walked outside the lock, so that a callback may call the interface.
    std::vector<std::shared_ptr<Player>> players;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        for (const auto& [id, player] : m_players) {
            players.push_back(player);
        }
    }
    for (const auto& player : players) {
        player->Tick();
    }
}

} // namespace zr::player

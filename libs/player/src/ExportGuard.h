#pragma once

#include "PlayerCore.h"
#include "PlayerLog.h"

#include <exception>
#include <memory>
#include <utility>

namespace zr::player {

// The core the exports work on; nullptr while the library is not initialised. The caller holds
// it for the length of its call, so a concurrent Fini never pulls it away mid-call.
std::shared_ptr<PlayerCore> CurrentCore();

// Runs the body of an export so that no exception crosses the C interface: a failure inside is
// logged and becomes the export's failure result.
template <class Result, class Body>
Result Guarded(const char* exportName, Result failure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        LogPlayer(ZR_LOG_CRITICAL, "%s failed: %s", exportName, error.what());
    } catch (...) {
        LogPlayer(ZR_LOG_CRITICAL, "%s failed", exportName);
    }
    return failure;
}

// An export on one player: the not-initialised answer (logged) without a core, the unknown-id
// answer (silent) without the player, else the body's result on the player.
template <class Result, class Body>
Result OnPlayer(const char* exportName, int id, Result notInitialised, Result unknownId,
                Body&& body) noexcept
{
    return Guarded(exportName, notInitialised, [&]() -> Result {
        const std::shared_ptr<PlayerCore> core = CurrentCore();
        if (!core) {
            LogPlayer(ZR_LOG_ERROR, "Please call libZR_Player_Init() first.");
            return notInitialised;
        }
        const std::shared_ptr<Player> player = core->Find(id);
        if (!player) {
            return unknownId;
        }
        return body(*player);
    });
}

// The same for an export without a result.
template <class Body>
void OnPlayer(const char* exportName, int id, Body&& body) noexcept
{
    OnPlayer(exportName, id, 0, 0, [&](Player& player) {
        body(player);
        return 0;
    });
}

} // namespace zr::player

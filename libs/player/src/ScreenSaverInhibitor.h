#pragma once

#include "KeepAwake.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zr::player {

// Keeps the desktop awake through the freedesktop ScreenSaver service of the session bus: its
// Inhibit call holds off both the screen blanking and the idle suspend until UnInhibit. Without a
// bus or a service the players play on and the first failure is logged once for the process.
// Each call waits at most two seconds for its answer.
class ScreenSaverInhibitor final : public KeepAwake
{
public:
    // busAddress names a D-Bus server to use instead of the user's session bus.
    explicit ScreenSaverInhibitor(std::string busAddress = {});
    // Withdraws a request still held and leaves a bus connected by address.
    ~ScreenSaverInhibitor() override;
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    void Request() override;
    void Withdraw() override;

private:
    std::string m_address;
    std::string m_connectionName;
    std::optional<std::uint32_t> m_cookie;
};

} // namespace zr::player

#pragma once

namespace zr::player {

// Asks the desktop not to blank the screen or suspend. The player core calls it in pairs, under
// its lock: Request when the first player opens, Withdraw when the last one closes.
class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    virtual void Request() = 0;
    virtual void Withdraw() = 0;
};

} // namespace zr::player

#pragma once

#include <functional>

class BlockTransferPort;
class LinkStatus;
class ReplyLink;
struct ConnectionSettings;

// What maintenance reads of the device's link and the few flags and ports it sets on it; app/
// fills it from the device session. What the references point to outlives the controller, and
// each seam must be set.
struct MaintenanceLink
{
    // Which link is in use and whether it is open: the upgrades' guard and the tests' state.
    const LinkStatus& status;
    // The connection's settings: the echo and boot flags and the data transfers' link.
    const ConnectionSettings& connection;
    // How the block transfers answer the device: on the link in use.
    ReplyLink& answers;
    // Hands the channel the block transfer that takes the device's control bytes and blocks from
    // now on; null takes it back.
    std::function<void(BlockTransferPort* blocks)> setBlockTransfer;
    // Notes whether the device's echo function is on, once its switch went out.
    std::function<void(bool on)> setEchoOn;
    // Notes that the device runs its boot loader, once the switch to it went out.
    std::function<void(bool boot)> setBootMode;
};

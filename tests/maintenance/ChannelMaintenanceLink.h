#pragma once

#include "link/channel/DeviceChannel.h"
#include "maintenance/MaintenanceLink.h"

// The maintenance controller's view of a test's channel, filled as app/ fills it from the device
// session. The channel must outlive the controller.
inline MaintenanceLink MaintenanceLinkOf(DeviceChannel& channel)
{
    return MaintenanceLink{
        channel.Status(),
        channel.Connection(),
        channel.Answers(),
        [&channel](BlockTransferPort* blocks) { channel.SetBlockTransfer(blocks); },
        [&channel](bool on) { channel.SetEchoOn(on); },
        [&channel](bool boot) {
            channel.SetBootMode(boot);
        }};
}

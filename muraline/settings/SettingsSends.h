/*
 * Gathers from the context and the parts the bundles that the sending and source-switching code
 * takes, so that a command need not pick the members out itself.
 */
#pragma once

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "settings/GuardedSend.h"
#include "settings/SettingsParts.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"

// The send and switch parts of the settings commands, from what the controller is given.

inline SettingsSend SettingsSendOf(const ControllerContext& context, const SettingsParts& parts)
{
    return {context.sender, context.device, parts.frames};
}

inline LayerSendParts LayerSendOf(const ControllerContext& context, const SettingsParts& parts)
{
    // The values are matched by position, so their order has to follow what LayerSendParts
    // expects.
    return {context.sender,  context.texts, context.device,
            parts.syncProbe, parts.wall,    parts.frames};
}

inline SourceSwitchParts SourceSwitchOf(const ControllerContext& context,
                                        const SettingsParts& parts)
{
    return {parts.wall, context.device, parts.chosenSource, parts.inputTypes, parts.redraw};
}

#pragma once

#include "core/DialogSeams.h"
#include "link/session/SetupCommandView.h"

#include <functional>
#include <optional>

// The dialogs of Net Config and COM Config, which app/ provides; each runs modally in the language
// and answers on OK only (see SetupCommandView).
struct SetupCommandDialogs
{
    std::function<std::optional<NetAddressTexts>(int language, const NetAddressTexts& current)>
        netConfig;
    std::function<std::optional<DeviceBaudChoice>(int language, bool bothPorts,
                                                  const DeviceBaudChoice& current)>
        comConfig;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"netConfig", bool(netConfig)}, {"comConfig", bool(comConfig)}});
    }
};

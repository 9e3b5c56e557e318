#pragma once

#include "device/ModelCode.h"
#include "screens/rules/GroupPage.h"

#include <optional>
#include <span>
#include <string_view>

// Why the group dialog refuses its port map: the key of the message (section "MessageText") and,
// for the card rules, the card (from 1) the message names.
struct PortMapRefusal
{
    std::string_view messageKey;
    int card = 0; // 0 when the message names no card

    bool operator==(const PortMapRefusal&) const = default;
};

namespace PortMapChecks {

// The first failing check of the pages' combined map, in this order: more cells than the
// device's output ports, two cells on one port, then card after card the model's rule: on 101
// (cards of 4) and 102 (cards of 2) the groups sharing a card agree in format and output size;
// on 106 to 109 (cards of 6) a card serves one group, on cells numbered without a gap. Nothing
// when the map may be kept.
std::optional<PortMapRefusal> Check(ModelCode modelCode, int outputPortCount,
                                    std::span<const GroupPage> pages);

} // namespace PortMapChecks

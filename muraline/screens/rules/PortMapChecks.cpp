/*
 * Decides whether the group dialog's port map may be kept, stopping at the first refusal. Check
 * first makes sure that the cells of all pages fit the ports, then looks for a port used twice,
 * and only then applies the per-card rule of the models that have one. For that rule PortUses
 * turns the cell-to-port map around, so that CheckCard can look at the ports of one card as a run
 * of neighbouring entries. The order matters: the cell count bounds the later reads of the map.
 */
#include "screens/rules/PortMapChecks.h"

#include "screens/rules/PortMap.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace PortMapChecks {
namespace {

// Where a port is used: the first cell (from 1, 0 when unused) and the group of that cell.
struct PortUse
{
    int cell = 0;
    int group = -1;
};

// The result is indexed by port number. Walking the cells backwards lets the lowest cell overwrite
// later ones, and a port outside 1 to portCount is passed over.
std::vector<PortUse> PortUses(const PortMap::Map& map, int portCount,
                              std::span<const GroupPage> pages)
{
    std::vector<int> groupOfCell;
    for (std::size_t group = 0; group < pages.size(); ++group) {
        groupOfCell.insert(groupOfCell.end(), static_cast<std::size_t>(pages[group].CellCount()),
                           static_cast<int>(group));
    }
    // One slot more than the ports, because ports count from 1; slot 0 stays unused.
    std::vector<PortUse> uses(static_cast<std::size_t>(portCount) + 1);
    const int cells = std::min<int>(portCount, static_cast<int>(groupOfCell.size()));
    for (int cell = cells - 1; cell >= 0; --cell) {
        const int port = map[static_cast<std::size_t>(cell)];
        if (port >= 1 && port <= portCount) {
            uses[static_cast<std::size_t>(port)] = {cell + 1,
                                                    groupOfCell[static_cast<std::size_t>(cell)]};
        }
    }
    return uses;
}

bool SameOutput(const GroupPage& a, const GroupPage& b)
{
    return a.formatIndex == b.formatIndex && a.timing.activeWidth == b.timing.activeWidth &&
           a.timing.activeHeight == b.timing.activeHeight;
}

std::optional<PortMapRefusal> CheckCard(ModelCode modelCode, std::span<const PortUse> card,
                                        int cardNumber, std::span<const GroupPage> pages)
{
    std::vector<PortUse> used;
    std::copy_if(card.begin(), card.end(), std::back_inserter(used),
                 [](const PortUse& use) { return use.group >= 0; });
    if (used.empty()) {
        return std::nullopt;
    }
    // Agreement is equality of the same three fields, so comparing each use with the first one
    // covers every pair.
    if (modelCode == 101 || modelCode == 102) {
        const GroupPage& first = pages[static_cast<std::size_t>(used.front().group)];
        const bool agree = std::all_of(used.begin(), used.end(), [&](const PortUse& use) {
            return SameOutput(first, pages[static_cast<std::size_t>(use.group)]);
        });
        return agree ? std::nullopt
                     : std::optional<PortMapRefusal>({"OutputResolutionSameText", cardNumber});
    }
    const bool oneGroup = std::all_of(used.begin(), used.end(), [&](const PortUse& use) {
        return use.group == used.front().group;
    });
    if (!oneGroup) {
        return PortMapRefusal{"OutputCardScreenGroupText", cardNumber};
    }
    const auto [lowest, highest] =
        std::minmax_element(used.begin(), used.end(),
                            [](const PortUse& a, const PortUse& b) { return a.cell < b.cell; });
    // Cells are distinct, so n cells without a gap span n - 1. Cells 3, 4, 5 give 2 < 3 and pass;
    // cells 3, 4, 6 give 3 >= 3 and are refused.
    if (highest->cell - lowest->cell >= static_cast<int>(used.size())) {
        return PortMapRefusal{"OutputPortMapInCardText", cardNumber};
    }
    return std::nullopt;
}

bool HasCardRule(ModelCode modelCode)
{
    return modelCode == 101 || modelCode == 102 || (modelCode >= 106 && modelCode <= 109);
}

} // namespace

std::optional<PortMapRefusal> Check(ModelCode modelCode, int outputPortCount,
                                    std::span<const GroupPage> pages)
{
    const int portCount = std::clamp(outputPortCount, 0, PortMap::kEntries);
    int cells = 0;
    for (const GroupPage& page : pages) {
        cells += page.CellCount();
    }
    if (cells > portCount) {
        return PortMapRefusal{"ExceedTotalOutputPortText"};
    }
    const PortMap::Map map = PortMap::Combined(pages);
    // Only the cells in use are compared; the zeros that fill the rest of the map would otherwise
    // count as duplicates.
    std::vector<int> ports(map.begin(), map.begin() + cells);
    std::sort(ports.begin(), ports.end());
    if (std::adjacent_find(ports.begin(), ports.end()) != ports.end()) {
        return PortMapRefusal{"OutputPortMapFailedText"};
    }
    if (!HasCardRule(modelCode)) {
        return std::nullopt;
    }
    const std::vector<PortUse> uses = PortUses(map, portCount, pages);
    const int perCard = PortMap::PortsPerCard(modelCode);
    for (int first = 1; first <= portCount; first += perCard) {
        // The last card may be cut short: with 14 ports and cards of 6, card 3 starts at port 13
        // and holds 2.
        const int count = std::min(perCard, portCount - first + 1);
        const std::span<const PortUse> card(uses.data() + first, static_cast<std::size_t>(count));
        if (auto refusal = CheckCard(modelCode, card, (first - 1) / perCard + 1, pages)) {
            return refusal;
        }
    }
    return std::nullopt;
}

} // namespace PortMapChecks

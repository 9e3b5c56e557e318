/*
 * Works out which output port drives each cell, between one flat map for all groups and a port
 * table per page. PresentPorts gives the usable ports, OpeningMap repairs the stored map against
 * them, and PagePorts cuts a page's table from it at the group's start. AutoMap deals the present
 * ports out anew, and Combined packs the pages' cells back into one map.
 */
#include "screens/rules/PortMap.h"

#include <algorithm>
#include <cstddef>

namespace PortMap {
namespace {

int CardOf(int port, int portsPerCard)
{
    // Ports count from 1: with 6 per card, ports 1 to 6 are card 0 and port 7 is card 1.
    return (port - 1) / portsPerCard;
}

// The ports after a group's last cell that share that cell's card: the next group starts past
// them. Only entries inside the map are looked at.
int PortsLeftOnCard(const Map& map, int start, int cells, int presentCount, int portsPerCard)
{
    const int last = start + cells - 1;
    // A group without cells, or one that runs past the map, has no last entry to look up.
    if (cells <= 0 || last >= kEntries) {
        return 0;
    }
    const int lastCard = CardOf(map[static_cast<std::size_t>(last)], portsPerCard);
    int skip = 0;
    // The bound keeps the search to one round of the present ports from the group's start; beyond
    // it the map repeats the same ports.
    for (int j = cells; j < presentCount && start + j < kEntries; ++j) {
        if (CardOf(map[static_cast<std::size_t>(start + j)], portsPerCard) == lastCard) {
            ++skip;
        }
    }
    return skip;
}

// The port a map entry opens with: a stored port above 0, else 1; one that is not present
// becomes the lowest present port (kept when none is).
int OpeningPort(int stored, std::span<const int> presentPorts)
{
    const int port = stored > 0 ? stored : 1;
    if (!presentPorts.empty() &&
        std::find(presentPorts.begin(), presentPorts.end(), port) == presentPorts.end()) {
        return presentPorts.front();
    }
    return port;
}

} // namespace

std::vector<int> PresentPorts(std::span<const int> presentFlags)
{
    std::vector<int> ports;
    const std::size_t count = std::min<std::size_t>(presentFlags.size(), kEntries);
    for (std::size_t index = 0; index < count; ++index) {
        if (presentFlags[index] == 1) {
            // Ports come out in ascending order, which OpeningPort relies on when it takes the
            // front as the lowest.
            ports.push_back(static_cast<int>(index) + 1);
        }
    }
    return ports;
}

Map OpeningMap(const Map& layoutMap, std::span<const int> presentPorts)
{
    Map map;
    for (std::size_t cell = 0; cell < map.size(); ++cell) {
        map[cell] = OpeningPort(layoutMap[cell], presentPorts);
    }
    return map;
}

std::array<int, GroupPage::kCells> PagePorts(const Map& openingMap, int start,
                                             std::span<const int> presentPorts)
{
    std::array<int, GroupPage::kCells> ports{};
    // Screens past the end of the map get the port that a stored 0 would open with.
    const int unset = OpeningPort(0, presentPorts);
    for (int screen = 0; screen < GroupPage::kCells; ++screen) {
        const int entry = start + screen;
        ports[std::size_t(screen)] =
            entry >= 0 && entry < kEntries ? openingMap[std::size_t(entry)] : unset;
    }
    return ports;
}

int PortsPerCard(ModelCode modelCode)
{
    switch (modelCode) {
    case 101:
        return 4;
    case 102:
        return 2;
    default:
        return 6;
    }
}

void AutoMap(ModelCode modelCode, std::span<const int> presentPorts, std::span<GroupPage> pages)
{
    Map map{};
    if (!presentPorts.empty()) {
        for (std::size_t cell = 0; cell < map.size(); ++cell) {
            // The ports repeat until the map is full: present ports 2, 5 and 7 give 2, 5, 7, 2, 5
            // and so on.
            map[cell] = presentPorts[cell % presentPorts.size()];
        }
    }
    const int perCard = PortsPerCard(modelCode);
    const int presentCount = static_cast<int>(presentPorts.size());
    int start = 0;
    for (GroupPage& page : pages) {
        // The page takes the rest of the map and not just its own cells, so a grid enlarged later
        // already has ports. Screens beyond the map's end keep their former port.
        for (int j = 0; start + j < kEntries; ++j) {
            page.ports[static_cast<std::size_t>(j)] = map[static_cast<std::size_t>(start + j)];
        }
        const int cells = page.CellCount();
        // With ports 1 to 8 and 6 per card, a first group of 4 cells ends on port 4. Ports 5 and 6
        // share that card and are skipped, so the next group starts at entry 6, which is port 7.
        start += cells + PortsLeftOnCard(map, start, cells, presentCount, perCard);
        if (start >= kEntries) {
            start = kEntries;
        }
    }
}

Map Combined(std::span<const GroupPage> pages)
{
    Map map{};
    std::size_t next = 0;
    for (const GroupPage& page : pages) {
        for (int j = 0; j < page.CellCount() && next < map.size(); ++j) {
            // Cells are packed without gaps: after a group of 4 cells the next one begins at entry
            // 4, whatever ports AutoMap skipped. Entries left over stay 0.
            map[next++] = page.ports[static_cast<std::size_t>(j)];
        }
    }
    return map;
}

} // namespace PortMap

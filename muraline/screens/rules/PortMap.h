#pragma once

#include "device/ModelCode.h"
#include "screens/rules/GroupPage.h"

#include <array>
#include <span>
#include <vector>

// The cell-to-port map of the screen groups: the ports a device has, the map the group dialog
// starts from, and Auto Map. Ports are numbered from 1; the map holds the cells of all groups in
// group order.
namespace PortMap {

inline constexpr int kEntries = GroupPage::kCells;
using Map = std::array<int, kEntries>;

// The ports whose flag is 1, in port order: flag p - 1 stands for port p. At most kEntries flags
// are read.
std::vector<int> PresentPorts(std::span<const int> presentFlags);

// The dialog's map from the layout's: an entry above 0 is kept, others become 1; then an entry
// naming a port that is not present becomes the lowest present port (kept when none is).
Map OpeningMap(const Map& layoutMap, std::span<const int> presentPorts);

// The ports of a page whose screens start at entry start of the dialog's map: screen i takes
// entry start + i. Every screen gets a port: one past the map's end (the groups before hold
// more screens than the map) takes the port an unset entry opens with.
std::array<int, GroupPage::kCells> PagePorts(const Map& openingMap, int start,
                                             std::span<const int> presentPorts);

// Ports on one output card: 4 on model 101, 2 on 102, 6 on the others.
int PortsPerCard(ModelCode modelCode);

// Assigns the present ports round robin to the cells of the pages, group after group; each
// group after the first starts on a fresh card, skipping the ports left on the card where the
// previous group ended. Cells past the map's end keep their ports. With no present port every
// assigned cell gets 0.
void AutoMap(ModelCode modelCode, std::span<const int> presentPorts, std::span<GroupPage> pages);

// The first CellCount() ports of each page, group after group; cells past kEntries are dropped
// and the rest of the map is 0.
Map Combined(std::span<const GroupPage> pages);

} // namespace PortMap

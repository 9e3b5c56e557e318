#pragma once

#include "screens/rules/PortPresence.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The screen-to-port map of the separation models whose output cards carry six ports (model
// codes 103 to 105): what the device reported, what the dialog offers, and the frame that
// writes the map back. Ports are numbered from 1; screen k is row k / columns, column
// k % columns.
struct SixPortSetup
{
    static constexpr int kMostScreens = 32;

    int rows = 1;
    int columns = 1;
    std::array<int, kMostScreens> ports = {}; // the port of each screen
    PortPresence presence;                    // echoed unchanged in the frame

    // rows x columns.
    int ScreenCount() const { return rows * columns; }
};

namespace SixPortMap {

// The setup over the layout's grid: columns held to 1 to kMostScreens, rows to 1 and to as
// many as fit kMostScreens screens, so that no screen lies past the port table. Screens get
// ports 1, 2, 3, ... until the reply overwrites them.
SixPortSetup Setup(int rows, int columns);

// Reads the device's port-map reply (EA, unit, 31, length, then the screen count n, n bytes of
// port - 1, and the port-presence block) over setup: the first n screens, as far as the grid
// and the frame hold them, take the reply's ports. A reply shorter than its count gives the
// screens it carries.
void ReadReply(std::span<const std::uint8_t> frame, SixPortSetup& setup);

// The ports the grid's cells offer: every port whose flag is 1, in port order.
std::vector<int> OfferedPorts(const PortPresence& presence);

// Whether two of the screens share a port.
bool HasDuplicate(std::span<const int> ports);

// The frame text that writes the map: EA 01 31, the length (11 + screens + flags, two bytes),
// the screen count, port - 1 of each screen, the card count, the ports per card, the flags,
// checksum, 0D 0A. Empty (nothing to send) for a port outside 1 to 256 or more than
// kMostScreens screens.
QString Frame(std::span<const int> ports, const PortPresence& presence);

// The cell a port-map grid starts from: 96 x 54, or 100 wide and 200 high in the processor kind's
// map.
inline constexpr QSize kComboMapCell(96, 54);
inline constexpr QSize kProcessorMapCell(100, 200);

// The size of a grid cell of rows x columns in the grid's client area, from defaultCell: several
// columns share the client width when it exceeds defaultCell's width per column, one column
// takes its share of the client height; then several rows take a third of their share of the
// client height when that is more than the cell has, one row its share of the client width. Each
// time the other side follows at 16:9. A client area not laid out yet keeps defaultCell.
QSize CellSize(QSize client, int rows, int columns, QSize defaultCell = kComboMapCell);

} // namespace SixPortMap

#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The port-to-screen map of the processor kind's twelve output ports: which screen of the wall
// each port drives, what the grid's cells show, and the frame that writes the map back. Screens
// are numbered from 1, row by row (screen k + 1 is row k / columns, column k % columns); 0 is no
// screen.
struct ProcessorPortSetup
{
    static constexpr int kPorts = 12;
    // A screen number takes one byte of the frame.
    static constexpr int kMostScreens = 255;

    int rows = 1;
    int columns = 1;
    std::array<int, kPorts> screens = {}; // the screen of each port, port 1 first

    // rows x columns.
    int ScreenCount() const { return rows * columns; }
};

namespace ProcessorPortMap {

// The setup over the layout's grid: columns held to 1 to kMostScreens, rows to 1 and to as many
// as fit kMostScreens screens. Port p starts on screen p until the reply overwrites it.
ProcessorPortSetup Setup(int rows, int columns);

// Reads the device's port-map reply (EA, unit, 31, length, the count n at byte 5, then n screen
// numbers, port 1 first, then checksum and 0D 0A): the first n ports, at most kPorts and as far as
// the cells before the checksum reach, take the reply's screens.
void ReadReply(std::span<const std::uint8_t> frame, ProcessorPortSetup& setup);

// The ports on screen (from 1), in port order.
std::vector<int> PortsOnScreen(const ProcessorPortSetup& setup, int screen);

// A cell's text for its screen's ports: "Port 3,4" for ports 3 and 4, empty for none.
QString CellText(std::span<const int> ports);

// Puts port (1 to kPorts) on the screen of the grid's row and column; false, changing nothing,
// for a port or cell outside.
bool Assign(ProcessorPortSetup& setup, int port, int row, int column);

// The map the grid holds: a port whose screen lies outside the grid drives none.
std::array<int, ProcessorPortSetup::kPorts> Applied(const ProcessorPortSetup& setup);

// The frame text that writes the map: EA 01 31 00 15 0C, the screen of ports 1 to 12, checksum,
// 0D 0A. Empty (nothing to send) for a screen outside 0 to kMostScreens.
QString Frame(std::span<const int, ProcessorPortSetup::kPorts> screens);

} // namespace ProcessorPortMap

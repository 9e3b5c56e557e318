/*
 * Keeps the port-to-screen map from its default through the device's reply and the user's edits to
 * the frame that is sent. Setup fixes the grid, ReadReply and Assign change single ports, and
 * Applied drops screens off the grid before Frame writes the bytes.
 */
#include "screens/rules/ProcessorPortMap.h"

#include "link/protocol/FrameWriter.h"
#include "screens/rules/ScreenGridLimit.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace ProcessorPortMap {
namespace {

constexpr std::size_t kCountAt = 5;
// The checksum and 0D 0A that close every reply follow the cells; they are no screens.
constexpr std::size_t kTailBytes = 3;
// Counts the whole frame: 5 bytes before the count, the count itself, 12 screens and 3 closing
// bytes make 21.
constexpr int kFrameLength = 21;

} // namespace

ProcessorPortSetup Setup(int rows, int columns)
{
    const auto grid = ScreenGridLimit::Of(rows, columns, ProcessorPortSetup::kMostScreens);
    ProcessorPortSetup setup{grid.rows, grid.columns, {}};
    // On a 2 x 3 grid ports 7 to 12 start beyond screen 6; Applied turns those into 0.
    std::iota(setup.screens.begin(), setup.screens.end(), 1);
    return setup;
}

void ReadReply(std::span<const std::uint8_t> frame, ProcessorPortSetup& setup)
{
    const std::size_t first = kCountAt + 1;
    // Also keeps the unsigned subtraction below from wrapping.
    if (frame.size() < first + kTailBytes) {
        return;
    }
    const std::size_t carried =
        std::min({static_cast<std::size_t>(frame[kCountAt]), frame.size() - first - kTailBytes,
                  static_cast<std::size_t>(ProcessorPortSetup::kPorts)});
    for (std::size_t port = 0; port < carried; ++port) {
        setup.screens[port] = frame[first + port];
    }
}

std::vector<int> PortsOnScreen(const ProcessorPortSetup& setup, int screen)
{
    std::vector<int> ports;
    for (int port = 1; port <= ProcessorPortSetup::kPorts; ++port) {
        // Screen 0 means no screen, so asking for it lists nothing rather than the unassigned
        // ports.
        if (screen > 0 && setup.screens[static_cast<std::size_t>(port - 1)] == screen) {
            ports.push_back(port);
        }
    }
    return ports;
}

QString CellText(std::span<const int> ports)
{
    QString text;
    for (const int port : ports) {
        text +=
            text.isEmpty() ? QStringLiteral("Port %1").arg(port) : QStringLiteral(",%1").arg(port);
    }
    return text;
}

bool Assign(ProcessorPortSetup& setup, int port, int row, int column)
{
    if (port < 1 || port > ProcessorPortSetup::kPorts || row < 0 || row >= setup.rows ||
        column < 0 || column >= setup.columns) {
        return false;
    }
    // With 4 columns, row 1 and column 2 give 1 * 4 + 2 + 1 = screen 7.
    setup.screens[static_cast<std::size_t>(port - 1)] = row * setup.columns + column + 1;
    return true;
}

std::array<int, ProcessorPortSetup::kPorts> Applied(const ProcessorPortSetup& setup)
{
    std::array<int, ProcessorPortSetup::kPorts> screens = setup.screens;
    for (int& screen : screens) {
        if (screen < 1 || screen > setup.ScreenCount()) {
            screen = 0;
        }
    }
    return screens;
}

QString Frame(std::span<const int, ProcessorPortSetup::kPorts> screens)
{
    FrameWriter frame;
    frame.U8(0xEA).U8(0x01).U8(0x31).U16(kFrameLength).U8(ProcessorPortSetup::kPorts);
    for (const int screen : screens) {
        frame.U8(screen);
    }
    return frame.Seal().FrameText();
}

} // namespace ProcessorPortMap

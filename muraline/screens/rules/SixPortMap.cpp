/*
 * Keeps the map from screens to output ports between the device and the dialog. Setup makes a grid
 * that fits the port table and fills in default ports, ReadReply lays the device's answer over it,
 * and Frame builds the text that writes the map back. Ports count from 1 here and from 0 in the
 * frames, so reading adds 1 and writing takes it off. CellSize is independent of the map and only
 * sizes the grid's cells.
 */
#include "screens/rules/SixPortMap.h"

#include "link/protocol/FrameWriter.h"
#include "screens/rules/ScreenGridLimit.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <set>

namespace SixPortMap {
namespace {

constexpr int kMostGridLines = 256;
constexpr std::size_t kCountAt = 5;

} // namespace

SixPortSetup Setup(int rows, int columns)
{
    const auto grid = ScreenGridLimit::Of(rows, columns, SixPortSetup::kMostScreens);
    SixPortSetup setup;
    setup.rows = grid.rows;
    setup.columns = grid.columns;
    std::iota(setup.ports.begin(), setup.ports.end(), 1);
    return setup;
}

void ReadReply(std::span<const std::uint8_t> frame, SixPortSetup& setup)
{
    if (frame.size() <= kCountAt) {
        return;
    }
    const std::size_t count = frame[kCountAt];
    const std::size_t first = kCountAt + 1;
    // A frame of 10 bytes with a count of 6 carries 10 - 6 = 4 ports; a grid of 1 x 3 keeps 3 of
    // them. The size test above keeps the subtraction from going below zero.
    const std::size_t carried = std::min(count, frame.size() - first);
    const std::size_t kept = std::min(carried, static_cast<std::size_t>(setup.ScreenCount()));
    for (std::size_t screen = 0; screen < kept; ++screen) {
        setup.ports[screen] = frame[first + screen] + 1;
    }
    // The presence block starts behind all count port bytes, not behind the kept ones. If the
    // frame ends before that point, setup keeps the presence it had.
    if (carried == count) {
        setup.presence = PortPresenceReply::Read(frame.subspan(first + count));
    }
}

std::vector<int> OfferedPorts(const PortPresence& presence)
{
    std::vector<int> ports;
    for (int flag = 0; flag < PortPresence::kMostFlags; ++flag) {
        if (presence.flags[static_cast<std::size_t>(flag)] == 1) {
            ports.push_back(flag + 1);
        }
    }
    return ports;
}

bool HasDuplicate(std::span<const int> ports)
{
    const std::set<int> distinct(ports.begin(), ports.end());
    return distinct.size() != ports.size();
}

QString Frame(std::span<const int> ports, const PortPresence& presence)
{
    const auto screens = static_cast<int>(ports.size());
    if (screens > SixPortSetup::kMostScreens) {
        return {};
    }
    // The length field and the loop below share this number, so they agree: 4 screens and 6 flags
    // give a length of 11 + 4 + 6 = 21.
    const int flags = std::clamp(presence.FlagCount(), 0, PortPresence::kMostFlags);
    FrameWriter frame;
    frame.U8(0xEA).U8(0x01).U8(0x31).U16(11 + screens + flags).U8(screens);
    for (const int port : ports) {
        frame.U8(port - 1);
    }
    frame.U8(presence.cards).U8(presence.portsPerCard);
    for (int flag = 0; flag < flags; ++flag) {
        frame.U8(presence.flags[static_cast<std::size_t>(flag)]);
    }
    return frame.Seal().FrameText();
}

QSize CellSize(QSize client, int rows, int columns, QSize defaultCell)
{
    // The lower bound of 1 keeps the divisions below from dividing by zero.
    rows = std::clamp(rows, 1, kMostGridLines);
    columns = std::clamp(columns, 1, kMostGridLines);
    QSize cell = defaultCell;
    if (client.width() <= 0 || client.height() <= 0) {
        return cell;
    }
    const auto byWidth = [&cell](int width) {
        cell = {width, width * 9 / 16};
    };
    const auto byHeight = [&cell](int height) {
        cell = {height * 16 / 9, height};
    };
    if (columns > 1) {
        if (client.width() > defaultCell.width() * columns) {
            byWidth(client.width() / columns);
        }
    } else {
        byHeight(client.height() / rows);
    }
    // In a client area of 960 x 600 with 10 columns and 2 rows, the width step leaves 96 x 54.
    // Then 3 * 2 * 54 = 324 is below 600, so the height becomes 600 / 6 = 100 and the width 177.
    if (rows > 1) {
        if (3 * rows * cell.height() < client.height()) {
            byHeight(client.height() / (3 * rows));
        }
    } else {
        // With a single row this replaces whatever the column step chose, so for a 1 x 1 grid the
        // client width decides.
        byWidth(client.width() / columns);
    }
    return cell;
}

} // namespace SixPortMap

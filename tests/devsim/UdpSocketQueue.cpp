/*
 * Finds one socket in the kernel's UDP table by its two ports and reads its receive queue and drop
 * count. The first matching line decides; a table that cannot be opened gives no lines and so no
 * result.
 */
#include "UdpSocketQueue.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The port of an address field, "0100007F:975A".
int PortOf(const std::string& address)
{
    const std::size_t colon = address.find(':');
    // Ports are hexadecimal here: 975A is 38746. A field without a colon gives -1, which is no
    // port.
    return colon == std::string::npos ? -1 : std::stoi(address.substr(colon + 1), nullptr, 16);
}

} // namespace

std::optional<UdpSocketQueue> FindUdpSocketQueue(int localPort, int remotePort)
{
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line); // the column titles
    while (std::getline(table, line)) {
        // sl local remote st tx_queue:rx_queue tr:when retrnsmt uid timeout inode ref pointer drops
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        std::string queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (PortOf(local) != localPort || PortOf(remote) != remotePort) {
            continue;
        }
        std::string field;
        std::string last;
        // The drop count is the last column, so reading to the end finds it without counting
        // columns.
        while (fields >> field) {
            last = field;
        }
        const std::size_t colon = queues.find(':');
        if (colon == std::string::npos || last.empty()) {
            return std::nullopt;
        }
        // The queue is hexadecimal, the drop count decimal: a queue field ending in ":00000300"
        // means 768 waiting bytes.
        return UdpSocketQueue{std::stoll(queues.substr(colon + 1), nullptr, 16), std::stoll(last)};
    }
    return std::nullopt;
}

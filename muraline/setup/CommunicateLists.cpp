/*
 * Builds the communication dialog's adapter and serial-port lists and finds the entry to select in
 * them. The indexes returned are positions in the very list passed in, so they hold only until
 * that list is rebuilt.
 */
#include "setup/CommunicateLists.h"

#include <algorithm>

namespace CommunicateLists {
namespace {

// 127.0.0.0/8.
constexpr std::uint32_t kLoopbackNet = 127;
constexpr int kUsualPortCount = 6;

template <class Match>
int IndexOf(const std::vector<AdapterEntry>& adapters, Match match)
{
    const auto found = std::find_if(adapters.begin(), adapters.end(), match);
    // No match gives 0, which is also what an empty list gives, so a caller cannot take the result
    // as proof that an entry exists.
    return found != adapters.end() ? static_cast<int>(found - adapters.begin()) : 0;
}

} // namespace

std::vector<AdapterEntry> AdapterEntries(const std::vector<NetworkAdapters::Adapter>& adapters)
{
    std::vector<AdapterEntry> entries;
    std::vector<AdapterEntry> loopback;
    for (const NetworkAdapters::Adapter& adapter : adapters) {
        if (adapter.up) {
            const bool isLoopback = (adapter.address >> 24) == kLoopbackNet;
            (isLoopback ? loopback : entries)
                .push_back({adapter.name, NetworkAdapters::AddressText(adapter.address)});
        }
    }
    entries.insert(entries.end(), loopback.begin(), loopback.end());
    return entries;
}

QStringList SerialPortList(const QStringList& systemPorts)
{
    // System ports keep their positions because the usual ones are only appended.
    QStringList ports = systemPorts;
    for (int n = 0; n < kUsualPortCount; ++n) {
        const QString usual = QStringLiteral("/dev/ttyS%1").arg(n);
        if (!systemPorts.contains(usual, Qt::CaseInsensitive)) {
            ports.append(usual);
        }
    }
    return ports;
}

int SerialPortIndex(int storedIndex, int systemPortCount)
{
    // The bound is the system's count, not the length of the full list: with two system ports, a
    // stored 3 becomes 0.
    return storedIndex >= 0 && storedIndex < systemPortCount ? storedIndex : 0;
}

int InitialAdapterIndex(const std::vector<AdapterEntry>& adapters, const QString& storedName)
{
    // An empty stored name is contained in every name and so selects the first adapter.
    return IndexOf(adapters,
                   [&](const AdapterEntry& entry) { return entry.name.contains(storedName); });
}

int RefreshedAdapterIndex(const std::vector<AdapterEntry>& adapters, const QString& chosenName)
{
    return IndexOf(adapters, [&](const AdapterEntry& entry) {
        return entry.name.compare(chosenName, Qt::CaseInsensitive) == 0;
    });
}

QString AdapterAddress(const std::vector<AdapterEntry>& adapters, const QString& name)
{
    for (const AdapterEntry& entry : adapters) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            return entry.address;
        }
    }
    return QString();
}

} // namespace CommunicateLists

#pragma once

#include "NetworkAdapters.h"

#include <QString>
#include <QStringList>

#include <vector>

// The lists of the communication dialog and the choices made in them.
namespace CommunicateLists {

// One local adapter the dialog offers: its name and its IPv4 address as "a.b.c.d".
struct AdapterEntry
{
    QString name;
    QString address;
};

// The up adapters of the host in the system's order, the loopback ones last: a device reached over
// the loopback (a stand-in on this host) is chosen like any other, and the first adapter, taken
// when the stored name matches none, stays a network one.
std::vector<AdapterEntry> AdapterEntries(const std::vector<NetworkAdapters::Adapter>& adapters);

// The serial-port list: the system's ports, then each of the usual ports /dev/ttyS0 to
// /dev/ttyS5 that the system did not list (compared without regard to case).
QStringList SerialPortList(const QStringList& systemPorts);
// The stored port index, or 0 when it is not the position of one of the system's ports.
int SerialPortIndex(int storedIndex, int systemPortCount);

// On opening: the first adapter whose name contains the stored name; 0 when none does (and when
// the list is empty).
int InitialAdapterIndex(const std::vector<AdapterEntry>& adapters, const QString& storedName);
// After a refresh: the adapter whose name equals the chosen one without regard to case; 0 when
// none does.
int RefreshedAdapterIndex(const std::vector<AdapterEntry>& adapters, const QString& chosenName);
// The address of the adapter whose name equals name without regard to case; empty when none
// does.
QString AdapterAddress(const std::vector<AdapterEntry>& adapters, const QString& name);

} // namespace CommunicateLists

#pragma once

#include "NetworkAdapters.h"

#include <QString>

#include <vector>

// The connection reminder's test: true when the adapter named adapterName is up and still on the
// device's subnet, or still holds adapterAddress, each compared under the adapter's own mask.
// Adapters that are down or have only the loopback address are passed over.
bool IsAdapterLinkUp(const std::vector<NetworkAdapters::Adapter>& adapters,
                     const QString& adapterName, const QString& deviceIp,
                     const QString& adapterAddress);

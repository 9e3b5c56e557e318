#pragma once

#include "table/DeviceCounts.h"

#include <QString>

// "All devices on LAN: new: 1, last: 3, lost: 1, total: 4", translated (context "Dialog").
QString countsText(const DeviceCounts& counts);

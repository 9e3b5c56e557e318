#include "discovery/CountsText.h"

#include <QCoreApplication>

QString countsText(const DeviceCounts& counts)
{
    // Each arg call fills the lowest-numbered marker left, so the calls must keep the order %1 to
    // %4.
    return QCoreApplication::translate("Dialog",
                                       "All devices on LAN: new: %1, last: %2, lost: %3, total: %4")
        .arg(counts.newCount)
        .arg(counts.last)
        .arg(counts.lost)
        .arg(counts.total);
}

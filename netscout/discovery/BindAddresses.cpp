/*
 * Yields texts that DiscoveryService::bindSocket can take as its local address, which has to be
 * IPv4.
 */
#include "discovery/BindAddresses.h"

QStringList bindAddressList(const QList<QHostAddress>& hostAddresses)
{
    QStringList entries;
    for (const QHostAddress& address : hostAddresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            entries << address.toString();
        }
    }
    return entries;
}

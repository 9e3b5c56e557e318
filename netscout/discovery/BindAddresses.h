#pragma once

#include <QHostAddress>
#include <QList>
#include <QStringList>

// The entries of the bind-address list: the host's IPv4 addresses in the order the system lists
// them, without loopback and without any IPv6 address.
QStringList bindAddressList(const QList<QHostAddress>& hostAddresses);

#pragma once

#include "discovery/DiscoveryEndpoint.h"
#include "window/ShowMessage.h"

#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

// What the main window takes from outside; the program fills it from its command line and the
// host, a test with a folder, a port and a loopback broadcast address of its own.
struct DialogOptions
{
    // Holds "etc/settings.db" and "etc/netscout.ini".
    QString dataFolder;
    // Holds netscout_<code>.qm; the translations compiled into the program by default.
    QString translationsFolder = QStringLiteral(":/translations");
    DiscoveryEndpoint endpoint;
    // The host's addresses, for the bind-address list.
    std::function<QList<QHostAddress>()> hostAddresses;
    // The locale that decides the language while none is stored ("zh_CN", "en_US", ...).
    QString systemLocale;
    ShowMessage showMessage = showMessageBox;

    // The host's addresses and locale, the real message boxes.
    static DialogOptions forHost(const QString& dataFolder, const DiscoveryEndpoint& endpoint);
};

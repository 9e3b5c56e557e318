/*
 * Fills the window's options from the running machine; the address list is a function, so each
 * call reads the interfaces anew.
 */
#include "window/DialogOptions.h"

#include <QLocale>
#include <QNetworkInterface>

DialogOptions DialogOptions::forHost(const QString& dataFolder, const DiscoveryEndpoint& endpoint)
{
    DialogOptions options;
    options.dataFolder = dataFolder;
    options.endpoint = endpoint;
    options.hostAddresses = [] {
        return QNetworkInterface::allAddresses();
    };
    options.systemLocale = QLocale::system().name();
    return options;
}

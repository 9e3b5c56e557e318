#pragma once

#include "discovery/DiscoveryEndpoint.h"

#include <QString>
#include <QStringList>

// What netscout takes from its command line. The main program starts it with "-f train", which
// it passes over like every argument it does not know. "--home DIR" names the data folder;
// "--port N" and "--broadcast ADDRESS" move the protocol off the field's port and address, for
// trying the tool against simulated devices on loopback. "--version" asks for the name and
// version only.
struct CommandLine
{
    QString home;
    DiscoveryEndpoint endpoint;
    bool version = false;
    // Why the arguments were refused; empty when they were taken.
    QString error;

    static CommandLine parse(const QStringList& arguments);
};

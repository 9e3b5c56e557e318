#pragma once

#include <QString>

// The folder that holds "etc/": the one given on the command line, else the environment variable
// NETSCOUT_HOME, else the program's own folder when its "etc" is writable, else the user's data
// folder (~/.local/share/netscout).
namespace DataFolder {

QString resolve(const QString& commandLineHome, const QString& environmentHome,
                const QString& programFolder);

} // namespace DataFolder

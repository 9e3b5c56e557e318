#pragma once

#include <QString>

// Starts the discovery tool that is installed beside the program ("Tool/netscout/netscout" below
// programFolder) with the arguments "-f train", detached: the console keeps no handle of it and
// does not wait. False, with a warning in the log, when it could not be started. The monitor-card
// dialog's "Advance" button starts it with the folder of the running program.
bool StartNetscout(const QString& programFolder);

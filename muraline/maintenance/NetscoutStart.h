#pragma once

#include <QString>

// Starts the discovery tool with the arguments "-f train", detached: the console keeps no handle
// of it and does not wait. The tool is looked for where the build puts it ("Tool/netscout/netscout"
// below programFolder), then beside the program, where it is installed. False, with a warning in
// the log, when it could not be started. The monitor-card dialog's "Advance" button starts it with
// the folder of the running program.
bool StartNetscout(const QString& programFolder);

#pragma once

#include <chrono>
#include <string>

namespace zr {

// Where the interface functions read the host's tables and find their programs. A process has one
// set; tests point it at files and programs of their own.
struct NicHostSettings
{
    std::string interfaceFolder = "/sys/class/net";
    std::string routeTable = "/proc/net/route";
    std::string resolverFile = "/etc/resolv.conf";
    // Paths of the programs; empty: the first of /usr/sbin, /usr/bin, /sbin and /bin that holds
    // it. PATH is not searched, so the caller's environment cannot put another program in place
    // of the one that changes the network.
    std::string ipProgram;
    std::string nmcliProgram;
    // How long one command may run before it is killed.
    std::chrono::milliseconds commandTimeout{15000};
};

NicHostSettings CurrentNicHost();
void SetNicHost(const NicHostSettings& settings);

// The configured path when it names an executable file, else (when none is configured) the
// program of that name in the system folders; empty when there is none.
std::string LocateProgram(const std::string& configured, const char* name);

} // namespace zr

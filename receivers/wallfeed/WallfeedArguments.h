#pragma once

#include <string>
#include <vector>

// wallfeed's command line: [-debug] socket-name local-port local-address
// remote-address. "-debug" counts only as the first argument, spelt exactly so. Missing numbers
// are 0 and missing texts empty; numbers are read like atoi (leading digits, 0 if none).
struct WallfeedArguments
{
    bool debug = false;
    // The hand-off socket's name; empty when none was given ("0" or nothing): a normal run then
    // has no peer and ends at its first tick; a -debug run looks for "MessageReceiver".
    std::string socketName;
    int localPort = 0;
    std::string localAddress;
    std::string remoteAddress;

    // The defaults of the dialog: port 1002 and the sample addresses for a start by hand.
    void ApplyDefaults();
};

inline constexpr int kDefaultLocalPort = 1002;
inline constexpr const char* kDefaultLocalAddress = "192.168.1.100";
inline constexpr const char* kDefaultRemoteAddress = "192.168.1.10";

WallfeedArguments ParseWallfeedArguments(const std::vector<std::string>& arguments);
// Leading decimal digits (after blanks and a sign), as the C library's atoi; 0 if none.
int AtoiLike(const std::string& text);

#pragma once

#include <string>
#include <vector>

// streamtap's command line: [-debug] socket-name url. "-debug" counts only as the first argument,
// spelt exactly so, and shifts the others by one. A missing text is empty.
struct StreamtapArguments
{
    bool debug = false;
    // The hand-off socket's name; empty when none was given ("0" or nothing): a normal run then
    // has no peer and ends at its first tick; a -debug run looks for "MessageReceiver".
    std::string socketName;
    // The stream to play, as given; empty when none was.
    std::string url;

    void ApplyDefaults();
    // The address the -debug window shows: the given URL or, without one, the sample address for
    // a start by hand. The sample is only shown, never played: it names a device on a network of
    // its own, not one this computer is known to reach.
    std::string ShownUrl() const;
};

inline constexpr const char* kSampleUrl = "rtsp://192.168.1.10:8554/live";

StreamtapArguments ParseStreamtapArguments(const std::vector<std::string>& arguments);

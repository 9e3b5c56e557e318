/*
 * Splits the command line by position and fills in what a debug run lacks.
 */
#include "StreamtapArguments.h"

#include "FrameHandOff.h"

StreamtapArguments ParseStreamtapArguments(const std::vector<std::string>& arguments)
{
    StreamtapArguments parsed;
    std::size_t at = 0;
    if (!arguments.empty() && arguments[0] == "-debug") {
        parsed.debug = true;
        at = 1;
    }
    // Missing arguments read as empty: "-debug 0" gives an empty socket name and an empty URL.
    const auto next = [&]() -> std::string {
        return at < arguments.size() ? arguments[at++] : std::string();
    };
    const std::string name = next();
    parsed.socketName = (name == "0") ? std::string() : name;
    parsed.url = next();
    return parsed;
}

void StreamtapArguments::ApplyDefaults()
{
    // A normal run keeps its empty name.
    if (socketName.empty() && debug) {
        socketName = std::string(handoff::kDebugSocketName);
    }
}

std::string StreamtapArguments::ShownUrl() const
{
    return url.empty() ? std::string(kSampleUrl) : url;
}

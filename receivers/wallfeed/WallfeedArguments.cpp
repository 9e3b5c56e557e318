/*
 * Turns wallfeed's argument strings into a WallfeedArguments and then fills its gaps. Parsing goes
 * once through the list from left to right and leaves whatever is absent as 0 or empty.
 * ApplyDefaults has to run after it, since those marks are how it tells which fields to fill.
 */
#include "WallfeedArguments.h"

#include "FrameHandOff.h"

#include <cctype>
#include <climits>

int AtoiLike(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        value = value * 10 + (text[at] - '0');
        // Clamping after each digit keeps value inside long long however many digits follow:
        // 99999999999 gives 2147483647, and -2147483647 with a minus sign.
        if (value > INT_MAX) {
            value = INT_MAX;
        }
        ++at;
    }
    return int(negative ? -value : value);
}

WallfeedArguments ParseWallfeedArguments(const std::vector<std::string>& arguments)
{
    WallfeedArguments parsed;
    std::size_t at = 0;
    if (!arguments.empty() && arguments[0] == "-debug") {
        parsed.debug = true;
        at = 1;
    }
    // Takes one argument per call, so the order of the calls below is the order on the command
    // line; past the end it gives an empty text.
    const auto next = [&]() -> std::string {
        return at < arguments.size() ? arguments[at++] : std::string();
    };
    const std::string name = next();
    parsed.socketName = (name == "0") ? std::string() : name;
    parsed.localPort = AtoiLike(next());
    parsed.localAddress = next();
    parsed.remoteAddress = next();
    return parsed;
}

void WallfeedArguments::ApplyDefaults()
{
    if (socketName.empty() && debug) {
        socketName = std::string(handoff::kDebugSocketName);
    }
    if (localPort == 0) {
        localPort = kDefaultLocalPort;
    }
    if (localAddress.empty()) {
        localAddress = kDefaultLocalAddress;
    }
    if (remoteAddress.empty()) {
        remoteAddress = kDefaultRemoteAddress;
    }
}

#pragma once

#include <optional>
#include <span>
#include <string>

// The options the program answers before it needs a display: --help and --version print and end
// the program, an option it does not know ends it with a usage error. What it starts with (--home
// and Qt's own options) passes on.
namespace CommandLine {

// How the program ends without starting, and what it prints.
struct Ending
{
    int exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

// The ending the arguments ask for (the program's name first), or none when the program starts.
std::optional<Ending> EndingFor(std::span<const char* const> arguments);

} // namespace CommandLine

/*
 * Checks the command line against a table of known options before Qt sees it. EndingFor walks the
 * arguments from left to right and stops at the first one that ends the program, be it a request
 * for text or an error. Values are stepped over, not examined.
 */
#include "app/CommandLine.h"

#include <array>
#include <string_view>

namespace CommandLine {
namespace {

// The usage error's exit code, as the shell's own tools give it.
constexpr int kUsageError = 2;

struct Option
{
    std::string_view name; // without its dashes
    bool takesValue;
    bool oneDash; // also taken with one dash, as Qt takes its own
};

// The program's own option, then the options QApplication takes from the command line itself.
constexpr std::array kOptions{
    Option{"home", true, false},
    Option{"platform", true, true},
    Option{"platformpluginpath", true, true},
    Option{"platformtheme", true, true},
    Option{"plugin", true, true},
    Option{"qwindowgeometry", true, true},
    Option{"qwindowicon", true, true},
    Option{"qwindowtitle", true, true},
    Option{"display", true, true},
    Option{"geometry", true, true},
    Option{"style", true, true},
    Option{"stylesheet", true, true},
    Option{"session", true, true},
    Option{"qmljsdebugger", true, true},
    Option{"reverse", false, true},
    Option{"widgetcount", false, true},
    Option{"nograb", false, true},
    Option{"dograb", false, true},
    Option{"sync", false, true},
};

constexpr std::string_view kHelp =
    "Usage: MURALINE [--home DIR] [Qt options]\n"
    "The operator console of LED video processors, video-wall splicers and projector-fusion\n"
    "controllers.\n"
    "\n"
    "  --home DIR   keep the console's files in DIR (else $MURALINE_HOME, the program's own\n"
    "               folder when it holds a writable Config/, or ~/.local/share/muraline)\n"
    "  --help       print this text and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are passed on to Qt.\n";

const Option* Find(std::string_view name, bool oneDash)
{
    for (const Option& option : kOptions) {
        // Two dashes match every entry, one dash only those marked for it: --style and -style are
        // both found, --home is found and -home is not.
        if (option.name == name && (option.oneDash || !oneDash)) {
            return &option;
        }
    }
    return nullptr;
}

Ending UsageError(const std::string& what)
{
    // The text goes to standard error and standard output stays empty.
    return {
        kUsageError, {}, "MURALINE: " + what + "\nTry 'MURALINE --help' for more information.\n"};
}

} // namespace

std::optional<Ending> EndingFor(std::span<const char* const> arguments)
{
    // Starts after the program's name. The first ending wins: "--help --bogus" prints the help,
    // "--bogus --help" gives the usage error.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // A null entry is read as an empty argument, which the length check below refuses.
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (argument == "--help" || argument == "-h") {
            return Ending{0, std::string(kHelp), {}};
        }
        if (argument == "--version") {
            return Ending{0, "MURALINE " MURALINE_VERSION "\n", {}};
        }
        // Refuses plain words, an empty argument and a lone dash; the program takes no positional
        // arguments.
        if (argument.size() < 2 || argument.front() != '-') {
            return UsageError("unexpected argument '" + std::string(argument) + "'");
        }
        const bool oneDash = !argument.starts_with("--");
        std::string_view name = argument.substr(oneDash ? 1 : 2);
        // For "--home=/data" the name becomes "home" with its value attached. Without an equals
        // sign find gives npos, and substr then keeps the whole name.
        const std::size_t equals = name.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const Option* option = Find(name, oneDash);
        if (option == nullptr || (valueAttached && !option->takesValue)) {
            return UsageError("unknown option '" + std::string(argument) + "'");
        }
        // A separate value is the next argument, whatever it looks like: in "--home --help" the
        // second is the folder and no help is printed. As the last argument, "--home" is an error.
        if (option->takesValue && !valueAttached) {
            if (i + 1 >= arguments.size()) {
                return UsageError("option '" + std::string(argument) + "' needs a value");
            }
            ++i;
        }
    }
    return std::nullopt;
}

} // namespace CommandLine

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The device channel and the device session's link belong to the link layer and the profile:
// everyone else sends through a FrameSender, routes through ReplyRoutes and reads a fact through
// its owner's query.
// tests/support/SessionChannel.h is the one door a test outside them opens to the channel.
constexpr std::array kChannelOwners = {"muraline/link/", "muraline/profile/", "tests/link/",
                                       "tests/profile/", "tests/support/SessionChannel.h"};

// The hubs no controller takes whole: it gets the controller context and the narrow api/
// interfaces it names.
constexpr std::array kHubs = {"DeviceSession", "DeviceChannel", "WallSession"};

fs::path SourceRoot()
{
    return fs::path(MURALINE_SOURCE_DIR);
}

std::string TextOf(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t SkipSpace(const std::string& text, std::size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    return at;
}

// Whether word stands at at in text as a whole word.
bool WordAt(const std::string& text, std::size_t at, std::string_view word)
{
    return text.compare(at, word.size(), word) == 0 && (at == 0 || !IsWordChar(text[at - 1])) &&
           (at + word.size() == text.size() || !IsWordChar(text[at + word.size()]));
}

template <typename Visit>
void ForEachSource(const char* top, Visit visit)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceRoot() / top)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".h" || path.extension() == ".cpp") {
            visit(path, fs::relative(path, SourceRoot()).generic_string());
        }
    }
}

// The checks name what they look for.
bool IsChecker(const std::string& relative)
{
    return relative.starts_with("tests/architecture/");
}

bool OwnsTheChannel(const std::string& relative)
{
    return std::any_of(kChannelOwners.begin(), kChannelOwners.end(),
                       [&](const char* folder) { return relative.starts_with(folder); });
}

bool Mentions(const std::string& text, const std::string& type)
{
    for (std::size_t at = text.find(type); at != std::string::npos; at = text.find(type, at + 1)) {
        const std::size_t after = SkipSpace(text, at + type.size());
        if (WordAt(text, at, type) && after < text.size() && text[after] == '&') {
            return true;
        }
    }
    return false;
}

// The structs of the program that hold a hub (a bundle of parts), by name, with the hubs they
// hold: a class given such a bundle takes the hub as well. A bundle that carries the controller
// context builds a controller as the context itself does.
struct Bundles
{
    std::map<std::string, std::set<std::string>> hubs;
    std::set<std::string> carryingContext;
};

Bundles BundlesOf()
{
    Bundles bundles;
    ForEachSource("muraline", [&](const fs::path& path, const std::string&) {
        if (path.extension() != ".h") {
            return;
        }
        const std::string text = TextOf(path);
        constexpr std::string_view kStruct = "struct";
        for (std::size_t start = text.find(kStruct); start != std::string::npos;
             start = text.find(kStruct, start + 1)) {
            if (!WordAt(text, start, kStruct)) {
                continue;
            }
            const std::size_t nameAt = SkipSpace(text, start + kStruct.size());
            std::size_t at = nameAt;
            while (at < text.size() && IsWordChar(text[at])) {
                ++at;
            }
            const std::string name = text.substr(nameAt, at - nameAt);
            at = SkipSpace(text, at);
            if (name.empty() || at >= text.size() || text[at] != '{') {
                continue; // a declaration, a base list or a use
            }
            for (int depth = 1; ++at < text.size() && depth > 0;) {
                depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
            }
            const std::string body = text.substr(start, at - start);
            for (const char* hub : kHubs) {
                if (Mentions(body, hub)) {
                    bundles.hubs[name].insert(hub);
                }
            }
            if (name != "ControllerContext" &&
                body.find("ControllerContext") != std::string::npos) {
                bundles.carryingContext.insert(name);
            }
        }
    });
    return bundles;
}

// The parameter lists of the constructors in text that take the controller context, itself or in
// a bundle that carries it.
std::vector<std::string> ControllerConstructors(const std::string& text, const Bundles& bundles)
{
    std::vector<std::string> lists;
    std::vector<std::string> carriers(bundles.carryingContext.begin(),
                                      bundles.carryingContext.end());
    carriers.emplace_back("ControllerContext");
    for (std::size_t open = text.find('('); open != std::string::npos;
         open = text.find('(', open + 1)) {
        const std::size_t close = text.find(')', open);
        if (close == std::string::npos) {
            break;
        }
        const std::string parameters = text.substr(open, close - open);
        if (std::any_of(carriers.begin(), carriers.end(), [&](const std::string& carrier) {
                return Mentions(parameters, carrier);
            })) {
            lists.push_back(parameters);
        }
    }
    return lists;
}

// The hubs a constructor's parameter list takes, whole or in a bundle.
std::set<std::string> HubsTaken(const std::string& parameters, const Bundles& bundles)
{
    std::set<std::string> hubs;
    for (const char* hub : kHubs) {
        if (Mentions(parameters, hub)) {
            hubs.insert(hub);
        }
    }
    for (const auto& [bundle, held] : bundles.hubs) {
        if (Mentions(parameters, bundle)) {
            hubs.insert(held.begin(), held.end());
        }
    }
    return hubs;
}

} // namespace

TEST(DeviceOwnership, OnlyTheLinkLayerAndTheProfileReachTheChannel)
{
    int checked = 0;
    for (const char* top : {"muraline", "tests"}) {
        ForEachSource(top, [&](const fs::path& path, const std::string& relative) {
            if (OwnsTheChannel(relative) || IsChecker(relative)) {
                return;
            }
            ++checked;
            std::ifstream in(path);
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                const bool reaches = text.find(".Link()") != std::string::npos ||
                                     text.find("->Link()") != std::string::npos;
                EXPECT_FALSE(reaches)
                    << relative << ":" << line << " reaches the device channel: " << text;
            }
        });
    }
    EXPECT_GT(checked, 500);
}

TEST(DeviceOwnership, TheStateMirrorIsGone)
{
    for (const char* top : {"muraline", "tests"}) {
        ForEachSource(top, [&](const fs::path& path, const std::string& relative) {
            if (IsChecker(relative)) {
                return;
            }
            const std::string text = TextOf(path);
            EXPECT_EQ(text.find("DeviceStateMirror"), std::string::npos) << relative;
        });
    }
}

// Controllers and their command classes are built from the controller context and the narrow
// interfaces and owners they use; none takes a session or the channel whole, neither directly nor
// inside a bundle of parts.
TEST(DeviceOwnership, ControllersTakeNoHub)
{
    const Bundles bundles = BundlesOf();
    int constructors = 0;
    ForEachSource("muraline", [&](const fs::path& path, const std::string& relative) {
        if (path.extension() != ".h") {
            return;
        }
        const std::string header = relative.substr(std::string_view("muraline/").size());
        for (const std::string& parameters : ControllerConstructors(TextOf(path), bundles)) {
            ++constructors;
            for (const std::string& hub : HubsTaken(parameters, bundles)) {
                ADD_FAILURE() << header << " builds a controller from " << hub
                              << " whole; give it the narrow api/ it uses";
            }
        }
    });
    // The check sees the controllers at all: the context reaches dozens of constructors.
    EXPECT_GT(constructors, 40);
}

// The subsystems above the wall never name the sessions: what they need of the device and the
// wall reaches them as the controller context, owners and narrow interfaces that app/ hands in.
TEST(DeviceOwnership, TheSubsystemsNeverNameTheSessions)
{
    for (const char* folder : {"sources", "scenes", "screens", "settings", "osd", "preedit",
                               "fusion", "setup", "maintenance", "preview"}) {
        const std::string top = std::string("muraline/") + folder;
        ForEachSource(top.c_str(), [&](const fs::path& path, const std::string& relative) {
            const std::string text = TextOf(path);
            for (std::string_view hub : {"WallSession", "DeviceSession"}) {
                for (std::size_t at = text.find(hub); at != std::string::npos;
                     at = text.find(hub, at + 1)) {
                    EXPECT_FALSE(WordAt(text, at, hub)) << relative << " names " << hub;
                }
            }
        });
    }
}

// A unit is a header and its source file; it reaches the units it includes. No unit of the link
// layer may lie on a circle of includes: the link never includes what builds on it, and calls
// up only through the interfaces it declares itself.
struct UnitGraph
{
    std::map<std::string, std::set<std::string>> edges;

    static std::string UnitOf(const std::string& relative)
    {
        return relative.substr(0, relative.rfind('.'));
    }
};

// The header a line includes in quotes, without its ".h", or nothing.
std::string IncludedHeader(const std::string& line)
{
    std::size_t at = SkipSpace(line, 0);
    if (at >= line.size() || line[at] != '#') {
        return {};
    }
    at = SkipSpace(line, at + 1);
    constexpr std::string_view kInclude = "include";
    if (line.compare(at, kInclude.size(), kInclude) != 0) {
        return {};
    }
    at = SkipSpace(line, at + kInclude.size());
    const std::size_t close =
        at < line.size() && line[at] == '"' ? line.find('"', at + 1) : std::string::npos;
    if (close == std::string::npos || line.compare(close - 2, 2, ".h") != 0) {
        return {};
    }
    return line.substr(at + 1, close - 2 - at - 1);
}

UnitGraph BuildUnitGraph()
{
    UnitGraph graph;
    ForEachSource("muraline", [&](const fs::path& path, const std::string& relative) {
        const std::string unit = UnitGraph::UnitOf(relative);
        graph.edges[unit];
        const std::string folder = fs::path(relative).parent_path().generic_string();
        std::istringstream lines(TextOf(path));
        for (std::string line; std::getline(lines, line);) {
            const std::string included = IncludedHeader(line);
            if (included.empty()) {
                continue;
            }
            // Includes are rooted at muraline/ or, without a folder, sit beside the includer.
            for (const std::string& target : {"muraline/" + included, folder + "/" + included}) {
                if (fs::exists(SourceRoot() / (target + ".h"))) {
                    if (target != unit) {
                        graph.edges[unit].insert(target);
                    }
                    break;
                }
            }
        }
    });
    return graph;
}

// The units on some circle through unit, by a search forward and one backward.
std::set<std::string> CircleThrough(const UnitGraph& graph, const std::string& unit)
{
    const auto reach = [](const std::map<std::string, std::set<std::string>>& edges,
                          const std::string& from) {
        std::set<std::string> seen;
        std::vector<std::string> open = {from};
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            const auto out = edges.find(at);
            if (out == edges.end()) {
                continue;
            }
            for (const std::string& next : out->second) {
                if (seen.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
        return seen;
    };
    std::map<std::string, std::set<std::string>> reversed;
    for (const auto& [from, targets] : graph.edges) {
        for (const std::string& to : targets) {
            reversed[to].insert(from);
        }
    }
    const std::set<std::string> forward = reach(graph.edges, unit);
    const std::set<std::string> backward = reach(reversed, unit);
    std::set<std::string> circle;
    std::set_intersection(forward.begin(), forward.end(), backward.begin(), backward.end(),
                          std::inserter(circle, circle.begin()));
    return circle;
}

TEST(DeviceOwnership, NoUnitOfTheLinkLayerIsOnACircle)
{
    const UnitGraph graph = BuildUnitGraph();
    int linkUnits = 0;
    for (const auto& [unit, targets] : graph.edges) {
        if (!unit.starts_with("muraline/link/")) {
            continue;
        }
        ++linkUnits;
        const std::set<std::string> circle = CircleThrough(graph, unit);
        std::string names;
        for (const std::string& other : circle) {
            names += " " + other;
        }
        EXPECT_TRUE(circle.empty()) << unit << " is on a circle with:" << names;
    }
    EXPECT_GT(linkUnits, 50);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's folders in dependency order: a file may include headers of its own folder and of
// the folders before it, never of one after it. The logic comes first (QtCore), then the widget
// layers that show it; the program's start-up and wiring (app) comes last and sees every other.
// One folder a line, so that a new folder is a line of its own in a change.
// clang-format off
constexpr std::array kLayers = {
    "platform/core",
    // The receiver programs' shared code: libs/ and QtCore/QtNetwork only, never
    // muraline/, which comes after it; the main program may include it.
    "receivers",
    "receivers/wallfeed",
    "receivers/rtsp",
    "receivers/streamtap",
    "muraline/commands",
    "muraline/shell/language",
    "muraline/device",
    "muraline/models",
    "muraline/link/transport",
    "muraline/link/protocol",
    "muraline/link/state",
    "muraline/link/replies",
    "muraline/link/session",
    "muraline/link/session/replies",
    "muraline/link/frames",
    "muraline/core",
    "muraline/settings/api",
    "muraline/wall/api",
    "muraline/sources/api",
    "muraline/scenes/api",
    "muraline/screens/api",
    "muraline/link/channel",
    "muraline/osd/api",
    "muraline/fusion/api",
    "muraline/profile",
    "muraline/scenes/schedule",
    "muraline/sources/replies",
    "muraline/scenes/replies",
    "muraline/settings/replies",
    "muraline/screens/replies",
    "muraline/screens/rules",
    "muraline/sources/edid",
    "muraline/fusion/replies",
    "muraline/fusion/warp",
    "muraline/fusion/frames",
    "muraline/maintenance/replies",
    "muraline/wall/model",
    "muraline/wall/sources",
    "muraline/wall/paint",
    // What the wall reads of the live preview, in the wall's paint records.
    "muraline/preview/api",
    "muraline/wall/edit",
    "muraline/wall/frames",
    "muraline/wall/readback",
    "muraline/wall/session",
    "muraline/wall/menus",
    "muraline/wall/commands",
    "muraline/wall/controller",
    "muraline/sources",
    "muraline/scenes",
    "muraline/maintenance/onvif",
    "muraline/maintenance",
    "muraline/osd",
    "muraline/preedit",
    "muraline/settings",
    "muraline/fusion",
    "muraline/preview",
    "platform/widgets",
    "muraline/shell/dialogs",
    "muraline/wall/dialogs",
    "muraline/screens/dialogs",
    "muraline/sources/dialogs",
    "muraline/maintenance/dialogs",
    "muraline/settings/dialogs",
    "muraline/shell/accounts",
    "muraline/setup",
    "muraline/setup/dialogs",
    "muraline/ribbon",
    "muraline/outlook",
    "muraline/scenes/dialogs",
    "muraline/osd/dialogs",
    "muraline/fusion/dialogs",
    "muraline/wall/view",
    "muraline/shell/frame",
    "muraline/app",
};
// clang-format on

struct Include
{
    std::string file;
    int line = 0;
    std::string header;
};

int LayerOf(const std::string& folder)
{
    const auto found = std::find(kLayers.begin(), kLayers.end(), folder);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

fs::path SourceRoot()
{
    return fs::path(MURALINE_SOURCE_DIR);
}

std::string FolderOf(const fs::path& file)
{
    return fs::relative(file.parent_path(), SourceRoot()).generic_string();
}

// Every header of the layered folders by its file name; the names are unique across them, so a
// quoted include names exactly one folder.
std::map<std::string, std::string> HeaderFolders()
{
    std::map<std::string, std::string> folders;
    for (const char* layer : kLayers) {
        for (const fs::directory_entry& entry : fs::directory_iterator(SourceRoot() / layer)) {
            if (entry.path().extension() == ".h") {
                folders.emplace(entry.path().filename().string(), layer);
            }
        }
    }
    return folders;
}

// The header named by a quoted include directive in text, or an empty string.
std::string QuotedInclude(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos || text[at] != '#') {
        return {};
    }
    at = text.find_first_not_of(" \t", at + 1);
    constexpr std::string_view kInclude = "include";
    if (at == std::string::npos || text.compare(at, kInclude.size(), kInclude) != 0) {
        return {};
    }
    at = text.find_first_not_of(" \t", at + kInclude.size());
    if (at == std::string::npos || text[at] != '"') {
        return {};
    }
    const std::size_t end = text.find('"', at + 1);
    return end == std::string::npos ? std::string() : text.substr(at + 1, end - at - 1);
}

std::vector<Include> IncludesOf(const fs::path& file)
{
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::string header = QuotedInclude(text);
        if (!header.empty()) {
            includes.push_back({file.generic_string(), line, std::move(header)});
        }
    }
    return includes;
}

// The folder of the header an include names: rooted at muraline/ ("link/session/SendOperation.h"),
// or, for the platform layer, the header's own name. Empty for a header of a library or of the
// build (moc output, the tests' own helpers).
std::string IncludedFolder(const Include& include,
                           const std::map<std::string, std::string>& headers)
{
    const fs::path header(include.header);
    if (header.has_parent_path()) {
        const fs::path rooted = SourceRoot() / "muraline" / header;
        return fs::exists(rooted) ? FolderOf(rooted) : std::string();
    }
    const auto found = headers.find(include.header);
    return found == headers.end() ? std::string() : found->second;
}

} // namespace

TEST(IncludeLayers, NoFileIncludesAHeaderOfALaterFolder)
{
    const std::map<std::string, std::string> headers = HeaderFolders();
    ASSERT_GT(headers.size(), 100u) << "the source tree was not found at " << SourceRoot();
    int checked = 0;
    for (const char* layer : kLayers) {
        for (const fs::directory_entry& entry : fs::directory_iterator(SourceRoot() / layer)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".h" && path.extension() != ".cpp") {
                continue;
            }
            const int own = LayerOf(FolderOf(path));
            for (const Include& include : IncludesOf(path)) {
                const std::string folder = IncludedFolder(include, headers);
                if (folder.empty()) {
                    continue;
                }
                ++checked;
                // Only the platform layer's and the receivers' headers are named without their
                // folder.
                const bool rooted = fs::path(include.header).has_parent_path() ||
                                    folder.starts_with("platform/") ||
                                    folder.starts_with("receivers");
                EXPECT_TRUE(rooted) << include.file << ":" << include.line << " names "
                                    << include.header << " without its folder, " << folder;
                EXPECT_LE(LayerOf(folder), own)
                    << include.file << ":" << include.line << " includes " << include.header
                    << " of " << folder << ", a folder that comes after " << layer;
            }
        }
    }
    EXPECT_GT(checked, 500);
}

TEST(IncludeLayers, EveryProgramFolderHasItsLayer)
{
    for (const char* top : {"platform", "receivers", "muraline"}) {
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(SourceRoot() / top)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".h" || path.extension() == ".cpp") {
                EXPECT_GE(LayerOf(FolderOf(path)), 0) << path.parent_path().generic_string()
                                                      << " has no place in the dependency order";
            }
        }
    }
}

// The warp-grid library keeps its state in process-wide arrays; the console reaches them through
// its one wrapper only, so that every read is bounded to the library's table. The library's own
// tests and bench drive its C interface directly.
TEST(IncludeLayers, OnlyTheWarpWrapperIncludesTheWarpLibrary)
{
    constexpr std::array kAllowed = {"muraline/fusion/warp", "tests/libs/meshbend",
                                     "bench/meshbend"};
    int files = 0;
    for (const char* top :
         {"platform", "receivers", "muraline", "netscout", "tests", "bench", "fuzz"}) {
        if (!fs::exists(SourceRoot() / top)) {
            continue;
        }
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(SourceRoot() / top)) {
            const fs::path& path = entry.path();
            const fs::path extension = path.extension();
            if (extension != ".h" && extension != ".cpp" && extension != ".c") {
                continue;
            }
            ++files;
            const std::string folder = FolderOf(path);
            if (std::find(kAllowed.begin(), kAllowed.end(), folder) != kAllowed.end()) {
                continue;
            }
            // Quoted or angled: any include line that names the library's header.
            std::ifstream in(path);
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                const bool includes = text.find("#include") != std::string::npos &&
                                      text.find("meshbend.h") != std::string::npos;
                EXPECT_FALSE(includes)
                    << path.generic_string() << ":" << line
                    << " includes the warp library; use fusion/warp/WarpEngine.h";
            }
        }
    }
    EXPECT_GT(files, 500);
}

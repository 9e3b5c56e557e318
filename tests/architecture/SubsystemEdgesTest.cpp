#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The subsystems above the wall: each owns its folder with its replies/, frames/, dialogs/ and
// api/. One subsystem reaches another only through the other's api/, or by one of the edges
// below.
constexpr std::array kSubsystems = {"sources", "scenes", "screens", "settings",    "osd",
                                    "preedit", "fusion", "setup",   "maintenance", "preview"};

struct Edge
{
    const char* from; // the including folder under muraline/
    const char* to;   // the included header, rooted at muraline/
    const char* why;
};

// The edges between siblings that remain, each with its reason. A new edge fails the test until
// it goes through an api/ or is listed here; a listed edge that no longer exists fails too, so the
// list only tells what is true.
// clang-format off
constexpr Edge kLateralEdges[] = {
    // The scene file: scenes owns its format; the OSD, the pre-edit pane and the settings read and
    // write their own sections of it with the scene file's records.
    {"osd", "scenes/OsdItemSettings.h", "the OSD items' section of the scene file"},
    {"osd", "scenes/SceneData.h", "a called scene's OSD part"},
    {"osd", "scenes/SettingRecords.h", "the subtitle records of the scene file"},
    {"osd/dialogs", "scenes/SettingRecords.h", "the subtitle records the dialogs edit"},
    {"osd/dialogs", "scenes/dialogs/SettingFonts.h", "the subtitle fonts of the scene file"},
    {"preedit", "scenes/OsdItemSettings.h", "the pre-edit presets are OSD items of the file"},
    {"preedit", "scenes/SceneSection.h", "the pre-edit presets' sections"},
    {"preedit", "scenes/SceneWall.h", "the pre-edit presets' wall part"},
    {"settings", "scenes/SettingRecords.h", "the input settings' records of the scene file"},
    {"settings", "scenes/SourceSettingsFile.h", "the input settings' file"},
    {"settings", "scenes/UserModeChoice.h", "the user-mode choice the call commands take"},
    {"settings", "scenes/SceneController.h", "a user mode is called as a scene is"},
    {"settings", "scenes/ScreenPowerTimers.h", "the screen power commands start the sequences"},
    {"preedit", "scenes/UserModeChoice.h", "a preset is saved to a user mode"},
    // Widgets of the screen dialogs that other dialogs reuse.
    {"osd/dialogs", "screens/dialogs/LanguageList.h", "the language list of the OSD dialog"},
    {"osd/dialogs", "screens/dialogs/SizeEdit.h", "the size fields"},
    {"sources/dialogs", "screens/dialogs/SizeEdit.h", "the size fields"},
    {"fusion/dialogs", "screens/dialogs/SizeEdit.h", "the size and value fields"},
    {"settings/dialogs", "screens/dialogs/LanguageList.h", "the no-backup and wall type lists"},
    {"settings/dialogs", "screens/dialogs/SizeEdit.h", "the pause between screen commands"},
    {"sources/dialogs", "screens/dialogs/CBCGDefineOutputFormatDlg.h", "the EDID's timing"},
    {"sources/dialogs", "screens/dialogs/TimingFieldsDialog.h", "the EDID's timing fields"},
    // Screen rules the inputs' EDID uses.
    {"sources/dialogs", "screens/rules/ScreenLinkSend.h", "an EDID burn goes to the screens"},
    {"sources/edid", "screens/rules/ResolutionNames.h", "the EDID's resolution names"},
    // Value types that one subsystem defines for another's dialogs.
    {"sources/dialogs", "settings/InputSourceDialogs.h", "the input dialogs' values"},
    {"sources/dialogs", "settings/SourceColorFrame.h", "the input colour dialog's frame"},
    {"fusion/dialogs", "settings/ColourDialogs.h", "the colour dialogs' values"},
    {"fusion/dialogs", "settings/ColourFrames.h", "the colour dialogs' frames"},
    {"fusion/dialogs", "settings/ScreenColourGroups.h", "the screen groups' colour rules"},
    {"fusion/dialogs", "screens/rules/CellFormat.h", "the grid cells' format"},
    {"settings", "osd/ShortcutWindows.h", "the shortcut window's values"},
    {"preedit", "osd/OsdPictureProperty.h", "a pre-edit window is an OSD picture"},
    // The device reset puts the warp grid back through its one wrapper.
    {"settings", "fusion/warp/WarpEngine.h", "the factory default resets the warp grid"},
    // The wizard's window sources are listed as the timed tasks' are.
    {"setup/dialogs", "scenes/schedule/TaskSheetFlow.h", "the window source lists"},
};
// clang-format on

fs::path SourceRoot()
{
    return fs::path(MURALINE_SOURCE_DIR);
}

// The subsystem a folder under muraline/ belongs to, or an empty string.
std::string SubsystemOf(const std::string& folder)
{
    const std::string top = folder.substr(0, folder.find('/'));
    const bool known = std::find(kSubsystems.begin(), kSubsystems.end(), top) != kSubsystems.end();
    return known ? top : std::string();
}

bool Listed(const std::string& from, const std::string& to)
{
    return std::any_of(std::begin(kLateralEdges), std::end(kLateralEdges),
                       [&](const Edge& edge) { return from == edge.from && to == edge.to; });
}

// The header named by a quoted include directive in text, or an empty string.
std::string QuotedInclude(const std::string& text)
{
    const std::size_t hash = text.find_first_not_of(" \t");
    if (hash == std::string::npos || text[hash] != '#' ||
        text.find("include", hash) == std::string::npos) {
        return {};
    }
    const std::size_t open = text.find('"', hash);
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

std::string TextOf(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether text defines (not only declares) a class or struct of that name.
bool Defines(const std::string& text, const std::string& name)
{
    for (const char* keyword : {"class ", "struct "}) {
        const std::string head = keyword + name;
        for (std::size_t at = text.find(head); at != std::string::npos;
             at = text.find(head, at + 1)) {
            const std::size_t end = at + head.size();
            const bool whole =
                end < text.size() && std::isalnum(text[end]) == 0 && text[end] != '_';
            const std::size_t next = text.find_first_not_of(" \t\n", end);
            if (whole && next != std::string::npos && text[next] != ';' && text[next] != '>') {
                return true;
            }
        }
    }
    return false;
}

template <typename Visit>
void ForEachSource(Visit visit)
{
    const fs::path root = SourceRoot() / "muraline";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".h" || path.extension() == ".cpp") {
            visit(path, fs::relative(path.parent_path(), root).generic_string());
        }
    }
}

} // namespace

TEST(SubsystemEdges, SiblingsMeetThroughTheirApiOrAListedEdge)
{
    std::set<std::pair<std::string, std::string>> found;
    ForEachSource([&](const fs::path& path, const std::string& folder) {
        const std::string own = SubsystemOf(folder);
        if (own.empty()) {
            return;
        }
        std::ifstream in(path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            const std::string header = QuotedInclude(text);
            const std::string other = SubsystemOf(header);
            if (header.empty() || other.empty() || other == own ||
                header.starts_with(other + "/api/")) {
                continue;
            }
            found.emplace(folder, header);
            EXPECT_TRUE(Listed(folder, header))
                << path.generic_string() << ":" << line << " reaches " << header
                << " of its sibling " << other << "; offer it through " << other << "/api/";
        }
    });
    for (const Edge& edge : kLateralEdges) {
        EXPECT_TRUE(found.count({edge.from, edge.to}) == 1)
            << edge.from << " no longer includes " << edge.to << ": take the edge off the list";
    }
}

// A friend sees a class's private state: only a part of the same owner (a class of the same
// folder) may be one.
TEST(SubsystemEdges, FriendsAreOfTheSameFolder)
{
    constexpr std::string_view kFriend = "friend class ";
    int friends = 0;
    ForEachSource([&](const fs::path& path, const std::string&) {
        const std::string text = TextOf(path);
        for (std::size_t at = text.find(kFriend); at != std::string::npos;
             at = text.find(kFriend, at + 1)) {
            ++friends;
            const std::size_t start = at + kFriend.size();
            const std::string name = text.substr(start, text.find(';', start) - start);
            bool inFolder = false;
            for (const fs::directory_entry& sibling : fs::directory_iterator(path.parent_path())) {
                inFolder = inFolder || Defines(TextOf(sibling.path()), name);
            }
            EXPECT_TRUE(inFolder) << path.generic_string() << " befriends " << name
                                  << ", a class of another folder";
        }
    });
    EXPECT_GT(friends, 0);
}

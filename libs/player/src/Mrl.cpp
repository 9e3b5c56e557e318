/*
 * Decides whether an MRL is played as a stream or as a file, and works out the path to open. This
 * is work on text alone, except for the check that a file exists and the look-up of the program's
 * own folder. Comparisons respect upper and lower case.
 */
#include "Mrl.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string_view>

namespace zr::player {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool IsExistingFile(const std::string& path)
{
    struct stat info
    {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folder above folder; a top-level folder ("/app") stays itself, as the original's
// "C:\App" did.
std::string ParentFolder(const std::string& folder)
{
    const std::size_t slash = folder.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        return folder;
    }
    return folder.substr(0, slash);
}

} // namespace

PlayMode ModeOfMrl(const std::string& mrl)
{
    const std::size_t colon = mrl.find(':');
    const std::string_view scheme =
        colon == std::string::npos ? std::string_view() : std::string_view(mrl).substr(0, colon);
    constexpr std::array<std::string_view, 4> kStreamSchemes = {"icbx", "icb", "rtsp", "rtp"};
    for (const std::string_view stream : kStreamSchemes) {
        // The scheme need only begin with the name, so "rtsps" counts as "rtsp". An MRL without a
        // colon has an empty scheme and matches none.
        if (StartsWith(scheme, stream)) {
            return PlayMode::Stream;
        }
    }
    if (StartsWith(scheme, "file")) {
        return PlayMode::File;
    }
    // The whole MRL is tested as a path, so an existing file called "a:b.avi" is found in spite of
    // its colon. A folder does not count.
    if (!StartsWith(scheme, "http") && IsExistingFile(mrl)) {
        return PlayMode::File;
    }
    return PlayMode::Unsupported;
}

std::string PathOfMrl(const std::string& mrl)
{
    // On Linux the path of file:///home/x is /home/x: the third slash is the path's own.
    if (StartsWith(mrl, "file:///")) {
        return mrl.substr(7);
    }
    if (StartsWith(mrl, "file:\\\\\\")) {
        return mrl.substr(8);
    }
    return mrl;
}

std::string FilePathToMrl(const std::string& path, const std::string& programFolder)
{
    if (StartsWith(path, "./") || StartsWith(path, ".\\")) {
        return programFolder + "/" + path.substr(2);
    }
    if (StartsWith(path, "../") || StartsWith(path, "..\\")) {
        // Only one leading step is resolved: with the program in "/opt/app", "../../x" becomes
        // "/opt/../x".
        return ParentFolder(programFolder) + "/" + path.substr(3);
    }
    return path;
}

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the current folder stands in for the program's.
    return error ? std::string(".") : program.parent_path().string();
}

} // namespace zr::player

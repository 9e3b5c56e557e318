#pragma once

#include <string>

namespace zr::player {

enum class PlayMode
{
    Unsupported = -1,
    Stream = 0,
    File = 1
};

// Stream mode for the schemes icbx, icb, rtsp and rtp; file mode for the scheme file, or for an
// MRL that names an existing file and has no http scheme; otherwise unsupported. The scheme is the
// text before the first ":"; an MRL without ":" has none. Any length is taken whole.
PlayMode ModeOfMrl(const std::string& mrl);

// The path of a file MRL: the text after "file://" when an absolute path follows it, after
// "file:///" or "file:\\\" otherwise; any other MRL is the path itself.
std::string PathOfMrl(const std::string& mrl);

// A path as the player opens it: "./x" or ".\x" below the program's folder, "../x" or "..\x" below
// the folder above it (the program's folder itself when that is a top-level folder); any other
// path unchanged.
std::string FilePathToMrl(const std::string& path, const std::string& programFolder);

// The folder of the running program, without a trailing "/".
std::string ProgramFolder();

} // namespace zr::player

#pragma once

#include <cstddef>
#include <string>

namespace meshbend {

// The environment variable that names the folder of the library's files; unset or empty means the
// working folder.
inline constexpr char kDataFolderVariable[] = "MESHBEND_FOLDER";

// The path of one of the library's files (a fixed name such as "cfg_out.dat") in its folder.
std::string DataFilePath(const char* name);

// Replaces the file at path with the bytes, whole: they go to a temporary file in the same folder
// that is renamed over the target, so that a failed write leaves the previous file as it was.
// Returns whether the file now holds the bytes.
bool ReplaceFile(const std::string& path, const void* bytes, std::size_t size);

} // namespace meshbend

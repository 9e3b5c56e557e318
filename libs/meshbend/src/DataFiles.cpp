/*
 * Builds paths in the data folder and replaces files whole. New content goes to a temporary file
 * beside the target and is then renamed over it, so a failed write leaves the old file in place.
 */
#include "DataFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace meshbend {

std::string DataFilePath(const char* name)
{
    const char* folder = std::getenv(kDataFolderVariable);
    if (folder == nullptr || *folder == '\0') {
        return name;
    }
    std::string path = folder;
    if (path.back() != '/') {
        path += '/';
    }
    return path + name;
}

bool ReplaceFile(const std::string& path, const void* bytes, std::size_t size)
{
    // The same folder means the same file system, which rename needs.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return false;
    }
    // mkstemp keeps the file to its owner; the library's files are as readable as any other.
    fchmod(descriptor, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        unlink(temporary.c_str());
        return false;
    }
    // fwrite returns 0 for size 0, so empty content is accepted separately.
    const bool written = size == 0 || std::fwrite(bytes, size, 1, file) == 1;
    // fclose flushes the buffer, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace meshbend

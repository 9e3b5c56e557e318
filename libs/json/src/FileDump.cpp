#include "FileDump.h"

#include "DumpLoadFlags.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace zrjson {

namespace {

int DumpInPlace(const json_t* value, const char* path)
{
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        return -1;
    }
    const int written = DumpToStream(value, file);
    return std::fclose(file) == 0 ? written : -1;
}

// The file that the dump replaces: a symbolic link keeps pointing at its target.
bool ResolveTarget(const char* path, std::string& target)
{
    struct stat link;
    if (::lstat(path, &link) != 0 || !S_ISLNK(link.st_mode)) {
        target = path;
        return true;
    }
    char resolved[PATH_MAX];
    if (::realpath(path, resolved) == nullptr) {
        return false;
    }
    target = resolved;
    return true;
}

// A new file beside target, created with the process's usual permissions; -1 (errno set) when
// the folder takes none.
int CreateSibling(const std::string& target, std::string& sibling)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        sibling = folder + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                  std::to_string(__atomic_fetch_add(&counter, 1, __ATOMIC_RELAXED));
        const int descriptor =
            ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

enum class Replacement
{
    Done,
    Failed,
    NoSibling
};

Replacement DumpBeside(const json_t* value, const std::string& target, const struct stat* former)
{
    std::string sibling;
    const int descriptor = CreateSibling(target, sibling);
    if (descriptor < 0) {
        // Only a folder that refuses new names may be passed by; a full disk must not lead to
        // truncating the former file.
        const bool refused =
            errno == EACCES || errno == EPERM || errno == EROFS || errno == ENAMETOOLONG;
        return refused ? Replacement::NoSibling : Replacement::Failed;
    }
    if (former != nullptr) {
        // Only a privileged process can keep another user's ownership; every process keeps the
        // permissions.
        const bool ownerKept = ::fchown(descriptor, former->st_uid, former->st_gid) == 0;
        static_cast<void>(ownerKept);
        ::fchmod(descriptor, former->st_mode & 07777);
    }
    std::FILE* file = ::fdopen(descriptor, "w");
    if (file == nullptr) {
        ::close(descriptor);
        ::unlink(sibling.c_str());
        return Replacement::Failed;
    }
    const int written = DumpToStream(value, file);
    const bool closed = std::fclose(file) == 0;
    if (written != 0 || !closed || std::rename(sibling.c_str(), target.c_str()) != 0) {
        ::unlink(sibling.c_str());
        return Replacement::Failed;
    }
    return Replacement::Done;
}

int ReplaceFile(const json_t* value, const char* path)
{
    std::string target;
    if (!ResolveTarget(path, target)) {
        return DumpInPlace(value, path);
    }
    struct stat former;
    const bool exists = ::stat(target.c_str(), &former) == 0;
    if (exists && !S_ISREG(former.st_mode)) {
        return DumpInPlace(value, path);
    }
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return -1;
    }
    switch (DumpBeside(value, target, exists ? &former : nullptr)) {
    case Replacement::Done:
        return 0;
    case Replacement::NoSibling:
        return DumpInPlace(value, path);
    case Replacement::Failed:
        break;
    }
    return -1;
}

} // namespace

int DumpToStream(const json_t* value, std::FILE* stream)
{
    if (value == nullptr || stream == nullptr) {
        return -1;
    }
    if (json_dumpf(value, stream, kDumpFlags) != 0) {
        return -1;
    }
    return std::fflush(stream) == 0 ? 0 : -1;
}

int DumpToPath(const json_t* value, const char* path)
{
    if (value == nullptr || path == nullptr) {
        return -1;
    }
    // The names of the files are the only allocations, and nothing may leave the C interface.
    try {
        return ReplaceFile(value, path);
    } catch (...) {
        return -1;
    }
}

} // namespace zrjson

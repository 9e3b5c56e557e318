/*
 * Builds a null-terminated text array with the names of the running processes, one entry per
 * numeric directory in /proc. ListProcessNames walks the directory and asks ProcessName for each
 * id, which prefers the target of the exe link and falls back to comm. The names are gathered in a
 * vector first and copied to library memory at the end, so a failed walk returns no array. Both
 * exports share AllProcesses and differ only in the character type.
 */
#include "CommonLog.h"
#include "ExportGuard.h"
#include "ProcTables.h"
#include "ReturnedText.h"
#include "Utf.h"
#include "ZR_Probe.h"

#include <dirent.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

struct DirectoryCloser
{
    void operator()(DIR* directory) const { closedir(directory); }
};

bool IsProcessId(const char* name)
{
    // Without this test an empty name would pass the loop below and count as an id.
    if (*name == '\0') {
        return false;
    }
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9') {
            return false;
        }
    }
    return true;
}

// The executable's file name; the kernel's short name where the executable cannot be read (kernel
// threads, other users' processes). Empty when the process is gone.
std::string ProcessName(const std::string& pid)
{
    const std::string folder = "/proc/" + pid + "/";
    char target[PATH_MAX];
    const ssize_t length = readlink((folder + "exe").c_str(), target, sizeof target);
    // readlink adds no terminator and cuts a long target silently; a result that fills the buffer
    // may be cut, so it is not used.
    if (length > 0 && static_cast<size_t>(length) < sizeof target) {
        std::string_view path(target, static_cast<size_t>(length));
        constexpr std::string_view kDeleted = " (deleted)";
        if (path.size() > kDeleted.size() &&
            path.substr(path.size() - kDeleted.size()) == kDeleted) {
            // Linux adds this suffix once the executable is unlinked: "/usr/bin/foo (deleted)"
            // becomes "foo" after the next step.
            path.remove_suffix(kDeleted.size());
        }
        const std::string_view base = path.substr(path.find_last_of('/') + 1);
        if (!base.empty()) {
            return zr::SanitizedUtf8(base);
        }
    }
    std::string shortName;
    if (!zr::ReadSmallFile(folder + "comm", shortName, 256)) {
        return {};
    }
    while (!shortName.empty() && (shortName.back() == '\n' || shortName.back() == '\0')) {
        shortName.pop_back();
    }
    return shortName.empty() ? std::string("<Unknown>") : zr::SanitizedUtf8(shortName);
}

// All or nothing: a list that could not be read to its end is no list.
bool ListProcessNames(std::vector<std::string>& names)
{
    const std::unique_ptr<DIR, DirectoryCloser> directory(opendir("/proc"));
    if (directory == nullptr) {
        zr::LogCommon(ZR_LOG_WARNING, "process list: unable to read /proc (%s)",
                      std::strerror(errno));
        return false;
    }
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart.
        // ProcessName may leave errno set from the previous round, so it is cleared before each
        // call.
        errno = 0;
        const dirent* entry = readdir(directory.get());
        if (entry == nullptr) {
            break;
        }
        if (IsProcessId(entry->d_name)) {
            std::string name = ProcessName(entry->d_name);
            if (!name.empty()) {
                names.push_back(std::move(name));
            }
        }
    }
    if (errno != 0) {
        zr::LogCommon(ZR_LOG_WARNING, "process list: reading /proc failed (%s)",
                      std::strerror(errno));
        return false;
    }
    return true;
}

template <class Char>
Char** AllProcesses(const char* exportName)
{
    return zr::Guarded(exportName, static_cast<Char**>(nullptr), []() -> Char** {
        std::vector<std::string> names;
        if (!ListProcessNames(names)) {
            return nullptr;
        }
        Char** array = zr::NewTextArray<Char>(names);
        if (array == nullptr) {
            zr::LogCommon(ZR_LOG_WARNING, "process list: out of memory");
        }
        return array;
    });
}

} // namespace

extern "C" {

char** ZR_SYS_GetAllProcesses(void)
{
    return AllProcesses<char>("ZR_SYS_GetAllProcesses");
}

char16_t** ZR_SYS_GetAllProcessesW(void)
{
    return AllProcesses<char16_t>("ZR_SYS_GetAllProcessesW");
}

} // extern "C"

/*
 * Reports the capacity, free and available bytes of the file system behind an absolute path. The
 * narrow and UTF-16 exports both end in SpaceInfo, the latter after converting its path, and
 * further export names are aliases of these two. The result is 0 on success and -1 on failure,
 * with the outputs set to 0 on failure.
 */
#include "CommonLog.h"
#include "ExportGuard.h"
#include "Utf.h"
#include "ZR_Probe.h"

#include <boost/filesystem.hpp>

namespace {

namespace fs = boost::filesystem;

void Store(uint64_t* output, uint64_t value)
{
    // A null output is skipped, so a caller can ask for just the figures it needs.
    if (output != nullptr) {
        *output = value;
    }
}

// Space of the file system holding the path, or its nearest existing parent: a path that is
// about to be written need not exist yet, as a Windows drive root always does.
int SpaceInfo(const char* path, uint64_t* capacity, uint64_t* freeBytes, uint64_t* available)
{
    // Zeroing comes before the first check, so the early returns below leave no stale values in
    // the outputs.
    Store(capacity, 0);
    Store(freeBytes, 0);
    Store(available, 0);
    if (path == nullptr || !fs::path(path).has_root_directory()) {
        zr::LogCommon(ZR_LOG_WARNING, "disk space: the path has no root (%s)",
                      path != nullptr ? path : "(null)");
        return -1;
    }
    fs::path existing(path);
    boost::system::error_code error;
    // For "/mnt/new/file" with only /mnt present, this tries "/mnt/new" and stops at "/mnt". The
    // root has no relative path, which ends the loop at the latest there.
    while (!fs::exists(existing, error) && existing.has_relative_path()) {
        existing = existing.parent_path();
    }
    // This call sets error anew, so a failed lookup from the loop above does not count as a
    // failure here.
    const fs::space_info space = fs::space(existing, error);
    if (error) {
        zr::LogCommon(ZR_LOG_WARNING, "disk space of %s: %s", path, error.message().c_str());
        return -1;
    }
    Store(capacity, space.capacity);
    Store(freeBytes, space.free);
    Store(available, space.available);
    return 0;
}

} // namespace

extern "C" {

int ZR_FileSystemGetSpaceInfoA(const char* path, uint64_t* capacity, uint64_t* freeBytes,
                               uint64_t* available)
{
    return zr::Guarded("ZR_FileSystemGetSpaceInfo", -1,
                       [&] { return SpaceInfo(path, capacity, freeBytes, available); });
}

// An alias is a second symbol for the same function body. Its target must be defined in this same
// source, under the unmangled name that extern "C" gives it.
int ZR_FileSystemGetSpaceInfoU8(const char* path, uint64_t* capacity, uint64_t* freeBytes,
                                uint64_t* available)
    __attribute__((alias("ZR_FileSystemGetSpaceInfoA")));
int ZR_GetFileSystemSpaceInfoA(const char* path, uint64_t* capacity, uint64_t* freeBytes,
                               uint64_t* available)
    __attribute__((alias("ZR_FileSystemGetSpaceInfoA")));
int ZR_GetFileSystemSpaceInfoU8(const char* path, uint64_t* capacity, uint64_t* freeBytes,
                                uint64_t* available)
    __attribute__((alias("ZR_FileSystemGetSpaceInfoA")));

int ZR_FileSystemGetSpaceInfoW(const char16_t* path, uint64_t* capacity, uint64_t* freeBytes,
                               uint64_t* available)
{
    return zr::Guarded("ZR_FileSystemGetSpaceInfoW", -1, [&] {
        std::string narrow;
        const bool converted = path != nullptr && zr::Utf16ToUtf8(zr::Utf16View(path), narrow);
        // A null or unconvertible path is passed on as null instead of returning here, so that
        // SpaceInfo still zeroes the outputs and logs the refusal.
        return SpaceInfo(converted ? narrow.c_str() : nullptr, capacity, freeBytes, available);
    });
}

int ZR_GetFileSystemSpaceInfoW(const char16_t* path, uint64_t* capacity, uint64_t* freeBytes,
                               uint64_t* available)
    __attribute__((alias("ZR_FileSystemGetSpaceInfoW")));

} // extern "C"

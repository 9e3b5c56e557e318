#include "CommonLog.h"
#include "ExportGuard.h"
#include "ProcTables.h"
#include "ReturnedText.h"
#include "ZR_Probe.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>

namespace {

constexpr unsigned kLoopMajor = 7;

// Whole disks carry the removable flag; a partition's flag is its disk's.
bool IsRemovable(dev_t device)
{
    const std::string folder = "/sys/dev/block/" + std::to_string(major(device)) + ":" +
                               std::to_string(minor(device)) + "/";
    std::string flag;
    if (!zr::ReadSmallFile(folder + "removable", flag, 16) &&
        !zr::ReadSmallFile(folder + "../removable", flag, 16)) {
        return false;
    }
    return !flag.empty() && flag[0] == '1';
}

// Fixed volumes: file systems on block devices that are neither removable nor file-backed
// (loop devices hold images, as snap packages do), each device once, at its first mount path.
bool ListFixedVolumes(std::vector<std::string>& paths)
{
    std::string table;
    if (!zr::ReadSmallFile("/proc/self/mounts", table)) {
        zr::LogCommon(ZR_LOG_WARNING, "volume list: unable to read /proc/self/mounts");
        return false;
    }
    std::vector<dev_t> seen;
    for (const zr::MountEntry& mount : zr::ParseMounts(table)) {
        struct stat source = {};
        if (mount.source.empty() || mount.source[0] != '/' ||
            stat(mount.source.c_str(), &source) != 0 || !S_ISBLK(source.st_mode) ||
            major(source.st_rdev) == kLoopMajor || IsRemovable(source.st_rdev) ||
            std::find(seen.begin(), seen.end(), source.st_rdev) != seen.end()) {
            continue;
        }
        seen.push_back(source.st_rdev);
        paths.push_back(mount.path);
    }
    return true;
}

template <class Char>
Char** AllMountPoints(const char* exportName)
{
    return zr::Guarded(exportName, static_cast<Char**>(nullptr), []() -> Char** {
        std::vector<std::string> paths;
        if (!ListFixedVolumes(paths) || paths.empty()) {
            return nullptr;
        }
        return zr::NewTextArray<Char>(paths);
    });
}

} // namespace

extern "C" {

char** ZR_SYS_GetAllMountPoints(void)
{
    return AllMountPoints<char>("ZR_SYS_GetAllMountPoints");
}

char16_t** ZR_SYS_GetAllMountPointsW(void)
{
    return AllMountPoints<char16_t>("ZR_SYS_GetAllMountPointsW");
}

} // extern "C"

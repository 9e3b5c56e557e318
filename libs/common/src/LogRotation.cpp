/*
 * Renames, removes and compresses the numbered files of a log rotation. ArchiveRotated shifts the
 * archives and then compresses the staged file through ZR_FileZip; ShiftRotated also serves plain
 * numbered files. The file system calls report through error codes instead of throwing.
 */
#include "LogRotation.h"

#include "ZR_FileZip.h"

#include <atomic>
#include <boost/filesystem.hpp>

namespace zr {
namespace fs = boost::filesystem;

std::string RotatedName(const std::string& base, int n, bool archive)
{
    return base + "." + std::to_string(n) + (archive ? ".zip" : "");
}

bool RenameFile(const std::string& from, const std::string& to)
{
    boost::system::error_code error;
    fs::rename(from, to, error);
    return !error;
}

void RemoveFile(const std::string& path)
{
    boost::system::error_code error;
    fs::remove(path, error);
}

void ShiftRotated(const std::string& base, int keep, bool archive)
{
    RemoveFile(RotatedName(base, keep, archive));
    // Goes from the top down so that each rename finds its target free: with keep 3, number 3 is
    // removed, 2 becomes 3 and 1 becomes 2.
    for (int n = keep - 1; n >= 1; --n) {
        const std::string name = RotatedName(base, n, archive);
        boost::system::error_code error;
        if (fs::exists(name, error)) {
            RenameFile(name, RotatedName(base, n + 1, archive));
        }
    }
}

std::string FreeStagingName(const std::string& base)
{
    static std::atomic<unsigned> sequence{0};
    std::string name;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The counter starts again with each process, so the exists check is what skips names left
        // by an earlier run.
        name = base + ".rotated." + std::to_string(sequence.fetch_add(1) + 1);
        boost::system::error_code error;
        if (!fs::exists(name, error)) {
            break;
        }
    }
    return name;
}

void ArchiveRotated(const ArchiveJob& job)
{
    ShiftRotated(job.base, job.keep, true);
    if (ZR_FileZip(job.staged.c_str(), RotatedName(job.base, 1, true).c_str(), 1) != 0) {
        RenameFile(job.staged, RotatedName(job.base, 1, false));
    }
}

} // namespace zr

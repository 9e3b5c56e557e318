/*
 * Creates a uniquely named file beside a target and renames it over the target on Commit. Without
 * a successful Commit the destructor deletes it, so an early return leaves nothing behind.
 */
#include "TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace zr {

TemporaryFile::TemporaryFile(const std::string& target) : m_target(target)
{
    // Shared by the threads of the process, so two objects for one target get different names,
    // such as "x.tmp-123-1" and "x.tmp-123-2".
    static std::atomic<unsigned> sequence{0};
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_path = target + ".tmp-" + std::to_string(getpid()) + "-" +
                 std::to_string(sequence.fetch_add(1) + 1);
        // Mode 0666 lets the umask decide, as for any file the process creates.
        m_fd = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name that exists already, and the next number is tried; another error
        // would only repeat, so it ends the loop.
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        // An empty path marks the failure: Commit returns false and the destructor does not unlink
        // a file that this object did not create.
        m_path.clear();
    }
}

TemporaryFile::~TemporaryFile()
{
    if (m_fd >= 0) {
        close(m_fd);
    }
    if (!m_committed && !m_path.empty()) {
        unlink(m_path.c_str());
    }
}

// The caller must close the descriptor from here on; Commit and the destructor no longer do.
int TemporaryFile::ReleaseDescriptor()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool TemporaryFile::Commit()
{
    if (m_path.empty()) {
        return false;
    }
    if (m_fd >= 0) {
        const int fd = ReleaseDescriptor();
        // close can report a write error that came late, in which case the target is left as it
        // was.
        if (close(fd) != 0) {
            return false;
        }
    }
    m_committed = std::rename(m_path.c_str(), m_target.c_str()) == 0;
    return m_committed;
}

bool IsSameFile(const std::string& first, const std::string& second)
{
    struct stat a = {};
    struct stat b = {};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace zr

#include "FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#ifdef MURALINE_FILE_REPLACE_KILL_POINT
// Defined by the crash test's helper program, the only build with this point: it dies here, after
// the new contents got their temporary name and before the rename, the one moment at which a
// crash leaves a copy in the folder.
void FileReplaceKillPoint();
#endif

namespace FileReplace {
namespace {

constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A clash with the name of another save's temporary is rare already; a few more tries settle it.
constexpr int kNameAttempts = 16;

class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        Reset();
        m_fd = std::exchange(other.m_fd, -1);
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    void Reset()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
    }

    int m_fd;
};

bool IsSuffixCharacter(char c)
{
    return kSuffixCharacters.find(c) != std::string_view::npos;
}

bool IsTemporaryOf(std::string_view name, std::string_view base)
{
    return name.size() == base.size() + 1 + kSuffixLength && name.starts_with(base) &&
           name[base.size()] == '.' &&
           std::all_of(name.end() - kSuffixLength, name.end(), IsSuffixCharacter);
}

std::string TemporaryName(const std::string& base)
{
    std::string name = base + '.';
    for (std::size_t i = 0; i < kSuffixLength; ++i) {
        name += kSuffixCharacters[QRandomGenerator::global()->bounded(
            static_cast<quint32>(kSuffixCharacters.size()))];
    }
    return name;
}

// Whether name in the folder still is the file that fd holds open.
bool StillNamed(int folder, const std::string& name, int fd)
{
    struct stat held
    {};
    struct stat named
    {};
    return ::fstat(fd, &held) == 0 &&
           ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// A temporary whose lock nobody holds belongs to a save that died with its process. Links,
// folders and whatever cannot be opened are not temporaries of this code and stay.
void RemoveIfStale(int folder, const std::string& name)
{
    const Fd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat held
    {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode) ||
        ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    // A save that ended since the listing renamed its temporary over its file: the name is gone,
    // or names another save's temporary now.
    if (StillNamed(folder, name, fd.Get())) {
        ::unlinkat(folder, name.c_str(), 0);
    }
}

void RemoveStaleTemporaries(int folder, std::string_view base)
{
    DIR* listing = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryOf(entry->d_name, base)) {
            RemoveIfStale(folder, entry->d_name);
        }
    }
    ::closedir(listing);
}

// The permission bits go on before the first byte, so that the contents of a file that only its
// owner may read are never readable by others, not even in the temporary (the umask may have
// narrowed the bits it was created with).
bool Fill(int fd, const QByteArray& bytes, std::optional<mode_t> mode)
{
    if (mode && ::fchmod(fd, *mode) != 0) {
        return false;
    }
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

// The unnamed temporary, locked before anybody could see it; not open where the file system has
// no unnamed files.
Fd OpenUnnamed(int folder, mode_t mode)
{
    Fd fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (fd.IsOpen() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        return Fd();
    }
    return fd;
}

// Gives the unnamed temporary a name in the folder, through /proc (linking the descriptor itself
// would take a privilege); false without /proc.
bool LinkUnnamed(int folder, int fd, const std::string& base, std::string* name)
{
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *name = TemporaryName(base);
        if (::linkat(AT_FDCWD, source.c_str(), folder, name->c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// A named temporary, locked. Another process's clean-up may take it between its creation and the
// lock; the check afterwards sees that and tries a new name.
Fd CreateNamed(int folder, const std::string& base, mode_t mode, std::string* name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *name = TemporaryName(base);
        Fd fd(::openat(folder, name->c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
        if (!fd.IsOpen()) {
            if (errno != EEXIST) {
                return Fd();
            }
            continue;
        }
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(folder, *name, fd.Get())) {
            return fd;
        }
    }
    return Fd();
}

} // namespace

bool Replace(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode)
{
    const QFileInfo info(path);
    const std::string base = QFile::encodeName(info.fileName()).toStdString();
    const Fd folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen() || base.empty()) {
        return false;
    }
    std::optional<mode_t> keptMode;
    struct stat old
    {};
    if (::fstatat(folder.Get(), base.c_str(), &old, 0) == 0) {
        // The rename would replace a file that its owner made read-only: refused, as a direct
        // write would be.
        if (!S_ISREG(old.st_mode) || ::faccessat(folder.Get(), base.c_str(), W_OK, 0) != 0) {
            return false;
        }
        keptMode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    if (mode) {
        keptMode = *mode & 07777;
    }
    // Created with the final bits where they are known, so that not even an empty temporary is
    // open to others for a moment.
    const mode_t createMode = keptMode.value_or(0666);
    RemoveStaleTemporaries(folder.Get(), base);

    std::string name;
    Fd fd = OpenUnnamed(folder.Get(), createMode);
    if (fd.IsOpen()) {
        if (!Fill(fd.Get(), bytes, keptMode)) {
            return false;
        }
        if (!LinkUnnamed(folder.Get(), fd.Get(), base, &name)) {
            fd = Fd();
        }
    }
    if (!fd.IsOpen()) {
        fd = CreateNamed(folder.Get(), base, createMode, &name);
        if (!fd.IsOpen()) {
            return false;
        }
        if (!Fill(fd.Get(), bytes, keptMode)) {
            ::unlinkat(folder.Get(), name.c_str(), 0);
            return false;
        }
    }
#ifdef MURALINE_FILE_REPLACE_KILL_POINT
    FileReplaceKillPoint();
#endif
    if (::renameat(folder.Get(), name.c_str(), folder.Get(), base.c_str()) != 0) {
        ::unlinkat(folder.Get(), name.c_str(), 0);
        return false;
    }
    // The lock goes with the descriptor, after the rename: until then the name is in use.
    return true;
}

} // namespace FileReplace

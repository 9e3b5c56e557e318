#include "fusion/FusionConfigFile.h"

#include "FileReplace.h"
#include "ProgramFolder.h"
#include "fusion/warp/WarpEngine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

Q_LOGGING_CATEGORY(lcFusionFile, "muraline.fusion.file")

// The library's keys that write and read the channel's file.
constexpr unsigned kSaveKey = 66;
constexpr unsigned kLoadKey = 72;
constexpr char kFolderVariable[] = "MESHBEND_FOLDER";

const QString kWorkPrefix = QStringLiteral("fusion-work-");
// Held shared by every save and load while its work folder exists, exclusively by the clean-up:
// the clean-up never takes a folder that a running instance still uses.
const QString kWorkLock = QStringLiteral("fusion-work.lock");

// The work-folder lock of the data folder, taken as asked; released when it goes.
class WorkLock
{
public:
    explicit WorkLock(int operation)
        : m_fd(::open(QFile::encodeName(ProgramFolder::FilePath(kWorkLock)).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        m_held = m_fd >= 0 && ::flock(m_fd, operation) == 0;
    }
    ~WorkLock()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    WorkLock(const WorkLock&) = delete;
    WorkLock& operator=(const WorkLock&) = delete;
    bool Held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// A private folder for the library in the data folder, removed with everything in it when it goes.
class WorkFolder
{
public:
    WorkFolder() : m_lock(LOCK_SH), m_folder(ProgramFolder::FilePath(kWorkPrefix + "XXXXXX")) {}
    bool IsValid() const { return m_lock.Held() && m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    WorkLock m_lock; // first: held until the folder is gone
    QTemporaryDir m_folder;
};

QString FileName(int channel)
{
    return QStringLiteral("config_%1.dat").arg(QChar(char16_t(u'1' + channel)));
}

// Points the library at a folder for as long as it lives, then gives back what was set before.
class LibraryFolder
{
public:
    explicit LibraryFolder(const QString& folder)
    {
        if (const char* before = std::getenv(kFolderVariable)) {
            m_before = before;
        }
        setenv(kFolderVariable, QFile::encodeName(folder).constData(), 1);
    }
    ~LibraryFolder()
    {
        if (m_before) {
            setenv(kFolderVariable, m_before->c_str(), 1);
        } else {
            unsetenv(kFolderVariable);
        }
    }
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

private:
    std::optional<std::string> m_before;
};

// The file the library writes for the channel in the folder; none when it wrote no whole file.
std::optional<QByteArray> Written(int channel, const WorkFolder& folder)
{
    QFile file(folder.filePath(FileName(channel)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return bytes.size() == FusionConfigFile::kFileBytes ? std::optional<QByteArray>(bytes)
                                                        : std::nullopt;
}

std::optional<QByteArray> SavedByLibrary(int channel, const WorkFolder& folder)
{
    {
        const LibraryFolder pointed(folder.path());
        WarpEngine().Key(kSaveKey, channel, false, false);
    }
    return Written(channel, folder);
}

} // namespace

namespace FusionConfigFile {

QString DefaultPath(int channel)
{
    return ProgramFolder::FilePath(FileName(channel));
}

bool Save(int channel, const QString& path)
{
    const WorkFolder folder;
    if (!WarpEngine().HasGrid(channel) || !folder.IsValid()) {
        return false;
    }
    const std::optional<QByteArray> bytes = SavedByLibrary(channel, folder);
    if (!bytes) {
        return false;
    }
    // Written beside the target under a temporary name that the next save of it removes if this
    // one is killed.
    return FileReplace::Replace(path, *bytes);
}

bool Load(int channel, const QString& path)
{
    const WorkFolder folder;
    if (!WarpEngine().HasGrid(channel) || !folder.IsValid()) {
        return false;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A file of another length is none this system wrote; the library would take a part of it.
    const QByteArray bytes = source.read(kFileBytes + 1);
    if (bytes.size() != kFileBytes) {
        return false;
    }
    QFile copy(folder.filePath(FileName(channel)));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush()) {
        return false;
    }
    copy.close();
    {
        const LibraryFolder pointed(folder.path());
        WarpEngine().Key(kLoadKey, channel, false, false);
    }
    // The library keeps the channel as it was when it refuses a file; what it holds now tells.
    return SavedByLibrary(channel, folder) == bytes;
}

void RemoveLeftovers()
{
    if (ProgramFolder::DataRoot().isEmpty()) {
        return;
    }
    const WorkLock exclusive(LOCK_EX | LOCK_NB);
    if (!exclusive.Held()) {
        return;
    }
    QDir root(ProgramFolder::DataRoot());
    const QStringList leftovers =
        root.entryList({kWorkPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : leftovers) {
        QDir leftover(root.filePath(name));
        if (!leftover.removeRecursively()) {
            qCWarning(lcFusionFile) << "the work folder" << leftover.path()
                                    << "of an interrupted save cannot be removed";
        }
    }
}

} // namespace FusionConfigFile

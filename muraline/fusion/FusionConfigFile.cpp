#include "fusion/FusionConfigFile.h"

#include "ProgramFolder.h"
#include "fusion/warp/WarpEngine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The library's keys that write and read the channel's file.
constexpr unsigned kSaveKey = 66;
constexpr unsigned kLoadKey = 72;
constexpr char kFolderVariable[] = "MESHBEND_FOLDER";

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
std::optional<QByteArray> Written(int channel, const QTemporaryDir& folder)
{
    QFile file(folder.filePath(FileName(channel)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return bytes.size() == FusionConfigFile::kFileBytes ? std::optional<QByteArray>(bytes)
                                                        : std::nullopt;
}

std::optional<QByteArray> SavedByLibrary(int channel, const QTemporaryDir& folder)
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
    QTemporaryDir folder;
    if (!WarpEngine().HasGrid(channel) || !folder.isValid()) {
        return false;
    }
    const std::optional<QByteArray> bytes = SavedByLibrary(channel, folder);
    if (!bytes) {
        return false;
    }
    QSaveFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(*bytes) == bytes->size() &&
           target.commit();
}

bool Load(int channel, const QString& path)
{
    QTemporaryDir folder;
    if (!WarpEngine().HasGrid(channel) || !folder.isValid()) {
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

} // namespace FusionConfigFile

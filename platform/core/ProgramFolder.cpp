/*
 * Chooses the program's data folder, fills it with shipped files it lacks, and turns relative
 * names into paths below it. Initialise runs the steps in order: ResolveDataRoot picks the folder,
 * ShippedResourcesFolder finds the source, InstallMissingDefaults copies files and narrows the
 * rights of secret ones, and SetDataRoot publishes the result last. DataRoot and FilePath read
 * that one shared string under a mutex; until it is set the root is empty, so Initialise must come
 * before path lookups.
 */
#include "ProgramFolder.h"

#include "FileReplace.h"
#include "ProfileIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <array>

namespace ProgramFolder {
namespace {

Q_LOGGING_CATEGORY(lcFolders, "muraline.folders")

QMutex g_mutex;
QString g_dataRoot;

// The scan starts at 1 because argument 0 is the program itself, and the first match wins. A final
// "--home" with nothing after it is passed over, and "--home=" yields an empty string, which
// ResolveDataRoot treats as not given.
QString HomeArgument(const QStringList& arguments)
{
    const QString prefix = QStringLiteral("--home=");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--home") && i + 1 < arguments.size()) {
            return arguments.at(i + 1);
        }
        if (argument.startsWith(prefix)) {
            return argument.mid(prefix.size());
        }
    }
    return QString();
}

// The empty check matters because QDir takes an empty path as the current directory.
bool HoldsWritableConfig(const QString& folder)
{
    const QFileInfo config(QDir(folder).filePath(QStringLiteral("Config")));
    const QFileInfo self(folder);
    return !folder.isEmpty() && config.isDir() && self.isWritable() && config.isWritable();
}

// A folder of the installed tree, given by its path from the programs' folder.
QString InstalledFolder(const QString& executableFolder, const char* fromPrograms)
{
    return QDir::cleanPath(QDir(executableFolder).filePath(QLatin1String(fromPrograms)));
}

// The files of the data folder that hold secrets, readable and writable by their owner only: the
// console's passwords, the user accounts, and the settings with the cameras' default login.
constexpr std::array<const char*, 3> kSecretFiles = {"Config/Credentials.ini",
                                                     "Config/UserConfig.ini", "Config/Config.ini"};
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kCurrentUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// The comparison is exact, including case: with root /d, /d/Config/Config.ini becomes
// "Config/Config.ini" and matches.
bool IsSecretFile(const QString& dataRoot, const QString& path)
{
    const QString relative = QDir(dataRoot).relativeFilePath(path);
    return std::any_of(kSecretFiles.begin(), kSecretFiles.end(),
                       [&](const char* secret) { return relative == QLatin1String(secret); });
}

// A secret file is owner-only from its first byte: written whole under a temporary that has the
// final bits from its creation.
bool CopyOwnerOnly(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = in.readAll();
    // readAll returns whatever it got before a failure, so the error is checked first; otherwise a
    // partial read could become the target.
    return in.error() == QFileDevice::NoError && FileReplace::Replace(target, bytes, 0600);
}

// Files already in the target are left alone, so user changes survive repeated runs. A failure
// does not stop the loop; it only makes the final result false.
bool CopyMissingTree(const QString& from, const QString& to, const QString& dataRoot)
{
    bool ok = true;
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (QFileInfo::exists(target)) {
            continue;
        }
        // The call stands left of "&& ok" so that it still runs after an earlier failure; the
        // other way round, short-circuiting would skip it. QFile::copy does not create folders.
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && ok;
        if (IsSecretFile(dataRoot, target)) {
            ok = CopyOwnerOnly(source, target) && ok;
            continue;
        }
        // Copied files take the rights of a file the user made, not the install tree's.
        ok = QFile::copy(source, target) && ok;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    }
    return ok;
}

} // namespace

// First non-empty choice wins: command line, environment, the programs' folder if it has a
// writable Config, then the user's home. A relative choice is fixed against the current directory
// now, so "data/../x" started in /srv gives /srv/x.
QString ResolveDataRoot(const Candidates& candidates)
{
    QString root = HomeArgument(candidates.arguments);
    if (root.isEmpty()) {
        root = candidates.environmentHome;
    }
    if (root.isEmpty() && HoldsWritableConfig(candidates.executableFolder)) {
        root = candidates.executableFolder;
    }
    if (root.isEmpty()) {
        root = QDir(candidates.userHome).filePath(QStringLiteral(".local/share/muraline"));
    }
    return QDir::cleanPath(QDir(root).absolutePath());
}

QString ShippedResourcesFolder(const QString& executableFolder)
{
    // The Languages subfolder is the sign of an installed tree; without it the path set at compile
    // time is used.
    const QString installed = InstalledFolder(executableFolder, MURALINE_BIN_TO_DATA);
    if (QFileInfo(QDir(installed).filePath(QStringLiteral("Languages"))).isDir()) {
        return installed;
    }
    return QStringLiteral(MURALINE_SOURCE_RESOURCES);
}

QString ReceiversFolder(const QString& executableFolder)
{
    const QString installed = InstalledFolder(executableFolder, MURALINE_BIN_TO_RECEIVERS);
    return QFileInfo(installed).isDir() ? installed : executableFolder;
}

// A shipped folder that does not exist is skipped without counting as a failure.
bool InstallMissingDefaults(const QString& resourcesFolder, const QString& dataRoot)
{
    if (!QDir().mkpath(dataRoot)) {
        return false;
    }
    bool ok = true;
    for (const char* folder : {"Languages", "Config"}) {
        const QString from = QDir(resourcesFolder).filePath(QLatin1String(folder));
        if (QFileInfo(from).isDir()) {
            ok = CopyMissingTree(from, QDir(dataRoot).filePath(QLatin1String(folder)), dataRoot) &&
                 ok;
        }
    }
    for (const char* secret : kSecretFiles) {
        const QString path = QDir(dataRoot).filePath(QLatin1String(secret));
        // A folder of an older version keeps its files, with rights too wide for their secrets.
        // (Qt adds the bits of the current user to the owner's; only the file's own are compared.)
        const QFile::Permissions own = QFile::permissions(path) & ~kCurrentUser;
        // A file with mode 0644 keeps its group and other read bits in the comparison, differs
        // from kOwnerOnly and is set to 0600.
        if (QFileInfo::exists(path) && own != kOwnerOnly) {
            ok = QFile::setPermissions(path, kOwnerOnly) && ok;
        }
        // Registered even when the file does not exist yet, so that one first created by a later
        // ProfileIni write is owner-only too.
        ProfileIni::KeepOwnerOnly(path);
    }
    return ok;
}

// On failure the root is not published, and error, which may be null, receives the message. A
// single failed copy is enough to fail.
bool Initialise(const QStringList& arguments, QString* error)
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const Candidates candidates{arguments, qEnvironmentVariable("MURALINE_HOME"), executableFolder,
                                QDir::homePath()};
    const QString root = ResolveDataRoot(candidates);
    const QString shipped = ShippedResourcesFolder(executableFolder);
    qCInfo(lcFolders).noquote() << "data folder" << root << "- shipped files from" << shipped;
    if (!InstallMissingDefaults(shipped, root)) {
        if (error != nullptr) {
            *error = QStringLiteral("The data folder %1 cannot be prepared: check that it exists "
                                    "and is writable, or choose another with --home DIR.")
                         .arg(root);
        }
        return false;
    }
    SetDataRoot(root);
    return true;
}

void SetDataRoot(const QString& dataRoot)
{
    const QMutexLocker lock(&g_mutex);
    g_dataRoot = QDir::cleanPath(dataRoot);
}

QString DataRoot()
{
    const QMutexLocker lock(&g_mutex);
    return g_dataRoot;
}

// Backslashes are converted first so that the loop also strips leading ones: with root /d,
// "\Config\Config.ini" gives /d/Config/Config.ini.
QString FilePath(const QString& relative)
{
    QString tail = relative;
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (tail.startsWith(QLatin1Char('/'))) {
        tail.remove(0, 1);
    }
    return DataRoot() + QLatin1Char('/') + tail;
}

// Creates missing parents as well, and succeeds when the folder already exists.
bool MakeFolderFor(const QString& filePath)
{
    return QDir().mkpath(QFileInfo(filePath).absolutePath());
}

} // namespace ProgramFolder

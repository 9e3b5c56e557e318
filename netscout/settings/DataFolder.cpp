/*
 * Picks the data folder from the first source that offers one; a folder given by the caller is
 * returned without checking that it exists.
 */
#include "settings/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolder {

QString resolve(const QString& commandLineHome, const QString& environmentHome,
                const QString& programFolder)
{
    if (!commandLineHome.isEmpty()) {
        return commandLineHome;
    }
    if (!environmentHome.isEmpty()) {
        return environmentHome;
    }
    // A missing "etc" also leads to the user's data folder, as nothing is created here.
    const QFileInfo etc(QDir(programFolder).filePath(QStringLiteral("etc")));
    if (etc.isDir() && etc.isWritable()) {
        return programFolder;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("netscout"));
}

} // namespace DataFolder

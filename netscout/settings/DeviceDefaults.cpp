/*
 * Locates and reads the INI file with the login defaults.
 */
#include "settings/DeviceDefaults.h"

#include <QDir>
#include <QSettings>

QString DeviceDefaults::path(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("etc/netscout.ini"));
}

DeviceDefaults DeviceDefaults::read(const QString& path)
{
    DeviceDefaults defaults;
    // Const, so only reading is possible; value() falls back to its second argument for an absent
    // key.
    const QSettings file(path, QSettings::IniFormat);
    defaults.username = file.value(QStringLiteral("DeviceDefaults/Username"), kUsername).toString();
    defaults.password = file.value(QStringLiteral("DeviceDefaults/Password"), kPassword).toString();
    return defaults;
}

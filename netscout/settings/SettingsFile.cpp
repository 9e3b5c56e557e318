#include "settings/SettingsFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SettingsFile {

QString path(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("etc/settings.db"));
}

Map read(const QString& path)
{
    QFile file(path);
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_8);
    quint32 count = 0;
    stream >> count;
    if (count > kMaxEntries) {
        return {};
    }
    Map settings;
    for (quint32 entry = 0; entry < count; ++entry) {
        QString name;
        QString value;
        stream >> name >> value;
        if (stream.status() != QDataStream::Ok) {
            return {};
        }
        settings.insert(name, value);
    }
    return stream.status() == QDataStream::Ok ? settings : Map();
}

bool write(const QString& path, const Map& settings)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << static_cast<quint32>(settings.size());
    for (auto entry = settings.constEnd(); entry != settings.constBegin();) {
        --entry;
        stream << entry.key() << entry.value();
    }
    return stream.status() == QDataStream::Ok && file.commit();
}

} // namespace SettingsFile

/*
 * Turns the settings map into bytes and back, and moves those bytes from and to the file. parse()
 * and serialize() must set the same stream version, or one could not read what the other wrote.
 */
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

Map parse(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    quint32 count = 0;
    stream >> count;
    // Checked before the loop, so that a damaged count cannot make it run for billions of entries.
    if (count > kMaxEntries) {
        return {};
    }
    Map settings;
    for (quint32 entry = 0; entry < count; ++entry) {
        QString name;
        QString value;
        stream >> name >> value;
        // One entry cut short discards the entries read before it too; a partial map is never
        // returned.
        if (stream.status() != QDataStream::Ok) {
            return {};
        }
        settings.insert(name, value);
    }
    return stream.status() == QDataStream::Ok ? settings : Map();
}

QByteArray serialize(const Map& settings)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << static_cast<quint32>(settings.size());
    // Walks backwards for the descending order. The step comes before the access because
    // constEnd() is not an entry.
    for (auto entry = settings.constEnd(); entry != settings.constBegin();) {
        --entry;
        stream << entry.key() << entry.value();
    }
    return bytes;
}

Map read(const QString& path)
{
    QFile file(path);
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return parse(file.read(kMaxFileBytes));
}

bool write(const QString& path, const Map& settings)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = serialize(settings);
    // Without commit() the QSaveFile drops what it wrote, so a short write leaves the old file as
    // it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace SettingsFile

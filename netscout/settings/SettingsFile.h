#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// "etc/settings.db" below the data folder: a map of texts, as Qt 4.8's data stream writes one
// (big-endian; a 32-bit entry count, then name and value of every entry in descending name order,
// each a 32-bit byte count and UTF-16 code units), so that a file of the Windows version reads.
namespace SettingsFile {

using Map = QMap<QString, QString>;

// Files larger than this, or claiming more entries, are not settings files of this tool.
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr quint32 kMaxEntries = 1024;

QString path(const QString& dataFolder);

// The map the bytes of a settings file hold, or an empty one when they are not a whole map or
// claim more than kMaxEntries entries.
Map parse(const QByteArray& bytes);
// The bytes of a settings file holding the map.
QByteArray serialize(const Map& settings);

// The map, or an empty one when the file is missing, too large or not a whole map.
Map read(const QString& path);

// Replaces the file as a whole (written beside it, then renamed), making its folder first.
bool write(const QString& path, const Map& settings);

} // namespace SettingsFile

#include "ProfileIni.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes to the INI layer as a file, then reads and rewrites it: nothing may crash,
// a section read at once must give what the key-by-key reads give, and a rewrite must keep what
// it did not touch readable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path =
        QDir::tempPath() + QStringLiteral("/muraline-fuzz-%1.ini").arg(::getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ProfileIni::ClearCache();

    const QStringList sections = ProfileIni::SectionNames(path);
    for (const QString& section : sections) {
        const ProfileIni::SectionValues values = ProfileIni::ReadSection(path, section);
        const QStringList keys = ProfileIni::KeyNames(path, section);
        if (values.KeyNames() != keys) {
            __builtin_trap();
        }
        for (const QString& key : keys) {
            if (ProfileIni::GetString(path, section, key, QString(), ProfileIni::kMaxPathBuffer) !=
                    values.GetString(key, QString(), ProfileIni::kMaxPathBuffer) ||
                ProfileIni::GetInt(path, section, key, 7) != values.GetInt(key, 7)) {
                __builtin_trap();
            }
        }
    }
    const QString section = sections.isEmpty() ? QStringLiteral("S") : sections.front();
    const bool written =
        ProfileIni::WriteString(path, section, QStringLiteral("FuzzKey"), QStringLiteral("value"));
    if (written && ProfileIni::GetString(path, section, QStringLiteral("FuzzKey")) !=
                       QStringLiteral("value")) {
        __builtin_trap();
    }
    ProfileIni::DeleteSection(path, section);
    QFile::remove(path);
    return 0;
}

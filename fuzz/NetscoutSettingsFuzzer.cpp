#include "settings/SettingsFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as netscout's settings.db: a map that is taken holds no more entries than
// the limit, and the bytes written for it read back as the same map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsFile::Map settings = SettingsFile::parse(bytes);
    if (settings.size() > qsizetype(SettingsFile::kMaxEntries)) {
        __builtin_trap();
    }
    if (!settings.isEmpty() && SettingsFile::parse(SettingsFile::serialize(settings)) != settings) {
        __builtin_trap();
    }
    return 0;
}

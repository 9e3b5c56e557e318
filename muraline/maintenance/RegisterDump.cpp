#include "maintenance/RegisterDump.h"

#include <QSaveFile>

#include <array>
#include <cstdio>

namespace {

struct AddressRange
{
    int first;
    int last;
};
constexpr std::array<AddressRange, 3> kRanges = {
    {{0x0000, 0x01FF}, {0x1000, 0x10FF}, {0x2000, 0x20FF}}};

} // namespace

QByteArray RegisterDumpText(std::span<const std::uint8_t> values)
{
    QByteArray text;
    text.reserve(1024 * 28);
    for (const AddressRange& range : kRanges) {
        for (int address = range.first; address <= range.last; ++address) {
            const int value =
                std::size_t(address) < values.size() ? values[std::size_t(address)] : 0;
            std::array<char, 32> line = {};
            const int length = std::snprintf(line.data(), line.size(), "0x%04X=%02X, %d\r\n",
                                             address, value, value);
            // The line is ASCII: each character is its byte followed by a zero byte.
            for (int i = 0; i < length; ++i) {
                text.append(line[std::size_t(i)]);
                text.append('\0');
            }
        }
    }
    return text;
}

bool SaveRegisterDump(const QString& path, std::span<const std::uint8_t> values)
{
    // Written aside and renamed over the file, so that a failed write leaves the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray text = RegisterDumpText(values);
    return file.write(text) == text.size() && file.commit();
}

/*
 * Turns register values into text, one line for each address of three fixed ranges, and writes
 * that text to a file.
 */
#include "wall/model/RegisterDump.h"

#include <QFile>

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
    // Room for 512 + 256 + 256 = 1024 lines; a line takes at most 16 characters.
    text.reserve(1024 * 20);
    for (const AddressRange& range : kRanges) {
        for (int address = range.first; address <= range.last; ++address) {
            // Addresses past the end of the values print as 0, so the number of lines does not
            // depend on the input.
            const int value =
                std::size_t(address) < values.size() ? values[std::size_t(address)] : 0;
            std::array<char, 32> line = {};
            const int length = std::snprintf(line.data(), line.size(), "0x%04X=%02X, %d\r\n",
                                             address, value, value);
            text.append(line.data(), length);
        }
    }
    return text;
}

bool SaveRegisterDump(const QString& path, std::span<const std::uint8_t> values)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray text = RegisterDumpText(values);
    // A short write counts as failure, but the file's earlier content is already gone.
    return file.write(text) == text.size();
}

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

// The register dump of a full register read: one line per register, addresses 0x0000 to 0x01FF,
// 0x1000 to 0x10FF and 0x2000 to 0x20FF in that order, each "0x%04X=" with the address, the value
// as two upper-case hexadecimal digits, ", " and the value in decimal, ended by CR LF. The text is
// UTF-16 little-endian without a byte-order mark, as the tools that read the dumps expect.
// values holds one byte per address; an address beyond it reads 0.
QByteArray RegisterDumpText(std::span<const std::uint8_t> values);

// Writes the dump to path, replacing the file; false when it cannot be written whole.
bool SaveRegisterDump(const QString& path, std::span<const std::uint8_t> values);

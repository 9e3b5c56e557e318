#pragma once

#include <QString>

#include <optional>

// The long frame whose total length is one byte (the processor kind's screen parameters and the
// whole-layout frames): EA, byte1, the command, the length L, the data, the checksum of
// everything before it and 0D 0A; L = D + 7 for D data bytes. byte1 and L must fit one byte:
// otherwise there is no frame, since a device would read a wrong length or count. Nor is there
// one when command or data is not frame text converted whole.
std::optional<QString> BuildOneByteLengthFrame(int byte1, const QString& command,
                                               const QString& data);

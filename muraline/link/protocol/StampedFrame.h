#pragma once

#include <QString>

// The long frame whose byte 1 is a stamp from the PC clock and whose byte 3 is the fixed length 12
// (hexadecimal) of the 18-byte clock frame:
//   EA, stamp, command, 12, payload (unchanged), argument, checksum, 0D 0A.
// The checksum is the low byte of EA + stamp + command + 12 + argument + payloadSum: the caller
// passes the sum of its payload bytes, so the checksum covers every byte before it. An argument
// above FF keeps its low 8 bits. The length byte stays 12 whatever the payload's size, as the
// devices read it. A command or payload that is not frame text converted whole gives an empty
// text, which sends nothing.
QString BuildStampedFrame(const QString& command, int payloadSum, int argument,
                          const QString& payload, int stamp);

// The same with the stamp of the PC clock now (CurrentClockStamp).
QString BuildStampedFrame(const QString& command, int payloadSum, int argument,
                          const QString& payload);

// The current second of the local time (0 to 59, 60 in a leap second), or FF when the local time
// cannot be read.
int CurrentClockStamp();

#pragma once

#include <QString>

class QDateTime;

// The frame that sets the device's clock to the PC's local time (command D7):
//   EA, second, D7, 12, year (16 bits), month, day, hour, minute, second, weekday (1 Sunday ..
//   7 Saturday), 00 00, 00, checksum, 0D 0A.
// Empty for an invalid time.
QString BuildPcClockFrame(const QDateTime& localTime);

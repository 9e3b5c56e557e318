#pragma once

#include <QString>

// The most characters (UTF-16 units) of an OSD item's name; the rename frame carries that many.
inline constexpr int kOsdNameLimit = 5;

// The rename frame of OSD item n (from 1): EA 01 7A, length 0x0013, n - 1, the first five UTF-16
// units of the name big-endian (0000 for the missing ones), checksum, 0D 0A.
QString BuildOsdRenameFrame(int n, const QString& name);

#pragma once

#include "link/protocol/BuiltFrame.h"

#include <QString>

// The frames of the processor's input hot backup, product type and model name.
namespace ProductFrames {

// The longest model name the second product type carries, in characters.
inline constexpr int kNameLimit = 6;

// The device code of a backup row: each row's list starts with "no backup" (index 0, code
// noBackup) and then lists the other inputs, leaving out the row's own, so an index up to the
// row (from 0) names the input before it.
int BackupCode(int index, int row, int noBackup);

// EA 01 FB len followed by two bytes per character (00 and the code below U+00A4, else the
// GB2312 code, FF FF for a character GB2312 lacks) with len = 2n + 7; an empty name goes as
// "XXXXX". A name over kNameLimit characters is refused ("PModelLengthLimitText" with the limit)
// rather than cut.
BuiltFrame ProductNameFrame(const QString& name);

} // namespace ProductFrames

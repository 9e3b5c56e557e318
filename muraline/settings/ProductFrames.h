#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "link/protocol/BuiltFrame.h"

#include <QString>

#include <cstdint>

// The frames of the processor's input hot backup, product type and model name.
namespace ProductFrames {

// The longest model name the second product type carries, in characters.
inline constexpr int kNameLimit = 6;

// The device code of a backup row: each row's list starts with "no backup" (index 0, code
// noBackup) and then lists the other inputs, leaving out the row's own, so an index up to the
// row (from 0) names the input before it.
int BackupCode(int index, int row, int noBackup);

// E9 01 08 input code for one input's hot backup.
QString BackupFrame(DeviceKind kind, ModelCode code, int input, int backupCode);

// E9 02 06 effect-byte time for the switch between user modes (the time taken modulo 256).
QString ModeEffectFrame(DeviceKind kind, ModelCode code, std::uint8_t effectByte, int sixtieths);

// E9 00 FA 88 88 for the first product type, E9 00 FA 99 99 for the second.
QString ProductTypeFrame(DeviceKind kind, ModelCode code, bool firstType);

// EA 01 FB len followed by two bytes per character (00 and the code below U+00A4, else the
// GB2312 code, FF FF for a character GB2312 lacks) with len = 2n + 7; an empty name goes as
// "XXXXX". A name over kNameLimit characters is refused ("ProductNameLengthText" with the limit)
// rather than cut.
BuiltFrame ProductNameFrame(const QString& name);

} // namespace ProductFrames

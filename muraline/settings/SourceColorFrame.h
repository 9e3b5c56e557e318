#pragma once

#include "scenes/SettingRecords.h"

#include <QString>

// The brightness and contrast of one input as the device takes them.
namespace SourceColorFrame {

// The level a brightness or contrast text stands for: its leading number held to 0 to 255 (a
// text without one is 0), so that a hand-edited "Setting.ini" cannot put another byte in a frame.
int Level(const QString& text);

// The record with every level written as its held value.
SourceColorInfo Clamped(SourceColorInfo info);

// EA 01 67 00 12 09, card, zero-based port, sub-channel, brightness red, green, blue, contrast
// red, green, blue, checksum, 0D 0A; every level held to 0 to 255.
QString Build(int card, int port, int subIndex, const SourceColorInfo& info);

} // namespace SourceColorFrame

#pragma once

#include "scenes/SettingRecords.h"

class QColor;
class QFont;

// The settings records' fonts and colours as the widgets draw them. A QFont has no angle: the
// escapement and orientation, like the character set, precisions and quality, stay with the record.
QFont ToQFont(const LogFont& font);
// A negative (character) height in pixels, the Qt weight (the same 0 to 1000 scale), the pitch and
// family from the fixed-pitch flag and the style hint, and the family cut to a face name.
LogFont ToLogFont(const QFont& font);

QColor ToQColor(ColorRef colour);
ColorRef ToColorRef(const QColor& colour);

#pragma once

#include "scenes/SettingRecords.h"

class QColor;
class QFont;

// The font a Windows font record describes, as the off-screen pictures draw with it: a negative
// height is the character height in pixels, a positive one the cell height (the line's whole
// height), 0 the default size; the weight, italic, underline, strike-out and face as recorded
// (an empty face gives the default family). Needs the GUI application.
QFont CanvasFont(const LogFont& font);

// The colour a colour value (0x00BBGGRR) draws in.
QColor CanvasColour(ColorRef colour);

#pragma once

#include "scenes/SettingRecords.h"

#include <QSize>
#include <QString>

#include <optional>

class QFont;
class QImage;

// The picture of an OSD text item: text measured as one line in font, its width raised to the
// next multiple of 8 (within the device's picture limit), filled with backColour and the text
// drawn at the top left in textColour, pure white drawn as 253, 253, 253 so that it stays apart
// from the white the device keys out. Written as a 24-bit bitmap at path; the picture's size, none
// when the file could not be written.
std::optional<QSize> RenderOsdTextBitmap(const QString& text, const QFont& font,
                                         ColorRef textColour, ColorRef backColour,
                                         const QString& path);

#include "osd/CanvasFont.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace {

// A height from a file is outside input: no text is drawn taller than the largest canvas.
constexpr int kMaxPixelSize = 2400;
constexpr int kMaxWeight = 1000;

} // namespace

QFont CanvasFont(const LogFont& font)
{
    QFont result;
    if (!font.faceName.isEmpty()) {
        result.setFamily(font.faceName);
    }
    if (font.weight > 0) {
        result.setWeight(static_cast<QFont::Weight>(std::min(font.weight, kMaxWeight)));
    }
    result.setItalic(font.italic != 0);
    result.setUnderline(font.underline != 0);
    result.setStrikeOut(font.strikeOut != 0);
    if (font.height == 0) {
        return result;
    }
    const int height =
        static_cast<int>(std::min<long long>(std::llabs(font.height), kMaxPixelSize));
    result.setPixelSize(height);
    if (font.height > 0) {
        // A cell height: the character height is the part of it that the face's em takes.
        const int cell = QFontMetrics(result).height();
        if (cell > height) {
            result.setPixelSize(std::max(1, (height * height + cell / 2) / cell));
        }
    }
    return result;
}

QColor CanvasColour(ColorRef colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

/*
 * Converts fonts and colours between the Windows-style records LogFont and ColorRef and Qt's QFont
 * and QColor. Both font directions search the same kFamilies table, so a family listed there
 * survives the way out and back. Values without a counterpart fall back to a default.
 */
#include "scenes/dialogs/SettingFonts.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// The pitch in the low bits of a font record's pitch and family, the family in the high nibble.
constexpr std::uint8_t kPitchMask = 0x03;
constexpr std::uint8_t kFixedPitch = 0x01;
constexpr std::uint8_t kVariablePitch = 0x02;
constexpr std::uint8_t kFamilyMask = 0xF0;
constexpr std::uint8_t kDefaultCharSet = 1;
// QFont accepts weights from 1 to 1000.
constexpr int kMaxWeight = 1000;
// A height from a file is outside input: no text is drawn taller than a 4K wall.
constexpr std::int64_t kMaxPixelSize = 4096;

struct FamilyHint
{
    std::uint8_t family;
    QFont::StyleHint hint;
};
constexpr FamilyHint kFamilies[] = {
    {0x10, QFont::Serif},   {0x20, QFont::SansSerif},  {0x30, QFont::TypeWriter},
    {0x40, QFont::Cursive}, {0x50, QFont::Decorative},
};

} // namespace

// A zero height or weight and an empty face name leave QFont's own defaults in place.
QFont ToQFont(const LogFont& font)
{
    QFont result;
    if (!font.faceName.isEmpty()) {
        result.setFamily(font.faceName);
    }
    if (font.height != 0) {
        // The sign is dropped, so -16 and 16 both give 16 pixels, and 5000 is cut to 4096.
        // Widening first gives even the most negative height a positive counterpart.
        result.setPixelSize(static_cast<int>(
            std::min(std::abs(static_cast<std::int64_t>(font.height)), kMaxPixelSize)));
    }
    if (font.weight > 0) {
        result.setWeight(static_cast<QFont::Weight>(std::min(font.weight, kMaxWeight)));
    }
    result.setItalic(font.italic != 0);
    result.setUnderline(font.underline != 0);
    result.setStrikeOut(font.strikeOut != 0);
    // For example, 0x31 splits into pitch 0x01, fixed, and family 0x30, TypeWriter.
    result.setFixedPitch((font.pitchAndFamily & kPitchMask) == kFixedPitch);
    const std::uint8_t family = font.pitchAndFamily & kFamilyMask;
    const auto* found =
        std::find_if(std::begin(kFamilies), std::end(kFamilies),
                     [family](const FamilyHint& row) { return row.family == family; });
    result.setStyleHint(found != std::end(kFamilies) ? found->hint : QFont::AnyStyle);
    return result;
}

LogFont ToLogFont(const QFont& font)
{
    LogFont result;
    // pixelSize() is -1 for a font sized in points; QFontInfo then supplies the resolved size. The
    // height is stored negative, the Windows form for character height.
    result.height = -(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    result.weight = font.weight();
    result.italic = font.italic() ? 1 : 0;
    result.underline = font.underline() ? 1 : 0;
    result.strikeOut = font.strikeOut() ? 1 : 0;
    // QFont carries no character set, so the one in an earlier record is not kept.
    result.charSet = kDefaultCharSet;
    const auto* found =
        std::find_if(std::begin(kFamilies), std::end(kFamilies),
                     [&font](const FamilyHint& row) { return row.hint == font.styleHint(); });
    // A fixed TypeWriter font gives 0x01 | 0x30 = 0x31; a hint without a row leaves the family
    // bits zero.
    result.pitchAndFamily =
        static_cast<std::uint8_t>((font.fixedPitch() ? kFixedPitch : kVariablePitch) |
                                  (found != std::end(kFamilies) ? found->family : 0));
    result.faceName = CutFaceName(font.family());
    return result;
}

// Red is the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33. The top byte is
// ignored.
QColor ToQColor(ColorRef colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Alpha is dropped, as the record holds only three channels.
ColorRef ToColorRef(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return MakeColorRef(rgb.red(), rgb.green(), rgb.blue());
}

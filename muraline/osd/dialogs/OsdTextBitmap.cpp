/*
 * Turns one line of text into a bitmap file: the text is measured, the image is sized from it,
 * filled, drawn on and written, and the size goes back to the caller.
 */
#include "osd/dialogs/OsdTextBitmap.h"

#include "BmpFile.h"
#include "osd/BitmapImage.h"
#include "osd/PictureUpload.h"
#include "scenes/dialogs/SettingFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kNearWhite = 0xFDFDFD;

} // namespace

std::optional<QSize> RenderOsdTextBitmap(const QString& text, const QFont& font,
                                         ColorRef textColour, ColorRef backColour,
                                         const QString& path)
{
    const QFontMetrics metrics(font);
    const int limitWidth = PictureUpload::kLimit.width();
    const int measured = std::clamp(metrics.horizontalAdvance(text), 1, limitWidth);
    // Rounds up to a multiple of 8, so 13 gives 20 / 8 * 8 = 16 while 16 stays 16; the limit then
    // applies again.
    const int width = std::min((measured + 7) / 8 * 8, limitWidth);
    const int height = std::clamp(metrics.height(), 1, PictureUpload::kLimit.height());
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(ToQColor(backColour));
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setFont(font);
        // The mask ignores bits above the three colour bytes.
        painter.setPen(ToQColor((textColour & kWhite) == kWhite ? kNearWhite : textColour));
        painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop, text);
    }
    if (!BmpFile::Write(path, ToBitmapImage(image))) {
        return std::nullopt;
    }
    return QSize(width, height);
}

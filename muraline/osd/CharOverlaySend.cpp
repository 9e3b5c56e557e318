/*
 * Turns a source's overlay text into device frames by way of a bitmap file. PrepareCharOverlay
 * measures, checks the room, draws, writes the file, reads it back and hands the decoded pixels to
 * CharOverlayFrames. Each failure returns early with a verdict and no frames, and
 * CharOverlayMessageKey names the message for it.
 */
#include "osd/CharOverlaySend.h"

#include "BmpFile.h"
#include "DecimalText.h"
#include "ProgramFolder.h"
#include "osd/BitmapImage.h"
#include "osd/CanvasFont.h"
#include "osd/CharOverlayFrames.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

constexpr std::uint8_t kDraftQuality = 1;
// No mask is larger than the device's room: a picture read back beyond it is not the one drawn.
const QSize kPictureLimit(65536, 65536);

using Verdict = CharOverlayOutcome::Verdict;

} // namespace

QString CharOverlayMessageKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::TooLarge:
        return QStringLiteral("CharOverlayLimitText");
    case Verdict::WriteFailed:
        return QStringLiteral("CharOverlayWriteFailText");
    case Verdict::NotBits24:
        return QStringLiteral("BMPBits24Text");
    case Verdict::LoadFailed:
        return QStringLiteral("LoadPictureFailText");
    case Verdict::Upload:
    case Verdict::Off:
        break;
    }
    return {};
}

LogFont CharOverlayFont(LogFont font, const QString& sizeText)
{
    const int size = DecimalText::Leading(sizeText);
    // A record with height -24 and the text 24 is returned untouched, keeping its width and
    // quality. A record with the cell height 24 differs and becomes -24.
    if (-size != font.height) {
        font.height = -size;
        font.width = 0;
        font.quality = kDraftQuality;
    }
    return font;
}

QString CharOverlaySizeText(const LogFont& font)
{
    // Negated in 64 bits, because the lowest 32-bit height has no positive counterpart in 32 bits.
    return QString::number(font.width <= 0 ? -qint64(font.height) : qint64(font.height));
}

CharOverlayOutcome PrepareCharOverlay(const CharOverlayRequest& request, const QString& picturePath)
{
    const CharOverlayInfo& settings = request.settings;
    QFont font = CanvasFont(settings.font);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    CharOverlayOutcome outcome;
    outcome.size = QSize(CharOverlayFrames::AlignedWidth(metrics.horizontalAdvance(settings.text)),
                         metrics.height());
    // Checked before the mode is looked at, so a text too large for the group gives TooLarge even
    // when the overlay is being switched off.
    if (!CharOverlayFrames::Fits(outcome.size, request.group)) {
        outcome.verdict = Verdict::TooLarge;
        return outcome;
    }
    bool written = false;
    // An empty text has width 0 and no picture can be made of it. That still allows the off frame
    // below, but ends an upload with LoadFailed.
    if (!outcome.size.isEmpty()) {
        QImage picture(outcome.size, QImage::Format_RGB888);
        picture.fill(CanvasColour(settings.backColour));
        {
            QPainter painter(&picture);
            painter.setFont(font);
            painter.setPen(CanvasColour(settings.textColour));
            painter.drawText(0, metrics.ascent(), settings.text);
        }
        written = ProgramFolder::MakeFolderFor(picturePath) &&
                  BmpFile::Write(picturePath, ToBitmapImage(picture));
    }
    // Switching off needs no picture, so a failed write does not stop the off frame.
    if (settings.mode == 0) {
        outcome.verdict = Verdict::Off;
        outcome.frames.push_back(
            CharOverlayFrames::OffFrame(request.card, request.input, request.group));
        return outcome;
    }
    if (!written) {
        // A picture left from an earlier send must not go out in place of this one.
        outcome.verdict = outcome.size.isEmpty() ? Verdict::LoadFailed : Verdict::WriteFailed;
        return outcome;
    }
    const std::optional<QByteArray> bytes = BmpFile::ReadBytes(picturePath, kPictureLimit);
    const BmpFile::Header header =
        bytes ? BmpFile::Judge(*bytes, kPictureLimit) : BmpFile::Header{};
    // Asked before decoding, so that a wrong colour depth gets its own message instead of the
    // general load failure.
    if (header.verdict == BmpFile::Verdict::NotBits24) {
        outcome.verdict = Verdict::NotBits24;
        return outcome;
    }
    const std::optional<BmpFile::Image> image =
        bytes ? BmpFile::Decode(*bytes, kPictureLimit) : std::nullopt;
    if (!image) {
        outcome.verdict = Verdict::LoadFailed;
        return outcome;
    }
    CharOverlayFrames::Fields fields;
    fields.width = image->width;
    fields.height = image->height;
    fields.card = request.card;
    fields.input = request.input;
    fields.group = request.group;
    fields.startH = settings.startH;
    fields.startV = settings.startV;
    fields.mode = settings.mode;
    fields.textColour = settings.textColour;
    fields.backColour = settings.backColour;
    outcome.verdict = Verdict::Upload;
    // The mask compares with the same background colour the picture was filled with, which leaves
    // the text's pixels as the set bits.
    outcome.frames =
        CharOverlayFrames::DataFrames(fields, CharOverlayFrames::Mask(*image, settings.backColour));
    return outcome;
}

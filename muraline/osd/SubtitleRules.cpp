/*
 * Holds the decisions behind the subtitle window as plain functions, and the one step that touches
 * the disk. Most functions depend on their arguments alone; RenderSubtitle ties several of them
 * together. It measures every line, picks the widest, derives the picture's size, resets the
 * canvas to it and only then draws. The picture's file number comes from a counter in the model
 * folder's settings, which is read before the save and written after it.
 */
#include "osd/SubtitleRules.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "osd/CBmpDat.h"
#include "osd/OsdDialogs.h"

#include <array>

namespace SubtitleRules {

namespace {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
// Angles in the logical coordinate system, as the window's font has always been made.
constexpr std::uint8_t kClipLhAngles = 16;

constexpr int kIconTop = 13;
constexpr int kIconSize = 25;
// The icons' left edges; each takes 25 pixels of the row, the next begins 28 pixels on.
constexpr std::array<std::pair<StyleIcon, int>, 4> kIcons = {{
    {StyleIcon::Bold, 168},
    {StyleIcon::Italic, 196},
    {StyleIcon::Underline, 224},
    {StyleIcon::Colour, 252},
}};

const QString kCounterSection = QStringLiteral("Save_Bitmap_Number");
const QString kCounterKey = QStringLiteral("number");

} // namespace

QStringList SizeEntries()
{
    // kFirstSizeEntry counts into this list (entry 15 is "72"), so an entry put in before it would
    // change the size the window starts at.
    return {QStringLiteral(" 8"), QStringLiteral(" 9"), QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
            QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
            QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72"),
            QStringLiteral("96")};
}

TextFit CheckText(const QString& text)
{
    if (text.size() > kMaxCharacters) {
        return TextFit::TooManyCharacters;
    }
    // A line feed at the very end opens one more, empty line: 29 feeds make 30 lines and fit, 30
    // feeds make 31 and are refused.
    return text.count(u'\n') + 1 > kMaxLines ? TextFit::TooManyLines : TextFit::Fits;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // The last line is left out because no line feed follows it; a carriage return at its end
    // stays.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].endsWith(u'\r')) {
            lines[i].chop(1);
        }
    }
    return lines;
}

int WidestLine(const std::vector<int>& widths)
{
    int widest = 0;
    for (std::size_t i = 1; i < widths.size(); ++i) {
        // The strict comparison keeps the first of equal widths: 10, 30, 30 gives 1.
        if (widths[i] > widths[std::size_t(widest)]) {
            widest = int(i);
        }
    }
    return widest;
}

QSize PictureSize(QSize widestExtent, int widestCharacters, bool italic, int lineCount)
{
    int width = widestExtent.width();
    if (italic && widestCharacters > 0) {
        // Ten characters measuring 200 pixels get 200 / 20 = 10 more, so 210. The check above also
        // keeps an empty line from dividing by zero.
        width += widestExtent.width() / (2 * widestCharacters);
    }
    return {width, lineCount * widestExtent.height()};
}

LogFont BuildFont(const QString& face, int size, FontStyle style, bool cellHeight)
{
    LogFont font;
    // As in a Windows LOGFONT, a negative height asks for the character height and a positive one
    // for the cell height.
    font.height = cellHeight ? size : -size;
    font.weight = style.bold ? kBoldWeight : kNormalWeight;
    font.italic = style.italic ? 1 : 0;
    font.underline = style.underline ? 1 : 0;
    font.clipPrecision = kClipLhAngles;
    font.faceName = CutFaceName(face);
    return font;
}

StyleIcon IconAt(QPoint point)
{
    if (point.y() < kIconTop || point.y() > kIconTop + kIconSize - 1) {
        return StyleIcon::Outside;
    }
    for (const auto& [icon, left] : kIcons) {
        if (point.x() >= left && point.x() <= left + kIconSize) {
            return icon;
        }
    }
    return StyleIcon::None;
}

QRect IconRect(StyleIcon icon)
{
    for (const auto& [each, left] : kIcons) {
        if (each == icon) {
            return {left, kIconTop, kIconSize, kIconSize};
        }
    }
    // Outside and None have no place in the row, so they give an empty rectangle.
    return {};
}

QPoint WindowPosition(QRect viewRect, QSize windowSize)
{
    const int left = viewRect.left();
    // The far edge is left plus width, since QRect::right() is one less. A view from 100, 800
    // wide, and a window 300 wide give (100 + 900 - 300) / 2 = 350.
    const int right = left + viewRect.width();
    const int top = viewRect.top();
    const int bottom = top + viewRect.height();
    return {std::max(0, (left + right - windowSize.width()) / 2),
            std::max(0, (top + bottom - windowSize.height()) / 2)};
}

std::optional<TextBitmapInfo> RenderSubtitle(CBmpDat& canvas, const QStringList& lines, bool italic,
                                             QPoint origin, int lineStep,
                                             const QString& modelFolder, QString& path)
{
    std::vector<int> widths;
    widths.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) {
        widths.push_back(canvas.MeasureText(line).width());
    }
    const int widest = WidestLine(widths);
    // value() gives an empty string when there are no lines, where indexing would be out of range.
    const QString widestLine = lines.value(widest);
    const QSize size = PictureSize(canvas.MeasureText(widestLine), int(widestLine.size()), italic,
                                   int(lines.size()));
    canvas.Reset(size.width(), size.height());
    canvas.DrawLines(lines, int(lines.size()), origin.x(), origin.y(), lineStep);

    const QString settings = modelFolder + QStringLiteral("/Config/Setting.ini");
    const int number = ProfileIni::GetInt(settings, kCounterSection, kCounterKey, 0);
    path = modelFolder + QStringLiteral("/Bitmap_%1.bmp").arg(number);
    const bool saved = ProgramFolder::MakeFolderFor(settings) && canvas.SaveBmp(path);
    // The counter moves on even when the save failed, so the next send tries a new file name.
    ProfileIni::WriteInt(settings, kCounterSection, kCounterKey, number + 1);
    if (!saved) {
        return std::nullopt;
    }
    TextBitmapInfo info;
    info.width = canvas.Width();
    info.height = canvas.Height();
    info.path = path;
    info.textColour = canvas.GetTextColour();
    return info;
}

} // namespace SubtitleRules

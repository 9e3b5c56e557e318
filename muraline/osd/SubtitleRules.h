#pragma once

#include "scenes/SettingRecords.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CBmpDat;
struct TextBitmapInfo;

// The subtitle window's rules apart from its widgets: the text's limits and lines, the font it
// builds, its style icons, where it opens, and the send that renders the lines into a numbered
// picture of the model folder.
namespace SubtitleRules {

// The window has room for no more; a longer text is refused, not cut.
constexpr int kMaxLines = 30;
constexpr int kMaxCharacters = 1023;

// The size list's entries, two characters each so that their sorted order is numeric, and the
// entry the window starts at ("72").
QStringList SizeEntries();
constexpr int kFirstSizeEntry = 15;
// The face the window starts with when the display has it.
inline constexpr char16_t kFirstFace[] = u"System";

enum class TextFit
{
    Fits,
    TooManyLines,
    TooManyCharacters,
};
TextFit CheckText(const QString& text);

// The text split at every line feed, a carriage return before it dropped; a text without line
// feed is one line.
QStringList SplitLines(const QString& text);

// The first line wider than every line before it; 0 when all widths are 0 (or there are none).
int WidestLine(const std::vector<int>& widths);

// The picture of count lines whose widest line (characters long) measures extent: that width,
// in italic one half of a character's width more (not for an empty line), and count lines of
// the extent's height.
QSize PictureSize(QSize widestExtent, int widestCharacters, bool italic, int lineCount);

struct FontStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
// The font the size list builds: size pixels of character height. A style icon's click builds
// it with size as the cell height instead (cellHeight).
LogFont BuildFont(const QString& face, int size, FontStyle style, bool cellHeight);

enum class StyleIcon
{
    Outside, // not in the icons' row: nothing happens
    Bold,
    Italic,
    Underline,
    Colour,
    None, // in the row, beside the icons: the font is built again, nothing toggled
};
// The icon under a click in the window's client area.
StyleIcon IconAt(QPoint point);
// Where an icon is painted (25 x 25).
QRect IconRect(StyleIcon icon);

// The window of size centred over the view's rectangle, never left of or above 0.
QPoint WindowPosition(QRect viewRect, QSize windowSize);

// The send's rendering: the canvas sized to the lines (widest line, italic, line count) and
// drawn from origin, then saved as "Bitmap_<n>.bmp" of the model folder, n taken from and
// advanced in its "Setting.ini" (the folders made when missing). The info carries the picture's
// size as saved (within the canvas's limits) and its text colour; none when the picture could not
// be written (path says which file).
std::optional<TextBitmapInfo> RenderSubtitle(CBmpDat& canvas, const QStringList& lines, bool italic,
                                             QPoint origin, int lineStep,
                                             const QString& modelFolder, QString& path);

} // namespace SubtitleRules

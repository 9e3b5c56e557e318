#pragma once

#include "scenes/SettingRecords.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The off-screen surface a subtitle is drawn on and saved from: white, text in the text colour
// (red until set) and the current font. Reset sizes the picture that will be saved and makes the
// surface white again; the font and colour stay. The surface is white everywhere; only the part
// the picture keeps is held in memory, so a picture beyond the 9600 x 2160 background is white
// there as well. Needs the GUI application; UI thread only.
class CBmpDat
{
public:
    static constexpr int kMaxWidth = 11520;
    static constexpr int kMaxHeight = 2400;

    // A picture of 0 x 0 until the first Reset.
    CBmpDat();
    virtual ~CBmpDat();

    CBmpDat(const CBmpDat&) = delete;
    CBmpDat& operator=(const CBmpDat&) = delete;

    // A white surface; the picture becomes width x height within 1 x 1 to 11520 x 2400.
    void Reset(int width, int height);

    void SetTextColour(ColorRef colour) { m_textColour = colour; }
    ColorRef GetTextColour() const { return m_textColour; }

    // The font of the text drawn from now on (see CanvasFont for the heights).
    void SetFont(const LogFont& font);

    // The extent of a line in the current font: its advance and the font's line height.
    QSize MeasureText(const QString& text) const;

    // Draws lines 0 to count - 1 (within the list), line i with its top-left corner at
    // (x, y + i x step), over what is drawn already.
    void DrawLines(const QStringList& lines, int count, int x, int y, int step);

    // Writes the picture as a 24-bit bitmap over path; false (and no file left behind) when it
    // cannot be written or nothing was reset yet.
    bool SaveBmp(const QString& path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The picture as it would be saved.
    const QImage& Surface() const { return m_surface; }

private:
    ColorRef m_textColour;
    QFont m_font;
    QImage m_surface;
    int m_width = 0;
    int m_height = 0;
};

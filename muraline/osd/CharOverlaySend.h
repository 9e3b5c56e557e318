#pragma once

#include "scenes/SettingRecords.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

// What the character overlay dialog sends for one source: its text rendered in the font and
// colours, written as a picture and turned into the mask frames, or the frame that switches the
// overlay off.
struct CharOverlayRequest
{
    int card = 0;
    int input = 0;
    int group = 0;
    CharOverlayInfo settings; // mode (0 off), text, start, font, colours
};

struct CharOverlayOutcome
{
    enum class Verdict
    {
        Upload,      // frames: the mask's data frames, 200 ms apart
        Off,         // frames: the off frame
        TooLarge,    // "CharOverlayLimitText": nothing drawn or sent
        WriteFailed, // "CharOverlayWriteFailText" with the path: nothing sent
        NotBits24,   // "BMPBits24Text": nothing sent
        LoadFailed,  // "LoadPictureFailText" with the path: nothing sent
    };
    Verdict verdict = Verdict::LoadFailed;
    QSize size; // the picture's, its width a multiple of 8
    std::vector<QByteArray> frames;
};

// The language key of the verdict's message; empty for the two that send.
QString CharOverlayMessageKey(CharOverlayOutcome::Verdict verdict);

// The font record with the size box's value: a size other than the record's character height
// makes it that character height (width 0, draft quality); otherwise the record stays.
LogFont CharOverlayFont(LogFont font, const QString& sizeText);
// What the size box shows of a record: the character height, or the height itself when the
// record has a width.
QString CharOverlaySizeText(const LogFont& font);

// Measures the text in the request's font (the width up to a multiple of 8), checks it against
// the group's mask room, draws it at (0, 0) on the background and writes it to picturePath; for
// a mode other than 0 reads that file back into the mask frames, for mode 0 makes the off frame.
// The mask is one bit a pixel, so the text is drawn without smoothing: an edge pixel is text or
// background, never a blend that would count as text. Needs the GUI application.
CharOverlayOutcome PrepareCharOverlay(const CharOverlayRequest& request,
                                      const QString& picturePath);

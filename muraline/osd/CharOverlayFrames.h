#pragma once

#include "BmpFile.h"
#include "device/IntRect.h"

#include <QByteArray>
#include <QSize>

#include <vector>

// The character overlay's device frames: the text's one-bit mask in long frames of command 0x80,
// and the short frame that switches a source's overlay off.
namespace CharOverlayFrames {

constexpr int kMaskBytesPerFrame = 400;
// The bytes of a data frame beside its mask bytes.
constexpr int kFrameOverhead = 28;
// The device takes the next data frame after this pause.
constexpr int kFramePauseMs = 200;

// The fields every data frame repeats. Each goes out as its low byte or low two bytes.
struct Fields
{
    int width = 0; // a multiple of 8
    int height = 0;
    int card = 0;
    int input = 0;
    int group = 0;
    int startH = 0;
    int startV = 0;
    int mode = 1; // the mode list's selection, from 1
    ColorRef textColour = 0;
    ColorRef backColour = 0;
};

// The mask's room in the device: 8192 bytes for group 0 or less, 512 from group 1 on.
int MaskByteLimit(int group);
// Whether a picture of size fits the mask's room of the group.
bool Fits(QSize size, int group);
// A measured width up to the next multiple of 8, so that every row fills whole mask bytes.
int AlignedWidth(int width);

// One bit per pixel, rows from the top, 1 where the pixel is not the background colour; eight
// pixels a byte, the first in the lowest bit. A row's last byte is completed with 0 bits when the
// width is not a multiple of 8.
QByteArray Mask(const BmpFile::Image& image, ColorRef backColour);

// The data frames of the mask, 400 bytes each and the rest in a last shorter one, packets
// numbered from 0: EA 01 80, the frame's length (16 bits), width, height (16 bits each), card,
// input, group, start H, start V (16 bits each), mode - 1, the text and background colours' red,
// green and blue, the packet number (16 bits), the mask bytes, the check byte, 0D 0A. The device
// checks the low byte of the sum of the fields as whole numbers: a 16-bit field adds its value,
// not its two bytes.
std::vector<QByteArray> DataFrames(const Fields& fields, const QByteArray& mask);

// E9, group & 0F, 80, card, input, the low byte of their sum, 0D 0A.
QByteArray OffFrame(int card, int input, int group);

} // namespace CharOverlayFrames

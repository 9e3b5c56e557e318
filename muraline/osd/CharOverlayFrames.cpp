/*
 * Reduces a picture to a one-bit mask and cuts the mask into numbered device frames. AlignedWidth
 * and Fits settle the size before anything is drawn, Mask packs the pixels, and DataFrames repeats
 * the same header before each piece of the mask.
 */
#include "osd/CharOverlayFrames.h"

#include "link/protocol/FrameWriter.h"

#include <algorithm>
#include <array>

namespace CharOverlayFrames {

namespace {

constexpr int kGroupByteLimit = 512;
constexpr int kSingleByteLimit = 8192;

int Red(ColorRef colour)
{
    return int(colour & 0xFF);
}
int Green(ColorRef colour)
{
    return int((colour >> 8) & 0xFF);
}
int Blue(ColorRef colour)
{
    return int((colour >> 16) & 0xFF);
}

} // namespace

int MaskByteLimit(int group)
{
    return group <= 0 ? kSingleByteLimit : kGroupByteLimit;
}

bool Fits(QSize size, int group)
{
    // Compared in pixels and in 64 bits, so large sizes cannot overflow. 512 bytes hold 4096
    // pixels: 256 x 16 fits group 1, 264 x 16 does not.
    return qint64(size.width()) * size.height() <= qint64(MaskByteLimit(group)) * 8;
}

int AlignedWidth(int width)
{
    // 13 becomes 16 and 16 stays 16; a negative width ends at 0.
    return std::max(0, (width + 7) / 8 * 8);
}

QByteArray Mask(const BmpFile::Image& image, ColorRef backColour)
{
    // Ordered blue, green, red to match the bytes of a pixel in the image.
    const std::array<std::uint8_t, 3> back = {std::uint8_t(Blue(backColour)),
                                              std::uint8_t(Green(backColour)),
                                              std::uint8_t(Red(backColour))};
    // The loops below trust the dimensions, so a buffer of another size would be read past its
    // end. The empty mask returned here makes DataFrames produce no frames.
    if (image.width < 0 || image.height < 0 ||
        image.bgr.size() != std::size_t(image.width) * 3 * std::size_t(image.height)) {
        return {};
    }
    const int rowBytes = (image.width + 7) / 8;
    QByteArray mask(qsizetype(rowBytes) * image.height, '\0');
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const std::uint8_t* pixel =
                image.bgr.data() + (std::size_t(row) * std::size_t(image.width) + column) * 3;
            if (!std::equal(back.begin(), back.end(), pixel)) {
                // Column 10 sets bit 2 of the row's byte 1.
                mask[qsizetype(row) * rowBytes + column / 8] |= char(1 << (column % 8));
            }
        }
    }
    return mask;
}

std::vector<QByteArray> DataFrames(const Fields& fields, const QByteArray& mask)
{
    std::vector<QByteArray> frames;
    for (qsizetype at = 0, packet = 0; at < mask.size(); at += kMaskBytesPerFrame, ++packet) {
        const QByteArray data = mask.mid(at, kMaskBytesPerFrame);
        struct Field
        {
            int value;
            int bytes;
        };
        // These fields take 25 bytes; the check byte and the two end bytes bring the total to
        // kFrameOverhead. A full frame therefore gives its length as 428.
        const Field header[] = {
            {0xEA, 1},
            {0x01, 1},
            {0x80, 1},
            {int(data.size()) + kFrameOverhead, 2},
            {fields.width, 2},
            {fields.height, 2},
            {fields.card, 1},
            {fields.input, 1},
            {fields.group, 1},
            {fields.startH, 2},
            {fields.startV, 2},
            {fields.mode - 1, 1},
            {Red(fields.textColour), 1},
            {Green(fields.textColour), 1},
            {Blue(fields.textColour), 1},
            {Red(fields.backColour), 1},
            {Green(fields.backColour), 1},
            {Blue(fields.backColour), 1},
            {int(packet), 2},
        };
        FrameWriter frame;
        unsigned sum = 0;
        for (const Field& field : header) {
            // Cut to the field's size before summing, so the sum counts what is sent. A width of
            // 256 adds 256, which leaves the low byte unchanged, while its two bytes would have
            // added 1.
            const int value = field.value & (field.bytes == 1 ? 0xFF : 0xFFFF);
            sum += unsigned(value);
            if (field.bytes == 1) {
                frame.U8(value);
            } else {
                frame.U16(value);
            }
        }
        for (char byte : data) {
            sum += std::uint8_t(byte);
        }
        frame.Raw(data).SealWith(std::uint8_t(sum & 0xFF));
        frames.push_back(frame.Bytes());
    }
    return frames;
}

QByteArray OffFrame(int card, int input, int group)
{
    FrameWriter frame;
    frame.U8(0xE9).U8(group & 0x0F).U8(0x80).MaskedU8(card).MaskedU8(input).Seal();
    return frame.Bytes();
}

} // namespace CharOverlayFrames

#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

// The live preview's picture: the one type that the receivers' frames, the in-process decoder's
// pictures and the painters (the wall view, the display pane) share. B,G,R rows over pixels that
// are never copied: a receiver's ring slot, or a buffer of the decoder. Every copy of the picture,
// and of its image, keeps the pixels' owner; the last one lets it go, which gives a held ring slot
// back to its receiver. Copies are cheap and share the pixels.
class PreviewPicture
{
public:
    PreviewPicture() = default;

    // A picture of width x height over pixels, pitch bytes a row; owner keeps the pixels valid and
    // unchanged while any copy lives. Null (owner let go at once) when pixels is null, a size is
    // not positive or the pitch is shorter than width x 3.
    PreviewPicture(const std::uint8_t* pixels, int width, int height, qsizetype pitch,
                   std::shared_ptr<const void> owner)
    {
        if (pixels == nullptr || width < 1 || height < 1 || pitch < qsizetype(width) * 3) {
            return;
        }
        auto* kept = new std::shared_ptr<const void>(std::move(owner));
        // The read-only constructor: a writing use of the image detaches it into a copy instead of
        // writing into the slot.
        m_image = QImage(pixels, width, height, pitch, QImage::Format_BGR888, &LetGo, kept);
        if (m_image.isNull()) {
            delete kept;
        }
    }

    // The image over the pixels (Format_BGR888), to be painted as it is.
    const QImage& Image() const { return m_image; }
    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // Bytes a row times rows: what a frame buffer of the old kind would have to hold.
    qsizetype Bytes() const { return m_image.sizeInBytes(); }

private:
    static void LetGo(void* owner) { delete static_cast<std::shared_ptr<const void>*>(owner); }

    QImage m_image;
};

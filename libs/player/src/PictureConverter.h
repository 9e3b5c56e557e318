#pragma once

#include "PlayDecoder.h"

#include <QImage>

struct AVFrame;
struct SwsContext;

namespace zr::player {

// Turns decoded pictures into 24-bit RGB images, with the picture settings applied when any of
// them is off its middle.
class PictureConverter
{
public:
    PictureConverter() = default;
    ~PictureConverter();
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;

    // A null image when the picture cannot be converted.
    QImage Convert(const AVFrame* frame, const PictureColor& color);

private:
    SwsContext* m_scaler = nullptr;
};

// Applies brightness, contrast, saturation and hue (each 0-128, 64 neutral) to an RGB888 image.
void AdjustColors(QImage& image, const PictureColor& color);

} // namespace zr::player

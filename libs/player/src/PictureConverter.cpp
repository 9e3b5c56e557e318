/*
 * Converts decoded frames to RGB images of the same size and applies the picture settings to them.
 * Convert lets swscale write straight into the image's memory and then calls AdjustColors, which
 * changes the pixels in place. The four settings are folded into one matrix and one offset, so
 * each pixel costs a single multiplication by a matrix.
 */
#include "PictureConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zr::player {

namespace {

constexpr double kMiddle = 64.0;

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                product[i][j] += a[i][k] * b[k][j];
            }
        }
    }
    return product;
}

} // namespace

PictureConverter::~PictureConverter()
{
    sws_freeContext(m_scaler);
}

QImage PictureConverter::Convert(const AVFrame* frame, const PictureColor& color)
{
    if (frame == nullptr || frame->width <= 0 || frame->height <= 0) {
        return {};
    }
    // The scaler is kept between pictures. swscale returns the same one while size and format stay
    // the same, and otherwise frees it and makes another, so the old pointer must be overwritten.
    m_scaler = sws_getCachedContext(
        m_scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
        frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m_scaler == nullptr) {
        return {};
    }
    QImage image(frame->width, frame->height, QImage::Format_RGB888);
    if (image.isNull()) {
        return {};
    }
    std::uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    // QImage pads its rows to 4 bytes, so a picture 5 pixels wide has a stride of 16, not 15.
    int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    AdjustColors(image, color);
    return image;
}

void AdjustColors(QImage& image, const PictureColor& color)
{
    if (color.brightness == 64 && color.contrast == 64 && color.saturation == 64 &&
        color.hue == 64) {
        return;
    }
    // In YIQ: luma scaled about its middle and shifted, chroma rotated and scaled.
    const double contrast = color.contrast / kMiddle;
    const double saturation = color.saturation / kMiddle;
    const double angle = (color.hue - kMiddle) / kMiddle * std::numbers::pi;
    // The second term keeps middle grey in place when contrast changes: at contrast 128 the factor
    // is 2 and the offset -128, so 128 stays 128 while 160 becomes 192. Brightness 96 adds 64.
    const double offset = (color.brightness - kMiddle) * 2.0 + 128.0 * (1.0 - contrast);
    const Matrix toYiq = {{{0.299, 0.587, 0.114}, {0.596, -0.274, -0.322}, {0.211, -0.523, 0.312}}};
    const Matrix fromYiq = {{{1.0, 0.956, 0.621}, {1.0, -0.272, -0.647}, {1.0, -1.106, 1.703}}};
    const double c = std::cos(angle) * saturation;
    const double s = std::sin(angle) * saturation;
    const Matrix adjust = {{{contrast, 0, 0}, {0, c, -s}, {0, s, c}}};
    // The product applies from right to left: to YIQ, adjust, back to RGB. Saturation 0 clears
    // both chroma rows and leaves grey.
    const Matrix m = Multiply(fromYiq, Multiply(adjust, toYiq));
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 3) {
            // All three values are read before the loop below overwrites them, since each result
            // needs the old red, green and blue.
            const double r = pixel[0];
            const double g = pixel[1];
            const double b = pixel[2];
            for (int i = 0; i < 3; ++i) {
                const double value = m[i][0] * r + m[i][1] * g + m[i][2] * b + offset;
                pixel[i] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
            }
        }
    }
}

} // namespace zr::player

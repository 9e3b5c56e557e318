/*
 * Builds the 40-byte media header from codec numbers and reads the codecs back out of one.
 * Multi-byte fields are written and read low byte first by hand, so the layout does not depend on
 * the host's byte order. The reading side accepts two values that the building side does not
 * write: a second H.264 value and PCM.
 */
#include "MediaHeader.h"

#include "ZR_StreamBlock.h"

namespace zr::player {

namespace {

constexpr std::uint16_t kVideoH264 = 1;
constexpr std::uint16_t kVideoH264Alternative = 0x0100;
constexpr std::uint16_t kVideoJpeg = 4;
constexpr std::uint16_t kAudioAlaw = 0x7111;
constexpr std::uint16_t kAudioUlaw = 0x7110;
constexpr std::uint16_t kAudioPcm = 0x7001;

void Put16(MediaHeader& header, std::size_t offset, std::uint32_t value)
{
    header[offset] = static_cast<std::uint8_t>(value);
    header[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(MediaHeader& header, std::size_t offset, std::uint32_t value)
{
    // The low half goes first, and Put16 drops the bits above 16: 8000 (0x1F40) is stored as 40 1F
    // 00 00.
    Put16(header, offset, value);
    Put16(header, offset + 2, value >> 16);
}

std::uint16_t Get16(const MediaHeader& header, std::size_t offset)
{
    return static_cast<std::uint16_t>(header[offset] | (header[offset + 1] << 8));
}

} // namespace

MediaHeader DefaultMediaHeader(std::uint32_t videoCodec, std::uint32_t audioCodec)
{
    MediaHeader header{};
    header[0] = 'I';
    header[1] = 'M';
    header[2] = 'K';
    header[3] = 'H';
    Put16(header, 4, 0x0101);
    Put16(header, 8, 2);
    // A video codec other than JPEG, 0 included, is written as H.264.
    Put16(header, 10, videoCodec == ZR_CODEC_JPEG ? kVideoJpeg : kVideoH264);
    const std::uint16_t audio = audioCodec == ZR_CODEC_G711_ALAW   ? kAudioAlaw
                                : audioCodec == ZR_CODEC_G711_ULAW ? kAudioUlaw
                                                                   : 0;
    Put16(header, 12, audio);
    // Without sound, bytes 12 to 23 stay zero. MediaReader::OpenStream reads byte 14 back as the
    // channel count and bytes 16 to 19 as the sample rate.
    if (audio != 0) {
        header[14] = 1;
        header[15] = 16;
        Put32(header, 16, 8000);
        Put32(header, 20, 64000);
    }
    return header;
}

std::uint32_t HeaderVideoCodec(const MediaHeader& header)
{
    switch (Get16(header, 10)) {
    case kVideoH264:
    case kVideoH264Alternative:
        return ZR_CODEC_H264;
    case kVideoJpeg:
        return ZR_CODEC_JPEG;
    default:
        return 0;
    }
}

std::uint32_t HeaderAudioCodec(const MediaHeader& header)
{
    switch (Get16(header, 12)) {
    case kAudioAlaw:
        return ZR_CODEC_G711_ALAW;
    case kAudioUlaw:
        return ZR_CODEC_G711_ULAW;
    case kAudioPcm:
        return kCodecPcmS16;
    default:
        return 0;
    }
}

} // namespace zr::player

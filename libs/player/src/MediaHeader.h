#pragma once

#include <array>
#include <cstdint>

namespace zr::player {

// The 40-byte little-endian media header that opens a decoder stream and that "HKMI" blocks carry.
using MediaHeader = std::array<std::uint8_t, 40>;

// 16-bit little-endian PCM, a codec a received header may name.
inline constexpr std::uint32_t kCodecPcmS16 = 0x4C363153u;

// The header the player builds for its current codecs (video "avc1" or "JPEG", audio "PCMA",
// "PCMU" or none).
MediaHeader DefaultMediaHeader(std::uint32_t videoCodec, std::uint32_t audioCodec);

// The codecs a received header names; 0 where it names none the player knows.
std::uint32_t HeaderVideoCodec(const MediaHeader& header);
std::uint32_t HeaderAudioCodec(const MediaHeader& header);

} // namespace zr::player

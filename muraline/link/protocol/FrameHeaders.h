#pragma once

#include <cstdint>

// The first byte of a short frame and of a long frame.
inline constexpr std::uint8_t kShortFrameHeader = 0xE9;
inline constexpr std::uint8_t kLongFrameHeader = 0xEA;
// The one short reply of ten bytes (outside the edge-blending kind): the input size.
inline constexpr std::uint8_t kInputSizeCommand = 0x03;

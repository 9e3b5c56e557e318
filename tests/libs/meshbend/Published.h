#pragma once

#include "MapDecoder.h"
#include "meshbend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// What the library published for a channel, read as the console reads it.
namespace published {

inline int Word(int channel, int word)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(cfg_data_dll[channel]);
    return bytes[2 * word] | bytes[2 * word + 1] << 8;
}

// The channel's map, encoded afresh by the bench key (which changes nothing else) and decoded.
inline std::vector<std::int16_t> Map(int channel)
{
    on_keyboard(MESHBEND_KEY_ENTER, channel, false, false);
    std::string error;
    auto plane = MapDecoder::Published(map_data_dll[channel], map_size_dll[channel], error);
    EXPECT_TRUE(plane.has_value()) << error;
    return plane.value_or(std::vector<std::int16_t>(MapDecoder::kValues));
}

struct Entry
{
    int x;
    int y;
    bool operator==(const Entry&) const = default;
};

// The map entry of model pixel (x, y), both counted from 1.
inline Entry At(const std::vector<std::int16_t>& plane, int x, int y)
{
    const std::size_t pair = std::size_t(y - 1) * 640 + std::size_t(x - 1);
    return {plane[2 * pair], plane[2 * pair + 1]};
}

struct Colour
{
    int blue;
    int green;
    int red;
    bool operator==(const Colour&) const = default;
};

// The preview pixel that shows model pixel (x, y).
inline Colour Preview(int channel, int x, int y)
{
    const int* pixel = grid_rec_dll[channel] + ((y + 7) * 656 + (x + 7)) * 3;
    return {pixel[0], pixel[1], pixel[2]};
}

inline std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "(" << e.x << ", " << e.y << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "bgr(" << c.blue << ", " << c.green << ", " << c.red << ")";
}

} // namespace published

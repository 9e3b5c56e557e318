#include "StartCodes.h"

namespace zr::player {

StartCode FindStartCode(const std::uint8_t* data, std::size_t size, std::size_t from)
{
    if (data == nullptr || size < 3) {
        return {};
    }
    for (std::size_t i = from; i + 3 <= size; ++i) {
        if (data[i + 2] > 1) {
            // Neither of the next two positions can end a start code on this byte.
            i += 2;
            continue;
        }
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            if (i > from && data[i - 1] == 0) {
                return {i - 1, 4};
            }
            return {i, 3};
        }
    }
    return {};
}

} // namespace zr::player

/*
 * Answers size queries from a constant table, with the range check made before the array is
 * indexed.
 */
#include "models/SpliceFormats.h"

#include <array>

namespace {

// The position is the index, so inserting or reordering entries changes what stored indexes mean;
// index 13 is 1920 x 1080.
constexpr std::array<QSize, kSpliceFormatCount> kSpliceFormats = {{
    {1024, 768},
    {1280, 720},
    {1280, 768},
    {1280, 800},
    {1280, 960},
    {1280, 1024},
    {1360, 768},
    {1366, 768},
    {1400, 1050},
    {1440, 900},
    {1600, 900},
    {1600, 1200},
    {1680, 1050},
    {1920, 1080},
    {1920, 1200},
    {2048, 1152},
    {1536, 1536},
    {1920, 2160},
}};

} // namespace

std::optional<QSize> SpliceFormatSize(int index)
{
    if (index < 0 || index >= kSpliceFormatCount) {
        return std::nullopt;
    }
    return kSpliceFormats[std::size_t(index)];
}

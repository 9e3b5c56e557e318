#include "H264VideoFrameParser.h"
#include "JpegProbe.h"
#include "SequenceParameterSet.h"

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes to the stream probes as an H.264 access unit and as a JPEG picture:
// nothing may crash or read outside the bytes, every unit must lie inside them, and a size that
// comes out must be one a picture can have.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zr::player::GenericH264VideoFrameParser parser;
    parser.Split(data, size);
    for (const zr::player::H264Unit& unit : parser.Units()) {
        if (unit.data < data || unit.data + unit.length > data + size || unit.length == 0) {
            __builtin_trap();
        }
    }
    zr::player::SpsRecord record;
    zr::player::SpsValues values;
    if (zr::player::ParseSpsUnits(data, size, record, values) &&
        (values.width == 0 || values.height == 0)) {
        __builtin_trap();
    }
    const auto jpeg = zr::player::ProbeJpegSize(data, size);
    if (jpeg && (jpeg->width == 0 || jpeg->height == 0)) {
        __builtin_trap();
    }
    return 0;
}

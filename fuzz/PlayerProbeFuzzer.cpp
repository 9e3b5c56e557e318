#include "H264VideoFrameParser.h"
#include "JpegProbe.h"
#include "SequenceParameterSet.h"
#include "StreamSource.h"

#include <cstddef>
#include <cstdint>

namespace {

// Every piece the packer hands out fits its buffer.
void CheckPiece(const std::uint8_t* bytes, unsigned count, void* user)
{
    if (bytes == nullptr || count == 0 || count > zr::player::kPieceBufferSize || user == nullptr) {
        __builtin_trap();
    }
}

void Pack(const std::uint8_t* data, std::size_t size)
{
    static int user = 0;
    zr::player::StreamSource source([] { return zr::player::MapTime{}; });
    source.AddConsumer(&CheckPiece, &user);
    ZR_StreamBlock block{};
    block.data = const_cast<std::uint8_t*>(data);
    block.length = static_cast<std::uint32_t>(size);
    block.flags = ZR_STREAM_BLOCK_FLAG_KEY_FRAME;
    for (const std::uint32_t codec : {ZR_CODEC_H264, ZR_CODEC_JPEG, ZR_CODEC_G711_ALAW}) {
        block.codec = codec;
        source.Push(block);
    }
}

} // namespace

// Feeds arbitrary bytes to the stream probes and the packer as an H.264 access unit, a JPEG
// picture and audio: nothing may crash or read outside the bytes, every unit must lie inside them,
// a size that comes out must be one a picture can have, and no piece may outgrow its buffer.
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
    Pack(data, size);
    return 0;
}

#pragma once

#include "ModelSpace.h"

#include <cstdint>
#include <memory>

namespace meshbend {

// The large per-channel buffers, allocated once when a channel is created and reused by every
// edit; the preview and the records are published to the caller.
struct ChannelBuffers
{
    std::unique_ptr<int[]> sourcePicture; // kSourceWidth x kSourceHeight, blue-green-red ints
    std::unique_ptr<int[]> preview;       // kPreviewWidth x kPreviewHeight, blue-green-red ints
    std::unique_ptr<std::int16_t[]>
        mapPlanes[kMapPlaneCount];           // kMapEntries pairs (source x, source y) each
    std::unique_ptr<char[]> encodedMap;      // kEncodedMapBytes
    std::unique_ptr<char[]> workRecord;      // the record being built
    std::unique_ptr<char[]> publishedRecord; // the record the caller reads

    bool Allocated() const { return preview != nullptr; }
};

// Allocates every buffer zero-filled; on failure nothing stays allocated and false is returned.
bool AllocateBuffers(ChannelBuffers& buffers);

void ReleaseBuffers(ChannelBuffers& buffers);

} // namespace meshbend

#pragma once

#include "CellIndex.h"
#include "ModelSpace.h"
#include "TestPictureKey.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace meshbend {

enum MapPlane
{
    kCurrentPlane = 0,
    kWindowPlane = 1, // where the output window is resampled to, then swapped with the current one
    kWorkPlane = 2,   // the encoder's
};

// The large per-channel buffers, allocated once when a channel is created and reused by every
// edit; the preview and the records are published to the caller.
struct ChannelBuffers
{
    // kSourceWidth x kSourceHeight pixels of kSourceLanes levels: blue, green, red, unused. The
    // pictures hold whole levels of 0 to 255, which bytes keep exactly in a quarter of the memory
    // that floats take, and the preview reads much of the picture at every rebuild.
    std::unique_ptr<std::uint8_t[]> sourcePicture;
    // Per source pixel: how uniform the 4 x 4 block that starts there is (TestPicture.h).
    std::unique_ptr<std::uint8_t[]> uniformBlocks;
    std::unique_ptr<int[]> preview; // kPreviewWidth x kPreviewHeight, blue-green-red ints
    // kMapEntries pairs (source x, source y) each: the current map, the plane the output window
    // is resampled into, and the encoder's work plane.
    std::unique_ptr<std::int16_t[]> mapPlanes[kMapPlaneCount];
    std::unique_ptr<char[]> encodedMap;      // kEncodedMapBytes, published
    std::unique_ptr<char[]> workRecord;      // the record being built
    std::unique_ptr<char[]> publishedRecord; // the record the caller reads
    CellIndex cells;                         // the grid cells of the latest rebuild
    // What the preview was painted from, row by row, so that a rebuild repaints only the rows whose
    // source positions changed: the positions (per row its x, then its y), the shading, and
    // whether the painting still matches the source picture.
    std::unique_ptr<float[]> paintedSources;
    float paintedShading[kModelWidth] = {};
    bool previewPainted = false;
    std::optional<TestPictureKey> drawnPicture; // what the source picture shows, once drawn

    bool Allocated() const { return preview != nullptr; }
};

// Allocates every buffer zero-filled; on failure nothing stays allocated and false is returned.
bool AllocateBuffers(ChannelBuffers& buffers);

void ReleaseBuffers(ChannelBuffers& buffers);

} // namespace meshbend

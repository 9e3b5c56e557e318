/*
 * Derives a channel's products from its state and publishes them through the library's shared
 * variables. RebuildChannel refreshes the lattice, test picture, cell index and preview; EncodeMap
 * packs the current map plane, and PublishRecord builds the configuration record. Encoding reads
 * the map as the latest rebuild left it, so an edit has to be rebuilt before it is encoded.
 */
#include "ChannelProducts.h"

#include "BandSide.h"
#include "ConfigRecord.h"
#include "Lattice.h"
#include "MapEncoder.h"
#include "PixelMapping.h"
#include "TestPicture.h"
#include "meshbend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace meshbend {

namespace {

// The encoder counts 16-bit words, hence half the bytes.
constexpr std::size_t kPublishedMapWords = kEncodedMapBytes / 2;

void CopyCurves(const std::int32_t (&curves)[kCurveRows][kCurvePoints], int (&shared)[4][16])
{
    for (int row = 0; row < kCurveRows; ++row) {
        std::copy(std::begin(curves[row]), std::end(curves[row]), shared[row]);
    }
}

} // namespace

void RebuildChannel(WarpChannelState& state, LatticeMode mode)
{
    // The order matters: the cells are computed from the live grid, and the preview is painted
    // last, from the picture and the cells.
    RebuildLattice(state, mode == LatticeMode::Reset);
    DrawTestPicture(state);
    BuildCellIndex(state.Live(), state.gridRows, state.gridColumns, state.buffers.cells);
    MapAndRenderPreview(state);
}

bool EncodeMap(int channel, WarpChannelState& state)
{
    ChannelBuffers& buffers = state.buffers;
    // The work plane holds as many words as the map has values, more than may be published.
    auto* work = reinterpret_cast<std::uint16_t*>(buffers.mapPlanes[kWorkPlane].get());
    // Encodes into the work plane, so that a map that turns out too long leaves the bytes in
    // encodedMap untouched.
    const std::size_t words = EncodeWarpMap(buffers.mapPlanes[kCurrentPlane].get(),
                                            std::size_t(kMapEntries) * 2, work, kPublishedMapWords);
    map_data_dll[channel] = buffers.encodedMap.get();
    // Zero words means that the map did not fit. The published size of 0 tells the caller so,
    // although the pointer is set.
    if (words == 0) {
        map_size_dll[channel] = 0;
        std::fprintf(stderr, "encoded map exceeds %zu words, not published\n", kPublishedMapWords);
        return false;
    }
    std::memcpy(buffers.encodedMap.get(), work, words * 2);
    std::printf("encoded map length is %d\n", int(words));
    // The published size is in bytes: 1000 words give 2000.
    map_size_dll[channel] = int(words * 2);
    return true;
}

void PublishRecord(int channel, WarpChannelState& state)
{
    ChannelBuffers& buffers = state.buffers;
    BuildRecord(state, buffers.workRecord.get());
    // The record is finished in its own buffer and then copied, so the published one never holds a
    // half-built record. Bytes past kLibraryRecordBytes keep what they held.
    std::memcpy(buffers.publishedRecord.get(), buffers.workRecord.get(), kLibraryRecordBytes);
    cfg_data_dll[channel] = buffers.publishedRecord.get();

    const WarpSnapshot& live = state.Live();
    // These curve tables and the ramps below exist once for all channels, so they show the channel
    // published last.
    CopyCurves(live.blendCurves[kSideLeft], define_left_gamma);
    CopyCurves(live.blendCurves[kSideRight], define_right_gamma);
    CopyCurves(live.blendCurves[kSideTop], define_top_gamma);
    CopyCurves(live.blendCurves[kSideBottom], define_bottom_gamma);
    // The order has to match the first index of colourRamps: red, green, blue.
    int* ramps[kColourCount] = {remapping_r, remapping_g, remapping_b};
    for (int colour = 0; colour < kColourCount; ++colour) {
        std::copy(std::begin(live.colourRamps[colour]), std::end(live.colourRamps[colour]),
                  ramps[colour]);
    }
}

} // namespace meshbend

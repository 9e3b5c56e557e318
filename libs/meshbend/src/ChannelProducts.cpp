#include "ChannelProducts.h"

#include "BandSide.h"
#include "Lattice.h"
#include "meshbend.h"

#include <algorithm>
#include <cstring>

namespace meshbend {

namespace {

void CopyCurves(const std::int32_t (&curves)[kCurveRows][kCurvePoints], int (&shared)[4][16])
{
    for (int row = 0; row < kCurveRows; ++row) {
        std::copy(std::begin(curves[row]), std::end(curves[row]), shared[row]);
    }
}

} // namespace

void RebuildChannel(WarpChannelState& state, LatticeMode mode)
{
    RebuildLattice(state, mode == LatticeMode::Reset);
}

void EncodeMap(int, WarpChannelState&)
{
    // The map encoder joins here together with the map it encodes; until then nothing is
    // published, so map_data_dll keeps telling the caller that no map exists yet.
}

void PublishRecord(int channel, WarpChannelState& state)
{
    ChannelBuffers& buffers = state.buffers;
    std::memcpy(buffers.publishedRecord.get(), buffers.workRecord.get(), kLibraryRecordBytes);
    cfg_data_dll[channel] = buffers.publishedRecord.get();

    const WarpSnapshot& live = state.Live();
    CopyCurves(live.blendCurves[kSideLeft], define_left_gamma);
    CopyCurves(live.blendCurves[kSideRight], define_right_gamma);
    CopyCurves(live.blendCurves[kSideTop], define_top_gamma);
    CopyCurves(live.blendCurves[kSideBottom], define_bottom_gamma);
    int* ramps[kColourCount] = {remapping_r, remapping_g, remapping_b};
    for (int colour = 0; colour < kColourCount; ++colour) {
        std::copy(std::begin(live.colourRamps[colour]), std::end(live.colourRamps[colour]),
                  ramps[colour]);
    }
}

} // namespace meshbend

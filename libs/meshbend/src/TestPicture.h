#pragma once

#include "WarpChannelState.h"

#include <cstdint>

namespace meshbend {

// Bits of ChannelBuffers::uniformBlocks.
inline constexpr std::uint8_t kUniformRows = 1;    // each row of the 4 x 4 block is one colour
inline constexpr std::uint8_t kUniformColumns = 2; // each column of it is

// Draws the test picture that the edit mode chooses into the channel's source picture: the lattice
// with its diagonals and handle markers for grid editing, a field with the blend edges marked for
// the blend modes. Drawn only when something it shows has changed since the last drawing.
void DrawTestPicture(WarpChannelState& state);

} // namespace meshbend

#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Blend-curve points and colour-ramp levels arrive as sequences of codes from one range: first a
// selector (which curve rows or which ramp), then one code per point. The position in a sequence
// is shared by all channels, since a sender speaks one sequence at a time.
inline constexpr unsigned kCurveSequenceFirst = 92000;
inline constexpr unsigned kCurveSequenceLast = 93999;
inline constexpr unsigned kRampSequenceFirst = 94000;
inline constexpr unsigned kRampSequenceLast = 94999;

// Starts afresh every sequence that code does not continue, so that a sender interrupted halfway
// leaves no half-count behind to take the selector of its next sequence as a point.
void EndInterruptedSequences(unsigned code);

// One code of a blend-curve sequence (value = code - 92000): a selector, then points 0 to 15 of the
// selected rows. Selector 4 s + 1 chooses all rows of side s, 4 s + 2 to 4 s + 4 its colour rows.
void ContinueCurveSequence(WarpChannelState& state, unsigned value);

// One code of a colour-ramp sequence (value = code - 94000): a selector (1 red, 2 green, 3 blue),
// then entries 0 to 7 of that ramp.
void ContinueRampSequence(WarpChannelState& state, unsigned value);

} // namespace meshbend

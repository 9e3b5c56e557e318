#pragma once

#include <QByteArray>

#include <array>

// The blocks that ride in a channel's configuration record to its controller: a blend curve or
// the colour ramps, named by a block code in byte 119, their values from byte 120. The code goes
// back to 0 once the record has gone.
namespace FusionBlocks {

inline constexpr int kCodeByte = 119;
inline constexpr int kValuesByte = 120;
inline constexpr int kRampCode = 20;
inline constexpr int kCurvePoints = 16;
inline constexpr int kRampEntries = 8;

using Curve = std::array<int, kCurvePoints>;
using Ramp = std::array<int, kRampEntries>;

// The code of a side's (0 left, 1 right, 2 top, 3 bottom) colour row (0 white, 1 red, 2 green,
// 3 blue): 4 x side + row + 1.
int CurveCode(int side, int row);

// Writes the curve's code and its 16 points, each big-endian (value / 256, value % 256), into
// record; false, with record unchanged, for a record too short or a side or row out of range.
bool WriteCurve(QByteArray& record, int side, int row, const Curve& points);
// Writes code 20 and the 24 ramp bytes: entries 7 down to 0, each red, green, blue (low bytes).
bool WriteRamps(QByteArray& record, const Ramp& red, const Ramp& green, const Ramp& blue);

} // namespace FusionBlocks

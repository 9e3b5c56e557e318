/*
 * Writes a blend curve or three colour ramps into the caller's record in place, with a code byte
 * that tells them apart. Both writers check before they write, so a false return leaves the record
 * untouched.
 */
#include "fusion/frames/FusionBlocks.h"

namespace FusionBlocks {

namespace {

constexpr int kSides = 4;
constexpr int kRows = 4;
constexpr int kCurveEnd = kValuesByte + 2 * kCurvePoints;

} // namespace

// Numbers the curves from 1 to 16: side 1, row 2 gives 4 * 1 + 2 + 1 = 7.
int CurveCode(int side, int row)
{
    return kSides * side + row + 1;
}

bool WriteCurve(QByteArray& record, int side, int row, const Curve& points)
{
    if (record.size() < kCurveEnd || side < 0 || side >= kSides || row < 0 || row >= kRows) {
        return false;
    }
    record[kCodeByte] = char(CurveCode(side, row));
    for (int point = 0; point < kCurvePoints; ++point) {
        const int value = points[std::size_t(point)];
        // High byte first: 1000 is written as 3 and 232.
        record[kValuesByte + 2 * point] = char(value / 256);
        record[kValuesByte + 2 * point + 1] = char(value % 256);
    }
    return true;
}

bool WriteRamps(QByteArray& record, const Ramp& red, const Ramp& green, const Ramp& blue)
{
    if (record.size() < kValuesByte + 3 * kRampEntries) {
        return false;
    }
    record[kCodeByte] = char(kRampCode);
    int at = kValuesByte;
    // The last entry goes first, as three bytes in the order red, green, blue, with only the low
    // eight bits of each value kept.
    for (int entry = kRampEntries - 1; entry >= 0; --entry) {
        for (const Ramp* ramp : {&red, &green, &blue}) {
            record[at++] = char((*ramp)[std::size_t(entry)] & 0xFF);
        }
    }
    return true;
}

} // namespace FusionBlocks

#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The output timing of one screen group as the device sends and takes it: a long frame of
// command EC, 49 bytes both ways, with nine timing values and a tenth that the console passes
// back untouched. It carries no polarities.
struct OutputTimingRecord
{
    static constexpr int kFrameSize = 49;

    // The timing values in frame order.
    enum Value
    {
        Width,
        HFrontPorch,
        HSync,
        HBackPorch,
        Height,
        VFrontPorch,
        VSync,
        VBackPorch,
        PixelClockKHz,
        ValueCount
    };

    int groupIndex = 0; // the screen group, from 0
    std::array<std::uint32_t, ValueCount> values{};
    std::uint32_t tenth = 0;

    bool operator==(const OutputTimingRecord&) const = default;
};

namespace OutputTimingFrames {

// The record of a received frame: exactly 49 bytes, EA, EC, total length 49, the byte sum and
// 0D 0A. Nothing for any other frame.
std::optional<OutputTimingRecord> Parse(QByteArrayView frame);

// EA 01 EC 00 31, the group index, the nine values and the tenth (four bytes each, big-endian),
// the sum, 0D 0A.
QString Frame(const OutputTimingRecord& record);

} // namespace OutputTimingFrames

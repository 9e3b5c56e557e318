/*
 * Writes a channel's record, its encoded map and its settings text as files for the test bench.
 * The record and the map are first published through the library's shared pointers and then saved
 * from there, so each publishing step has to come before its write. The settings text is purely
 * positional: its lines carry no names, so the order of the Add calls is the file format.
 */
#include "BenchExport.h"

#include "ChannelProducts.h"
#include "DataFiles.h"
#include "meshbend.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace meshbend {

namespace {

// Fixed lines of the bench's register file, between the selected point and the colour settings.
constexpr int kFixedBenchValues[] = {255, 0, 0, 640, 360, 64, 512, 640, 1917, 2558, 256, 256};
constexpr double kReciprocalScale = 65536.0;
// A distance as long as the model height comes out as 4096 steps.
constexpr int kBandStepScale = 4096;

// Collects one hexadecimal value a line. A negative value is printed as its 32-bit two's
// complement, so -1 becomes ffffffff.
class BenchLines
{
public:
    void Add(int value)
    {
        // Eight digits, the newline and the terminator need 10 characters, so a 32-bit value
        // cannot be cut short.
        char line[16];
        std::snprintf(line, sizeof line, "%x\n", unsigned(value));
        m_text += line;
    }

    // A value the bench reads as a signed 16-bit register.
    void Add16(int value) { Add(std::int16_t(value)); }
    // Drops the fraction towards zero before the 16-bit narrowing, so 12.9 is written as c.
    void Add16(float value) { Add16(int(value)); }

    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
};

// 65536 over the width, as the bench's divider wants it; a band of width 0 has no divider and gets
// 0 instead of a division by zero.
int Reciprocal(float width)
{
    // Written as a negated comparison so that a NaN width also ends here.
    if (!(width > 0.0f)) {
        return 0;
    }
    // A width of 64 gives 1024, and 640 gives 102 after truncation from 102.4. The cap keeps the
    // conversion to int defined for very small widths.
    return int(std::min(kReciprocalScale / double(width), double(INT32_MAX)));
}

void AddRampReversed(BenchLines& lines, const std::int32_t (&ramp)[kRampEntries])
{
    // The bench file lists a ramp from its last entry to its first.
    for (int entry = kRampEntries - 1; entry >= 0; --entry) {
        lines.Add(ramp[entry]);
    }
}

} // namespace

std::string BenchSettingsText(const WarpChannelState& state)
{
    const WarpSnapshot& live = state.Live();
    const float widths[4] = {live.leftBandWidth, live.rightBandWidth, live.topBandWidth,
                             live.bottomBandWidth};
    const std::int32_t switches[4] = {live.leftBandOn, live.rightBandOn, live.topBandOn,
                                      live.bottomBandOn};
    BenchLines lines;
    lines.Add(state.editMode);
    lines.Add16(live.bowBias);
    lines.Add16(live.horizontalShift);
    lines.Add(kGridSpacing);
    lines.Add(kGridSpacing);
    for (float width : widths) {
        lines.Add16(width);
    }
    // The grid point at the selected row and column; 0, 0 when no grid point is selected.
    const bool gridPointSelected = state.selectedRow >= 0 && state.selectedRow < state.gridRows &&
                                   state.selectedColumn >= 0 &&
                                   state.selectedColumn < state.gridColumns;
    const WarpPoint none{};
    const WarpPoint& selected =
        gridPointSelected ? live.grid[state.selectedRow][state.selectedColumn] : none;
    lines.Add16(selected.refY);
    lines.Add16(selected.refX);
    for (int value : kFixedBenchValues) {
        lines.Add(value);
    }
    for (std::int32_t value : live.brightness) {
        lines.Add(value);
    }
    for (std::int32_t value : live.contrast) {
        lines.Add(value);
    }
    for (std::int32_t value : switches) {
        lines.Add(value);
    }
    // The widths appear a second time here, after the switches. Both places count, since dropping
    // one would shift every later line.
    for (float width : widths) {
        lines.Add16(width);
    }
    for (float width : widths) {
        lines.Add16(Reciprocal(width));
    }
    for (std::int32_t value : live.brightBandPosition) {
        lines.Add(value);
    }
    const std::int32_t* position = live.brightBandPosition;
    // Multiplies before dividing because this is integer arithmetic: a distance of half the model
    // height gives 2048, where dividing first would give 0. The absolute value makes the order of
    // the two positions irrelevant.
    lines.Add(std::abs(position[0] - position[1]) * kBandStepScale / kModelHeight);
    lines.Add(std::abs(position[2] - position[3]) * kBandStepScale / kModelHeight);
    for (std::int32_t value : live.brightBandLevel) {
        lines.Add(value);
    }
    lines.Add(live.brightBandParameter);
    for (const auto& ramp : live.colourRamps) {
        // Each ramp is preceded by one zero line, which belongs to the layout.
        lines.Add(0);
        AddRampReversed(lines, ramp);
    }
    return lines.Take();
}

void WriteBenchFiles(int channel, WarpChannelState& state)
{
    // Comes first because it sets cfg_data_dll for this channel, which the next line reads.
    PublishRecord(channel, state);
    ReplaceFile(DataFilePath("cfg_out.dat"), cfg_data_dll[channel], kRecordBytes);
    // When the map does not fit, map_out.dat is left as it was, and the settings text is still
    // written.
    if (EncodeMap(channel, state)) {
        ReplaceFile(DataFilePath("map_out.dat"), map_data_dll[channel],
                    std::size_t(map_size_dll[channel]));
    }
    const std::string settings = BenchSettingsText(state);
    ReplaceFile(DataFilePath("cfg_RTL.txt"), settings.data(), settings.size());
}

} // namespace meshbend

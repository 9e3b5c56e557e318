#pragma once

#include "device/IntRect.h"
#include "models/TimingBlock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The state reply (EA 05) of the video-wall and separation kinds, decoded as the device sent it:
// nothing is clamped to the console's tables yet, every list holds what the frame's counts say.

// The three forms of the reply.
enum class SpliceReplyForm
{
    Splice,        // video-wall kind, and separation codes 103 to 105: one grid in the header
    Separation,    // separation codes 101 and 102: screen groups with a short header each
    Separation106, // codes 106 to 109: screen groups with their output timing
};

// One screen group (the whole wall in the splice form).
struct SpliceGroupFields
{
    int rows = 0;
    int columns = 0;
    // The two closing values (separation forms).
    int closing1 = 0;
    int closing2 = 0;
    int userMode = 0; // the device's current user mode
    int outputWidth = 0;
    int outputHeight = 0;
    std::vector<int> columnWidths; // columns entries
    std::vector<int> rowHeights;   // rows entries
    // Form 106 only: the refresh index (0 for 60 Hz, 1 for 50 Hz, 2 for 30 Hz; none for another
    // rate, which leaves the group's index), the LCD mode and the timing.
    std::optional<int> refreshIndex;
    int lcdMode = 0;
    std::optional<TimingBlock> timing;

    int CellCount() const { return rows * columns; }
};

// One window entry of 28 bytes.
struct SpliceWindowFields
{
    int config3D = 0;
    int groupNibble = 0; // the group (wall) number minus 1; not used by the splice form
    std::uint8_t sourceHigh = 0;
    std::uint8_t sourceLow = 0;
    int windowNumber = 0; // from 1
    int layerValue = 0;   // orders the window list
    bool frozen = false;
    bool part = false;
    IntRect crop;     // inside the source: left, top, right, bottom
    IntRect wallRect; // on the wall

    bool operator==(const SpliceWindowFields&) const = default;
};

// Brightness and contrast (red, green, blue) of one output cell.
struct SpliceCellColour
{
    std::array<int, 3> brightness = {};
    std::array<int, 3> contrast = {};

    bool operator==(const SpliceCellColour&) const = default;
};

// The settings after the windows, with the optional fields that only longer replies carry.
struct SpliceTailFields
{
    int com1Baud = 0; // the COM baud-rate control set-up: the two indices
    int com2Baud = 0;
    bool com2Control = false;
    int switchEffect = 0; // stored effect, from 1
    int switchTime = 0;
    int colourSpace = 0;
    std::vector<SpliceCellColour> cells; // every cell of every group, in order
    std::optional<std::array<bool, 2>> optionFlags;
    std::optional<std::array<int, 2>> outputSync;
    // The user-mode saved flags, at most 200.
    std::optional<std::vector<bool>> userModeSaved;
    std::optional<int> thirdOutputSync;
};

struct SpliceStateFields
{
    SpliceReplyForm form = SpliceReplyForm::Splice;
    std::vector<SpliceGroupFields> groups; // the splice form: the one grid of the header
    std::vector<int> portMap;              // separation forms: output port from 1, per cell
    std::vector<SpliceWindowFields> windows;
    SpliceTailFields tail;
};

#pragma once

#include "device/IntRect.h"
#include "wall/model/WindowAttributes.h"

#include <array>
#include <optional>
#include <vector>

// One processor state reply as read from the bytes, before anything of the console changes: the
// wall layout, the windows with their crops and parts, and the settings of the tail. Every field
// a family's reply lacks stays empty and leaves the console's value as it is. A plain value.

// Where the layout starts from before the reply's own values go in.
enum class LayoutBase
{
    Current, // the layout as it is (after the model refresh, the model's default)
    Preset1,
    Preset3,
    Preset4,
    Default,
};

struct ProcessorLayoutRecord
{
    LayoutBase base = LayoutBase::Current;
    std::optional<int> rows;
    std::optional<int> columns;
    std::optional<int> userMode;
    std::optional<int> outputWidth;
    std::optional<int> outputHeight;
    // Given by the reply itself (301); otherwise the model's index of the output size.
    std::optional<int> resolutionIndex;
    // Width and height of cells 0, 1, ... in row order; at most the layout's 256 cells.
    std::vector<std::array<int, 2>> cells;
    // Cells 0 to 3 take the output size before the reply's cells go in.
    bool cellsStartAtOutputSize = false;
    std::optional<std::array<int, 2>> totals;
    std::optional<int> layoutClass;
    std::optional<int> windowLimit;
    std::optional<bool> scheduleRunning;
    // The saved flags of user modes 1 to 6 (301).
    std::optional<std::array<bool, 6>> savedModes;
};

// The values an output channel takes from a window entry (705 and 707 families).
struct OutputChannelValues
{
    int windowNumber = 0;
    std::vector<int> colour; // brightness (and contrast) values from the channel's first field
    std::vector<int> audio;
};

struct ProcessorWindowRecord
{
    int input = 1; // from 1
    int windowNumber = 0;
    int config3D = 0;
    bool frozen = false;
    // The window's own part flag where the entry carries one (4-byte heads).
    std::optional<bool> windowPart;
    // Transparency, edge feather and matting where the entry carries them (9-byte heads).
    struct Effects
    {
        int transparency = 0;
        int edgeFeather = 0;
        bool edgeFeatherOn = false;
        int minMatting = 0;
        int maxMatting = 0;
        bool mattingOn = false;
    };
    std::optional<Effects> effects;
    // Per-input parts (left, top, right, bottom) with their flags; entry n - 1 for input n.
    std::array<IntRect, kWindowInputSlots> parts = {};
    std::array<std::uint8_t, kWindowInputSlots> partFlags = {};
    // Taken from the reply where the family carries them, else computed from the parts.
    std::optional<std::array<std::uint8_t, kWindowInputSlots>> cropDefined;
    // The window's place on the wall, in wall pixels.
    IntRect wallRect;
    std::optional<OutputChannelValues> channel;
};

// A picture (OSD) record of the 727 and 713 families.
struct ProcessorPictureRecord
{
    int osdNumber = 1; // from 1
    bool shown = false;
    int width = 0;
    int height = 0;
    int x = 0; // on the wall
    int y = 0;
    int transparency = 0;
    int mode = 0;
};

struct InputSizeRecord
{
    int input = 1; // from 1
    int width = 0;
    int height = 0;
};

struct InputColourRecord
{
    int input = 1; // from 1
    int group = 1;
    std::array<int, 3> brightness = {};
};

struct ProcessorTailRecord
{
    std::optional<int> switchEffect; // as stored: the reply's value plus 1
    std::optional<int> switchTime;
    std::optional<int> blackScreen;
    std::optional<int> modeSwitchEffect;
    std::optional<int> modeSwitchTime;
    std::optional<std::array<int, 6>> outputColour1; // brightness R, G, B, contrast R, G, B
    std::vector<std::array<int, 2>> hotBackup;       // input from 1, setting
    std::optional<int> monitorMode;
    std::optional<bool> scheduleRunning;
    std::optional<int> frameRate;
    std::optional<bool> multiMachineSync;
    std::vector<int> audio; // the audio settings from their first field
    std::vector<InputSizeRecord> inputSizes;
    std::vector<std::array<int, 3>> colourSpaces; // input, value, group
    std::vector<InputColourRecord> inputColours;
    // Input-type entries (from 0) and their signal-type codes, in the reply's order.
    std::vector<std::array<int, 2>> inputTypes;
    // Present (maybe empty) where the reply carries a picture block.
    std::optional<std::vector<ProcessorPictureRecord>> pictures;
    // The 402 family: the current program's id and the play type.
    std::optional<int> programId;
    std::optional<int> playType;
};

// The top-level items of the source tree, first to last (-1: to the end), whose icons show the
// signal type of their input-type entry.
struct SourceIconRange
{
    int first = 0;
    int last = -1;
};

struct ProcessorStateRecord
{
    bool refreshModelUi = true;
    std::optional<SourceIconRange> sourceIcons;
    // The 7Y7 family: the tree's sixth item goes when input-type entry 5 (from 0) is HDMI4K.
    bool hdmi4kEntry5RemovesItem6 = false;
    bool switchRibbon = true;
    ProcessorLayoutRecord layout;
    std::vector<ProcessorWindowRecord> windows;
    ProcessorTailRecord tail;
};

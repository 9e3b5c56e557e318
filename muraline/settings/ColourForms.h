#pragma once

#include <span>

// The four picture-colour dialogs of the Bright and Color temperature commands.
enum class ColourDialogKind
{
    Colour,      // brightness and contrast per colour channel (most models)
    Colour711,   // the same for two device IDs (711A, 711B, 711C)
    Colour707,   // brightness, contrast, saturation and sharpen for two device IDs (707, 709)
    Temperature, // R, G and B gains for two device IDs (every model)
};

// One value of a colour dialog: its edit and spin, its label, its span (from 0) and the value
// Default puts in.
struct ColourChannel
{
    int editId;
    int spinId;
    int labelId;
    const char* label;
    int most;
    int defaultValue;
};

// Channels shown together: under a group box when boxId is set, and driven by their first
// channel (G and B follow R) when syncId names a Sync check box.
struct ColourChannelGroup
{
    int boxId;
    const char* boxText;
    int first;
    int count;
    int syncId;
};

// What sets one colour dialog apart: its resource, its channels in frame order, how they are
// grouped, whether it has the device-ID selector, and the controls its language section names.
struct ColourForm
{
    ColourDialogKind kind;
    int resource;
    std::span<const ColourChannel> channels;
    std::span<const ColourChannelGroup> groups;
    int idLabelId; // 0: no ID selector
    std::span<const int> textControls;

    bool HasIdSelector() const { return idLabelId != 0; }
    int ChannelCount() const { return int(channels.size()); }
    // The value held to the channel's span (0 to most).
    int Held(int channel, int value) const;
};

inline constexpr int kColourMaxChannels = 6;
inline constexpr int kColourIdCount = 2;

const ColourForm& ColourFormOf(ColourDialogKind kind);

#pragma once

#include <QByteArray>

#include <array>
#include <optional>
#include <span>

// What the console sees of a channel's warp-grid preview: rows top to bottom, three ints a pixel
// (blue, green, red, each 0 to 255). Empty pixels while the channel has no grid. The pixels belong
// to the warp library and stay valid only until the channel's grid is created or deleted again.
struct WarpPreview
{
    std::span<const int> pixels;
    int width = 0;
    int height = 0;
};

// A channel's encoded warp map: the library's whole map buffer (kMapBufferBytes) and how many of
// its first bytes are the map. Empty until the channel's first map, and valid only until its grid
// is created or deleted again.
struct WarpMap
{
    std::span<const char> buffer;
    int size = 0;
};

// The console's one way into the warp-grid library, whose state is a set of process-wide arrays
// indexed by channel (counted from 0). The engine owns none of it and holds no state: every engine
// reaches the same grids. Each call refuses a channel outside the table instead of reading past
// the library's arrays. UI thread only, as the library is.
class WarpEngine
{
public:
    static constexpr int kChannelCount = 16;
    // Bytes of a channel's published configuration record.
    static constexpr int kRecordSize = 180;
    // The published preview size in pixels.
    static constexpr int kPreviewWidth = 656;
    static constexpr int kPreviewHeight = 376;
    // Bytes of a channel's map buffer; no encoded map is longer.
    static constexpr int kMapBufferBytes = 460800;

    // The mouse events the preview forwards.
    enum class Mouse
    {
        Release = 1,
        Press = 2,
        Move = 3, // with the button down
    };
    // What a mouse event leaves to send.
    enum class MouseResult
    {
        Nothing = 0,
        RecordChanged = 2, // a point was grabbed; the record carries the selected point
        MapEncoded = 3,    // a two-point equalise finished and the map was re-encoded
    };

    static bool IsChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

    // Starts the channel's grid afresh; false for a channel outside the table.
    bool CreateGrid(int channel);
    // Releases the channel's grid, record and preview.
    void DeleteGrid(int channel);
    // Whether the library holds a grid for the channel.
    bool HasGrid(int channel) const;

    // A key code of the library (a Windows virtual-key code) or one of its numeric commands; the
    // channel's record is rebuilt afterwards.
    void Key(unsigned code, int channel, bool ctrl, bool shift);
    // Rebuilds and republishes the channel's record without changing it.
    void RebuildRecord(int channel);
    // Turns the video of every channel off.
    void VideoOff(int channel);
    // Resets the channel's warp and blend settings.
    void ResetChannel(int channel);
    // A mouse event at preview coordinates; Nothing for a channel outside the table.
    MouseResult MouseEvent(Mouse event, int x, int y, bool ctrl, bool shift, int channel);

    // Whether a grabbed point of the channel's grid is held.
    bool PointHeld(int channel) const;

    // A copy of the channel's published record (kRecordSize bytes); empty until its first record
    // or for a channel outside the table.
    std::optional<QByteArray> Record(int channel) const;
    // Writes one byte of the channel's published record in place (the library rebuilds the record
    // at its next key); false when there is no record or the offset lies outside it.
    bool SetRecordByte(int channel, int offset, char value);

    // Point 0 to 15 of a colour row (0 white, 1 red, 2 green, 3 blue) of a side's blend curve (0
    // left, 1 right, 2 top, 3 bottom), as the library last generated or was given them; none for
    // a side or row out of range.
    std::optional<std::array<int, 16>> BlendCurve(int side, int row) const;

    // The channel's encoded map; empty for a channel outside the table or without a map.
    WarpMap Map(int channel) const;

    // The channel's preview; empty for a channel outside the table or without a grid.
    WarpPreview Preview(int channel) const;

    // The source signal's size, which every record carries.
    void SetInputSize(int width, int height);
    int InputWidth() const;
    int InputHeight() const;

    // The colour ramp (0 red, 1 green, 2 blue; 8 levels) of the channel whose record was built
    // last; none for another colour.
    std::optional<std::array<int, 8>> Ramp(int colour) const;
};

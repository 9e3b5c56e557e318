#pragma once

#include "models/WizardSettings.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

// The window zoom dialog's logic: which windows show only a part of their source, and which
// part (left, top, width, height in the source's pixels).
namespace WindowZoom {

inline constexpr const char* kOutsidePictureText = "NavZoomRectText";

// No source's picture is larger than this either way.
inline constexpr int kMaxPictureSize = 65535;

struct Zoom
{
    bool on = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The size of a source's picture as the device reported it.
struct Picture
{
    int width = 0;
    int height = 0;
};

// The picture of a window's source (the record's 1-based source); nothing while the device has
// not reported one.
using PictureOf = std::function<std::optional<Picture>(int source)>;

// An edit's value: the decimal number at the start of its text, with an optional sign; 0 when
// there is none ("12px" is 12, "px" is 0). Beyond the int range it stays at the range's end.
int LeadingNumber(std::string_view text);

// What the dialog shows for the record: every window's switch and rectangle; a window beyond the
// record's window count is off.
std::array<Zoom, 3> Load(const WizardSettings& record);

// Whether window `window` (0-based) can be switched at all: it is one of the record's windows.
bool Available(const WizardSettings& record, int window);

struct Outcome
{
    bool stored = false;
    const char* message = nullptr; // the information to show when nothing was stored
    int window = 0;                // 1-based, the window the message names
};

// OK: for each of the record's windows the switch, and for a switched-on window its rectangle
// (a switched-off window keeps the rectangle it had). A switched-on rectangle that reaches
// outside its source's picture (a negative edge or size, or past the picture where its size is
// known, past kMaxPictureSize where it is not) is refused with kOutsidePictureText and nothing is
// stored.
Outcome Store(WizardSettings& record, const std::array<Zoom, 3>& zooms, const PictureOf& picture);

} // namespace WindowZoom

#pragma once

#include "device/IntRect.h"

#include <QSize>
#include <QString>

#include <array>

// The three-screen shaped splice: one source shown across three LED screens of their own sizes
// that stand side by side. The dialog collects the screens and the part of the source to show;
// the wall then gets one window per screen, each cropped to its share of the source.
namespace ShapeSplice {

inline constexpr int kScreens = 3;
// The input resolutions the source window is checked against.
inline constexpr int kInputResolutions = 14;

// One screen: pixel pitch (mm) and size in wall pixels.
struct Screen
{
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// What the dialog hands back on OK. Screens are in the order the operator numbers them.
struct Values
{
    int shape = 1;
    int listChoice = 0;
    int sourceChoice = 0; // index into the source names, from 0
    QSize input;          // the chosen input resolution
    IntRect source;       // the source window: left x, top y, right x + w, bottom y + h
    std::array<Screen, kScreens> screens = {};
    std::array<int, kScreens> screenFlags = {1, 1, 1};
};

// The size of input resolution index (0 to 13, the names of the dialog's list); 0 x 0 for any
// other index.
QSize InputSize(int index);

// A number typed into one of the dialog's edits: ordinary decimal, 0 for a text that is no number.
int Number(const QString& text);

// What OK does with the values.
enum class Verdict
{
    StayOpen, // the source window reaches outside the input resolution
    Cancel,   // a screen has no pitch or no size: the dialog closes as cancelled
    Accept,
};
// A size below zero (the vertical sizes accept any text) counts as no size, as zero does.
Verdict Check(const Values& values);

// One screen's window: its place on the wall and the part of the source it shows.
struct Placement
{
    IntRect wallRect;
    IntRect crop;

    bool operator==(const Placement&) const = default;
};

// The layout's first cell and its column count: where screens 2 and 3 start.
struct FirstCell
{
    int width = 0;
    int height = 0;
    int columns = 1;
};

// The windows of accepted values, screens 1, 2 and 3 in this order. The source is divided left to
// right in the order screen 2, screen 1, screen 3, each share by its screen's width; every window
// shows the source window's full height. Screen 1 sits at the wall's top left; screen 2 starts at
// the larger of screen 1's width and the first cell's width, on the top edge when the layout has
// more than one column, else below the larger of screen 1's and the first cell's height; screen 3
// follows screen 2 at its top. Values outside 32 bits are cut to the nearest that fits.
std::array<Placement, kScreens> Place(const Values& values, const FirstCell& cell);

} // namespace ShapeSplice

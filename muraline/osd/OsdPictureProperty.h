#pragma once

#include "device/DeviceKind.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

// The property dialog of an OSD picture: what it shows, what it hands back, its speed rule, and
// the frames that tell the older models about the change.
class CBMPPicture;
class WallState;

namespace OsdPictureProperty {

// The scroll mode that stands for no scrolling: the speed box is disabled and the speed sent is 0.
inline constexpr int kNoScrolling = 4;
inline constexpr int kMinimumSpeed = 1;
inline constexpr int kMaximumSpeed = 255;

// One picture of the current wall as the dialog lists it.
struct Picture
{
    int osdIndex = 0;
    QPoint start;
    int scrollMode = kNoScrolling;
    int scrollSpeed = kMinimumSpeed;
};

// What the dialog shows: the pictures of the current wall (their OSD indexes fill the list), the
// one selected first with its values as texts, and the upper ends of the start positions' arrows.
struct Inputs
{
    int language = 0;
    std::vector<Picture> pictures;
    int selectedOsdIndex = 0;
    QString startH;
    QString startV;
    int scrollMode = kNoScrolling;
    QString speed;
    int horizontalRange = 0;
    int verticalRange = 0;
};

// What the operator chose on OK.
struct Answer
{
    int selectedOsdIndex = 0;
    QString startH;
    QString startV;
    int scrollMode = kNoScrolling;
    QString speed;
};

// The inputs for the picture among the pictures of the wall's current wall (panel), opening on
// the picture's values; the ranges are left to the caller.
Inputs InputsOf(const WallState& wall, const CBMPPicture& picture, int language);

// The speed box's text after an edit: 256 or more becomes "255"; 0 or less, an empty or a
// non-numeric text becomes "1"; anything else stays as typed.
QString SpeedText(const QString& typed);

// The change of one picture.
struct Change
{
    int osdIndex = 0;     // the chosen picture's
    QPoint previousStart; // of the picture under the cursor
    int previousMode = kNoScrolling;
    int previousSpeed = kMinimumSpeed;
    QPoint start;
    int mode = kNoScrolling;
    int speed = kMinimumSpeed;
};

// The short frames of the older models for a change, in order, each only when its value
// changed: 51 start x (OSD index - 1, x high, x low), 52 start y, 53 scroll mode (01, OSD index -
// 1, mode), 54 speed (01, OSD index - 1, speed or 0 without scrolling).
QStringList ChangeFrames(DeviceKind kind, int modelCode, const Change& change);

} // namespace OsdPictureProperty

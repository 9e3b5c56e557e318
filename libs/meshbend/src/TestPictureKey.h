#pragma once

namespace meshbend {

// Everything the test picture is drawn from, so that an edit that changes none of it (a drag, say)
// keeps the picture already drawn instead of drawing the same one again.
struct TestPictureKey
{
    int editMode;
    int gridColour;
    int wholeShift;
    bool keystoneCornersOn;
    int leftBandOn;
    int rightBandOn;
    float bandWidths[4]; // left, right, top, bottom
    float handles[4][2]; // reference positions of the grabbable guide points
    bool pointSelected;
    float selected[2]; // reference position of the selected point

    bool operator==(const TestPictureKey&) const = default;
};

} // namespace meshbend

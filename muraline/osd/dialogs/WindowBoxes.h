#pragma once

#include "osd/WindowBoxLimits.h"
#include "wall/commands/WindowPropertyValues.h"

#include <array>

class LanguageText;
class QSpinBox;

// The four window boxes of a dialog (horizontal and vertical position, horizontal and vertical
// size) kept on a wall of the given size while the operator types: a value the wall does not hold
// brings its message (information icon) and the box takes the limit.
class WindowBoxes
{
public:
    // The boxes belong to the dialog, texts outlives it. Each box takes values up to 99999 so that
    // a larger value can be typed and checked.
    WindowBoxes(const std::array<QSpinBox*, 4>& boxes, const LanguageText& texts, int wallWidth,
                int wallHeight);

    void Show(const RectTexts& values);
    RectTexts Texts() const;
    // OK's raise of sizes below the minimum (WindowBoxLimits::RaiseSmallSizes).
    void RaiseSmallSizes();

private:
    WindowBoxLimits::Boxes Values() const;
    void Check(int index);

    std::array<QSpinBox*, 4> m_boxes;
    const LanguageText& m_texts;
    int m_wallWidth;
    int m_wallHeight;
};

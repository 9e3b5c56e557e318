/*
 * Fills in a missing crop from the window's width and height alone; where the window stands on the
 * wall does not matter.
 */
#include "wall/paint/WindowCrop.h"

#include "wall/model/WindowAttributes.h"

void ApplyWholeCrop(WindowAttributes& attributes, int port, const IntRect& wallRect)
{
    if (port < 1 || port > kWindowInputSlots) {
        return;
    }
    const auto slot = std::size_t(port - 1);
    if (attributes.inputCropDefined[slot] != 0) {
        return;
    }
    const IntRect whole{0, 0, wallRect.Width(), wallRect.Height()};
    // The port's defined flag stays 0, so a later call with another size replaces this crop.
    attributes.crop = whole;
    attributes.inputCrops[slot] = whole;
}

#pragma once

#include <QPixmap>

// The pictures above the two choices of the product type dialog: the processor's front as the
// maker ships it, with the console's emblem (bitmap 341), and the same front as a neutral
// product, with a blank plate where the operator's own model name goes (bitmap 342).
namespace ProductTypePictures {

inline constexpr int kMakerBitmap = 341;
inline constexpr int kNeutralBitmap = 342;

QPixmap Draw(bool maker);

} // namespace ProductTypePictures

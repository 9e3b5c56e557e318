#pragma once

#include <QSize>

#include <optional>

// The output formats of the video-wall and separation kinds by resolution index, parallel to the
// screen layout grid's name list: 18 fixed sizes.
inline constexpr int kSpliceFormatCount = 18;

// The size of format index; none outside 0 to 17.
std::optional<QSize> SpliceFormatSize(int index);

#pragma once

#include "device/IntRect.h"

struct WindowAttributes;

// The crop of a processor window whose input port (1 to 24) keeps no crop of its own: the whole
// window, in the crop and in the port's entry. A port outside 1 to 24 or with a crop of its own
// keeps the attributes as they are.
void ApplyWholeCrop(WindowAttributes& attributes, int port, const IntRect& wallRect);

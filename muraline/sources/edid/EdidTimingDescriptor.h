#pragma once

#include <QByteArray>

#include <optional>

// The detailed timing descriptor (18 bytes) of a custom size at 60 Hz, on the smallest of three
// pixel clocks (148.50, 216.00, 297.00 MHz) whose frame budget leaves a blank of more than 10
// lines (a portrait size: more than 10 pixels) across the searched side. The totals go into the
// image-size fields, where the processor reads them. None when the size is empty, wider or higher
// than 3840, larger than 4,950,000 pixels, or finds no blanking on the largest clock.
std::optional<QByteArray> MakeTimingDescriptor(int width, int height);

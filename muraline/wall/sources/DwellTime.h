#pragma once

#include <QString>

// How long a tour shows one step: whole days, then hours 0 to 23, minutes and seconds 0 to 59.
struct DwellTime
{
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    friend bool operator==(const DwellTime&, const DwellTime&) = default;
};

// The text form of a dwell time, "d,hh:mm:ss", in which the tour editors list it and from which
// they read it back.
namespace DwellText {

// The most days a tour frame carries for one step (one byte).
inline constexpr int kMostDays = 255;

// A duration in days, as the editors' duration control holds it, to the nearest second (half a
// second rounds up). A negative duration, which the control cannot hold, is none.
DwellTime FromDays(double days);
// The duration in days of a dwell time.
double ToDays(const DwellTime& time);

// "d,hh:mm:ss": the days in decimal, the rest in two digits each.
QString Format(const DwellTime& time);
// Reads a text split at its first "," (the days), then at the next ":" (hours) and the next ":"
// (minutes), the rest being the seconds; each part is read as a decimal integer from its start
// (0 when it begins with no digit). A part that is missing reads 0.
DwellTime Parse(const QString& text);

} // namespace DwellText

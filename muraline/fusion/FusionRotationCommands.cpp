/*
 * Turns a channel's rotation values into the list of numeric commands. Commands passes the values
 * through Bounded first, so its zero tests and sums see held values; holding them again in Command
 * changes nothing.
 */
#include "fusion/FusionRotationCommands.h"

#include "DecimalText.h"

#include <algorithm>

namespace FusionRotationCommands {

namespace {

// Both ends of the range are included.
struct Span
{
    int base;
    int low;
    int high;
};

// The base lies in the middle of the angle's codes, which run from 80135 to 80225.
constexpr Span kAngle{80180, -45, 45};
constexpr Span kZoom{81000, 0, 100};
constexpr Span kX{85000, 0, 640};
constexpr Span kY{84000, 0, 360};
constexpr Span kWidth{83000, 0, 640};
constexpr Span kHeight{82000, 0, 360};

int Held(int value, const Span& span)
{
    return std::clamp(value, span.low, span.high);
}

unsigned Command(int value, const Span& span)
{
    return unsigned(span.base + Held(value, span));
}

} // namespace

FusionRotationValues Bounded(const FusionRotationValues& values)
{
    FusionRotationValues bounded = values;
    // The angle is kept as text, so it is parsed, held and written back as a whole number: a
    // parsed 60 becomes "45".
    bounded.angle = QString::number(Held(DecimalText::Leading(values.angle), kAngle));
    bounded.zoom = Held(values.zoom, kZoom);
    bounded.x = Held(values.x, kX);
    bounded.y = Held(values.y, kY);
    bounded.width = Held(values.width, kWidth);
    bounded.height = Held(values.height, kHeight);
    return bounded;
}

std::vector<unsigned> Commands(const FusionRotationValues& values)
{
    const FusionRotationValues bounded = Bounded(values);
    std::vector<unsigned> commands;
    if (const int angle = DecimalText::Leading(bounded.angle); angle != 0) {
        commands.push_back(Command(angle, kAngle));
    }
    if (bounded.zoom != 0) {
        commands.push_back(Command(bounded.zoom, kZoom));
    }
    // These four are sent even at 0, where the command is the bare base.
    commands.push_back(Command(bounded.x, kX));
    commands.push_back(Command(bounded.y, kY));
    commands.push_back(Command(bounded.width, kWidth));
    commands.push_back(Command(bounded.height, kHeight));
    return commands;
}

} // namespace FusionRotationCommands

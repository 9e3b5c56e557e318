/*
 * Keeps one colour record per output, with the index checked on both reading and writing.
 */
#include "settings/api/OutputColours.h"

#include "core/DeviceEvents.h"

OutputColours::OutputColours(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &OutputColours::Reset);
}

const OutputColour& OutputColours::Colour(std::size_t output) const
{
    return output < kOutputs ? m_colours[output] : kDefaultOutputColour;
}

void OutputColours::SetColour(std::size_t output, const OutputColour& colour)
{
    if (output < kOutputs && m_colours[output] != colour) {
        m_colours[output] = colour;
        emit changed();
    }
}

void OutputColours::Reset()
{
    // Each record that differs from the default emits its own signal, so one reset can emit
    // changed twice.
    for (std::size_t output = 0; output < kOutputs; ++output) {
        SetColour(output, kDefaultOutputColour);
    }
}

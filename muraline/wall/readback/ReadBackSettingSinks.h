#pragma once

#include <cstddef>
#include <functional>

// Where the read-back hands the device's output and playback settings that the console's own
// commands keep and open their dialogs or toggles on. Each is called only with what a reply
// carried; an empty one is a wiring fault and drops the value.
struct ReadBackSettingSinks
{
    // The play type: true for the first choice.
    std::function<void(bool first)> playType;
    // The 50 Hz output and multi-machine sync switches (device commands 2A and 2B).
    std::function<void(bool output50Hz, bool multiSync)> outputSwitches;
    // One value of the output sync source: 0 the sync switch, 1 the card, 2 the port.
    std::function<void(std::size_t index, int value)> outputSync;
};

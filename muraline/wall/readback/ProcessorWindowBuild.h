#pragma once

#include "wall/readback/ProcessorStateRecord.h"

#include <vector>

class ProcessorReadBackHost;

// Appends a new window to the wall for each record, in order: the running layer counter numbers
// them from where it stands, each on wall 1 with its source, wall rectangle, parts, crop
// (its own input's part, or the whole window for an input without one), crop-defined flags
// (the reply's, or set for every part other than the whole window), part and freeze flags,
// effects and the name the device's current user mode stored for its number, which becomes that
// window's name in mode 0. The canvas rectangle is left to the next paint. A window's
// output-channel values go to output channel 1 or 2, the channel of its number; other numbers
// change no channel.
void BuildProcessorWindows(const std::vector<ProcessorWindowRecord>& windows,
                           ProcessorReadBackHost& host);

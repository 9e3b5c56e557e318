#pragma once

class ProcessorReadBackHost;
struct ProcessorStateRecord;

// Rebuilds the console from a processor state reply that was read whole: the window list is
// emptied, the input types named in the reply updated, the model UI refreshed (except for the
// 301), the layout and screen groups rebuilt, the ribbon switched to the switching category,
// every window built afresh in reply order (its canvas rectangle follows at the next paint, at
// the scale of the new layout), the tail's settings stored and the colour spaces and per-input
// brightness written to the model's "Setting.ini". The window names of mode 0 become those the
// device's current user mode has stored.
//
// Device values are taken as far as the console's tables reach: an input outside the tables
// leaves its entry alone, a window's crop for an input without a part is the whole window, and
// the output-channel values of a window go to output channel 1 or 2 only.
void ApplyProcessorState(const ProcessorStateRecord& state, ProcessorReadBackHost& host);

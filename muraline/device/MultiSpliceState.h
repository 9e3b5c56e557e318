#pragma once

// The device's multi-splice mode: on or off, and which layout. The console keeps it for the
// run (both start at 0) and sends it as one short frame.
struct MultiSpliceState
{
    bool enabled = false;
    int mode = 0;

    bool operator==(const MultiSpliceState&) const = default;
};

#pragma once

class DeviceSession;
class InputSignals;
class InputTypeNames;
struct SourceTreeRecords;
class WallSession;
class WallState;

// The parts of the console's state the inputs work on beside their controller context; all must
// outlive the controller.
struct SourcesParts
{
    // The device channel and the operator's language.
    DeviceSession& device;
    const WallState& wall;
    // The signal facts of the inputs, which the inputs' replies write.
    InputSignals& inputSignals;
    InputTypeNames& inputTypes;
    SourceTreeRecords& records;
    // The source trees and the frame's trees of the current kind and model, and the replies' view
    // of the wall side.
    WallSession& session;
};

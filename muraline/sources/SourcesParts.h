#pragma once

#include "wall/sources/SourceTreeQuery.h"

#include <functional>
#include <memory>

class DeviceProfile;
class InputSignals;
class InputTypeNames;
class LinkStatus;
class ProgramReplyView;
class ReplyLink;
class SourceReplyView;
class SourceTreeHost;
class ViewFrameServices;
struct SourceTreeRecords;
class WallState;

// What the inputs work on beside their controller context; app/ fills it from the sessions. What
// the references point to must outlive the controller, and each seam must be set.
struct SourcesParts
{
    // The device's kind and model, which pick the short frames and the source tree.
    const DeviceProfile& profile;
    const WallState& wall;
    // The signal facts of the inputs, which the inputs' replies write.
    InputSignals& inputSignals;
    InputTypeNames& inputTypes;
    SourceTreeRecords& records;
    // Whether the link in use is open, and how the input settings' replies answer the device.
    const LinkStatus& status;
    ReplyLink& answers;
    // The main frame's trees; null without a frame.
    ViewFrameServices* frameServices;
    // The replies' views of the wall side.
    SourceReplyView& sourceView;
    std::shared_ptr<ProgramReplyView> programs;
    std::shared_ptr<SourceTreeHost> sourceTree;
    // The operator's language as it is now.
    std::function<int()> language;
    // The source trees and their selection as they are now.
    std::function<SourceTreeQuery()> sourceTrees;
};

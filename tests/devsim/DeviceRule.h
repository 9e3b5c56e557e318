#pragma once

#include "DeviceReply.h"
#include "FramePattern.h"

#include <utility>
#include <vector>

// What the device does with the frames that match pattern: the first `skip` matches get no
// answer, then `times` matches (all when negative) get the replies, in order. A rule without
// replies keeps the device silent; garbage is a reply like any other.
struct DeviceRule
{
    DeviceRule(FramePattern framePattern, std::vector<DeviceReply> ruleReplies = {},
               int skipped = 0, int answered = -1)
        : pattern(std::move(framePattern)), replies(std::move(ruleReplies)), skip(skipped),
          times(answered)
    {}

    FramePattern pattern;
    std::vector<DeviceReply> replies;
    int skip = 0;
    int times = -1;
};

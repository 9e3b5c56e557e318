#pragma once

// What the edge-blending Reset asks of the fusion channels.
class FusionChannelReset
{
public:
    virtual ~FusionChannelReset() = default;
    // The current channel, from 1, within the channel count.
    virtual int CurrentChannel() const = 0;
    // Whether the working state's device option of the flag is set.
    virtual bool DeviceOption(int flag) const = 0;
    // Every channel takes its starting values.
    virtual void StartEveryChannel() = 0;
};

#pragma once

// What the fusion dialogs ask of the fusion controller after they changed a channel: its
// configuration record (and the map) sent to the channel's controller. Each returns false, with
// the reason shown in the status pane, when nothing could be sent because the link is down.
class FusionPush
{
public:
    virtual ~FusionPush() = default;
    // The record of the channel counted from 0; with a second unit, its copy after it.
    virtual bool PushRecord(int channel) = 0;
    // The current channel's preview drawn again, then its map when withMap, then its record (and
    // the second unit's copy).
    virtual bool PushCurrent(bool withMap) = 0;
};

#pragma once

#include "fusion/api/FusionChannels.h"
#include "fusion/api/FusionSettings.h"

#include <QPoint>

#include <optional>

// What the view, the panes and the fusion dialogs read of the fusion state.
class FusionQuery
{
public:
    virtual ~FusionQuery() = default;
    // The current channel, from 1, within the channel table.
    virtual int CurrentChannel() const = 0;
    // The warp channel (from 0) the preview shows and the grid input edits: the current channel
    // while it is in use and its grid exists; none otherwise.
    virtual std::optional<int> EditedChannel() const = 0;
    // Where the preview is drawn, in view pixels.
    virtual QPoint GridOrigin() const = 0;
    // The record of the channel counted from 0, clamped to the table.
    virtual const FusionChannel& Channel(int index) const = 0;
    virtual const FusionWorkingState& State() const = 0;
    // The dialogs' context, with the language, current channel and count copied in.
    virtual FusionSettings DialogSettings() const = 0;
};

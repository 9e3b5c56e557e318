#pragma once

#include "fusion/api/FusionChannels.h"

#include <span>

// Takes into the channel's record the fields that a channel's configuration record carries (the
// load-configuration command shows what the controller keeps): band widths, gammas, black levels,
// shift, crop, brightness, contrast, the bright band and its parameter, the grid colour and the
// side switches. The other fields stay. A record shorter than its last field refreshes nothing
// (false).
bool RefreshChannelFromRecord(FusionChannel& channel, std::span<const char> record);

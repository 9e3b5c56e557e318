#pragma once

#include <functional>

class ReplyDispatcher;

// Registers the pacing reset (E9 0F) with the dispatcher: pacingReset starts the count of
// warp-map sends, which tunes the pacing of the next send, again from 0. UI thread only.
void RegisterFusionReplies(ReplyDispatcher& dispatcher, std::function<void()> pacingReset);

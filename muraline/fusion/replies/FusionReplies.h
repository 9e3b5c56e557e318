#pragma once

class ReplyDispatcher;

// Registers the pacing reset (E9 0F) with the dispatcher: the count of warp-map sends, which
// tunes the pacing of the next send, starts again from 0. The count must outlive the dispatcher.
// UI thread only.
void RegisterFusionReplies(ReplyDispatcher& dispatcher, int& mapSendCount);

#pragma once

class ReplyDispatcher;
class SpliceReadBackHost;

// Registers the state replies of the video-wall and separation kinds (SpliceStateReply,
// SeparationStateReply, SeparationStateReply106) with the dispatcher: each decodes its form and
// rebuilds the wall from it (RebuildSpliceWall); a reply shorter than its counts say changes
// nothing. They send nothing. The host must outlive the dispatcher. UI thread only.
void RegisterSpliceReadBack(ReplyDispatcher& dispatcher, SpliceReadBackHost& host);

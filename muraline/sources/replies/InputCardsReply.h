#pragma once

#include <memory>

class ByteReader;
class InputSignals;
class InputTypeNames;
class ReplyDispatcher;
class SourceTreeHost;

// The three forms of the input-card reply (EA 15): five-byte input records with the NET and USB
// pairs folded into one input (most devices), the same followed by the card values of the
// separation models 101 and 102, or six-byte records with a DP work mode, unfolded, followed by
// the card values, the screen-group count and an optional hot-backup block (separation models
// 106 to 109).
enum class InputCardsVariant
{
    Standard,
    Separation101,
    Separation106,
};

// The input-card reply: the whole frame is read first; a reply whose counts reach past the frame,
// whose source positions exceed the per-input tables or whose card values exceed the layout's
// table is dropped and changes nothing (false). Otherwise the source tree is rebuilt, the type
// names, sizes and records of every position are written (the input pane marked stale when a
// type changed), and the layout takes the output-port count and, in the separation forms, the
// card values.
bool OnInputCardsReply(const ByteReader& frame, InputCardsVariant variant, InputSignals& inputs,
                       InputTypeNames& names, SourceTreeHost& host);

// Registers the three forms of the input-card reply, each reading the fields before the frame's
// checksum (LongFrameFields). The input facts and the names must outlive the
// dispatcher, which keeps the host for as long as it keeps the handlers.
void RegisterInputCardReplies(ReplyDispatcher& dispatcher, InputSignals& inputs,
                              InputTypeNames& names, std::shared_ptr<SourceTreeHost> host);

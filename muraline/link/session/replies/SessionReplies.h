#pragma once

class DeviceIdentity;
class DeviceStateMirror;
class ReplyDispatcher;
class ReplyLink;

// Registers the session's part of the device state with the dispatcher: the answer to the F8
// probe (E9 F8) marks the state to read back and selects the newer crop encoding, both until the
// next disconnect; after every state reply of the processor kind the window state is asked for
// (E9 01 5A 00 00, in the frame of the device's kind and model) on the link in use. Everything
// given must outlive the dispatcher. UI thread only.
void RegisterSessionReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state,
                            const DeviceIdentity& device, ReplyLink& link);

#pragma once

class DeviceIdentity;
class ReplyDispatcher;
class ReplyLink;
class SyncProbeAnswer;

// Registers the session's replies with the dispatcher: the answer to the F8 probe (E9 F8) is
// noted in syncProbe (the state to read back, the newer crop encoding), until the next
// disconnect; after every state reply of the processor kind the window state is asked for
// (E9 01 5A 00 00, in the frame of the device's kind and model) on the link in use. Everything
// given must outlive the dispatcher. UI thread only.
void RegisterSessionReplies(ReplyDispatcher& dispatcher, const DeviceIdentity& device,
                            SyncProbeAnswer& syncProbe, ReplyLink& link);

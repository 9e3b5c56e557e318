#pragma once

class DeviceIdentity;
class InputSignals;
class InputTypeNames;
class ReplyDispatcher;
class SourceReplyView;

// Registers the replies of the inputs with the dispatcher: the signal type (E9 02) names the
// input's type in names, the size (E9 03) and the flag (E9 92) fill the input's entries of the
// input facts, the size by the device's kind. Everything given must outlive the dispatcher. UI
// thread only.
void RegisterSourceReplies(ReplyDispatcher& dispatcher, InputSignals& inputs,
                           const DeviceIdentity& device, InputTypeNames& names,
                           SourceReplyView& view);

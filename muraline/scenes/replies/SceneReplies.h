#pragma once

class CurrentDevice;
class LanguageText;
class ReplyDispatcher;
class ReplyLink;
class UserModeFacts;
class UserModeReplyView;

// Registers the results of saving (E9 10) and calling (E9 11) a user mode with the dispatcher:
// the saved flags and the current mode in userModes, "Setting.ini" through the view, the
// current mode in the device's kind file, the boxes that report them (shown after the dispatch),
// and the answer to the question whether to overwrite a mode that holds data, sent on link. Each
// follows only a save or call of that mode that the console asked for (the dispatcher's pending
// replies); any other result changes nothing.
// Everything given must outlive the dispatcher. UI thread only.
void RegisterSceneReplies(ReplyDispatcher& dispatcher, UserModeFacts& userModes,
                          const CurrentDevice& device, UserModeReplyView& view,
                          const LanguageText& texts, ReplyLink& link);

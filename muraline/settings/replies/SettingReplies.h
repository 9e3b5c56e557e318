#pragma once

class LanguageText;
class ReplyDispatcher;

// Registers the result of a setting (E9 04) with the dispatcher: b3 = b4 = FF shows
// "DSettingSuccessText", b3 = b4 = EE "DSettingFailText", each as an information box after the
// dispatch; any other pair shows nothing. The language object must outlive the dispatcher. UI
// thread only.
void RegisterSettingReplies(ReplyDispatcher& dispatcher, const LanguageText& texts);

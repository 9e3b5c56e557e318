#pragma once

class ViewSession;

// The ribbon's language combo (32788): switches the console's language while it runs. The names
// of the old language are saved first; the language the combo shows is stored in the program's
// "Config.ini" ([Language] Language) and in the device-kind section ("Language"), the view's
// texts take it, the names of the new language are loaded (its defaults where no file holds
// one) and the trees and the frame are relabelled. Without a visible language combo only the
// names are saved. UI thread only.
class LanguageSwitch
{
public:
    static constexpr int ID_LANGUAGE_COMBO = 32788;

    // The session must outlive the switch.
    explicit LanguageSwitch(ViewSession& session) : m_session(session) {}

    void OnLanguageChange();

private:
    ViewSession& m_session;
};

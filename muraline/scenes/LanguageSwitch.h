#pragma once

#include <functional>

class WallSession;
struct ViewNames;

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

    // The session and the names must outlive the switch; the session only for its name files,
    // trees and frame. setLanguage switches the texts and the tree captions and announces it.
    LanguageSwitch(WallSession& session, std::function<void(int language)> setLanguage,
                   ViewNames& names)
        : m_session(session), m_setLanguage(std::move(setLanguage)), m_names(names)
    {}

    void OnLanguageChange();

private:
    WallSession& m_session;
    std::function<void(int language)> m_setLanguage;
    ViewNames& m_names;
};

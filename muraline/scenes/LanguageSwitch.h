#pragma once

#include <functional>

class CurrentDevice;
class WallNameFiles;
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

    // The files, the device and the names must outlive the switch; the device gives the kind's
    // file and section. setLanguage switches the texts and the tree captions and announces it.
    LanguageSwitch(WallNameFiles& files, const CurrentDevice& device,
                   std::function<void(int language)> setLanguage, ViewNames& names)
        : m_files(files), m_device(device), m_setLanguage(std::move(setLanguage)), m_names(names)
    {}

    void OnLanguageChange();

private:
    WallNameFiles& m_files;
    const CurrentDevice& m_device;
    std::function<void(int language)> m_setLanguage;
    ViewNames& m_names;
};

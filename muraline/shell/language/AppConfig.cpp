/*
 * Reads and writes single values of one INI file, whose path Path() works out anew for each call,
 * so nothing is cached between calls.
 */
#include "shell/language/AppConfig.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"

namespace AppConfig {

QString Path()
{
    return ProgramFolder::FilePath(QStringLiteral("Config/Config.ini"));
}

int LanguageNumber()
{
    return ProfileIni::GetInt(Path(), QStringLiteral("Language"), QStringLiteral("Language"), 0);
}

bool SetLanguageNumber(int language)
{
    // The folder step comes before the write, since a file cannot be created in a folder that does
    // not exist.
    ProgramFolder::MakeFolderFor(Path());
    return ProfileIni::WriteInt(Path(), QStringLiteral("Language"), QStringLiteral("Language"),
                                language);
}

QString DeviceName(const QString& key, const QString& defaultText)
{
    return ProfileIni::GetString(Path(), QStringLiteral("DeviceName"), key, defaultText,
                                 ProfileIni::kMaxPathBuffer);
}

} // namespace AppConfig

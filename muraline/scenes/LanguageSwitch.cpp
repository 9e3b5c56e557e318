#include "scenes/LanguageSwitch.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "core/CurrentDevice.h"
#include "scenes/NameSections.h"
#include "shell/language/AppConfig.h"
#include "shell/language/FrameLabels.h"
#include "wall/api/WallNameFiles.h"
#include "wall/model/ViewNames.h"
#include "wall/model/ViewPersistence.h"

#include <QDebug>

#include <optional>

namespace {

constexpr int kUserModeCaption = 1;

void ResetUserModeNames(const ViewFileContext& context, ViewNames& names)
{
    for (int n = 1; n <= ViewNames::kSceneCount; ++n) {
        names.m_sceneNames[std::size_t(n - 1)] =
            NameSections::DefaultName(context, kUserModeCaption, n);
    }
    for (int n = 1; n <= ViewNames::kUserModeCount; ++n) {
        names.m_userModeNames[std::size_t(n - 1)] =
            NameSections::DefaultName(context, kUserModeCaption, n);
    }
}

} // namespace

void LanguageSwitch::OnLanguageChange()
{
    m_files.SaveSignalNames(true);
    FrameLabels* frame = m_files.Labels();
    const std::optional<int> chosen =
        frame != nullptr ? frame->SelectedLanguage() : std::optional<int>();
    if (!chosen) {
        return;
    }
    const int language = *chosen;
    // The switch itself goes ahead: only the next start would come up in the old language.
    if (!AppConfig::SetLanguageNumber(language)) {
        qWarning() << "the language could not be stored in" << AppConfig::Path();
    }
    m_setLanguage(language);
    if (m_files.Persistence() != nullptr) {
        // The user-mode table the model does not load (the one the user-mode tree of the
        // twelve-mode models shows) takes the new language's defaults; the loaded one comes back
        // from the files written above.
        ResetUserModeNames(m_files.FileContext(), m_names);
        m_files.LoadSignalNames(m_files.FileContext());
    }
    m_files.RefreshTreeTexts();
    ProgramFolder::MakeFolderFor(m_device.KindIniPath());
    if (!ProfileIni::WriteInt(m_device.KindIniPath(), m_device.KindIniSection(),
                              QStringLiteral("Language"), language)) {
        qWarning() << "the language could not be stored in" << m_device.KindIniPath();
    }
}

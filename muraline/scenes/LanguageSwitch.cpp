#include "scenes/LanguageSwitch.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "shell/language/AppConfig.h"
#include "shell/language/FrameLabels.h"
#include "wall/session/ViewSession.h"

#include <QDebug>

#include <optional>

void LanguageSwitch::OnLanguageChange()
{
    m_session.SaveSignalNames(true);
    FrameLabels* frame = m_session.Labels();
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
    m_session.SetLanguage(language);
    if (const ViewPersistence* files = m_session.Persistence()) {
        files->LoadSignalNames(m_session.FileContext(), m_session.Names(),
                               m_session.Link().m_state.m_userModeSaved);
    }
    m_session.RefreshTreeTexts();
    const DeviceStateMirror& state = m_session.Link().m_state;
    ProgramFolder::MakeFolderFor(state.m_kindIniPath);
    if (!ProfileIni::WriteInt(state.m_kindIniPath, state.m_kindIniSection,
                              QStringLiteral("Language"), language)) {
        qWarning() << "the language could not be stored in" << state.m_kindIniPath;
    }
}

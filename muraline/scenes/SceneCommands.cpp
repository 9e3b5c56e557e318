/*
 * Connects the ribbon's scene commands to the objects that do the work. The constructor hands the
 * name files a writer for the current wall and registers four handlers in the command registry.
 * Import and export ask a dialog for a path and pass it to the scene controller, the language
 * command goes to the language switch, and the schedule command flips a flag in the shared names
 * that its state provider reads back.
 */
#include "scenes/SceneCommands.h"

#include "MessageBoxSeam.h"
#include "commands/CommandRegistry.h"
#include "profile/DeviceProfile.h"
#include "scenes/SceneSection.h"
#include "scenes/SceneWall.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"
#include "wall/api/WallNameFiles.h"
#include "wall/model/ViewNames.h"
#include "wall/model/ViewPersistence.h"

namespace {

// "Open Schedule Task Communicate" in the ribbon caption table.
constexpr int kScheduleCommunicateCaption = 171;

} // namespace

SceneCommands::SceneCommands(const ControllerContext& controls, const SceneParts& parts,
                             QObject* context, SceneFileDialogs dialogs, PictureUploader uploader)
    : m_files(parts.nameFiles), m_controls(controls), m_running(parts.running),
      m_names(parts.names), m_dialogs(std::move(dialogs)),
      m_host(controls, parts, std::move(uploader)), m_controller(m_host, context),
      m_language(parts.nameFiles, parts.profile, parts.setLanguage, parts.names),
      m_commands(controls.commands)
{
    // The writer holds only the context and the parts, which live as long as the wall, so the
    // wall's own close can still use it after the commands are gone.
    m_files.SetSceneWriter([controls, parts](const QString& file, const QString& section) {
        // A host is built for each write, so the settings are those of that moment. It gets an
        // empty uploader because writing a scene uploads no pictures.
        SessionSceneHost host(controls, parts, {});
        SceneData scene = host.Settings();
        SceneWall::Capture(parts.wall, scene);
        return SceneSection::Write(file, section, QString(), scene);
    });
    // The caption is looked up at each query, so it follows a language change. An empty caption is
    // given as none instead of as a blank label.
    const auto communicateState = [this](int) {
        const QString& caption = m_controls.texts.Caption(kScheduleCommunicateCaption);
        return CommandState{true, m_names.m_scheduleCommunicate,
                            caption.isEmpty() ? std::nullopt : std::optional(caption)};
    };
    struct Row
    {
        int command;
        CommandRegistry::Handler handler;
        CommandRegistry::StateProvider state;
    };
    const Row rows[] = {
        {ID_IMPORT_SCENE, [this](int) { OnImportScene(); }, {}},
        {ID_EXPORT_SCENE, [this](int) { OnExportScene(); }, {}},
        {LanguageSwitch::ID_LANGUAGE_COMBO, [this](int) { m_language.OnLanguageChange(); }, {}},
        {ID_SCHEDULE_COMMUNICATE, [this](int) { OnScheduleCommunicate(); }, communicateState},
    };
    for (const auto& [command, handler, state] : rows) {
        m_commands.Add(command, handler, state);
    }
}

void SceneCommands::OnImportScene()
{
    // The lock is tested before the dialog opens, so a locked import ends with the message and no
    // file is picked.
    if (m_running.IsLocked(kFileImportLock)) {
        m_controls.texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                        QStringLiteral("LockFunctionText"), QString(), QString(),
                                        QString());
        return;
    }
    if (!m_dialogs.openScene) {
        return;
    }
    const std::optional<QString> chosen = m_dialogs.openScene(m_host.ModelFolder());
    // An empty path is treated like a cancelled dialog.
    if (chosen && !chosen->isEmpty()) {
        // The result can be dropped because the controller itself reports a scene that fails its
        // tag check.
        m_controller.CallScene(*chosen);
    }
}

void SceneCommands::OnExportScene()
{
    if (!m_dialogs.saveScene) {
        return;
    }
    const std::optional<QString> chosen = m_dialogs.saveScene(m_host.ModelFolder());
    if (chosen && !chosen->isEmpty()) {
        m_controller.ExportScene(ExportPath(*chosen));
    }
}

void SceneCommands::OnScheduleCommunicate()
{
    // A reference, so the flip changes the shared names and the ribbon state follows. Without
    // persistence the new value still holds but is not stored.
    bool& communicate = m_names.m_scheduleCommunicate;
    communicate = !communicate;
    if (const ViewPersistence* files = m_files.Persistence()) {
        files->SaveCommunicateState(m_files.FileContext(), m_names);
    }
}

QString SceneCommands::ExportPath(const QString& chosen)
{
    // The comparison is case-sensitive: "wall.ini" stays as it is, while "wall.INI" becomes
    // "wall.INI.ini".
    return chosen.endsWith(QLatin1String(".ini"), Qt::CaseSensitive)
               ? chosen
               : chosen + QStringLiteral(".ini");
}

#pragma once

#include "core/CommandScope.h"
#include "core/ControllerContext.h"
#include "core/DialogSeams.h"
#include "scenes/LanguageSwitch.h"
#include "scenes/SceneController.h"
#include "scenes/SceneParts.h"
#include "scenes/SessionSceneHost.h"

#include <QString>

#include <functional>
#include <optional>

// The file dialogs of the import and export commands, each opened in the folder given with the
// filter "Backup data file(*.ini)"; the chosen path, none when the user cancelled. The export's
// dialog asks before it overwrites.
struct SceneFileDialogs
{
    std::function<std::optional<QString>(const QString& folder)> openScene;
    std::function<std::optional<QString>(const QString& folder)> saveScene;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"openScene", bool(openScene)}, {"saveScene", bool(saveScene)}});
    }
};

// The scene commands of the ribbon: Import (32786) calls a scene from a file the user picks,
// unless the File Import function lock is set; Export (32787) writes the wall into one; the
// language combo (32788) switches the language the application state is kept in; the schedule
// communicate command (33219) turns the switch that lets timed tasks talk to the device on or off
// and stores it at once (checked while on). They are
// registered in the console's command registry for the commands' lifetime. UI thread only.
class SceneCommands
{
public:
    static constexpr int ID_IMPORT_SCENE = 32786;
    static constexpr int ID_EXPORT_SCENE = 32787;
    static constexpr int ID_SCHEDULE_COMMUNICATE = 33219;
    static constexpr int kFileImportLock = 10;

    // The parts and the context must outlive the commands.
    SceneCommands(const ControllerContext& controls, const SceneParts& parts, QObject* context,
                  SceneFileDialogs dialogs, PictureUploader uploader = {});

    SceneCommands(const SceneCommands&) = delete;
    SceneCommands& operator=(const SceneCommands&) = delete;

    void OnImportScene();
    void OnExportScene();
    void OnScheduleCommunicate();
    // The path an export writes: the chosen one, with ".ini" added unless it ends in exactly that.
    static QString ExportPath(const QString& chosen);

    SceneController& Controller() { return m_controller; }

private:
    WallNameFiles& m_files;
    ControllerContext m_controls;
    const RunningState& m_running;
    ViewNames& m_names;
    SceneFileDialogs m_dialogs;
    SessionSceneHost m_host;
    SceneController m_controller;
    LanguageSwitch m_language;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

/*
 * Registers the commands that call and save user modes and carries them out. For most commands the
 * number itself holds the mode: a handler subtracts a base to get a mode from 1, and tables are
 * indexed with that mode less one. Calls and saves reach the device through SendModeFrame, which
 * notes the awaited reply before it sends. A scene is loaded from its local file only while the
 * link is closed, whereas a save updates the local records whether or not its frame could go out.
 * Scene files and device modes keep their saved flags in separate tables.
 */
#include "settings/UserModeCallCommands.h"

#include "ProfileIni.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "models/DeviceType_State.h"
#include "scenes/SceneController.h"
#include "scenes/api/UserModeFacts.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallNameFiles.h"
#include "wall/model/ViewNames.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"

#include <QDebug>

namespace {

// The base numbers themselves open the dialogs; base plus 1 to base plus 12 name a scene directly,
// so base plus 5 is mode 5. The handlers and the state queries rely on this spacing.
constexpr int kFirstSceneCall = UserModeCallCommands::ID_CALL_MODE + 1;
constexpr int kLastSceneCall = UserModeCallCommands::ID_CALL_MODE + 12;
constexpr int kFirstSceneSave = UserModeCallCommands::ID_SAVE_MODE + 1;
constexpr int kLastSceneSave = UserModeCallCommands::ID_SAVE_MODE + 12;
constexpr int kCallModeCaption = 14;
constexpr int kSaveModeCaption = 15;
// "Save Mode 1" is caption 86.
constexpr int kSaveSceneCaptionBase = 85;
// Scene files 1 to 3 exist on every model.
constexpr int kAlwaysEnabledScenes = 3;

// SendModeFrame puts these texts in the frame and also chooses the reply handler by them.
const char* const kCallCommand = "11";
const char* const kSaveCommand = "10";

} // namespace

UserModeCallCommands::UserModeCallCommands(const ControllerContext& context,
                                           const SettingsParts& parts, SceneController& scenes,
                                           UserModeNumberDialog callDialog,
                                           UserModeNumberDialog saveDialog)
    : m_texts(context.texts), m_sender(context.sender), m_routes(context.routes),
      m_frames(parts.frames), m_nameFiles(parts.nameFiles), m_frame(parts.frame),
      m_profile(context.device), m_userModes(parts.userModes), m_names(parts.names),
      m_wall(parts.wall), m_scenes(scenes), m_callDialog(std::move(callDialog)),
      m_saveDialog(std::move(saveDialog)), m_commands(context.commands)
{
    Register();
}

void UserModeCallCommands::Register()
{
    // Copied into the state queries below, because they outlive this function and a reference to
    // the local would dangle. The scene count is read at each query, so the enabled state follows
    // a change of model. With a count of 8, modes 1 to 8 are enabled; with a count of 2, modes 1
    // to 3 still are.
    const auto sceneEnabled = [this](int mode) {
        return mode <= kAlwaysEnabledScenes || SceneFileCount() >= mode;
    };
    for (int command = ID_FIRST_DEVICE_MODE; command <= ID_LAST_DEVICE_MODE; ++command) {
        m_commands.Add(
            command, [this](int id) { OnCallDeviceUseMode(id); },
            [this](int id) {
                // The first device command gives mode 1, whose name sits at index 0.
                const int mode = id - (ID_FIRST_DEVICE_MODE - 1);
                return CaptionedState(m_names.m_userModeNames[std::size_t(mode - 1)], true,
                                      m_userModes.CurrentUserMode() == mode);
            });
    }
    m_commands.Add(
        ID_CALL_MODE, [this](int id) { OnCallUseMode(id); },
        [this](int) { return CaptionedState(m_texts.Caption(kCallModeCaption)); });
    m_commands.Add(
        ID_SAVE_MODE, [this](int id) { OnSaveUseMode(id); },
        [this](int) { return CaptionedState(m_texts.Caption(kSaveModeCaption)); });
    for (int command = kFirstSceneCall; command <= kLastSceneCall; ++command) {
        m_commands.Add(
            command, [this](int id) { OnCallUseMode(id); },
            [this, sceneEnabled](int id) {
                const int mode = id - ID_CALL_MODE;
                // The check mark follows the current user mode, so a device mode and a scene of
                // the same number are both marked.
                return CaptionedState(m_names.m_sceneNames[std::size_t(mode - 1)],
                                      sceneEnabled(mode), m_userModes.CurrentUserMode() == mode);
            });
    }
    for (int command = kFirstSceneSave; command <= kLastSceneSave; ++command) {
        m_commands.Add(
            command, [this](int id) { OnSaveUseMode(id); },
            [this, sceneEnabled](int id) {
                const int mode = id - ID_SAVE_MODE;
                // Here the mark means that the mode holds a saved scene, not that it is the
                // current one.
                return CaptionedState(
                    m_texts.Caption(kSaveSceneCaptionBase + mode), sceneEnabled(mode),
                    m_userModes.SavedTable(UserModeTable::Other)[std::size_t(mode - 1)] != 0);
            });
    }
    // Once, after the last command is in, rather than for each one added.
    m_commands.NotifyStateChanged();
}

int UserModeCallCommands::SceneFileCount() const
{
    // Only a processor with a model object can give its own count; otherwise the full number of
    // scene files applies.
    if (m_profile.Kind() != DeviceKind::Processor || m_profile.ModelObject() == nullptr) {
        return kSceneFileCount;
    }
    return m_profile.ModelObject()->GetModeCount();
}

QString UserModeCallCommands::SceneFile(int mode) const
{
    // Mode 3 gives "/Config/UseConfig3.ini" below the model's folder.
    return m_profile.ModelConfigFolder() + QStringLiteral("/Config/UseConfig%1.ini").arg(mode);
}

void UserModeCallCommands::SendModeFrame(const char* command, int mode)
{
    // Leaves before a reply is expected: with no frame sent, the entry would wait for an answer
    // that does not come.
    if (!m_frames.LinkOpenOrSayWhy()) {
        return;
    }
    const int modeByte = mode & 0xFF;
    // Noted before the send, so that the handler is in place however soon the answer arrives. It
    // carries the same byte as the frame. The command texts are compared by content, not by
    // pointer.
    m_routes.Pending().Expect(QLatin1String(command) == QLatin1String(kSaveCommand)
                                  ? ReplyHandlerId::UserModeSaveResult
                                  : ReplyHandlerId::UserModeCallResult,
                              modeByte);
    m_sender.SendFrameTextQuiet(BuildShortFrame(
        m_profile.Kind(), m_profile.Model(), QLatin1String(command), QStringLiteral("01"),
        IntToHex(static_cast<unsigned>(modeByte), 1), QStringLiteral("00")));
}

void UserModeCallCommands::OnCallDeviceUseMode(int command)
{
    if (command < ID_FIRST_DEVICE_MODE || command > ID_LAST_DEVICE_MODE) {
        return;
    }
    // Turns the command into a mode from 1; the range check above keeps other commands from
    // producing a mode outside the device's set.
    SendModeFrame(kCallCommand, command - (ID_FIRST_DEVICE_MODE - 1));
}

UserModeChoice::NumberDialogSetup UserModeCallCommands::DialogSetup(bool save) const
{
    const bool separation = m_profile.Kind() == DeviceKind::Separation;
    const auto& names = m_names.m_userModeNames;
    const QStringList list(names.begin(), names.end());
    // The dialogs show the flags that SaveDeviceMode sets; scene file saves are kept in the Other
    // table and do not appear here.
    const auto& saved = m_userModes.SavedTable(UserModeTable::NewGeneration);
    return save ? UserModeChoice::SaveSetup(separation, list, saved)
                : UserModeChoice::CallSetup(separation, list, saved);
}

void UserModeCallCommands::OnCallUseMode(int command)
{
    if (command == ID_CALL_MODE) {
        CallDeviceMode();
        return;
    }
    if (command < kFirstSceneCall || command > kLastSceneCall) {
        return;
    }
    const int mode = command - ID_CALL_MODE;
    if (m_sender.IsLinkOpen()) {
        // The device loads its own copy and answers with the wall it shows; that wall, not the
        // one shown before the call, is what the kind file keeps (with the application state).
        SendModeFrame(kCallCommand, mode);
        return;
    }
    if (!m_scenes.CallScene(SceneFile(mode))) {
        // Nothing was loaded: the kind file keeps the wall it holds.
        return;
    }
    // Offline, the wall just loaded from the scene file is written to the kind file as well. A
    // failed write is only logged; the loaded wall is not rolled back.
    if (!m_scenes.SaveScene(QString(), m_profile.KindIniSection(), m_profile.KindIniPath())) {
        qWarning() << "The wall of scene" << mode << "could not be kept in"
                   << m_profile.KindIniPath();
    }
}

void UserModeCallCommands::CallDeviceMode()
{
    // Without a dialog there is no way to choose a mode, so the command does nothing; a cancelled
    // dialog likewise sends nothing.
    if (!m_callDialog) {
        return;
    }
    const std::optional<UserModeChoice::ChosenMode> chosen =
        m_callDialog(m_texts.Language(), DialogSetup(false));
    if (chosen) {
        SendModeFrame(kCallCommand, chosen->number);
    }
}

void UserModeCallCommands::OnSaveUseMode(int command)
{
    if (command == ID_SAVE_MODE) {
        SaveDeviceMode();
        return;
    }
    if (command >= kFirstSceneSave && command <= kLastSceneSave) {
        SaveSceneFile(command - ID_SAVE_MODE);
    }
}

void UserModeCallCommands::SaveSceneFile(int mode)
{
    // Outside the processor kind the export writes nothing; a failed one (already reported)
    // leaves the mode unsaved rather than marked as holding a scene it lacks.
    if (!m_scenes.ExportScene(SceneFile(mode)) && m_profile.Kind() == DeviceKind::Processor) {
        return;
    }
    m_userModes.SetLastSceneFileMode(mode);
    // On a closed link this returns without sending, and the local steps below still run, so the
    // mode is marked as saved here either way.
    SendModeFrame(kSaveCommand, mode);
    m_userModes.SetSaved(UserModeTable::Other, mode, 1);
    // For mode 4 the flag is written under "SaveMode4_State" and the scene is saved under the name
    // "Mode4_State".
    const QString suffix = QStringLiteral("%1_State").arg(mode);
    const bool flagWritten =
        ProfileIni::WriteString(m_profile.KindIniPath(), m_profile.KindIniSection(),
                                QStringLiteral("SaveMode") + suffix, QStringLiteral("1"));
    // Both writes run before either result is tested, so a failed flag does not keep the scene
    // from being written.
    const bool sceneWritten = m_scenes.SaveScene(
        QStringLiteral("Mode") + suffix, m_profile.KindIniSection(), m_profile.KindIniPath());
    if (!flagWritten || !sceneWritten) {
        qWarning() << "Saved mode" << mode << "could not be kept in" << m_profile.KindIniPath();
    }
    SaveWindowNames(mode);
}

void UserModeCallCommands::SaveDeviceMode()
{
    if (!m_saveDialog) {
        return;
    }
    const std::optional<UserModeChoice::ChosenMode> chosen =
        m_saveDialog(m_texts.Language(), DialogSetup(true));
    // A cancelled dialog and a number without a slot both end here empty, so the name table is
    // never indexed outside its range.
    const std::optional<std::size_t> slot =
        chosen ? UserModeSlot(chosen->number) : std::optional<std::size_t>();
    if (!slot) {
        return;
    }
    m_userModes.SetSaved(UserModeTable::NewGeneration, chosen->number, 1);
    // Must come before CaptionModeTree, which reads the name back from this table.
    m_names.m_userModeNames[*slot] = chosen->name;
    SendModeFrame(kSaveCommand, chosen->number);
    CaptionModeTree(chosen->number);
    SaveWindowNames(chosen->number);
}

void UserModeCallCommands::CaptionModeTree(int mode)
{
    ViewFrameServices* frame = m_frame;
    // The separation kind has its own mode tree; the other kinds share the second one.
    const int id = m_profile.Kind() == DeviceKind::Separation ? SourceTreeIds::ID_USER_MODE_TREE
                                                              : SourceTreeIds::ID_USER_MODE_TREE_32;
    FrameTree* tree = frame != nullptr ? frame->FindTree(id) : nullptr;
    // Covers a missing frame, a missing tree and a tree with too few roots for the mode.
    if (tree == nullptr || tree->RootCount() < mode) {
        return;
    }
    // Mode 3 named "Hall" turns root 2 into "3.Hall". Both values go into one arg call, so a name
    // that itself contains "%1" is not substituted again.
    tree->SetText(TreeItemPath{mode - 1},
                  QStringLiteral("%1.%2").arg(QString::number(mode),
                                              m_names.m_userModeNames[std::size_t(mode - 1)]));
}

void UserModeCallCommands::SaveWindowNames(int mode)
{
    const ViewPersistence* names = m_nameFiles.Persistence();
    if (names == nullptr) {
        return;
    }
    for (const auto& figure : *m_wall.m_pWindowList) {
        // Hidden windows are skipped: nothing is written for them, and a name stored earlier for
        // such a window number is not cleared here.
        if (!figure->IsHidden()) {
            names->SetWindowName(m_nameFiles.FileContext(), mode, figure->GetWindowNumber(),
                                 figure->GetAttributes().name);
        }
    }
}

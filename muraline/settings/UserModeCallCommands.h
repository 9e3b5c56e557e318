#pragma once

#include "core/CommandScope.h"
#include "scenes/UserModeChoice.h"
#include "settings/SettingsParts.h"

#include <functional>
#include <optional>

class CurrentDevice;
class FrameSender;
class LanguageText;
class ReplyRoutes;
class SceneController;
class ViewFrameServices;
class WallFrames;
class WallNameFiles;
struct ControllerContext;

// Runs a user-mode number dialog (call or save) modally in the language over the setup; the
// chosen mode on OK, none on Cancel.
using UserModeNumberDialog = std::function<std::optional<UserModeChoice::ChosenMode>(
    int language, const UserModeChoice::NumberDialogSetup& setup)>;

// The user-mode call and save commands of the ribbon and its menus:
// - 34001-34032 call device user mode id - 34000 (checked while it is current);
// - 33050 calls a device user mode chosen in the call dialog, 33065 saves the wall as one chosen
//   in the save dialog (flag, name, the mode tree's "n.name" and the window names);
// - 33051-33062 call scene file n (the device's mode n while the link is open, else the file),
//   33066-33077 save the wall into scene file n and as the device's mode n.
// Items 4 to 12 of the scene menus are enabled only when the model has that many scene files.
// Frames go out only while the link is open, without a message otherwise. Registered in the
// session's command registry for the commands' lifetime. UI thread only.
class UserModeCallCommands
{
public:
    static constexpr int ID_FIRST_DEVICE_MODE = 34001;
    static constexpr int ID_LAST_DEVICE_MODE = 34032;
    static constexpr int ID_CALL_MODE = 33050;
    static constexpr int ID_SAVE_MODE = 33065;
    static constexpr int kSceneFileCount = 12;

    // What the context and the parts point to and the scenes must outlive the commands; an empty
    // dialog opens nothing.
    UserModeCallCommands(const ControllerContext& context, const SettingsParts& parts,
                         SceneController& scenes, UserModeNumberDialog callDialog,
                         UserModeNumberDialog saveDialog);

    UserModeCallCommands(const UserModeCallCommands&) = delete;
    UserModeCallCommands& operator=(const UserModeCallCommands&) = delete;

    void OnCallDeviceUseMode(int command);
    void OnCallUseMode(int command);
    void OnSaveUseMode(int command);

    // The scene files in use: the model's mode count in the processor kind, else twelve.
    int SceneFileCount() const;
    // The scene file of mode n in the model's folder.
    QString SceneFile(int mode) const;

private:
    void Register();
    // Sends E9 01 cmd n 00 on an open link.
    void SendModeFrame(const char* command, int mode);
    void CallDeviceMode();
    void SaveDeviceMode();
    void SaveSceneFile(int mode);
    void CaptionModeTree(int mode);
    void SaveWindowNames(int mode);
    // The setup's names: the first of the view's user-mode names, as many as the dialog offers.
    UserModeChoice::NumberDialogSetup DialogSetup(bool save) const;

    const LanguageText& m_texts;
    const FrameSender& m_sender;
    ReplyRoutes& m_routes;
    const WallFrames& m_frames;
    const WallNameFiles& m_nameFiles;
    ViewFrameServices* m_frame;
    const CurrentDevice& m_profile;
    UserModeFacts& m_userModes;
    ViewNames& m_names;
    const WallState& m_wall;
    SceneController& m_scenes;
    UserModeNumberDialog m_callDialog;
    UserModeNumberDialog m_saveDialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

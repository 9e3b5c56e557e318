#pragma once

// The wall side of the console's state for the whole run, apart from the widget that shows it
// (CMURALINEView paints the wall), over the device session (language, registry, channel, events,
// routes, sender, connection, timers: DeviceSession) and the device profile (kind, model, model
// object, folders: DeviceProfile), which the console builds first. Its parts:
//
//   m_wall     WallState      the layout (m_screenLayout), the eight screen groups, the document's
//                             window and picture lists (m_pWindowList, m_pPictureList), the
//                             selection (m_pSelectedWindow, m_selectedLayer), the canvas flags
//   m_names    ViewNames      signal, user-mode, loop and source-group names and their switches
//   m_inputTypeNames          the input type names with the input pane's stale flag
//   m_connect  ViewConnection the model switch of the hello answer and the frames the set-up
//                             commands send
//
// It answers the reply handlers (SourceReplyView, UserModeReplyView), reads the frame's source
// trees, builds the wall's frames, saves the names and the application state, runs the model and
// kind commands with the model's user interface, and does the construction and close sequences.
// UI thread only.

#include "commands/CommandRegistry.h"
#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "device/SourceReplyView.h"
#include "device/UserModeReplyView.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceModel.h"
#include "models/DeviceType_State.h"
#include "models/ModelHost.h"
#include "profile/DeviceProfile.h"
#include "profile/DeviceSession.h"
#include "screens/replies/PortMapReply.h"
#include "sources/replies/InputSettingReplies.h"
#include "wall/api/DevicePrograms.h"
#include "wall/api/RunningState.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/SwitchEffects.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallNameFiles.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/api/WindowMenuFlags.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/ViewNames.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/session/SessionFacts.h"
#include "wall/session/ViewConnection.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FrameLabels;
class InputSignals;
class QObject;
class QWidget;
class ScheduleRunning;
class ScreenGaps;
class UserModeFacts;
class ViewFrameServices;
class WallRefresh;

// Runs the account dialog modally in the language given, over parent; nothing is read back.
using AccountDialog = std::function<void(int language, QWidget* parent)>;

// What the program hands the view when it creates it; every member may be null (tests).
struct ViewEnvironment
{
    const ViewPersistence* persistence = nullptr;
    FrameLabels* frameLabels = nullptr;
    ViewFrameServices* frameServices = nullptr;
    // The main frame and screen dialogs this console's model objects reach.
    ModelHost models;
    CommunicationDialog communicationDialog;
    AccountDialog accountDialog;
    // Whether the user logged in may manage accounts; while empty or false the "User" command is
    // disabled and opens nothing.
    std::function<bool()> accountsAllowed;
    // The pace of the connection watchdog and reminder, and the host services they use.
    DeviceConnector::Options connectorOptions;
    // The program's one command registry, which must outlive the view; null gives the view one of
    // its own.
    CommandRegistry* commands = nullptr;
    // The links the session's device channel uses in place of its own where they are not null
    // (tests hand in MemoryLinks); they must outlive the session.
    DeviceLink* serialLink = nullptr;
    DeviceLink* networkLink = nullptr;
    // Shows the port-map dialog of the device's port-map reply; empty opens nothing.
    std::function<void(const PortMapRequest&)> portMapDialog;
    // Shows the output-timing dialog in the language over the device's timing reply; on OK the
    // frame that sends the timing back. Empty opens nothing.
    std::function<std::optional<QString>(int language, const std::vector<std::uint8_t>& reply)>
        timingDialog;
    // The dialogs of the per-input replies; those left empty open nothing.
    InputReplyDialogs inputDialogs;
    // The dialogs of Net Config and COM Config; those left empty open nothing.
    SetupCommandDialogs setupDialogs;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"persistence", persistence != nullptr},
                           {"frameLabels", frameLabels != nullptr},
                           {"frameServices", frameServices != nullptr},
                           {"modelFrame", models.frame != nullptr},
                           {"screenDialogs", models.screenDialogs != nullptr},
                           {"communicationDialog", bool(communicationDialog)},
                           {"accountDialog", bool(accountDialog)},
                           {"accountsAllowed", bool(accountsAllowed)},
                           {"commands", commands != nullptr},
                           {"portMapDialog", bool(portMapDialog)},
                           {"timingDialog", bool(timingDialog)}});
    }
};

// What of the environment the device session is given: the registry, the links tests hand in,
// the communication dialog, the connector's pace and the status bar's link elements.
DeviceSession::Environment DeviceSessionEnvironment(const ViewEnvironment& environment);

class WallSession final : public SourceReplyView,
                          public UserModeReplyView,
                          public WallTrees,
                          public WallRedraw,
                          public WallFrames,
                          public WallNameFiles
{
public:
    // Commands handled here.
    static constexpr int ID_SCREEN_GROUP = 32777;
    static constexpr int ID_INSERT_IMAGE_BUTTON = 32790;
    static constexpr int ID_CONNECT_STATE_SWITCH = DeviceSession::ID_CONNECT_STATE_SWITCH;
    static constexpr int ID_RESET_NET = DeviceSession::ID_RESET_NET;
    static constexpr int ID_NET_CONTROL = DeviceSession::ID_NET_CONTROL;
    static constexpr int ID_NET_CONFIG = DeviceSession::ID_NET_CONFIG;
    static constexpr int ID_COM_CONFIG = DeviceSession::ID_COM_CONFIG;
    // "User" on the ribbon: the account dialog.
    static constexpr int ID_USER_ADMIN = 32783;
    // The model-select commands (the model check boxes of the "Devices" panel).
    static constexpr int ID_FIRST_MODEL = 33010;
    static constexpr int ID_LAST_MODEL = 33040;
    // The device-kind switch commands.
    static constexpr int ID_SELECT_KIND = 33005;
    static constexpr int kSelectKindCaption = 3;
    static constexpr int ID_SWITCH_PROCESSOR = 33006;
    static constexpr int ID_SWITCH_VIDEO_WALL = 33007;
    static constexpr int ID_SWITCH_SEPARATION = 33008;
    static constexpr int ID_SWITCH_EDGE_BLENDING = 33009;

    // Opens no link and sends nothing. The device session and profile (built first, over the same
    // environment), the facts of the inputs, the scenes and the screens, the refresh, the window
    // and the facts must outlive the session.
    WallSession(DeviceSession& device, DeviceProfile& profile, InputSignals& inputs,
                UserModeFacts& userModes, ScheduleRunning& schedule, const ScreenGaps& gaps,
                const ViewEnvironment& environment, WallRefresh& refresh, ViewWindow window,
                const SessionFacts& facts);
    // Removes its commands from the registry, saves the names and the application state, then
    // stops what the session started.
    ~WallSession() override;

    WallSession(const WallSession&) = delete;
    WallSession& operator=(const WallSession&) = delete;

    // The control id of the source tree of the current kind and model.
    int GetSourceTreeId() const override;
    // The frame's source trees read as sources for the current kind, model and wall.
    SourceTreeQuery SourceTrees() const override;
    // The window-opening rules for the current kind, model, wall, limits and sources.
    WindowOpeningRules OpeningRules() const override;
    // The names reset to the language's defaults and written into the trees.
    void InitTreeNames() override;
    // The trees' captions from the names and tour records, then the language applied to the
    // frame.
    void RefreshTreeTexts() override;
    // The source-group tree's texts from the names and records, its entries named as the source
    // tree names their sources.
    void FillSourceGroupTree() override;

    ViewFileContext FileContext() const override;
    AppStateRecord AppState() const;
    void SaveSignalNames(bool writeSeparationModes) override;
    // The signal, user-mode and tour names and the user modes' saved flags from the name files
    // of context; nothing without them.
    void LoadSignalNames(const ViewFileContext& context) override;
    // The model's signal names, input types and communicate switch, after a change of model.
    void LoadModelFiles();
    // The frame and the wall after a change of model: the frame's model code, the model's ribbon,
    // pages, trees and input pane (applied whole or not at all), the model's default layout, the
    // screen groups and the device-state reset (which reads the new model's connection
    // reminder); the wall is emptied and drawn again.
    void RefreshModelUi();
    // A model-select command (33010 to 33040): unless the model switch is locked, saves the
    // signal names and, for another model, takes it with its files and rewrites the processor
    // configuration.
    void OnSelectDeviceModel(int command);
    // The model UI refresh, Disconnect, and the processor kind's section of its device-kind
    // file written afresh.
    void RewriteProcessorConfig();
    // The current kind's section of its device-kind file written afresh with the application
    // state; a file that cannot be written keeps its previous section and is reported.
    void RewriteKindConfig() override;
    // The kind a switch command (33006 to 33009) selects; none for another command.
    static std::optional<DeviceKind> KindOfCommand(int command);
    // A switch command checked while its kind is current, with the kind's caption; any other
    // command is the switches' drop-down button 33005 ("Select").
    CommandState KindCommandState(int command) const;
    // A switch command: for another kind than the current one, and after the operator confirmed
    // it, saves the signal names, takes the kind with its starting model or wall, empties the
    // window list, resets the device state, disconnects and rewrites the kind's configuration.
    void OnSwitchDeviceKind(int command);
    // The ribbon categories and outlook pages of the current kind, for the logged-in user's
    // rights level; nothing without a main frame.
    void ApplyKindUi();
    // The values that the screen-parameter and window-layout frames read.
    LayoutFrameContext FrameContext() const override;
    ViewFrameServices* FrameServices() const { return m_frameServices; }
    // The screen-parameter frame (55) of the wall on the link in use; a refused frame shows why.
    void SendScreenParameters() override;
    // The window-layout frame (66) on the link in use; where the model takes an effects frame,
    // that goes first and the layout follows after the device's pause.
    void SendWindowLayout() override;
    void SaveAppState(const QString& kindFile);

    // The device session and profile the wall session works over.
    DeviceSession& Device() { return m_session; }
    const DeviceSession& Device() const { return m_session; }
    DeviceProfile& Profile() { return m_profile; }
    const DeviceProfile& Profile() const { return m_profile; }
    // The scenes' user-mode facts and the schedule's running state, which the read-back and the
    // name files set, and the screens' gaps.
    UserModeFacts& UserModes() { return m_userModes; }
    const UserModeFacts& UserModes() const { return m_userModes; }
    ScheduleRunning& Schedule() { return m_schedule; }
    const ScheduleRunning& Schedule() const { return m_schedule; }
    const ScreenGaps& Gaps() const { return m_gaps; }
    // The main frame as the language switch sees it; null when the program handed none in.
    FrameLabels* Labels() const override { return m_frameLabels; }
    ViewConnection& Connection() { return *m_connect; }
    void ResetSeparationRecords() override { m_connect->ResetSeparationRecords(); }
    WallState& Wall() { return m_wall; }
    const WallState& Wall() const { return m_wall; }
    // The name and state files; null when the program handed none in.
    const ViewPersistence* Persistence() const override { return m_persistence; }
    ViewNames& Names() { return m_names; }
    const ViewNames& Names() const { return m_names; }
    SourceTreeRecords& SourceRecords() { return m_sourceRecords; }
    const InputTypeNames& InputTypes() const { return m_inputTypeNames; }
    InputTypeNames& InputTypes() { return m_inputTypeNames; }
    // The inputs' signal facts, which the session's defaults, the kind switch and the read-back
    // set.
    const InputSignals& Inputs() const { return m_inputs; }
    InputSignals& Inputs() { return m_inputs; }
    // The writer of the wall's scene into the device-kind file at every application-state save;
    // it must hold only what lives as long as the session.
    void SetSceneWriter(SceneWriter writer) override { m_sceneWriter = std::move(writer); }
    // The device facts the wall owns; its siblings get the ones they read or set.
    RunningState& Running() { return m_running; }
    const RunningState& Running() const { return m_running; }
    DevicePrograms& Programs() { return m_programs; }
    const DevicePrograms& Programs() const { return m_programs; }
    SwitchEffects& Effects() { return m_effects; }
    const SwitchEffects& Effects() const { return m_effects; }
    SourceChoice& ChosenSource() { return m_chosenSource; }
    const SourceChoice& ChosenSource() const { return m_chosenSource; }
    WindowMenuFlags& WindowFlags() { return m_windowFlags; }
    const WindowMenuFlags& WindowFlags() const { return m_windowFlags; }
    // The shaped-window settings the frames read and a called scene sets.
    AllotypeSettings& Allotype() { return m_allotype; }
    // The OSD picture flags the wall draws its pictures by.
    const OsdPictureFlags& OsdFlags() const { return m_facts.osdPictureFlags; }
    // Whether a window frame carries the modify command; cleared while the frame of a window just
    // created is built.
    bool WindowModify() const override { return m_windowModify; }
    void SetWindowModify(bool modify) override { m_windowModify = modify; }
    bool LinkOpenOrSayWhy() const override;

    // The two scale factors of the wall drawing and its scroll extent.
    void SetWallScale(int scaleX, int scaleY);
    void SetScrollExtent(int width, int height);
    // Rebuilds the input pane when its stale flag is set; otherwise does nothing.
    void RefreshInputPane() override;
    // The view's initial update: scroll sizes from the scroll extent and a full redraw.
    void OnInitialUpdate() override;
    // The device-state reset's part of the session's own state, to these defaults: the pointer
    // state of the wall drawing (selected layer and layer counter 0; canvas zoom and grid pen
    // width 1; Ctrl held and Shift held 0, input selection and window modify 1; position lock 0;
    // grid pen colour 0), the two wall-selection values 1 and 1, every multi-selection mark 0,
    // the live-preview flag 0.
    void ResetWallDrawing() override;

    // SourceReplyView, UserModeReplyView
    std::optional<int> SourceCodeToInput(int code) const override;
    int GetSourceTreeItemCount() const override;
    bool IsSourceSubItem(int item) const override;
    void SetWarpInputSize(int width, int height) override;
    void CloseFusionProgress() override {}
    void SaveUseModeNames(int flag) override;

private:
    // The connection part works on the session's state as the session's own code does.
    friend class ViewConnection;
    // The read-back sets the facts through their owners' setters.
    friend class SessionReadBackHost;

    void RegisterCommands();
    // What a burst of replies leaves on the wall: the default scale, no scroll extent, the input
    // pane rebuilt when stale and the initial update.
    void RefreshAfterReplies();
    // The model's texts: eleven captions, the 24 signal names, the 24 input type names.
    ModelUiTexts BuildModelUiTexts() const;
    // The tree captions from the names and records, without applying the language to the frame.
    void WriteTreeTexts();
    // The model's ribbon, pages and trees on the main frame, when the program has one.
    void SetupModelUi();

    WallRefresh& m_refresh;
    ViewWindow m_window;
    DeviceSession& m_session;
    DeviceProfile& m_profile;
    InputSignals& m_inputs;
    UserModeFacts& m_userModes;
    ScheduleRunning& m_schedule;
    const ScreenGaps& m_gaps;
    CMURALINEDoc m_document;
    WallState m_wall;
    ViewNames m_names;
    SourceTreeRecords m_sourceRecords;
    InputTypeNames m_inputTypeNames;
    AllotypeSettings m_allotype;
    SessionFacts m_facts;
    RunningState m_running;
    DevicePrograms m_programs;
    SwitchEffects m_effects;
    SourceChoice m_chosenSource;
    WindowMenuFlags m_windowFlags;
    bool m_windowModify = true;
    SceneWriter m_sceneWriter;

    const ViewPersistence* m_persistence;
    FrameLabels* m_frameLabels;
    ViewFrameServices* m_frameServices;
    AccountDialog m_accountDialog;
    std::function<bool()> m_accountsAllowed;
    // The model switch and set-up frames the device session's connection asks for.
    std::unique_ptr<ViewConnection> m_connect;
    // Reset first when the session goes, before its parts.
    std::optional<CommandScope> m_registeredCommands;
};

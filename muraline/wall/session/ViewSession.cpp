/*
 * Holds the running state of the view and ties the device link, the wall, the name files, the
 * language tables and the command registry together. The constructor fills the state in a fixed
 * order: model and layout, names and language, stored names, device reset, and last the connection
 * and the commands. Afterwards commands arrive through the registry, replies end in a wall
 * refresh, and a device reset goes out as an event. The kind and model code in the link's state
 * mirror decide which folder and ini file are used, so they must be set before files are read or
 * written for them. The destructor saves names and state while the model object still exists.
 */
#include "wall/session/ViewSession.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "device/SeparationFolders.h"
#include "fusion/warp/WarpEngine.h"
#include "link/protocol/HexText.h"
#include "models/ModelFactory.h"
#include "shell/language/AppConfig.h"
#include "shell/language/FrameLabels.h"
#include "wall/model/InputPaneUse.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallRefresh.h"

namespace {

// The number of inputs that get a start size and type name, and of the type names in the model UI
// record.
constexpr int kSignalInputs = 24;
// Must equal the number of captions listed in BuildModelUiTexts, whose array takes its size from
// it.
constexpr std::size_t kModelUiCaptionCount = 11;
constexpr int kInputsWithSignalAtStart = 8;
// The picture-layer and OSD flags among the device settings' OSD picture flags.
constexpr std::size_t kPictureLayerFlag = 1;
constexpr std::size_t kOsdStateFlag = 2;
// "Reminder On", the connection reminder's caption.
constexpr int kReminderCaption = 65;
// The scale factor of both axes of the wall drawing after a reply and after the device reset.
constexpr int kDefaultWallScale = 10;

// A caption table not filled (yet) leaves the element its own text rather than none.
std::optional<QString> ShownCaption(const QString& caption)
{
    return caption.isEmpty() ? std::nullopt : std::optional(caption);
}

// Turns the link's command state into the registry's, where a missing caption means that the
// element keeps its own.
CommandState ShownState(const LinkCommandState& state)
{
    return {state.enabled, state.checked, ShownCaption(state.caption)};
}

} // namespace

// The link and the transfer engine get callbacks into this object instead of copies of its state.
// The transfer engine sends over the link's reply sender, so it can only work once the link
// exists. Without a command registry in the environment the session makes and owns one; otherwise
// it borrows the given one, and m_commands points to whichever is in use.
ViewSession::ViewSession(const ViewEnvironment& environment, WallRefresh& refresh,
                         ViewWindow window)
    : m_refresh(refresh), m_window(window),
      m_link(
          m_lang, environment.serialLink, environment.networkLink,
          [this] { RefreshAfterReplies(); }, [this] { return m_registerDebugActive; }),
      m_transfers(
          [this](QByteArrayView frame) {
              // The transfer engine works in bytes while the sender takes frame text, so each
              // frame is converted on its way out.
              m_link.m_replySender.SendOnLinkInUse(BytesToFrameText(frame));
          },
          m_link.m_state, m_lang),
      m_wall(m_document), m_persistence(environment.persistence),
      m_frameLabels(environment.frameLabels), m_frameServices(environment.frameServices),
      m_models(environment.models), m_accountDialog(environment.accountDialog),
      m_accountsAllowed(environment.accountsAllowed),
      m_ownCommands(environment.commands == nullptr ? std::make_unique<CommandRegistry>()
                                                    : nullptr),
      m_commands(environment.commands == nullptr ? m_ownCommands.get() : environment.commands)
{
    DeviceStateMirror& state = m_link.m_state;

    // The model object comes first because the start layout is taken from it, and the screen
    // groups and input sizes below are derived from that layout.
    m_pDeviceType = CreateDeviceType(kStartModelCode);
    m_pDeviceType->SetHost(m_models);
    state.m_modelCode = kStartModelCode;
    m_pDeviceType->GetDefaultLayout(m_wall.m_screenLayout);

    m_wall.ResetScreenGroups(state.m_gapHorizontal, state.m_gapVertical);

    // Until the device reports its real input sizes, each input counts as being as large as one
    // wall cell.
    for (int input = 0; input < kSignalInputs; ++input) {
        state.m_inputWidths[static_cast<std::size_t>(input)] = m_wall.m_screenLayout.cellWidth;
        state.m_inputHeights[static_cast<std::size_t>(input)] = m_wall.m_screenLayout.cellHeight;
    }

    InitTreeNames();
    for (int input = 0; input < kSignalInputs; ++input) {
        m_inputTypeNames.Set(input, QStringLiteral("DVI"));
    }
    // The start names were set just above, so the names are marked as up to date once the loop is
    // through.
    m_inputTypeNames.SetStale(false);
    RegisterReplies();
    // Entry and program number start out equal: entry 0 holds program 0, entry 1 program 1, and so
    // on.
    for (int entry = 0; entry < DeviceStateMirror::kProgramCount; ++entry) {
        state.m_programs[static_cast<std::size_t>(entry)].number = entry;
    }
    for (int input = 0; input < kInputsWithSignalAtStart; ++input) {
        m_wall.m_signalFlags[static_cast<std::size_t>(input)] = 1;
    }

    // The folder is needed by everything below that builds a path: the stored names, the device
    // reset and the kind's ini file.
    m_appFolder = ProgramFolder::DataRoot();
    m_language = AppConfig::LanguageNumber();
    m_lang.SetLanguage(m_language, m_window.object);
    // Without frame labels there is nothing to relabel, but the caption tables must still be
    // filled, since commands and trees take their texts from them.
    if (environment.frameLabels != nullptr) {
        m_lang.ApplyLanguage(m_language, *environment.frameLabels);
    } else {
        m_lang.FillCaptionTables(m_language);
    }

    // The loads come after the language, because the file context carries the language number and
    // the texts, and before the tree texts are written, so that stored names can show in them.
    if (m_persistence != nullptr) {
        m_persistence->LoadSignalNames(FileContext(), m_names, state.m_userModeSaved);
        m_persistence->LoadCommunicateState(FileContext(), m_names);
    }
    // The language was applied to the frame above.
    WriteTreeTexts();

    // The wall drawing is the session's own part of a device reset; it goes before the
    // controllers, which are connected after the session is made.
    QObject::connect(&m_events, &DeviceEvents::deviceReset, [this] {
        ResetWallDrawing();
        SetWallScale(kDefaultWallScale, kDefaultWallScale);
        SetScrollExtent(0, 0);
    });
    // Runs after the handler above is connected; otherwise the first reset would leave the drawing
    // state, scale and scroll extent unset.
    ResetDeviceState();

    // Also sets the path and section of the kind's ini file, which the destructor later saves to.
    SetDeviceKind(DeviceKind::Processor);

    m_connect = std::make_unique<ViewConnection>(*this, environment.communicationDialog,
                                                 environment.connectorOptions);
    RegisterTransferReplies(m_transfers, m_link.m_dispatcher, m_link.m_reception);
    // Comes last because the handlers and state providers use m_connect, and the registration ends
    // by notifying the registry of new states.
    RegisterCommands();
}

ViewSession::~ViewSession()
{
    // First: a refresh while the parts go must not ask them for their states.
    m_registeredCommands.reset();
    UnregisterTransferReplies(m_link.m_dispatcher);
    // Both saves need the model object, which the file context hands on as a raw pointer, so they
    // must run before it is released below.
    SaveSignalNames(true);
    const QString kindFile = m_link.m_state.m_kindIniPath;
    SaveAppState(kindFile);
    m_pDeviceType.reset();
    StopMonitorReceiver();
}

void ViewSession::OnCommand(int command)
{
    m_commands->Dispatch(command);
}

// Builds the table of command ranges with their handlers and state providers and adds each id to
// the registry. The lambdas capture this object, so the registrations must not outlive it; the
// destructor drops them first.
void ViewSession::RegisterCommands()
{
    // For commands that must be known to the registry but do nothing when chosen.
    const auto nothing = [](int) {
    };
    const auto connection = [this](int command) {
        return ShownState(m_connect->m_connector.CommandState(command));
    };
    const auto setup = [this](int command) {
        return ShownState(m_connect->m_setupCommands.CommandState(command));
    };
    const auto reminder = [this](int) {
        return CommandState{true, m_link.m_state.m_connectStateSwitch,
                            ShownCaption(m_lang.Caption(kReminderCaption))};
    };
    const auto connectDevice = [this](int) {
        m_connect->m_connector.ConnectDevice();
    };
    const auto disconnectDevice = [this](int) {
        m_connect->m_connector.OnDisconnect();
    };
    const auto netCommand = [this](int command) {
        m_connect->m_setupCommands.OnNetCommand(command);
    };
    const auto comConfig = [this](int) {
        m_connect->m_setupCommands.OnComConfig();
    };
    // An environment without this check counts as not allowing accounts.
    const auto accountsAllowed = [this] {
        return m_accountsAllowed && m_accountsAllowed();
    };
    // The permission is asked again when the command runs, because it may have changed since the
    // state was last shown.
    const auto userAdmin = [this, accountsAllowed](int) {
        if (m_accountDialog && accountsAllowed()) {
            m_accountDialog(m_language, m_window.widget);
        }
    };
    const auto userAdminState = [accountsAllowed](int) {
        return CommandState{accountsAllowed(), false, std::nullopt};
    };
    const auto selectModel = [this](int command) {
        OnSelectDeviceModel(command);
    };
    // A model is shown as checked only under the processor kind; under another kind the stored
    // code may equal a menu entry without that model being in use.
    const auto selectedModel = [this](int command) {
        const DeviceStateMirror& state = m_link.m_state;
        return CommandState{true,
                            state.m_deviceKind == DeviceKind::Processor &&
                                ModelCodeFromCommand(command) == state.m_modelCode,
                            std::nullopt};
    };
    const auto switchKind = [this](int command) {
        OnSwitchDeviceKind(command);
    };
    const auto kindState = [this](int command) {
        return KindCommandState(command);
    };
    struct Row
    {
        int first;
        int last;
        CommandRegistry::Handler handler;
        CommandRegistry::StateProvider state;
    };
    // Both ends of a range belong to it, so a row with the same id twice stands for one command.
    // Handlers and providers of a longer range get the id and tell the commands apart by it.
    const Row rows[] = {
        {ID_SCREEN_GROUP, ID_SCREEN_GROUP, nothing, {}},
        {ID_INSERT_IMAGE_BUTTON, ID_INSERT_IMAGE_BUTTON, nothing, {}},
        {ID_CONNECT_STATE_SWITCH, ID_CONNECT_STATE_SWITCH, [this](int) { OnConnectStateSwitch(); },
         reminder},
        {DeviceConnector::ID_CONNECT, DeviceConnector::ID_CONNECT, connectDevice, connection},
        {DeviceConnector::ID_DISCONNECT, DeviceConnector::ID_DISCONNECT, disconnectDevice,
         connection},
        {ID_RESET_NET, ID_NET_CONFIG, netCommand, setup},
        {ID_COM_CONFIG, ID_COM_CONFIG, comConfig, setup},
        {ID_USER_ADMIN, ID_USER_ADMIN, userAdmin, userAdminState},
        {ID_FIRST_MODEL, ID_LAST_MODEL, selectModel, selectedModel},
        {ID_SELECT_KIND, ID_SELECT_KIND, nothing, kindState},
        {ID_SWITCH_PROCESSOR, ID_SWITCH_EDGE_BLENDING, switchKind, kindState},
    };
    // Replaces an earlier set of registrations, if there is one, before the new ones are added.
    m_registeredCommands.emplace(*m_commands);
    for (const Row& row : rows) {
        for (int command = row.first; command <= row.last; ++command) {
            m_registeredCommands->Add(command, row.handler, row.state);
        }
    }
    m_commands->NotifyStateChanged();
}

// Flips the connection reminder stored in the model's Config.ini, starts or stops the check to
// match, and writes the new value back. A stored 1 or a missing entry turns the reminder off and
// writes 0; the next call reads that 0, turns it on and writes 1.
void ViewSession::OnConnectStateSwitch()
{
    DeviceStateMirror& state = m_link.m_state;
    const QString modelConfig = GetModelConfigFolder() + QStringLiteral("/Config/Config.ini");
    // The file decides what is switched: it may have changed since the last device reset.
    state.m_connectStateSwitch = ProfileIni::GetInt(modelConfig, QStringLiteral("Infomation"),
                                                    QStringLiteral("ConnectStateSwitch"), 1) == 0;
    DeviceConnector& connector = m_connect->m_connector;
    // The check reports a lost network device; a serial link, edge blending or a device that
    // never answered has nothing for it to report.
    if (!state.m_connectStateSwitch) {
        connector.StopReminder();
    } else if (connector.Links().PathInUse() == LinkPath::Network &&
               state.m_deviceKind != DeviceKind::EdgeBlending &&
               connector.Settings().m_connected != 0) {
        connector.StartReminder();
    }
    // The folder may not exist yet for a model whose settings were never saved, so it is made
    // before the write.
    ProgramFolder::MakeFolderFor(modelConfig);
    ProfileIni::WriteInt(modelConfig, QStringLiteral("Infomation"),
                         QStringLiteral("ConnectStateSwitch"), state.m_connectStateSwitch ? 1 : 0);
}

// Stores the kind and picks the ini file and section that go with it; it loads nothing and leaves
// the UI alone. Callers that want the new kind's names must load them afterwards, since the file
// context goes by the kind set here.
void ViewSession::SetDeviceKind(DeviceKind kind)
{
    struct KindFile
    {
        DeviceKind kind;
        const char* file;
        const char* section;
    };
    // Video wall and separation share one file and section, so what one of them saves there
    // replaces what the other saved.
    static constexpr KindFile kKindFiles[] = {
        {DeviceKind::Processor, "/Config/ConfigInfo_P.ini", "PROCESSOR_CONFIG"},
        {DeviceKind::VideoWall, "/Config/ConfigInfo_S.ini", "SPLICE_CONFIG"},
        {DeviceKind::Separation, "/Config/ConfigInfo_S.ini", "SPLICE_CONFIG"},
        {DeviceKind::EdgeBlending, "/Config/ConfigInfo_F.ini", "FUSION_CONFIG"},
    };
    DeviceStateMirror& state = m_link.m_state;
    state.m_deviceKind = kind;
    for (const KindFile& row : kKindFiles) {
        if (row.kind == kind) {
            state.m_kindIniPath = m_appFolder + QLatin1String(row.file);
            state.m_kindIniSection = QLatin1String(row.section);
        }
    }
}

// The tables are filled before the event goes out, so that listeners fetching captions already get
// the new language.
void ViewSession::SetLanguage(int language)
{
    m_language = language;
    m_lang.SetLanguage(m_language, m_window.object);
    m_lang.FillTreeCaptions(m_language);
    m_events.NotifyLanguageChanged(m_language);
}

ControllerContext ViewSession::Context()
{
    return {*m_commands, m_routes, m_sender, *this, m_events, m_lang};
}

// The settings are read again from the folder of the current kind and model, so both must be set
// before the call. The event follows the reset, and its receivers see the fresh values.
void ViewSession::ResetDeviceState()
{
    m_link.m_state.ResetDeviceSettings(GetModelConfigFolder());
    m_events.NotifyDeviceReset();
}

// Gathers what the name files need to find and read their entries. The model and the texts are
// borrowed pointers, so a context is meant for immediate use and must not be kept across a model
// change.
ViewFileContext ViewSession::FileContext() const
{
    const DeviceStateMirror& state = m_link.m_state;
    ViewFileContext context;
    context.modelConfigFolder = GetModelConfigFolder();
    context.deviceKind = state.m_deviceKind;
    context.modelCode = state.m_modelCode;
    // Only the processor kind hands on its model object; for the other kinds the pointer is null
    // even if an object still exists.
    context.model = state.m_deviceKind == DeviceKind::Processor ? m_pDeviceType.get() : nullptr;
    context.language = m_language;
    context.texts = &m_lang;
    return context;
}

// Collects the values to be stored for the next start. The connection, saved user modes and scene
// names are pointers into this session, so the record is valid only while the session lives and
// shows later changes to them.
AppStateRecord ViewSession::AppState() const
{
    const DeviceStateMirror& state = m_link.m_state;
    AppStateRecord record;
    record.connection = &m_link.m_connection;
    record.kindSection = state.m_kindIniSection;
    record.language = m_language;
    record.modelCode = state.m_modelCode;
    record.currentUserMode = state.m_currentUserMode;
    record.pictureState = state.m_osdPictureFlags[kPictureLayerFlag] != 0;
    record.osdState = state.m_osdPictureFlags[kOsdStateFlag] != 0;
    record.advancedEffect = state.m_lastShapedEffect;
    record.scheduleRunning = state.m_scheduleRunning;
    record.sourceCount = GetSourceTreeItemCount();
    record.saved = &state.m_userModeSaved;
    record.sceneNames = &m_names.m_sceneNames;
    record.writeScene = m_sceneWriter;
    return record;
}

// Stores the names under the current kind and model, so on a switch it must run before either
// changes. The source tree's top-level texts are read from the main frame; without a frame the
// list is empty.
void ViewSession::SaveSignalNames(bool writeSeparationModes)
{
    if (m_persistence == nullptr) {
        return;
    }
    const QStringList treeTexts = m_frameServices != nullptr
                                      ? m_frameServices->TopLevelTexts(GetSourceTreeId())
                                      : QStringList();
    m_persistence->SaveSignalNames(FileContext(), writeSeparationModes, treeTexts, m_names,
                                   m_link.m_state.m_userModeSaved);
}

void ViewSession::LoadModelFiles()
{
    if (m_persistence == nullptr) {
        return;
    }
    // One context serves all three loads, so names, input types and communication state come from
    // the same folder and kind.
    const ViewFileContext context = FileContext();
    m_persistence->LoadSignalNames(context, m_names, m_link.m_state.m_userModeSaved);
    m_persistence->LoadInputTypes(context, m_inputTypeNames);
    m_persistence->LoadCommunicateState(context, m_names);
}

// Takes a snapshot of what the frame builders need. It goes stale when the link, the source tree
// or the window settings change, so it should be made anew for each frame.
LayoutFrameContext ViewSession::FrameContext() const
{
    LayoutFrameContext context;
    context.m_allotype = m_allotype;
    context.m_windowModify = m_windowModify;
    context.m_frameRate = m_link.m_state.m_frameRate;
    context.m_screenGroupCount = m_wall.m_screenGroupCount;
    context.m_linkUsable = m_link.IsLinkOpen();
    context.m_inputTypeNames = m_inputTypeNames.Names();
    const int items = GetSourceTreeItemCount();
    // Source tree items count from 1 while the vector counts from 0: the flag of item 1 is at
    // index 0, that of item 3 at index 2.
    for (int item = 1; item <= items; ++item) {
        context.m_sourceSubItems.push_back(IsSourceSubItem(item));
    }
    return context;
}

void ViewSession::SaveAppState(const QString& kindFile)
{
    if (m_persistence != nullptr) {
        m_persistence->SaveAppState(FileContext(), kindFile, AppState());
    }
}

void ViewSession::StopMonitorReceiver()
{
    m_monitorReceiver.Stop();
}

void ViewSession::SetWallScale(int scaleX, int scaleY)
{
    m_wall.m_screenLayout.zoomX = scaleX;
    m_wall.m_screenLayout.zoomY = scaleY;
}

void ViewSession::SetScrollExtent(int width, int height)
{
    m_wall.m_screenLayout.scrollWidth = width;
    m_wall.m_screenLayout.scrollHeight = height;
}

// Puts the texts one after another into a single record whose positions carry the meaning: the 11
// captions at 0 to 10, the signal names from 11 on, then the 24 input type names. A text added or
// removed in one group shifts all that follow, so the record's size and its readers must change
// along with it.
ModelUiTexts ViewSession::BuildModelUiTexts() const
{
    // The captions of the screen-mode, wall and output commands, in the record's order.
    static constexpr std::array<int, kModelUiCaptionCount> kCaptions = {120, 123, 126, 132, 25, 26,
                                                                        130, 143, 140, 141, 142};
    ModelUiTexts record;
    std::size_t next = 0;
    for (const int caption : kCaptions) {
        record.texts[next++] = m_lang.Caption(caption);
    }
    for (const QString& name : m_names.m_signalNames) {
        record.texts[next++] = name;
    }
    for (int input = 0; input < kSignalInputs; ++input) {
        record.texts[next++] = m_inputTypeNames.Names().value(input);
    }
    return record;
}

// Redraws the wall at the stored scroll extent, so a new extent must be set before this call to
// take effect.
void ViewSession::OnInitialUpdate()
{
    const ScreenLayout& layout = m_wall.m_screenLayout;
    m_refresh.RefreshWall(layout.scrollWidth, layout.scrollHeight);
}

// Puts the drawing and selection state back to its start values without redrawing. Scale and
// scroll extent are not part of it; the reset handler in the constructor sets them separately.
void ViewSession::ResetWallDrawing()
{
    m_wall.m_selectedLayer = 0;
    m_wall.m_layerCounter = 0;
    m_wall.m_canvasZoom = 1;
    m_wall.m_gridPenWidth = 1;
    m_wall.m_positionLock = false;
    // A modifier released while a dialog had the keyboard would otherwise stay held for the
    // canvas after a model change or a factory default.
    m_wall.m_ctrlDown = false;
    m_wall.m_shiftDown = false;
    m_wall.m_inputSelection = true;
    m_windowModify = true;
    m_wall.m_gridPenColour = 0;
    m_wall.m_screenLayout.currentWall = 1;
    m_wall.m_screenLayout.previousWall = 1;
    m_wall.m_selectionMarks.fill(0);
}

// Processor and separation models each have a folder of their own below the data root, chosen by
// model code. Video wall and edge blending have none and use the data root itself, whatever model
// code is stored.
QString ViewSession::GetModelConfigFolder() const
{
    const DeviceStateMirror& state = m_link.m_state;
    switch (state.m_deviceKind) {
    case DeviceKind::Processor:
        return m_appFolder + ModelFolder(state.m_modelCode);
    case DeviceKind::Separation:
        return m_appFolder + SeparationModelFolder(state.m_modelCode);
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        break;
    }
    return m_appFolder;
}

std::optional<int> ViewSession::SourceCodeToInput(int code) const
{
    // Without a model object there is no code table to go by, so the answer is no input rather
    // than a guess.
    if (!m_pDeviceType) {
        return std::nullopt;
    }
    return m_pDeviceType->SourceCodeToInput(code);
}

void ViewSession::SetWarpInputSize(int width, int height)
{
    WarpEngine().SetInputSize(width, height);
}

void ViewSession::SaveUseModeNames(int flag)
{
    if (m_persistence != nullptr) {
        m_persistence->SaveUseModeNames(FileContext(), flag != 0, m_names,
                                        m_link.m_state.m_userModeSaved);
    }
}

// Called by the link after replies were handled. Scale and scroll extent are reset first, because
// the wall refresh at the end passes the stored extent on; a zoom or scroll position set before
// the reply is therefore lost.
void ViewSession::RefreshAfterReplies()
{
    SetWallScale(kDefaultWallScale, kDefaultWallScale);
    SetScrollExtent(0, 0);
    RefreshInputPane();
    OnInitialUpdate();
}

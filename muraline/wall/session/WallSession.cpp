/*
 * Keeps one wall's drawing state, names and input types in step with the device session and the
 * profile. The constructor fills in defaults, applies the language, loads stored names, runs a
 * device reset, and only then attaches the connection and registers the commands. After that,
 * replies come back through RefreshAfterReplies, while file contexts, frame contexts and state
 * records are assembled from current values when asked for. The destructor withdraws the commands
 * first, saves while the profile still has its model, and then detaches. Persistence and frame
 * labels may be null, and then loading, saving or labelling is skipped.
 */
#include "wall/session/WallSession.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "device/SeparationFolders.h"
#include "fusion/warp/WarpEngine.h"
#include "link/protocol/HexText.h"
#include "models/ModelFactory.h"
#include "osd/api/OsdPictureFlags.h"
#include "scenes/api/ScheduleRunning.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "shell/language/AppConfig.h"
#include "shell/language/FrameLabels.h"
#include "sources/api/InputSignals.h"
#include "wall/model/InputPaneUse.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallRefresh.h"

namespace {

constexpr int kSignalInputs = 24;
constexpr std::size_t kModelUiCaptionCount = 11;
constexpr int kInputsWithSignalAtStart = 8;
// The scale factor of both axes of the wall drawing after a reply and after the device reset.
constexpr int kDefaultWallScale = 10;

} // namespace

DeviceSession::Environment DeviceSessionEnvironment(const ViewEnvironment& environment)
{
    // The values are matched to the fields by position, so their order must follow the structure.
    // Both callbacks copy the frame pointer and do nothing when it is null; otherwise the frame
    // services must live as long as the callbacks can be called.
    return {environment.commands,
            environment.serialLink,
            environment.networkLink,
            environment.communicationDialog,
            environment.connectorOptions,
            [frame = environment.frameServices](bool connected) {
                if (frame != nullptr) {
                    frame->ShowLinkStatus(connected);
                }
            },
            [frame = environment.frameServices](const QString& text) {
                if (frame != nullptr) {
                    frame->ShowStatusMessage(text);
                }
            }};
}

WallSession::WallSession(DeviceSession& device, DeviceProfile& profile, InputSignals& inputs,
                         UserModeFacts& userModes, ScheduleRunning& schedule,
                         const ScreenGaps& gaps, const ViewEnvironment& environment,
                         WallRefresh& refresh, ViewWindow window, const SessionFacts& facts)
    : m_refresh(refresh), m_window(window), m_session(device), m_profile(profile), m_inputs(inputs),
      m_userModes(userModes), m_schedule(schedule), m_gaps(gaps), m_wall(m_document),
      m_facts(facts), m_effects(device.Events()), m_chosenSource(device.Events()),
      m_windowFlags(device.Events()), m_persistence(environment.persistence),
      m_frameLabels(environment.frameLabels), m_frameServices(environment.frameServices),
      m_accountDialog(environment.accountDialog), m_accountsAllowed(environment.accountsAllowed)
{
    // The callback holds this session's address, so the destructor replaces it with an empty one.
    m_session.SetReplyRefresh([this] { RefreshAfterReplies(); });

    // The profile must already hold a model object when the session is made. The layout filled
    // here supplies the cell size that the input sizes below start from.
    m_profile.DeviceType()->GetDefaultLayout(m_wall.m_screenLayout);

    m_wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());

    for (int input = 0; input < kSignalInputs; ++input) {
        m_inputs.SetSizeAt(static_cast<std::size_t>(input),
                           {m_wall.m_screenLayout.cellWidth, m_wall.m_screenLayout.cellHeight});
    }

    for (int input = 0; input < kSignalInputs; ++input) {
        m_inputTypeNames.Set(input, QStringLiteral("DVI"));
    }
    m_inputTypeNames.SetStale(false);
    // Inputs 0 to 7 start with their signal flag set; this loop leaves the others as they are.
    for (int input = 0; input < kInputsWithSignalAtStart; ++input) {
        m_wall.m_signalFlags[static_cast<std::size_t>(input)] = 1;
    }

    // The language has to be loaded before the captions and the default tree names, which are both
    // chosen by it.
    m_session.LoadLanguage();
    if (environment.frameLabels != nullptr) {
        m_session.Texts().ApplyLanguage(m_session.Language(), *environment.frameLabels);
    } else {
        // With no frame to label, the session's own captions must still be filled for the
        // language.
        m_session.Texts().FillCaptionTables(m_session.Language());
    }
    // The trees' default names are in the language the console starts in.
    InitTreeNames();

    // Stored names are read after the defaults are in place; the other way round, the defaults
    // would be written after the loaded names.
    if (m_persistence != nullptr) {
        LoadSignalNames(FileContext());
        m_persistence->LoadCommunicateState(FileContext(), m_names);
    }
    // The language was applied to the frame above.
    WriteTreeTexts();

    // The wall drawing is the session's own part of a device reset; it goes before the
    // controllers, which are connected after the session is made.
    QObject::connect(&m_session.Events(), &DeviceEvents::deviceReset, [this] {
        ResetWallDrawing();
        SetWallScale(kDefaultWallScale, kDefaultWallScale);
        SetScrollExtent(0, 0);
    });
    // Comes after the connection above, so that a deviceReset signal raised by this call already
    // finds the wall's handler.
    m_profile.ResetDeviceState();

    // The connection object must exist before the profile gets its plain pointer and the device
    // session its seams. The session remains the owner.
    m_connect = std::make_unique<ViewConnection>(*this, environment.setupDialogs);
    m_profile.SetWallSwitch(m_connect.get());
    m_session.Attach(m_profile, m_profile, m_connect->Seams());
    // Registering comes last because it announces a state change, and the state callbacks read the
    // profile and the session.
    RegisterCommands();
}

WallSession::~WallSession()
{
    // First: a refresh while the parts go must not ask them for their states.
    m_registeredCommands.reset();
    // Names and state are saved before the model object is removed, since FileContext and the
    // source count read the profile's kind and model.
    SaveSignalNames(true);
    const QString kindFile = m_profile.KindIniPath();
    SaveAppState(kindFile);
    m_profile.SetModelObject(nullptr);
    m_session.SetReplyRefresh({});
    m_session.Detach();
    // The profile holds a plain pointer to m_connect, which is destroyed with this session's
    // members.
    m_profile.SetWallSwitch(nullptr);
}

void WallSession::RegisterCommands()
{
    const auto nothing = [](int) {
    };
    // An unset permission callback counts as not allowed. The callback is asked again each time,
    // so a change of rights takes effect without registering anew.
    const auto accountsAllowed = [this] {
        return m_accountsAllowed && m_accountsAllowed();
    };
    // Permission is checked here as well as in the command's state, because that state may have
    // been read before the rights changed.
    const auto userAdmin = [this, accountsAllowed](int) {
        if (m_accountDialog && accountsAllowed()) {
            m_accountDialog(m_session.Language(), m_window.widget);
        }
    };
    const auto userAdminState = [accountsAllowed](int) {
        return CommandState{accountsAllowed(), false, std::nullopt};
    };
    const auto selectModel = [this](int command) {
        OnSelectDeviceModel(command);
    };
    // A model is marked as current under the Processor kind alone, so an equal model code under
    // another kind does not mark it.
    const auto selectedModel = [this](int command) {
        return CommandState{true,
                            m_profile.Kind() == DeviceKind::Processor &&
                                ModelCodeFromCommand(command) == m_profile.Model(),
                            std::nullopt};
    };
    const auto switchKind = [this](int command) {
        OnSwitchDeviceKind(command);
    };
    const auto kindState = [this](int command) {
        return KindCommandState(command);
    };
    m_registeredCommands.emplace(m_session.Commands());
    // Each entry gives the first and last command of a range, the action and the state callback; a
    // single command repeats its number. The action receives the command itself, which is how one
    // entry serves all models. ID_SELECT_KIND has a state but an action that does nothing.
    m_registeredCommands->Add({
        {ID_SCREEN_GROUP, ID_SCREEN_GROUP, nothing, {}},
        {ID_INSERT_IMAGE_BUTTON, ID_INSERT_IMAGE_BUTTON, nothing, {}},
        {ID_USER_ADMIN, ID_USER_ADMIN, userAdmin, userAdminState},
        {ID_FIRST_MODEL, ID_LAST_MODEL, selectModel, selectedModel},
        {ID_SELECT_KIND, ID_SELECT_KIND, nothing, kindState},
        {ID_SWITCH_PROCESSOR, ID_SWITCH_EDGE_BLENDING, switchKind, kindState},
    });
    // Sent after the entries are in, so that whoever reads the states in answer finds the new
    // commands.
    m_session.Commands().NotifyStateChanged();
}

// The context points at the session's texts and, for the Processor kind, at the profile's model
// object. Make a new one after a change of model or language instead of keeping an old one.
ViewFileContext WallSession::FileContext() const
{
    ViewFileContext context;
    context.modelConfigFolder = m_profile.GetModelConfigFolder();
    context.deviceKind = m_profile.Kind();
    context.modelCode = m_profile.Model();
    context.model = m_profile.Kind() == DeviceKind::Processor ? m_profile.DeviceType() : nullptr;
    context.language = m_session.Language();
    context.texts = &m_session.Texts();
    return context;
}

// Connection, saved tables and scene names are passed as pointers to live objects, while values
// such as the language and the source count are taken now. Use the record at once, or the two
// groups may no longer match.
AppStateRecord WallSession::AppState() const
{
    AppStateRecord record;
    record.connection = &m_session.Connection();
    record.kindSection = m_profile.KindIniSection();
    record.language = m_session.Language();
    record.modelCode = m_profile.Model();
    record.currentUserMode = m_userModes.CurrentUserMode();
    record.pictureState = OsdFlags().OriginalSize();
    record.osdState = OsdFlags().OsdOpen();
    record.advancedEffect = m_effects.LastShapedEffect();
    record.scheduleRunning = m_schedule.IsRunning();
    record.sourceCount = GetSourceTreeItemCount();
    record.saved = &m_userModes.SavedTables();
    record.sceneNames = &m_names.m_sceneNames;
    record.writeScene = m_sceneWriter;
    return record;
}

void WallSession::SaveSignalNames(bool writeSeparationModes)
{
    if (m_persistence == nullptr) {
        return;
    }
    // The names now shown in the source tree go along with the stored ones; without frame services
    // the list is empty.
    const QStringList treeTexts = m_frameServices != nullptr
                                      ? m_frameServices->TopLevelTexts(GetSourceTreeId())
                                      : QStringList();
    m_persistence->SaveSignalNames(FileContext(), writeSeparationModes, treeTexts, m_names,
                                   m_userModes.SavedTables());
}

void WallSession::LoadSignalNames(const ViewFileContext& context)
{
    if (m_persistence == nullptr) {
        return;
    }
    // Loading fills a copy, which must be handed back for the user modes to see it.
    UserModeSavedTables saved = m_userModes.SavedTables();
    m_persistence->LoadSignalNames(context, m_names, saved);
    m_userModes.SetSavedTables(saved);
}

void WallSession::LoadModelFiles()
{
    if (m_persistence == nullptr) {
        return;
    }
    // One context serves all three loads, so the names, input types and communication state are
    // read for the same model and language.
    const ViewFileContext context = FileContext();
    LoadSignalNames(context);
    m_persistence->LoadInputTypes(context, m_inputTypeNames);
    m_persistence->LoadCommunicateState(context, m_names);
}

LayoutFrameContext WallSession::FrameContext() const
{
    LayoutFrameContext context;
    context.m_allotype = m_allotype;
    context.m_windowModify = m_windowModify;
    context.m_frameRate = m_running.FrameRate();
    context.m_screenGroupCount = m_wall.m_screenGroupCount;
    context.m_linkUsable = m_session.Sender().IsLinkOpen();
    context.m_inputTypeNames = m_inputTypeNames.Names();
    const int items = GetSourceTreeItemCount();
    // Tree items count from 1 and the list from 0, so the flag of item 5 lies at index 4. The
    // count is read once before the loop, as each call builds a new query.
    for (int item = 1; item <= items; ++item) {
        context.m_sourceSubItems.push_back(IsSourceSubItem(item));
    }
    return context;
}

void WallSession::SaveAppState(const QString& kindFile)
{
    if (m_persistence != nullptr) {
        m_persistence->SaveAppState(FileContext(), kindFile, AppState());
    }
}

void WallSession::SetWallScale(int scaleX, int scaleY)
{
    m_wall.m_screenLayout.zoomX = scaleX;
    m_wall.m_screenLayout.zoomY = scaleY;
}

void WallSession::SetScrollExtent(int width, int height)
{
    m_wall.m_screenLayout.scrollWidth = width;
    m_wall.m_screenLayout.scrollHeight = height;
}

ModelUiTexts WallSession::BuildModelUiTexts() const
{
    // The captions of the screen-mode, wall and output commands, in the record's order.
    static constexpr std::array<int, kModelUiCaptionCount> kCaptions = {120, 123, 126, 132, 25, 26,
                                                                        130, 143, 140, 141, 142};
    ModelUiTexts record;
    // One index runs through all three groups, so their order is fixed: captions at 0 to 10,
    // signal names from 11, then the 24 input types. Another caption would shift everything after
    // it, and the record must have room for the whole sum.
    std::size_t next = 0;
    for (const int caption : kCaptions) {
        record.texts[next++] = m_session.Texts().Caption(caption);
    }
    for (const QString& name : m_names.m_signalNames) {
        record.texts[next++] = name;
    }
    for (int input = 0; input < kSignalInputs; ++input) {
        record.texts[next++] = m_inputTypeNames.Names().value(input);
    }
    return record;
}

// Redraws with whatever extent the layout holds at that moment, so set a new extent before the
// call. RefreshAfterReplies uses it in the same way.
void WallSession::OnInitialUpdate()
{
    const ScreenLayout& layout = m_wall.m_screenLayout;
    m_refresh.RefreshWall(layout.scrollWidth, layout.scrollHeight);
}

// Scale and scroll extent are not touched here; the reset handler sets them right after this call.
// The window list stays as it is too.
void WallSession::ResetWallDrawing()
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
    // This flag belongs to the session, not to the wall state, and reaches the layout frames
    // through FrameContext.
    m_windowModify = true;
    m_wall.m_gridPenColour = 0;
    m_wall.m_screenLayout.currentWall = 1;
    m_wall.m_screenLayout.previousWall = 1;
    m_wall.m_selectionMarks.fill(0);
}

// No value comes back when the profile has no model object; otherwise the model decides which
// codes it knows.
std::optional<int> WallSession::SourceCodeToInput(int code) const
{
    if (m_profile.DeviceType() == nullptr) {
        return std::nullopt;
    }
    return m_profile.DeviceType()->SourceCodeToInput(code);
}

void WallSession::SetWarpInputSize(int width, int height)
{
    WarpEngine().SetInputSize(width, height);
}

void WallSession::SaveUseModeNames(int flag)
{
    if (m_persistence != nullptr) {
        // Every flag other than 0 counts as true, so 2 has the same effect as 1.
        m_persistence->SaveUseModeNames(FileContext(), flag != 0, m_names,
                                        m_userModes.SavedTables());
    }
}

// Called by the device session after replies. Scale returns to 10 by 10 and the extent to 0 by 0
// before the redraw, so a zoom set earlier does not survive a reply.
void WallSession::RefreshAfterReplies()
{
    SetWallScale(kDefaultWallScale, kDefaultWallScale);
    SetScrollExtent(0, 0);
    RefreshInputPane();
    OnInitialUpdate();
}

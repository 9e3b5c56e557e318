/*
 * Builds the parts of the console in order of dependence and connects them: the device session,
 * the facts fed by its events, the wall session, then the controllers for preview, wall, sources,
 * scenes, maintenance, OSD, fusion, settings and set-up. A part gets references to those made
 * before it. Where an earlier part needs a later one, it gets a callback that looks the later one
 * up through the console, so such a callback must not run until construction is done. The
 * destructor takes the controllers down in the opposite order.
 */
#include "app/Console.h"

#include "ProgramFolder.h"
#include "app/NewWindowWiring.h"
#include "link/protocol/ByteReader.h"
#include "link/session/CommunicationChoice.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/dialogs/SceneFileDialogs.h"
#include "setup/WizardSourcePrompt.h"
#include "wall/session/SessionPrograms.h"
#include "wall/session/SessionSourceTreeHost.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/view/CMURALINEView.h"

namespace {

// The OSD's seams into the sessions, which outlive it.
OsdSessionLink OsdLinkOf(const DeviceSession& device, const WallSession& session)
{
    // The frame services are read once, when the link is made, while the language, the tree id and
    // the link check are asked for at each call. The lambdas hold references, so both sessions
    // must outlive whoever keeps the link.
    return {
        .language = [&device] { return device.Language(); },
        .frameServices = session.FrameServices(),
        .sourceTreeId = [&session] { return session.GetSourceTreeId(); },
        .linkOpenOrSayWhy = [&session] { return session.LinkOpenOrSayWhy(); },
    };
}

} // namespace

Console::Console(const ViewEnvironment& environment, const WallEnvironment& wall,
                 const SettingsEnvironment& settings, const InputOptionDialogs& inputOptions,
                 MaintenanceDialogs maintenance, SetupController::SetupDialogs setup,
                 FusionDialogs fusion, QWidget* parent)
    : m_view(std::make_unique<CMURALINEView>(parent))
{
    // The parts below get this plain pointer, as their window, as a target of callbacks or as
    // parent, while m_view keeps the ownership.
    CMURALINEView* view = m_view.get();
    const ViewWindow window{view, view};
    // The device: the session with its channel and the profile of the device's kind and model.
    m_device = std::make_unique<DeviceSession>(DeviceSessionEnvironment(environment), window);
    // The profile and the fact objects after it take the device's events, so they follow the
    // device; the wall session takes references to them, so they precede it.
    m_profile = std::make_unique<DeviceProfile>(m_device->Events(), environment.models);
    m_inputSignals = std::make_unique<InputSignals>(m_device->Events());
    m_osdPictureFlags = std::make_unique<OsdPictureFlags>(m_device->Events());
    m_outputColours = std::make_unique<OutputColours>(m_device->Events());
    m_audioSync = std::make_unique<AudioSync>(m_device->Events());
    m_monitorMode = std::make_unique<MonitorMode>(m_device->Events());
    m_userModes = std::make_unique<UserModeFacts>(m_device->Events());
    m_screenGaps = std::make_unique<ScreenGaps>(m_device->Events());
    // The schedule flag is the console's own member, handed to the session here and to the scenes
    // and the settings further down, so that all three work with the same one.
    m_session = std::make_unique<WallSession>(
        *m_device, *m_profile, *m_inputSignals, *m_userModes, m_scheduleRunning, *m_screenGaps,
        environment, *view, window,
        SessionFacts{*m_osdPictureFlags, *m_outputColours, *m_audioSync, *m_monitorMode});

    // The live previews: the receiver programs, the frame hand-off into the view and the display
    // preview in the frame's pane.
    m_preview = std::make_unique<PreviewController>(
        PreviewController::Hooks{
            [view](qint64 sender, int tag, const PreviewPicture& picture) {
                // The view's answer is passed back to the preview, which hands over the frame.
                return view->OnReceiverFrame(sender, tag, picture);
            },
            [view](const PreviewPicture& picture) { return view->OnPreviewFrame(picture); },
            [this] { return int(m_profile->Model()); },
            ProgramFolder::ReceiversFolder(QCoreApplication::applicationDirPath())},
        DisplayParts{.context = m_device->Context(),
                     .linkStatus = m_device->Status(),
                     .connection = m_device->Connection(),
                     .setEchoOn = [device = m_device.get()](bool on) { device->SetEchoOn(on); },
                     .timers = m_device->Timers(),
                     .trees = *m_session,
                     .frameServices = m_session->FrameServices(),
                     .pane = wall.displayPane,
                     .treeChildren = wall.treeChildren});

    // The wall: its commands, the canvas and its gestures, the layers, the tours; the canvas
    // draws the preview's live thumbnails.
    m_wall = std::make_unique<WallController>(
        *m_session, *m_screenGaps, wall, m_preview->Display(),
        WallController::ReplyDialogs{environment.portMapDialog, environment.timingDialog}, view);

    // The inputs: EDID, VGA and the per-input options.
    WallSession* const session = m_session.get();
    // The programs and the tree host made for this controller are built over the session, which
    // therefore has to outlive them; the destructor resets m_sources well before m_session.
    m_sources = std::make_unique<SourcesController>(
        m_device->Context(),
        SourcesParts{*m_profile, session->Wall(), *m_inputSignals, session->InputTypes(),
                     session->SourceRecords(), m_device->Status(), m_device->Answers(),
                     session->FrameServices(), *session,
                     std::make_shared<SessionPrograms>(*session),
                     std::make_shared<SessionSourceTreeHost>(*session),
                     [device = m_device.get()] { return device->Language(); },
                     [session] {
                         // Fetched at each call, not once at construction.
                         return session->SourceTrees();
                     }},
        wall.edidDialogs, inputOptions, environment.inputDialogs);

    // Scenes and schedules; a scene's pictures go up through the OSD's uploads.
    m_scenes = std::make_unique<ScenesController>(
        m_device->Context(),
        SceneParts{.trees = *session,
                   .redraw = *session,
                   .frames = *session,
                   .nameFiles = *session,
                   .sourceReplies = *session,
                   .userModeReplies = *session,
                   .frameServices = session->FrameServices(),
                   .syncProbe = m_device->SyncProbe(),
                   .gaps = session->Gaps(),
                   .chosenSource = session->ChosenSource(),
                   .answers = m_device->Answers(),
                   .language = [device = m_device.get()] { return device->Language(); },
                   .setLanguage =
                       [device = m_device.get()](int language) { device->SetLanguage(language); },
                   .profile = *m_profile,
                   .wall = session->Wall(),
                   .names = session->Names(),
                   .inputTypes = session->InputTypes(),
                   .inputSignals = *m_inputSignals,
                   .timers = m_device->Timers(),
                   .allotype = session->Allotype(),
                   .running = session->Running(),
                   .effects = session->Effects(),
                   .outputColours = *m_outputColours,
                   .monitorMode = *m_monitorMode,
                   .userModes = *m_userModes,
                   .schedule = m_scheduleRunning},
        MakeSceneFileDialogs(view),
        [this](const ScenePicture& picture, int) { return m_osd->UploadScenePicture(picture); },
        view);

    // Maintenance: the versions, the registers, the monitoring replies and the device's waits
    // after the screen groups and the factory default.
    DeviceSession* const device = m_device.get();
    // Gives maintenance the three switches it needs on the device (block transfer, echo and boot
    // mode) as functions, together with the device's status, connection and answers. They capture
    // the plain device pointer, so the device must outlast the controller.
    MaintenanceLink maintenanceLink{
        device->Status(),
        device->Connection(),
        device->Answers(),
        [device](BlockTransferPort* blocks) { device->SetBlockTransfer(blocks); },
        [device](bool on) { device->SetEchoOn(on); },
        [device](bool boot) {
            device->SetBootMode(boot);
        }};
    m_maintenance = std::make_unique<MaintenanceController>(
        m_device->Context(), std::move(maintenanceLink), m_device->Timers(), *m_monitorMode,
        std::move(maintenance), view);

    // The device's user modes exported into the model's scene files, on the console's request:
    // read by the state read-back of the model's family first, where it has one.
    m_maintenance->Transfers().m_replies.SetSceneExport(
        m_device->Routes().Pending(),
        [this](const ExportDataRoute& route, const ByteReader& frame) {
            // Not every route has a decoder. Where there is one it has to run before the export,
            // which would otherwise write the state from before this reply.
            if (route.decoder) {
                m_device->RunRoute(*route.decoder, frame);
            }
            // A frame too short for this byte counts as 0. An empty file name means there is
            // nothing to export, and the reply is dropped.
            const QString file = UserModeSceneFile(frame.U8(1).value_or(0));
            if (!file.isEmpty()) {
                // Folder and name are joined as they stand, with no separator added here.
                m_scenes->Scenes().ExportScene(m_profile->GetModelConfigFolder() + file);
            }
        });

    // OSD pictures and subtitles.
    m_osd = std::make_unique<OsdController>(
        m_device->Context(),
        OsdParts{OsdLinkOf(*m_device, *m_session), m_session->Wall(), m_session->Allotype(),
                 m_session->InputTypes(), *m_osdPictureFlags},
        m_wall->Canvas(),
        OsdController::ViewHooks{[this] { return m_wall->Gestures().CurrentPicture(); },
                                 wall.selectedOsdIndex, [view] { view->update(); },
                                 [this](const QString& scene) {
                                     // The OSD calls a scene through the scenes controller, while
                                     // the scenes upload their pictures through the OSD; callbacks
                                     // on the console's members close that circle.
                                     m_scenes->Scenes().CallScene(scene);
                                 }},
        MakeOsdWindows(view), view);
    // The wall was made before the OSD, so it gets this function only now. The destructor takes it
    // back just before the OSD goes.
    m_wall->SetOsdPictureFiles([this](int osdNumber, int windowNumber, int width, int height) {
        return m_osd->CreateOsdPictureFile(osdNumber, windowNumber, width, height);
    });

    // Projector fusion.
    fusion.repaintPreview = [view] {
        // The caller cannot know the view, so the console fills in this hook and the status hook
        // itself. Both have to be set before the dialogs are moved into the fusion controller
        // below.
        view->update();
    };
    fusion.showStatus = [this](const QString& text) {
        // The frame services may be null; the text is then dropped.
        if (ViewFrameServices* frame = m_session->FrameServices()) {
            frame->ShowStatusMessage(text);
        }
    };
    // Made ahead of the controller, which is given the links this object provides.
    m_fusionLinks = std::make_unique<FusionSessionLinks>(*m_device, view);
    m_fusion = std::make_unique<FusionController>(m_device->Context(), m_fusionLinks->Links(),
                                                  std::move(fusion));

    // The processor's settings; the edge-blending Reset starts the fusion channels afresh.
    m_settings = std::make_unique<SettingsController>(
        m_device->Context(),
        SettingsParts{*m_profile,
                      m_session->Wall(),
                      m_session->Names(),
                      m_session->SourceRecords(),
                      m_session->InputTypes(),
                      *m_inputSignals,
                      m_device->Timers(),
                      m_session->Allotype(),
                      *m_session,
                      *m_session,
                      *m_session,
                      *m_session,
                      *m_session,
                      m_session->FrameServices(),
                      *m_screenGaps,
                      m_session->Running(),
                      m_session->Programs(),
                      m_session->ChosenSource(),
                      *m_outputColours,
                      *m_audioSync,
                      *m_userModes,
                      m_scheduleRunning,
                      m_device->Status(),
                      m_device->SyncProbe(),
                      [&device = *m_device] { return device.LinkOf(LinkPath::Network); },
                      [&device = *m_device](bool on) {
                          device.SetEchoOn(on);
                      }},
        SettingsController::Siblings{m_wall->Canvas(), m_wall->Prompt(), m_wall->Tours(),
                                     m_scenes->Scenes(), m_scenes->ScreenPower(), *m_osd, *m_fusion,
                                     NewWindowStepsOf(*m_session),
                                     [this] {
                                         // The settings have no reference to the preview and reach
                                         // its pane through this callback.
                                         Preview().UpdateDisplayPane();
                                     }},
        settings, view);

    // The wall's playback settings are written straight into the output switches, which belong to
    // the settings controller. That is why the sinks are set after it is made and cleared before
    // it is destroyed.
    m_wall->SetPlaybackSinks(
        [this](bool first) { m_settings->Outputs().Switches().playTypeFirst = first; },
        [this](bool output50Hz, bool multiSync) {
            OutputSwitches& switches = m_settings->Outputs().Switches();
            switches.output50Hz = output50Hz;
            switches.multiSyncOn = multiSync;
        });

    // Screen navigation and the set-up wizard: the connect step opens the chosen link, the
    // command runs the sheet, the wall applies the result; the zoom dialog runs over the record
    // the wizard keeps, with the pictures the device reported for the windows' sources.
    m_wall->Wizard().SetSteps(
        {[this] { m_osd->RefreshOsdFigures(true); },
         [this, zoom = setup.zoom](WizardSettings& record, const std::function<void()>& apply) {
             // The zoom function was copied out of the set-up dialogs, which are moved away
             // further down. It may be empty, and the step then does nothing.
             if (!zoom) {
                 return;
             }
             const InputSignals& inputs = *m_inputSignals;
             const WindowZoom::PictureOf picture =
                 [&inputs](int source) -> std::optional<WindowZoom::Picture> {
                 // Sources count from 1 and the table from 0: source 1 reads entry 0 and source
                 // kInputTableSize the entry one below that number. A source of 0 or beyond the
                 // table has no picture.
                 if (source < 1 || source > kInputTableSize) {
                     return std::nullopt;
                 }
                 const SignalSize size = inputs.SizeAt(static_cast<std::size_t>(source - 1));
                 return WindowZoom::Picture{size.width, size.height};
             };
             // The language is read when the step runs, so a change since start-up is followed.
             zoom(m_device->Texts().Language(), record, picture, apply);
         }});
    m_setup = std::make_unique<SetupController>(
        m_device->Context(),
        SetupController::Wall{
            [this](WizardSettings& stored, WizardSettings request, std::function<void()> finished) {
                // The callback for the end travels on with the request, and the wall's answer goes
                // back to the wizard.
                return m_wall->Wizard().ApplyNavigationScreenParams(stored, request,
                                                                    std::move(finished));
            },
            [this] {
                std::pair<QStringList, QStringList> sources;
                // Without frame services both lists come back empty.
                if (ViewFrameServices* frame = m_session->FrameServices()) {
                    sources.first = frame->TopLevelTexts(m_session->GetSourceTreeId());
                }
                const QStringList& types = m_session->InputTypes().Names();
                // The second list gets as many entries as the first. QStringList::value gives an
                // empty text past the end, so with three sources and two types the third type is
                // empty rather than an invalid access.
                for (qsizetype k = 0; k < sources.first.size(); ++k) {
                    sources.second.append(types.value(k));
                }
                return sources;
            },
            [this, prompt = wall.sourceGroupPrompt](const std::vector<int>& sources) {
                // The prompt is copied into the lambda, because the environment it comes from is
                // only a reference parameter of this constructor.
                return WizardSourcePrompt::Confirm(sources, m_device->Texts(), *m_profile,
                                                   m_session->Names(), prompt);
            }},
        SetupController::Link{
            [this] {
                // Built from the connector's settings at the time of asking, so the wizard starts
                // from those in use.
                return CommunicationChoice{m_device->Connector().Settings(), QString()};
            },
            [this](const CommunicationChoice& choice) {
                return m_device->Connector().ConnectWith(choice);
            }},
        std::move(setup), view);

    // Comes last, when everything the view is given has been made, including the OSD behind the
    // placeholder callback. The fusion controller fills two of the parameters.
    view->Attach(
        *m_session, *m_wall, Preview(),
        [this](const QStringList& files) { m_osd->AdoptPlaceholders(files); }, *m_fusion,
        *m_fusion);
}

Console::~Console()
{
    // Set-up goes first, since its callbacks reach into the wall, the session and the device.
    m_setup.reset();
    // The wizard belongs to the wall, which lives on for a while; its steps lead to the OSD and
    // are cleared before that goes.
    m_wall->Wizard().SetSteps({});
    // Empty sinks keep the wall from writing into the settings destroyed on the next line.
    m_wall->SetPlaybackSinks({}, {});
    m_settings.reset();
    m_fusion.reset();
    // The wall's function for picture files leads into the OSD, so it is taken off first.
    m_wall->SetOsdPictureFiles({});
    m_osd.reset();
    // The scene export that the transfers' replies call goes with them.
    m_maintenance.reset();
    // From here the order is the construction's reversed, each part going before those it was
    // given references to.
    m_scenes.reset();
    m_sources.reset();
    m_wall.reset();
    m_preview.reset();
    // The device is not reset here, so it and the facts the session refers to still stand while
    // the session is destroyed.
    m_session.reset();
}

void Console::OnCommand(int command)
{
    // Commands enter through the device session alone; no controller is called from here.
    m_device->OnCommand(command);
}

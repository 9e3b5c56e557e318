#include "app/Console.h"

#include "link/protocol/ByteReader.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/dialogs/SceneFileDialogs.h"
#include "wall/view/CMURALINEView.h"

Console::Console(const ViewEnvironment& environment, const WallEnvironment& wall,
                 const SettingsEnvironment& settings, const InputOptionDialogs& inputOptions,
                 MaintenanceDialogs maintenance, QWidget* parent)
    : m_view(std::make_unique<CMURALINEView>(parent))
{
    CMURALINEView* view = m_view.get();
    const ViewWindow window{view, view};
    // The device: the session with its channel and the profile of the device's kind and model.
    m_device = std::make_unique<DeviceSession>(DeviceSessionEnvironment(environment), window);
    m_profile = std::make_unique<DeviceProfile>(m_device->Link().m_state, m_device->Events(),
                                                environment.models);
    m_session = std::make_unique<WallSession>(*m_device, *m_profile, environment, *view, window);

    // The live previews: the receiver programs and the frame hand-off into the view.
    m_preview = std::make_unique<PreviewController>(
        m_session->Receiver(),
        PreviewController::Hooks{
            [view](qint64 sender, int tag, const QByteArray& frame) {
                return view->OnReceiverFrame(sender, tag, frame);
            },
            [view](const QByteArray& frame) { return view->OnPreviewFrame(frame); },
            [this] { return int(m_device->Link().m_state.m_modelCode); },
            QCoreApplication::applicationDirPath()});

    // The wall: its commands, the canvas and its gestures, the layers, the tours, the preview.
    m_wall = std::make_unique<WallController>(
        *m_session, wall,
        WallController::ReplyDialogs{environment.portMapDialog, environment.timingDialog}, view);

    // The inputs: EDID, VGA and the per-input options.
    m_sources = std::make_unique<SourcesController>(
        m_device->Context(),
        SourcesParts{*m_device, m_session->Wall(), m_session->InputTypes(),
                     m_session->SourceRecords(), *m_session},
        wall.edidDialogs, inputOptions, environment.inputDialogs);

    // Scenes and schedules; a scene's pictures go up through the OSD's uploads.
    m_scenes = std::make_unique<ScenesController>(
        m_device->Context(),
        SceneParts{*m_session, *m_device, *m_profile, m_session->Wall(), m_session->Names(),
                   m_session->InputTypes(), m_device->Timers(), m_session->Allotype()},
        MakeSceneFileDialogs(view),
        [this](const ScenePicture& picture, int) { return m_osd->UploadScenePicture(picture); },
        view);

    // Maintenance: the versions, the registers, the monitoring replies and the device's waits
    // after the screen groups and the factory default.
    m_maintenance = std::make_unique<MaintenanceController>(
        m_device->Context(), m_device->Link(), m_device->Timers(), std::move(maintenance), view);

    // The device's user modes exported into the model's scene files, on the console's request:
    // read by the state read-back of the model's family first, where it has one.
    m_maintenance->Transfers().m_replies.SetSceneExport(
        m_device->Link().m_dispatcher.Pending(),
        [this](const ExportDataRoute& route, const ByteReader& frame) {
            if (route.decoder) {
                m_device->Link().m_dispatcher.Run(*route.decoder, frame);
            }
            const QString file = UserModeSceneFile(frame.U8(1).value_or(0));
            if (!file.isEmpty()) {
                m_scenes->Scenes().ExportScene(m_profile->GetModelConfigFolder() + file);
            }
        });

    // OSD pictures and subtitles.
    m_osd = std::make_unique<OsdController>(
        m_device->Context(),
        OsdParts{*m_device, m_session->Wall(), m_session->Allotype(), m_session->InputTypes(),
                 *m_session},
        m_wall->Canvas(),
        OsdController::ViewHooks{[this] { return m_wall->Gestures().CurrentPicture(); },
                                 wall.selectedOsdIndex, [view] { view->update(); },
                                 [this](const QString& scene) {
                                     m_scenes->Scenes().CallScene(scene);
                                 }},
        MakeOsdWindows(view), view);
    m_wall->SetOsdPictureFiles([this](int osdNumber, int windowNumber, int width, int height) {
        return m_osd->CreateOsdPictureFile(osdNumber, windowNumber, width, height);
    });

    // Projector fusion.
    m_fusion = std::make_unique<FusionController>(m_device->Context(), m_device->Link().m_state);

    // The processor's settings; the edge-blending Reset starts the fusion channels afresh.
    m_settings = std::make_unique<SettingsController>(
        m_device->Context(),
        SettingsParts{*m_device, *m_profile, m_session->Wall(), m_session->Names(),
                      m_session->SourceRecords(), m_session->InputTypes(), m_device->Timers(),
                      m_session->Allotype(), *m_session},
        SettingsController::Siblings{m_wall->Canvas(), m_wall->Prompt(), m_wall->Tours(),
                                     m_scenes->Scenes(), m_scenes->ScreenPower(), *m_osd, *m_fusion,
                                     [this] {
                                         m_wall->Preview().UpdateDisplayPane();
                                     }},
        settings, view);

    m_wall->SetPlaybackSinks(
        [this](bool first) { m_settings->Outputs().Switches().playTypeFirst = first; },
        [this](bool output50Hz, bool multiSync) {
            OutputSwitches& switches = m_settings->Outputs().Switches();
            switches.output50Hz = output50Hz;
            switches.multiSyncOn = multiSync;
        });

    view->Attach(
        *m_session, *m_wall, [this](const QStringList& files) { m_osd->AdoptPlaceholders(files); },
        [this] { return m_fusion->CurrentChannel(); });
}

Console::~Console()
{
    m_wall->SetPlaybackSinks({}, {});
    m_settings.reset();
    m_fusion.reset();
    m_wall->SetOsdPictureFiles({});
    m_osd.reset();
    // The scene export that the transfers' replies call goes with them.
    m_maintenance.reset();
    m_scenes.reset();
    m_sources.reset();
    m_wall.reset();
    m_preview.reset();
    m_session.reset();
}

void Console::OnCommand(int command)
{
    m_device->OnCommand(command);
}

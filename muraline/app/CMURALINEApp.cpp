#include "app/CMURALINEApp.h"

#include "MessageBoxSeam.h"
#include "ProgramFolder.h"
#include "WidgetMessageBox.h"
#include "app/ApplicationIdentity.h"
#include "app/MainFrameServices.h"
#include "app/PreeditPresetWiring.h"
#include "app/ProgramDialogs.h"
#include "app/TreeClickWiring.h"
#include "commands/CommandRegistry.h"
#include "models/ModelServices.h"
#include "models/PreeditUi.h"
#include "osd/WindowEffectForms.h"
#include "osd/dialogs/CBCGPInputDlg.h"
#include "osd/dialogs/CBCGPOSDPropertyDlg.h"
#include "osd/dialogs/CBCGPShortcutDlg.h"
#include "osd/dialogs/COSDSendDelayDlg.h"
#include "preedit/LiveModeCommands.h"
#include "scenes/ScenePersistence.h"
#include "scenes/SourceSettingsFile.h"
#include "scenes/dialogs/ScheduleDialogOpen.h"
#include "scenes/dialogs/UserModeDialogs.h"
#include "screens/dialogs/CSeparationDemoConfigDlg.h"
#include "screens/dialogs/CShapeSplice3ScreenDlg.h"
#include "screens/dialogs/OutputDialogs.h"
#include "screens/dialogs/PortMapDialogs.h"
#include "screens/dialogs/ScreenDialogs.h"
#include "screens/dialogs/SpliceDialogs.h"
#include "shell/accounts/AdminManager.h"
#include "shell/accounts/CUserLoginDlg.h"
#include "shell/accounts/Credentials.h"
#include "shell/accounts/UserConfig.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "shell/frame/MainFrameModelUi.h"
#include "shell/language/AppConfig.h"
#include "sources/InputOptionCommands.h"
#include "sources/dialogs/CBCGPVGACorrectionDlg.h"
#include "sources/dialogs/CBCGPVGACorrectionSDlg.h"
#include "sources/dialogs/CSourceEDIDDefineSettingDlg.h"
#include "sources/dialogs/EdidBurnDialogOpen.h"
#include "sources/dialogs/EdidSaveDialog.h"
#include "sources/dialogs/InputSettingDialogs.h"
#include "sources/dialogs/VgaAutoDialogs.h"
#include "wall/dialogs/CLoopConfigDlg.h"
#include "wall/dialogs/CSGroupConfigDlg.h"
#include "wall/view/CMURALINEView.h"

#include <QScreen>
#include <QSettings>

CMURALINEApp::CMURALINEApp(int& argc, char** argv)
    : QApplication(argc, argv), m_persistence(std::make_unique<ScenePersistence>()),
      m_commands(std::make_unique<CommandRegistry>())
{
    ApplicationIdentity::Apply();
    MessageBoxSeam::SetHandler(MessageBoxSeam::ShowWidgetMessageBox);
}

CMURALINEApp::~CMURALINEApp()
{
    // The live-mode and input-option commands leave the view's registry before the view goes.
    m_liveMode.reset();
    m_inputOptions.reset();
    delete m_view;
    if (m_modelUi) {
        ModelServices::SetFrame(nullptr);
    }
    if (m_screenDialogs) {
        ModelServices::SetScreenDialogs(nullptr);
    }
}

CMURALINEApp::Start CMURALINEApp::InitInstance()
{
    QString error;
    if (!ProgramFolder::Initialise(arguments(), &error)) {
        MessageBoxSeam::Request request;
        request.caption = QStringLiteral("MURALINE");
        request.text = error;
        request.type = MessageBoxSeam::MB_ICONERROR;
        MessageBoxSeam::Show(request);
        return Start::Failed;
    }

    CUserLoginDlg login(UserConfig(UserConfig::DefaultPath()), Credentials::DefaultPath(),
                        AppConfig::LanguageNumber());
    if (login.exec() != QDialog::Accepted) {
        return Start::Cancelled;
    }

    // The workspace keeps the frame's layout between runs, under the base section "Settings".
    m_workspace = std::make_unique<QSettings>(
        ProgramFolder::FilePath(QStringLiteral("Workspace.ini")), QSettings::IniFormat);
    m_workspace->beginGroup(QStringLiteral("Settings"));

    m_mainFrame = std::make_unique<CMainFrame>(login.LoggedInType(), m_workspace.get());
    m_mainFrame->LoadWorkspaceState();
    m_modelUi = std::make_unique<MainFrameModelUi>(*m_mainFrame);
    ModelServices::SetFrame(m_modelUi.get());
    m_screenDialogs = std::make_unique<ScreenDialogs>(m_mainFrame.get());
    ModelServices::SetScreenDialogs(m_screenDialogs.get());
    ViewEnvironment environment;
    environment.persistence = m_persistence.get();
    environment.frameLabels = m_mainFrame.get();
    m_frameServices = std::make_unique<MainFrameServices>(*m_mainFrame);
    environment.communicationDialog = ProgramDialogs::Communication;
    environment.accountDialog = [this](int language, QWidget* parent) {
        ProgramDialogs::Accounts(language, m_mainFrame->UserType(), parent);
    };
    environment.accountsAllowed = [this] {
        return AdminManager::MayManage(m_mainFrame->UserType());
    };
    environment.frameServices = m_frameServices.get();
    environment.portMapDialog = [this](const PortMapRequest& request) {
        PortMapDialogs::Open(request, m_mainFrame.get());
    };
    environment.timingDialog = [this](int language, const std::vector<std::uint8_t>& reply) {
        return ProgramDialogs::TimingReply(language, reply, m_mainFrame.get());
    };
    environment.commands = m_commands.get();
    environment.inputDialogs.saveEdid = [this](const QString& folder, const QString& name) {
        return AskEdidSavePath(m_mainFrame.get(), folder, name);
    };
    m_vgaDialogs = std::make_unique<VgaAutoDialogs>(m_mainFrame.get());
    environment.inputDialogs.vgaAuto = [this](int channel, const VgaValues& values) {
        return m_vgaDialogs->Report(channel, values);
    };
    InputSettingDialogs::FillReplyDialogs(environment.inputDialogs, m_mainFrame.get());
    m_mainFrame->AttachCommands(*m_commands);
    WallEnvironment wall;
    wall.sourceGroupPrompt = InputSettingDialogs::SourceGroupPromptDialogOver(m_mainFrame.get());
    MainFrameServices* frame = m_frameServices.get();
    wall.displayPane = frame;
    // The frame's trees as the session reads them; asked only once the view exists.
    wall.treeChildren = [this](int treeId) {
        return m_view ? m_view->Session().SourceTrees().ChildTexts(treeId)
                      : std::vector<QStringList>();
    };
    wall.selectedOsdIndex = [this] {
        return m_view ? m_view->Session().SourceTrees().GetSelectedOsdIndex() : 0;
    };
    wall.rightsLevel = [this] {
        return m_mainFrame->UserType();
    };
    wall.otherModeDialog = [this](int language, int currentMode) {
        return ProgramDialogs::OtherScreenMode(language, currentMode, m_mainFrame.get());
    };
    wall.screenGroupDialog = [this](int language, ModelCode code, int count, ScreenLayout& layout,
                                    ScreenGroups& groups) {
        return ProgramDialogs::ScreenGroups(language, code, count, layout, groups,
                                            m_mainFrame.get());
    };
    wall.screenGroupCountDialog = [this](int language, int count, int most) {
        return ProgramDialogs::ScreenGroupCount(language, count, most, m_mainFrame.get());
    };
    wall.screenGapDialog = [this](int language, ScreenGroups& groups, int current, int count,
                                  const DeviceLinkRef& link) {
        ProgramDialogs::ScreenGaps(language, groups, current, count, link, m_mainFrame.get());
    };
    wall.gridScreenDialog = [this](int language, GridScreenValues& values,
                                   const DeviceLinkRef& link) {
        return OutputDialogs::EditScreenGrid(language, values, link, m_mainFrame.get());
    };
    wall.syncSourceDialog = [this](int language, const SyncSource::Cards& cards,
                                   const SyncSource::Choice& stored) {
        return OutputDialogs::EditSyncSource(language, cards, stored, m_mainFrame.get());
    };
    wall.windowDialogs.windowName = [this](int language, int number, const QString& name) {
        return ProgramDialogs::WindowName(language, number, name, m_mainFrame.get());
    };
    wall.windowDialogs.property = [this](const PropertyDialogInputs& inputs) {
        return ProgramDialogs::WindowProperty(inputs, m_mainFrame.get());
    };
    wall.windowDialogs.windowInfo = [this](int language, const QStringList& lines) {
        ProgramDialogs::WindowInfo(language, lines, m_mainFrame.get());
    };
    const auto effectDialog = [this](int resourceId) {
        return [this, resourceId](int language, const EffectDialogValues& values) {
            return ProgramDialogs::WindowEffect(resourceId, language, values, m_mainFrame.get());
        };
    };
    wall.windowDialogs.transparency = effectDialog(WindowEffectForms::IDD_TRANSPARENCY);
    wall.windowDialogs.edgeFeather = effectDialog(WindowEffectForms::IDD_EDGE_FEATHER);
    wall.windowDialogs.matting = effectDialog(WindowEffectForms::IDD_MATTING);
    wall.spliceDialogs.editSplice = [this](int language, int currentGroup, ScreenGroups& groups,
                                           const SpliceWall& hooks) {
        return SpliceDialogs::EditSplice(language, currentGroup, groups, hooks, m_mainFrame.get());
    };
    wall.spliceDialogs.editMultiSplice =
        [this](int language, ModelCode code, MultiSpliceState& state, const DeviceLinkRef& link) {
            return SpliceDialogs::EditMultiSplice(language, code, state, link, m_mainFrame.get());
        };
    wall.shapeSpliceDialog = [this](int language, const QStringList& sources) {
        return CShapeSplice3ScreenDlg::Run(language, sources, m_mainFrame.get());
    };
    wall.demoDeviceDialog = [this](const DemoDevice::DialogSetup& setup) {
        return CSeparationDemoConfigDlg::Run(setup, m_mainFrame.get());
    };
    wall.edidDialogs.customEdid = [this](int language) {
        return CSourceEDIDDefineSettingDlg::Run(language, m_mainFrame.get());
    };
    wall.edidDialogs.burnEdid = [this](int language, const QString& programFolder,
                                       const DeviceLinkRef& link) {
        OpenEdidBurnDialog(language, m_edidBurnSelection, programFolder, link, m_mainFrame.get());
    };
    wall.tourDialogs.layoutLoop = [this](const LayoutLoopEditorInput& input) {
        return CLoopConfigDlg::Run(input, m_mainFrame.get());
    };
    wall.tourDialogs.sourceGroup = [this](const SourceGroupEditorInput& input) {
        return CSGroupConfigDlg::Run(input, m_mainFrame.get());
    };
    wall.tourDialogs.loopModeSelection = [this] {
        return m_mainFrame->LoopModeSelection();
    };
    wall.tourDialogs.showLoopMode = [this](int position) {
        m_mainFrame->ShowLoopMode(position);
    };
    SettingsEnvironment settings;
    settings.playback.playType = [this](int language, bool flag) {
        return UserModeDialogs::PlayType(language, flag, m_mainFrame.get());
    };
    settings.playback.playMemory = [this](int language, bool flag) {
        return UserModeDialogs::PlayMemory(language, flag, m_mainFrame.get());
    };
    settings.products.modeEffect = [this](const LanguageText& texts, int language, int code,
                                          int sixtieths) {
        return UserModeDialogs::ModeEffect(texts, language, code, sixtieths, m_mainFrame.get());
    };
    settings.delays.osdSendDelay = [this](int language, const QString& delay) {
        return COSDSendDelayDlg::Run(language, delay, m_mainFrame.get());
    };
    // The mode the user-mode menu was opened on.
    settings.selectedModeIndex = [this] {
        return m_mainFrame->ContextItem();
    };
    InputSettingDialogs::FillSourceDialogs(settings.inputDialogs, m_mainFrame.get());
    settings.inputDialogs.renameSource = [this](int language, int card, int port, int subIndex,
                                                const QString& name) {
        return ProgramDialogs::SourceName(language, card, port, subIndex, name, m_mainFrame.get());
    };
    settings.inputDialogs.charOverlay = [this](const CharOverlayDialogInput& input) {
        return ProgramDialogs::CharOverlay(input, m_mainFrame.get());
    };
    settings.renameModes = [this](int language, int selected, const std::vector<QString>& names,
                                  const std::vector<bool>&) {
        return ProgramDialogs::RenameModes(language, selected, names, m_mainFrame.get());
    };
    settings.inputCardPanel = [this](int language) {
        CBCGPInputDlg::Run(language, m_mainFrame.get());
    };
    settings.callMode = [this](int language, const UserModeChoice::NumberDialogSetup& setup) {
        return UserModeDialogs::CallMode(language, setup, m_mainFrame.get());
    };
    settings.saveMode = [this](int language, const UserModeChoice::NumberDialogSetup& setup) {
        return UserModeDialogs::SaveMode(language, setup, m_mainFrame.get());
    };
    settings.shortcut = [this](const ShortcutDialogInputs& inputs) {
        return CBCGPShortcutDlg::Run(inputs, m_mainFrame.get());
    };
    CPreeditOutlookPane* preedit = m_mainFrame->PreeditPane();
    // While live mode is open, renaming and invoking user modes act on the pre-edit presets.
    settings.preedit.isLive = [preedit] {
        return preedit->Pane().m_liveMode;
    };
    settings.preedit.renamePreset = [preedit] {
        PreeditPresetCommands::RenamePreset(preedit->Pane(), preedit->Presets());
    };
    settings.preedit.loadSelectedPreset = [preedit] {
        PreeditPresetCommands::LoadSelectedPreset(preedit->Pane(), preedit->Presets());
        preedit->update();
    };
    m_view = new CMURALINEView(environment, wall, settings);
    m_view->Schedules().SetDialogOpener(
        [this](const ScheduleDialogContext& context, ScheduleRunControl& run) {
            OpenScheduleDialog(m_mainFrame.get(), context, run);
        });
    VgaCommandHost vga;
    vga.adjust = [this](const VgaAutoOpening& opening) {
        m_vgaDialogs->Run(opening);
    };
    vga.correctEdges = [this](const VgaCorrectionOpening& opening) {
        return CBCGPVGACorrectionSDlg::Run(opening, m_mainFrame.get());
    };
    vga.correctPosition = [this](int language, int horizontal, int vertical) {
        return CBCGPVGACorrectionDlg::Run(language, horizontal, vertical, m_mainFrame.get());
    };
    vga.loadEdges = [this](int card, int port) {
        return SourceSettingsFile(m_view->Session().FileContext()).LoadVgaPosition(card, port);
    };
    vga.saveEdges = [this](int card, int port, const IntRect& edges) {
        return SourceSettingsFile(m_view->Session().FileContext())
            .SaveVgaPosition(card, port, edges);
    };
    m_view->Vga().SetHost(std::move(vga));
    m_inputOptions = std::make_unique<InputOptionCommands>(
        m_view->Session(), InputSettingDialogs::OptionDialogs(m_mainFrame.get()));
    m_screenDialogs->SetLinkOpenQuery([this] { return m_view->Session().Link().IsLinkOpen(); });
    m_mainFrame->AttachView(m_view);
    preedit->Pane().m_sourceGroupPrompt = wall.sourceGroupPrompt;
    preedit->WatchSourceTree(m_mainFrame->FindTree(PreeditUi::kSourceTree));
    preedit->SetWindowDialogs(wall.windowDialogs);
    preedit->SetPictureDialog([this](const OsdPictureProperty::Inputs& inputs) {
        return CBCGPOSDPropertyDlg::Run(inputs, m_mainFrame.get());
    });
    preedit->SetPresetHost(PresetHostOf(*m_mainFrame, *preedit));
    m_view->Osd().SetPreeditInvoke([preedit] {
        if (!preedit->Pane().m_liveMode) {
            return false;
        }
        if (PreeditPresetCommands::InvokeOsd(preedit->Pane(), preedit->Presets())) {
            preedit->update();
        }
        return true;
    });
    ConnectPresetCommands(m_view->Session().Commands(), *m_mainFrame, *preedit);
    LiveModeHost liveHost;
    liveHost.showPreeditBar = [this](bool show) {
        m_mainFrame->ShowPreeditBar(show);
    };
    liveHost.repaintPane = [preedit] {
        preedit->update();
    };
    liveHost.repaintWall = [this] {
        m_view->update();
    };
    m_liveMode = std::make_unique<LiveModeCommands>(m_view->Session(), preedit->Pane(),
                                                    std::move(liveHost), m_mainFrame.get());
    ConnectTreeClicks(*m_mainFrame, *m_view);
    // Without a window manager a maximised window keeps its own size: start at the full screen.
    m_mainFrame->setGeometry(primaryScreen()->availableGeometry());
    m_mainFrame->showMaximized();
    return Start::Running;
}

int CMURALINEApp::Run()
{
    return exec();
}

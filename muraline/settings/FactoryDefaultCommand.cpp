#include "settings/FactoryDefaultCommand.h"

#include "MessageBoxSeam.h"
#include "link/protocol/ShortFrame.h"
#include "models/DeviceType_State.h"
#include "osd/api/OsdSendDelay.h"
#include "scenes/api/ScheduleRunning.h"
#include "screens/api/ScreenGaps.h"
#include "settings/FactoryFiles.h"
#include "settings/FactoryInputNames.h"
#include "settings/OpenWindowCommand.h"
#include "sources/api/InputSignals.h"
#include "wall/api/DevicePrograms.h"
#include "wall/api/RunningState.h"
#include "wall/session/KindLayouts.h"
#include "wall/session/ViewConnection.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int kCaption = 16;
constexpr int kWaitMs = 100;
constexpr ModelCode k3150 = 27;

// The models whose first inputs the device flags again (reply 92), and how many.
int FlaggedInputs(ModelCode code)
{
    switch (code) {
    case 1:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return 8;
    case 28:
    case 29:
        return 7;
    default:
        return 0;
    }
}

// The 402 and the 703 open their window again after the reset.
bool OpensWindow(ModelCode code)
{
    return code == 1 || code == 11;
}

} // namespace

FactoryDefaultCommand::FactoryDefaultCommand(const SettingsParts& parts, OsdSendDelay& osdDelay,
                                             std::function<void()> updateDisplayPane)
    : m_session(parts.session), m_device(parts.device), m_running(parts.running),
      m_programs(parts.programs), m_profile(parts.profile), m_wall(parts.wall),
      m_names(parts.names), m_inputTypes(parts.inputTypes), m_inputSignals(parts.inputSignals),
      m_timers(parts.timers), m_allotype(parts.allotype), m_schedule(parts.schedule),
      m_osdDelay(osdDelay), m_updateDisplayPane(std::move(updateDisplayPane)),
      m_commands(parts.device.Commands())
{
    m_commands.Add(
        ID_FACTORY_DEFAULT, [this](int) { OnFactoryDefault(); },
        [this](int) { return CaptionedState(m_device.Texts().Caption(kCaption)); });
    m_commands.NotifyStateChanged();
}

void FactoryDefaultCommand::OnFactoryDefault()
{
    LanguageText& texts = m_device.Texts();
    if (texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONWARNING,
                             QStringLiteral("ResetParamText")) != MessageBoxSeam::IDOK) {
        return;
    }
    // Every file is ready before the device is told, so a failure leaves both sides as they were.
    EmptiedFiles files;
    if (!files.Prepare(FactoryFiles(m_profile.GetModelConfigFolder()))) {
        texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, QStringLiteral("FactoryFileFailText"),
                             files.FailedPath());
        return;
    }
    if (m_session.LinkOpenOrSayWhy()) {
        m_device.Routes().Pending().Expect(ReplyHandlerId::SettingResult);
        m_device.Sender().SendFrameTextQuiet(
            BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("04"),
                            QStringLiteral("01"), QStringLiteral("00"), QStringLiteral("00")));
    }
    if (!files.Commit()) {
        // The device is reset already: the console still follows it, and says what was left.
        qWarning() << "factory default: could not empty" << files.FailedPath();
        texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, QStringLiteral("FactoryFileFailText"),
                             files.FailedPath());
    }

    m_session.InitTreeNames();
    ResetInputNames();
    WallState& wall = m_wall;
    wall.m_pPictureList->Clear();
    wall.ClearWindows();
    ResetWall();
    ResetToolSettings();
    m_profile.ResetDeviceState();
    m_session.SaveSignalNames(true);
    if (OpensWindow(m_profile.Model())) {
        m_device.OnCommand(OpenWindowCommand::ID_OPEN_WINDOW);
    }
    m_session.OnInitialUpdate();
    m_session.RewriteKindConfig();
    m_device.Commands().NotifyStateChanged();
}

void FactoryDefaultCommand::ResetInputNames()
{
    const std::optional<QStringList> names =
        FactoryInputNames(m_profile.Model(), m_inputTypes.Names());
    if (names) {
        auto& signalNames = m_names.m_signalNames;
        const auto count = std::min<std::size_t>(std::size_t(names->size()), signalNames.size());
        std::copy_n(names->begin(), count, signalNames.begin());
    }
    const int flagged = FlaggedInputs(m_profile.Model());
    for (int input = 0; input < flagged; ++input) {
        m_inputSignals.SetFlagAt(std::size_t(input), true);
    }
    if (m_profile.Model() == 1 || m_profile.Model() == 11) {
        m_programs.SetTable(DevicePrograms::UnreportedTable(), DevicePrograms::kProgramCount);
    }
}

void FactoryDefaultCommand::ResetWall()
{
    WallState& wall = m_wall;
    switch (m_profile.Kind()) {
    case DeviceKind::Processor:
        if (m_profile.DeviceType() != nullptr) {
            m_profile.DeviceType()->GetDefaultLayout(wall.m_screenLayout);
        }
        wall.ResetScreenGroups(m_session.Gaps().Horizontal(), m_session.Gaps().Vertical());
        m_session.RefreshTreeTexts();
        if (m_profile.Model() == k3150) {
            m_timers.Start(ViewTimers::kFactoryResetWait3150, kWaitMs);
        }
        break;
    case DeviceKind::VideoWall:
        PresetVideoWallLayout(wall.m_screenLayout);
        wall.ResetScreenGroups(m_session.Gaps().Horizontal(), m_session.Gaps().Vertical());
        m_session.RefreshTreeTexts();
        break;
    case DeviceKind::Separation:
        ResetSeparationWall();
        m_timers.Start(ViewTimers::kFactoryResetWait, kWaitMs);
        break;
    case DeviceKind::EdgeBlending:
        break;
    }
}

void FactoryDefaultCommand::ResetSeparationWall()
{
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    layout.rows = 2;
    // Two rows over the outputs in use; a wall of no or one output still has a column, which the
    // canvas divides by.
    layout.columns = std::max(1, layout.cellCount / 2);
    PresetOutputs(layout);
    wall.ResetScreenGroups(m_session.Gaps().Horizontal(), m_session.Gaps().Vertical());
    ViewFrameServices* frame = m_session.FrameServices();
    if (FrameTree* tree =
            frame != nullptr ? frame->FindTree(m_session.GetSourceTreeId()) : nullptr) {
        for (int root = 0; root < tree->RootCount(); ++root) {
            for (int child = 0; child < tree->ChildCount(root); ++child) {
                tree->SetText({root, child}, QStringLiteral("S%1_%2").arg(root + 1).arg(child + 1));
            }
        }
    }
    m_session.Connection().ResetSeparationRecords();
}

void FactoryDefaultCommand::ResetToolSettings()
{
    m_allotype = AllotypeSettings{};
    m_running.SetFrameRate(RunningState::kDefaultFrameRate);
    m_osdDelay.SetSendDelay(OsdSendDelay::kDefaultMs);
    m_schedule.SetRunning(false);
    m_device.SetEchoOn(false);
    if (m_updateDisplayPane) {
        m_updateDisplayPane();
    }
}

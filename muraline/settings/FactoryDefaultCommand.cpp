/*
 * Takes the device and the console back to factory settings in one pass. After the operator's
 * consent the files are prepared, the reset frame goes out if the link is open, and the files are
 * committed; only then are names, windows, wall, tool settings and device state reset in memory
 * and the view refreshed. What happens to the inputs depends on the model, and what happens to the
 * wall on the device kind. Failures before the frame end the run, while later ones are reported
 * and the run goes on.
 */
#include "settings/FactoryDefaultCommand.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/protocol/ShortFrame.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "osd/api/OsdSendDelay.h"
#include "profile/DeviceProfile.h"
#include "profile/ViewTimers.h"
#include "scenes/api/ScheduleRunning.h"
#include "screens/api/ScreenGaps.h"
#include "settings/FactoryFiles.h"
#include "settings/FactoryInputNames.h"
#include "settings/OpenWindowCommand.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputSignals.h"
#include "wall/api/DevicePrograms.h"
#include "wall/api/RunningState.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallNameFiles.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/model/ViewNames.h"
#include "wall/model/WallState.h"
#include "wall/session/KindLayouts.h"
#include "wall/session/ViewFrameServices.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int kCaption = 16;
constexpr int kWaitMs = 100;
constexpr ModelCode k3150 = 27;

// The models whose first inputs the device flags again (reply 92), and how many.
int FlaggedInputs(ModelCode code)
{
    // A count of 0 means that ResetInputNames sets no flags for the model.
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

FactoryDefaultCommand::FactoryDefaultCommand(const ControllerContext& context,
                                             const SettingsParts& parts, OsdSendDelay& osdDelay,
                                             std::function<void()> updateDisplayPane)
    : m_texts(context.texts), m_sender(context.sender), m_routes(context.routes),
      m_trees(parts.trees), m_redraw(parts.redraw), m_frames(parts.frames),
      m_nameFiles(parts.nameFiles), m_frame(parts.frame), m_gaps(parts.gaps),
      m_setEchoOn(parts.setEchoOn), m_running(parts.running), m_programs(parts.programs),
      m_profile(parts.profile), m_wall(parts.wall), m_names(parts.names),
      m_inputTypes(parts.inputTypes), m_inputSignals(parts.inputSignals), m_timers(parts.timers),
      m_allotype(parts.allotype), m_schedule(parts.schedule), m_osdDelay(osdDelay),
      m_updateDisplayPane(std::move(updateDisplayPane)), m_commands(context.commands)
{
    m_commands.Add(
        ID_FACTORY_DEFAULT, [this](int) { OnFactoryDefault(); },
        [this](int) { return CaptionedState(m_texts.Caption(kCaption)); });
    m_commands.NotifyStateChanged();
}

void FactoryDefaultCommand::OnFactoryDefault()
{
    const LanguageText& texts = m_texts;
    // Any answer but OK leaves before a file, the device or the console is touched.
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
    // A closed link skips only the frame; the files and the console are still reset.
    if (m_frames.LinkOpenOrSayWhy()) {
        // The expected reply is registered before the frame is sent, so that an answer cannot come
        // in ahead of its handler.
        m_routes.Pending().Expect(ReplyHandlerId::SettingResult);
        m_sender.SendFrameTextQuiet(BuildShortFrame(m_profile.Kind(), m_profile.Model(),
                                                    QStringLiteral("04"), QStringLiteral("01"),
                                                    QStringLiteral("00"), QStringLiteral("00")));
    }
    if (!files.Commit()) {
        // The device is reset already: the console still follows it, and says what was left.
        qWarning() << "factory default: could not empty" << files.FailedPath();
        texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, QStringLiteral("FactoryFileFailText"),
                             files.FailedPath());
    }

    m_nameFiles.InitTreeNames();
    ResetInputNames();
    WallState& wall = m_wall;
    // The picture list must already be set at this point, as it is used directly.
    wall.m_pPictureList->Clear();
    wall.ClearWindows();
    ResetWall();
    ResetToolSettings();
    m_profile.ResetDeviceState();
    // Comes after ResetInputNames, which puts the factory names into m_signalNames.
    m_nameFiles.SaveSignalNames(true);
    if (OpensWindow(m_profile.Model())) {
        // Goes through the registry, so the window opens by the same path as the command itself
        // and this class needs no reference to it.
        m_commands.Registry().Dispatch(OpenWindowCommand::ID_OPEN_WINDOW);
    }
    // The view is refreshed after windows, wall and names have their new values; earlier it could
    // show a mix of old and new.
    m_redraw.OnInitialUpdate();
    m_nameFiles.RewriteKindConfig();
    m_commands.NotifyStateChanged();
}

void FactoryDefaultCommand::ResetInputNames()
{
    const std::optional<QStringList> names =
        FactoryInputNames(m_profile.Model(), m_inputTypes.Names());
    // A model without a list of factory names keeps its current signal names.
    if (names) {
        auto& signalNames = m_names.m_signalNames;
        // The shorter length counts: 12 names for 8 slots copy 8, and with fewer names than slots
        // the remaining slots keep their text.
        const auto count = std::min<std::size_t>(std::size_t(names->size()), signalNames.size());
        std::copy_n(names->begin(), count, signalNames.begin());
    }
    const int flagged = FlaggedInputs(m_profile.Model());
    // Flags are only set here, never cleared, so inputs from the count onwards keep what they had.
    for (int input = 0; input < flagged; ++input) {
        m_inputSignals.SetFlagAt(std::size_t(input), true);
    }
    // The same two models that open their window again also have their program table replaced by
    // the unreported one.
    if (m_profile.Model() == 1 || m_profile.Model() == 11) {
        m_programs.SetTable(DevicePrograms::UnreportedTable(), DevicePrograms::kProgramCount);
    }
}

void FactoryDefaultCommand::ResetWall()
{
    WallState& wall = m_wall;
    switch (m_profile.Kind()) {
    case DeviceKind::Processor:
        // Without a device type the layout stays as it is, yet the groups and tree texts are still
        // reset.
        if (m_profile.DeviceType() != nullptr) {
            m_profile.DeviceType()->GetDefaultLayout(wall.m_screenLayout);
        }
        // The groups are reset after the layout is in place, with the current gaps; the video wall
        // and separation cases keep the same order.
        wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
        m_nameFiles.RefreshTreeTexts();
        if (m_profile.Model() == k3150) {
            // Model 27 starts a timer with its own ID, apart from the one for the separation kind,
            // so the two waits can be told apart when they end.
            m_timers.Start(ViewTimers::kFactoryResetWait3150, kWaitMs);
        }
        break;
    case DeviceKind::VideoWall:
        PresetVideoWallLayout(wall.m_screenLayout);
        wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
        m_nameFiles.RefreshTreeTexts();
        break;
    case DeviceKind::Separation:
        ResetSeparationWall();
        m_timers.Start(ViewTimers::kFactoryResetWait, kWaitMs);
        break;
    case DeviceKind::EdgeBlending:
        // This kind keeps its layout and screen groups.
        break;
    }
}

void FactoryDefaultCommand::ResetSeparationWall()
{
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    // Eight outputs give 2 rows of 4 columns; one output gives 1 / 2 = 0, which is raised to 1.
    // Both sizes are set before PresetOutputs receives the layout.
    layout.rows = 2;
    // Two rows over the outputs in use; a wall of no or one output still has a column, which the
    // canvas divides by.
    layout.columns = std::max(1, layout.cellCount / 2);
    PresetOutputs(layout);
    wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
    ViewFrameServices* frame = m_frame;
    // With no frame, or no source tree in it, the renaming is skipped and the separation records
    // are still reset.
    if (FrameTree* tree = frame != nullptr ? frame->FindTree(m_trees.GetSourceTreeId()) : nullptr) {
        for (int root = 0; root < tree->RootCount(); ++root) {
            for (int child = 0; child < tree->ChildCount(root); ++child) {
                // Indexes count from 0 and names from 1, so the second child of the first root
                // becomes "S1_2".
                tree->SetText({root, child}, QStringLiteral("S%1_%2").arg(root + 1).arg(child + 1));
            }
        }
    }
    m_nameFiles.ResetSeparationRecords();
}

void FactoryDefaultCommand::ResetToolSettings()
{
    // Assigning a fresh object returns every field to its default, including fields added later.
    m_allotype = AllotypeSettings{};
    m_running.SetFrameRate(RunningState::kDefaultFrameRate);
    m_osdDelay.SetSendDelay(OsdSendDelay::kDefaultMs);
    m_schedule.SetRunning(false);
    m_setEchoOn(false);
    // The callback is optional, and it runs last so that the pane can pick up the settings reset
    // above.
    if (m_updateDisplayPane) {
        m_updateDisplayPane();
    }
}

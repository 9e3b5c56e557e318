/*
 * Carries the scene controller's requests to the console's parts, which it holds by reference.
 * Settings gathers the tools' values into one SceneData and ApplySettings spreads such a record
 * over the parts again, so a field added to one needs its counterpart in the other; only
 * sourceCount is not applied, as the inputs bring their own number. The remaining methods settle
 * the wall's layout, judge and place windows, redraw the view and send frames over the link.
 */
#include "scenes/SessionSceneHost.h"

#include "MessageBoxSeam.h"
#include "core/FrameSender.h"
#include "device/SourceReplyView.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/ModelFrame.h"
#include "profile/DeviceProfile.h"
#include "scenes/SceneRibbon.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "settings/api/MonitorMode.h"
#include "settings/api/OutputColours.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputSignals.h"
#include "wall/api/RunningState.h"
#include "wall/api/SwitchEffects.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/model/RuleVerdict.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/paint/OutputResolution.h"

#include <algorithm>

SessionSceneHost::SessionSceneHost(const ControllerContext& controls, const SceneParts& parts,
                                   PictureUploader uploader)
    : m_trees(parts.trees), m_redraw(parts.redraw), m_frames(parts.frames),
      m_sourceReplies(parts.sourceReplies), m_gaps(parts.gaps), m_controls(controls),
      m_profile(parts.profile), m_userModes(parts.userModes), m_wall(parts.wall),
      m_inputTypes(parts.inputTypes), m_inputSignals(parts.inputSignals),
      m_allotype(parts.allotype), m_running(parts.running), m_effects(parts.effects),
      m_outputColours(parts.outputColours), m_monitorMode(parts.monitorMode),
      m_uploader(std::move(uploader))
{}

bool SessionSceneHost::IsProcessorKind() const
{
    // The kind alone is not enough: a processor whose device type is not set yet answers false.
    return m_profile.Kind() == DeviceKind::Processor && m_profile.DeviceType() != nullptr;
}

QString SessionSceneHost::ModelSection() const
{
    // Stays empty without a device type. ApplySettings then compares the type names with an empty
    // text, which matches none of the names it lets through.
    QString section;
    if (m_profile.DeviceType() != nullptr) {
        m_profile.DeviceType()->GetProcessorTypeKey(section);
    }
    return section;
}

QString SessionSceneHost::ModelFolder() const
{
    return m_profile.GetModelConfigFolder();
}

WallState& SessionSceneHost::Wall()
{
    return m_wall;
}

SceneData SessionSceneHost::Settings() const
{
    const LayoutFrameContext frames = m_frames.FrameContext();
    SceneData scene;
    // The clamp keeps the loop below inside the input tables: a count of -1 becomes 0, and one
    // above kInputTableSize becomes kInputTableSize.
    scene.sourceCount = std::clamp(m_sourceReplies.GetSourceTreeItemCount(), 0, kInputTableSize);
    scene.allotype = {frames.m_allotype.allotype, frames.m_allotype.allotypeTemplate,
                      frames.m_allotype.allotypeInput};
    scene.windowEffect = m_effects.Effect();
    scene.effectTime = m_effects.Time();
    scene.modeEffect = m_userModes.ModeSwitchEffect();
    scene.modeTime = m_userModes.ModeSwitchTime();
    scene.monitorMode = m_monitorMode.Mode();
    scene.frameRate = m_running.FrameRate();
    scene.black = m_running.BlackScreen();
    for (std::size_t output = 0; output < scene.outputColours.size(); ++output) {
        // The scene's entry sets the length of the copy, so the part's colour must hold at least
        // as many elements.
        std::copy_n(m_outputColours.Colour(output).begin(), scene.outputColours[output].size(),
                    scene.outputColours[output].begin());
    }
    const QStringList& types = m_inputTypes.Names();
    for (int n = 0; n < scene.sourceCount; ++n) {
        const auto entry = static_cast<std::size_t>(n);
        SceneInput input;
        const SignalSize size = m_inputSignals.SizeAt(entry);
        input.backup = m_inputSignals.HotBackupAt(entry);
        // The list of names can be shorter than the source count. With 3 names and 5 sources,
        // inputs 3 and 4 get an empty type, which ApplySettings takes as "keep the present one".
        input.typeName = n < types.size() ? types[n] : QString();
        input.hFormat = size.width;
        input.vFormat = size.height;
        scene.inputs.push_back(input);
    }
    return scene;
}

void SessionSceneHost::ApplySettings(const SceneData& scene)
{
    m_allotype = {scene.allotype.allotype, scene.allotype.allotypeTemplate,
                  scene.allotype.allotypeInput};
    m_effects.SetEffect(scene.windowEffect);
    m_effects.SetTime(scene.effectTime);
    m_userModes.SetModeSwitchEffect(scene.modeEffect);
    m_userModes.SetModeSwitchTime(scene.modeTime);
    m_monitorMode.SetMode(scene.monitorMode);
    m_running.SetFrameRate(scene.frameRate);
    m_running.SetBlackScreen(scene.black);
    for (std::size_t output = 0; output < scene.outputColours.size(); ++output) {
        // Starts from the present colour, so that elements beyond the length of the scene's entry
        // would keep their values.
        OutputColour colour = m_outputColours.Colour(output);
        std::copy(scene.outputColours[output].begin(), scene.outputColours[output].end(),
                  colour.begin());
        m_outputColours.SetColour(output, colour);
    }
    // Inputs beyond the input tables have nowhere to go and are left out; the hot backup reaches
    // fewer inputs than the sizes.
    const std::size_t inputs = std::min(scene.inputs.size(), std::size_t(kInputTableSize));
    // Inputs that the scene does not list are not touched: a scene with 2 inputs sets entries 0
    // and 1 and leaves the later ones as they were.
    for (std::size_t entry = 0; entry < inputs; ++entry) {
        const SceneInput& input = scene.inputs[entry];
        m_inputSignals.SetHotBackupAt(entry, input.backup);
        m_inputSignals.SetSizeAt(entry, {input.hFormat, input.vFormat});
    }
    // A changed type name marks the input pane stale; the closing sequence rebuilds it. A type
    // the scene lacks reads as the section's name, which names no input type: such an input,
    // and one stored without a type, keeps its own.
    const QString section = ModelSection();
    // The type names have a limit of their own, counted separately from the one for sizes and hot
    // backup above.
    const int types = std::min(int(scene.inputs.size()), InputTypeNames::kMaxPositions);
    for (int n = 0; n < types; ++n) {
        const QString& type = scene.inputs[std::size_t(n)].typeName;
        if (!type.isEmpty() && type.compare(section, Qt::CaseInsensitive) != 0) {
            m_inputTypes.Set(n, type);
        }
    }
}

void SessionSceneHost::ShowModeRibbon(int layoutMode)
{
    // There may be no frame to change; the ribbon request is then dropped without a message.
    if (ModelFrame* frame = m_profile.Models().frame) {
        frame->ApplyModelUi(SceneRibbon::Plan(m_profile.Model(), layoutMode, frame->UserType()));
    }
}

void SessionSceneHost::SettleLayout()
{
    // The resolution index is taken from the same layout that is passed in to be worked on. The
    // screen groups are reset with the present gaps only after this call.
    WallState& wall = m_wall;
    FormatToResolution(m_profile.Kind(), m_profile.Model(), m_profile.DeviceType(),
                       wall.m_screenLayout.resolutionIndex, wall.m_screenLayout);
    wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
}

SceneWall::WindowPlacement SessionSceneHost::Placement()
{
    SceneWall::WindowPlacement placement;
    // The next paint brings every window drawn for another area to the view's scale.
    placement.colour = m_wall.m_gridPenColour;
    // The check captures this, so a placement must not be used after the host is gone. The rules
    // are fetched anew for each candidate instead of once for the placement, and the null previous
    // window marks the candidate as a new one, not a changed one.
    placement.canOpen = [this](const CRectangle& candidate) {
        const WindowOpeningRules rules = m_trees.OpeningRules();
        return ShowRefusal(m_controls.texts,
                           rules.CanOpenWindow({.previous = nullptr, .candidate = &candidate}));
    };
    return placement;
}

bool SessionSceneHost::UploadPicture(const ScenePicture& picture, int blocks)
{
    // Without an uploader the answer is true, so the caller goes on as after a finished upload;
    // false comes only from the uploader itself. The test also matters because calling an empty
    // std::function throws.
    return !m_uploader || m_uploader(picture, blocks);
}

void SessionSceneHost::CancelPicture(int osdIndex)
{
    const FrameSender& sender = m_controls.sender;
    // With a closed link the cancel is dropped silently, unlike a frame that reports why it cannot
    // go out.
    if (!sender.IsLinkOpen()) {
        return;
    }
    // The index counts from 1 and the frame from 0: 1 is sent as 0 and 3 as 2. An index of 0 or
    // below also gives 0, so no negative number reaches the unsigned cast, where it would become a
    // huge one.
    sender.Reference().SendFrameText(
        BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("56"),
                        QStringLiteral("01"), IntToHex(unsigned(std::max(osdIndex - 1, 0)), 1),
                        QStringLiteral("00")),
        m_controls.texts);
}

void SessionSceneHost::ResetDrawing()
{
    // Belongs after ApplySettings, since the refresh of the input pane is what brings changed type
    // names into view.
    m_redraw.ResetWallDrawing();
    m_redraw.RefreshInputPane();
    m_redraw.OnInitialUpdate();
}

bool SessionSceneHost::LinkOpen() const
{
    return m_controls.sender.IsLinkOpen();
}

void SessionSceneHost::SendScreenParameters()
{
    m_frames.SendScreenParameters();
}

void SessionSceneHost::SendWindowLayout()
{
    m_frames.SendWindowLayout();
}

void SessionSceneHost::ShowMessage(const QString& key, const QString& insert)
{
    m_controls.texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key, insert);
}

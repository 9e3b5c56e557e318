#include "scenes/SessionSceneHost.h"

#include "MessageBoxSeam.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "models/ModelFrame.h"
#include "profile/DeviceProfile.h"
#include "profile/DeviceSession.h"
#include "scenes/SceneRibbon.h"
#include "wall/paint/OutputResolution.h"
#include "wall/session/WallSession.h"

#include <algorithm>

namespace {

// The effects above this are the shaped-window effects the device keeps as the advanced one.
constexpr int kLastPlainEffect = 2;

} // namespace

SessionSceneHost::SessionSceneHost(const SceneParts& parts, PictureUploader uploader)
    : m_session(parts.session), m_device(parts.device), m_profile(parts.profile),
      m_wall(parts.wall), m_inputTypes(parts.inputTypes), m_allotype(parts.allotype),
      m_uploader(std::move(uploader))
{}

bool SessionSceneHost::IsProcessorKind() const
{
    return m_profile.Kind() == DeviceKind::Processor && m_profile.DeviceType() != nullptr;
}

QString SessionSceneHost::ModelSection() const
{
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
    const DeviceStateMirror& state = m_device.Link().m_state;
    const LayoutFrameContext frames = m_session.FrameContext();
    SceneData scene;
    scene.sourceCount = std::clamp(m_session.GetSourceTreeItemCount(), 0, kInputTableSize);
    scene.allotype = {frames.m_allotype.allotype, frames.m_allotype.allotypeTemplate,
                      frames.m_allotype.allotypeInput};
    scene.windowEffect = state.m_switchEffect;
    scene.effectTime = state.m_switchTime;
    scene.modeEffect = state.m_modeSwitchEffect;
    scene.modeTime = state.m_modeSwitchTime;
    scene.monitorMode = state.m_monitorMode;
    scene.frameRate = m_device.Link().m_state.m_frameRate;
    scene.black = m_device.Link().m_state.m_blackScreen;
    for (std::size_t output = 0; output < scene.outputColours.size(); ++output) {
        std::copy_n(state.m_outputColours[output].begin(), scene.outputColours[output].size(),
                    scene.outputColours[output].begin());
    }
    const QStringList& types = m_inputTypes.Names();
    for (int n = 0; n < scene.sourceCount; ++n) {
        const auto entry = static_cast<std::size_t>(n);
        SceneInput input;
        input.backup = entry < state.m_hotBackup.size() ? state.m_hotBackup[entry] : 0;
        input.typeName = n < types.size() ? types[n] : QString();
        input.hFormat = state.m_inputWidths[entry];
        input.vFormat = state.m_inputHeights[entry];
        scene.inputs.push_back(input);
    }
    return scene;
}

void SessionSceneHost::ApplySettings(const SceneData& scene)
{
    DeviceStateMirror& state = m_device.Link().m_state;
    m_allotype = {scene.allotype.allotype, scene.allotype.allotypeTemplate,
                  scene.allotype.allotypeInput};
    state.m_switchEffect = scene.windowEffect;
    if (scene.windowEffect > kLastPlainEffect) {
        state.m_lastShapedEffect = scene.windowEffect;
    }
    state.m_switchTime = scene.effectTime;
    state.m_modeSwitchEffect = scene.modeEffect;
    state.m_modeSwitchTime = scene.modeTime;
    state.m_monitorMode = scene.monitorMode;
    m_device.Link().m_state.m_frameRate = scene.frameRate;
    m_device.Link().m_state.m_blackScreen = scene.black;
    for (std::size_t output = 0; output < scene.outputColours.size(); ++output) {
        std::copy(scene.outputColours[output].begin(), scene.outputColours[output].end(),
                  state.m_outputColours[output].begin());
    }
    // Inputs beyond the mirror's tables have nowhere to go and are left out.
    const std::size_t inputs = std::min(scene.inputs.size(), std::size_t(kInputTableSize));
    for (std::size_t entry = 0; entry < inputs; ++entry) {
        const SceneInput& input = scene.inputs[entry];
        if (entry < state.m_hotBackup.size()) {
            state.m_hotBackup[entry] = input.backup;
        }
        state.m_inputWidths[entry] = input.hFormat;
        state.m_inputHeights[entry] = input.vFormat;
    }
    // A changed type name marks the input pane stale; the closing sequence rebuilds it. A type
    // the scene lacks reads as the section's name, which names no input type: such an input,
    // and one stored without a type, keeps its own.
    const QString section = ModelSection();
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
    if (ModelFrame* frame = m_profile.Models().frame) {
        frame->ApplyModelUi(SceneRibbon::Plan(m_profile.Model(), layoutMode, frame->UserType()));
    }
}

void SessionSceneHost::SettleLayout()
{
    WallState& wall = m_wall;
    const DeviceStateMirror& state = m_device.Link().m_state;
    FormatToResolution(m_profile.Kind(), m_profile.Model(), m_profile.DeviceType(),
                       wall.m_screenLayout.resolutionIndex, wall.m_screenLayout);
    wall.ResetScreenGroups(state.m_gapHorizontal, state.m_gapVertical);
}

SceneWall::WindowPlacement SessionSceneHost::Placement()
{
    SceneWall::WindowPlacement placement;
    // The next paint brings every window drawn for another area to the view's scale.
    placement.colour = m_wall.m_gridPenColour;
    placement.canOpen = [this](const CRectangle& candidate) {
        const WindowOpeningRules rules = m_session.OpeningRules();
        return ShowRefusal(m_device.Texts(),
                           rules.CanOpenWindow({.previous = nullptr, .candidate = &candidate}));
    };
    return placement;
}

bool SessionSceneHost::UploadPicture(const ScenePicture& picture, int blocks)
{
    return !m_uploader || m_uploader(picture, blocks);
}

void SessionSceneHost::CancelPicture(int osdIndex)
{
    DeviceChannel& link = m_device.Link();
    if (!link.IsLinkOpen()) {
        return;
    }
    link.CurrentLink().SendFrameText(
        BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("56"),
                        QStringLiteral("01"), IntToHex(unsigned(std::max(osdIndex - 1, 0)), 1),
                        QStringLiteral("00")),
        m_device.Texts());
}

void SessionSceneHost::ResetDrawing()
{
    m_session.ResetWallDrawing();
    m_session.RefreshInputPane();
    m_session.OnInitialUpdate();
}

bool SessionSceneHost::LinkOpen() const
{
    return m_device.Link().IsLinkOpen();
}

void SessionSceneHost::SendScreenParameters()
{
    m_session.SendScreenParameters();
}

void SessionSceneHost::SendWindowLayout()
{
    m_session.SendWindowLayout();
}

void SessionSceneHost::ShowMessage(const QString& key, const QString& insert)
{
    m_device.Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key, insert);
}

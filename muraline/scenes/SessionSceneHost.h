#pragma once

#include "core/ControllerContext.h"
#include "scenes/SceneHost.h"
#include "scenes/SceneParts.h"

#include <functional>

// Uploads one OSD picture of a called scene in the blocks given and reports false when the user
// cancelled it. The upload worker and its progress window are the OSD tools'; without one a
// picture is placed and nothing is sent.
using PictureUploader = std::function<bool(const ScenePicture& picture, int blocks)>;

// The scene controller's host over the console's parts: the wall, the tools' settings, the
// opening rules, and the frames sent over the link in use.
class SessionSceneHost final : public SceneHost
{
public:
    // The largest OSD picture accepted: the largest output the console drives.
    static constexpr int kPictureLimit = 4096;

    // The parts must outlive the host.
    SessionSceneHost(const ControllerContext& controls, const SceneParts& parts,
                     PictureUploader uploader);

    bool IsProcessorKind() const override;
    QString ModelSection() const override;
    QString ModelFolder() const override;
    WallState& Wall() override;
    SceneData Settings() const override;
    void ApplySettings(const SceneData& scene) override;
    void ShowModeRibbon(int layoutMode) override;
    void SettleLayout() override;
    SceneWall::WindowPlacement Placement() override;
    QSize PictureLimit() const override { return {kPictureLimit, kPictureLimit}; }
    bool UploadPicture(const ScenePicture& picture, int blocks) override;
    void CancelPicture(int osdIndex) override;
    void ResetDrawing() override;
    bool LinkOpen() const override;
    void SendScreenParameters() override;
    void SendWindowLayout() override;
    void ShowMessage(const QString& key, const QString& insert) override;

private:
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    WallFrames& m_frames;
    const SourceReplyView& m_sourceReplies;
    const ScreenGaps& m_gaps;
    ControllerContext m_controls;
    const DeviceProfile& m_profile;
    UserModeFacts& m_userModes;
    WallState& m_wall;
    InputTypeNames& m_inputTypes;
    InputSignals& m_inputSignals;
    AllotypeSettings& m_allotype;
    RunningState& m_running;
    SwitchEffects& m_effects;
    OutputColours& m_outputColours;
    MonitorMode& m_monitorMode;
    PictureUploader m_uploader;
};

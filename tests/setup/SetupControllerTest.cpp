#include "setup/SetupController.h"

#include "ControllerRig.h"
#include "models/ModelFactory.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "wall/session/ViewConnection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct SetupRig
{
    explicit SetupRig(ModelCode code)
    {
        UseModel(code);
        controller.emplace(
            rig.session.Device().Context(),
            SetupController::Wall{
                [this](WizardSettings& stored, WizardSettings request) {
                    requests.push_back(request);
                    stored = request;
                    stored.words[WizardPlacement::kOutputWidth] = 1920;
                    stored.words[WizardPlacement::kOutputHeight] = 1080;
                    WizardRecord::SetByte(stored, WizardPlacement::kFitWord, 0, fits ? 1 : 0);
                    return fits;
                },
                [] {
                    return std::pair{QStringList{"DVI1", "HDMI1"}, QStringList{"DVI", "HDMI"}};
                }},
            SetupController::SetupDialogs{[this](const WizardRun& run) {
                                              runs.push_back(run);
                                              return answer;
                                          },
                                          [](int, WizardSettings&, const std::function<void()>&) {
                                          }},
            &rig.context);
    }

    void UseModel(ModelCode code)
    {
        rig.session.Connection().SetModelObject(CreateDeviceType(code));
        rig.session.Device().Link().m_state.m_modelCode = code;
        rig.session.Device().Events().NotifyModelChanged();
    }

    bool Enabled() const
    {
        const auto state =
            rig.session.Device().Commands().State(SetupController::ID_NAVIGATION_WIZARD);
        return state && state->enabled;
    }

    ControllerRig rig;
    std::optional<SetupController> controller;
    std::vector<WizardRun> runs;
    std::vector<WizardSettings> requests;
    std::optional<WizardSettings> answer;
    bool fits = true;
};

WizardSettings Finished()
{
    WizardSettings record = WizardRecord::Defaults();
    record.words[WizardPlacement::kTotalWidth] = 1920;
    record.words[WizardRecord::kSaveTarget] = 1;
    WizardRecord::SetByte(record, WizardPlacement::kFitWord, 0, 1); // a stale flag
    return record;
}

TEST(SetupController, CancelLeavesTheRecordAndTheWallAlone)
{
    SetupRig r(10);
    const WizardSettings before = r.controller->Record();
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    ASSERT_EQ(r.runs.size(), 1U);
    EXPECT_EQ(r.runs[0].record.words, before.words);
    EXPECT_EQ(r.runs[0].model, 10);
    EXPECT_EQ(r.runs[0].sourceNames, (QStringList{"DVI1", "HDMI1"}));
    EXPECT_TRUE(r.requests.empty());
    EXPECT_EQ(r.controller->Record().words, before.words);
}

TEST(SetupController, FinishAppliesTheCopyAndTheNextRunStartsFromTheResult)
{
    SetupRig r(10);
    r.answer = Finished();
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    ASSERT_EQ(r.requests.size(), 1U);
    // The fit flag is the placement's to set, never one left from before.
    EXPECT_FALSE(WizardPlacement::Fits(r.requests[0]));
    EXPECT_EQ(r.requests[0].words[WizardRecord::kSaveTarget], 1);
    EXPECT_EQ(r.rig.boxes.TextKeys(), std::vector<QString>{"SOutputFormatText"});
    EXPECT_EQ(r.controller->Record().words[WizardPlacement::kTotalWidth], 1920);

    r.answer.reset();
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    ASSERT_EQ(r.runs.size(), 2U);
    EXPECT_EQ(r.runs[1].record.words, r.controller->Record().words);
}

TEST(SetupController, ARefusedPlacementShowsNoOutputFormat)
{
    SetupRig r(10);
    r.answer = Finished();
    r.fits = false;
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    EXPECT_EQ(r.requests.size(), 1U);
    EXPECT_TRUE(r.rig.boxes.TextKeys().empty());
}

TEST(SetupController, TheCommandIsEnabledForTheModelsWhoseFlowIsBuilt)
{
    SetupRig r(5);
    EXPECT_FALSE(r.Enabled());
    r.rig.session.Device().Commands().Dispatch(32604);
    EXPECT_TRUE(r.runs.empty());
    r.UseModel(10);
    EXPECT_TRUE(r.Enabled());
}

// The five-screen and selected-source shaped splices are shown disabled, the second without a
// caption of its own.
TEST(SetupController, TheFurtherShapedSplicesAreShownDisabled)
{
    SetupRig r(10);
    r.rig.session.Device().Texts().FillRibbonCaptions(0);
    const CommandRegistry& commands = r.rig.session.Device().Commands();
    const std::optional<CommandState> five = commands.State(SetupController::ID_SHAPE_SPLICE_5);
    const std::optional<CommandState> selected =
        commands.State(SetupController::ID_SHAPE_SPLICE_SELECTED);
    ASSERT_TRUE(five && selected);
    EXPECT_FALSE(five->enabled);
    EXPECT_EQ(five->caption, QStringLiteral("5S_Splice"));
    EXPECT_FALSE(selected->enabled);
    EXPECT_FALSE(selected->caption.has_value());
}

} // namespace

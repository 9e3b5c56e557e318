/*
 * Checks what the set-up command does around the wizard: when it is enabled, when the connect
 * dialog comes first, and what happens to the record afterwards. SetupRig gives the controller
 * callbacks for the wall, the link and the dialogs, which note their arguments and return prepared
 * answers. A test sets those answers, dispatches the command, and lets queued calls run where the
 * controller continues later. The last test calls the source prompt check directly, with a list of
 * cases that share one rig.
 */
#include "setup/SetupController.h"

#include "ControllerRig.h"
#include "SpinEventLoop.h"
#include "models/ModelFactory.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardSourcePrompt.h"
#include "wall/session/ViewConnection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The callbacks hold this, so a rig must stay where it was built and not be copied or moved. A
// test sets its answers before dispatching, since the dialogs reply within the call.
struct SetupRig
{
    explicit SetupRig(ModelCode code, NavigationTiming timing = {})
    {
        // The model is in place before the controller is built; keeping the controller in an
        // optional is what allows that order.
        UseModel(code);
        controller.emplace(
            rig.session.Device().Context(),
            SetupController::Wall{
                [this](WizardSettings& stored, WizardSettings request, std::function<void()> done) {
                    // Plays the wall: it notes the request, fills the stored record as a placement
                    // would, with an output size and the fit byte, and returns whether it fits.
                    // The completion call is kept and not run, so a test decides when the zoom and
                    // save steps are over.
                    requests.push_back(request);
                    finished = std::move(done);
                    stored = request;
                    stored.words[WizardPlacement::kOutputWidth] = 1920;
                    stored.words[WizardPlacement::kOutputHeight] = 1080;
                    WizardRecord::SetByte(stored, WizardPlacement::kFitWord, 0, fits ? 1 : 0);
                    return fits;
                },
                [] {
                    return std::pair{QStringList{"DVI1", "HDMI1"}, QStringList{"DVI", "HDMI"}};
                },
                {}},
            SetupController::Link{[] {
                                      CommunicationChoice settings;
                                      settings.settings.m_deviceIp = "127.0.0.1";
                                      return settings;
                                  },
                                  [this](const CommunicationChoice& choice) {
                                      opened.push_back(choice);
                                      return opens;
                                  }},
            SetupController::SetupDialogs{
                [this](int, const QString&, const NavigationConnect::Choice& start) {
                    starts.push_back(start);
                    std::optional<NavigationConnect::Choice> chosen;
                    if (!connectAnswers.empty()) {
                        // Answers are used up from the front. An empty list gives no choice, which
                        // the controller takes as Cancel, so a repeated dialog ends by itself.
                        chosen = connectAnswers.front();
                        connectAnswers.erase(connectAnswers.begin());
                    }
                    return chosen;
                },
                [this](const WizardRun& run) {
                    runs.push_back(run);
                    return answer;
                },
                [](int, WizardSettings&, const WindowZoom::PictureOf&,
                   const std::function<void()>&) {
                }},
            &rig.context, timing);
    }

    void UseModel(ModelCode code)
    {
        // Selected first and announced second, so that a listener which reads the profile finds
        // the new model.
        rig.session.Profile().SelectModel(code);
        rig.session.Device().Events().NotifyModelChanged();
    }

    bool Enabled() const
    {
        // State may hold nothing, and a command without a state counts as disabled.
        const auto state =
            rig.session.Device().Commands().State(SetupController::ID_NAVIGATION_WIZARD);
        return state && state->enabled;
    }

    // Drops the rig's open link: the command then starts at the connect dialog.
    void Unlink() { rig.session.Device().Commands().Dispatch(SetupController::ID_DISCONNECT); }

    ControllerRig rig;
    std::optional<SetupController> controller;
    std::vector<NavigationConnect::Choice> starts;
    std::vector<NavigationConnect::Choice> connectAnswers;
    std::vector<CommunicationChoice> opened;
    // The reply of the link callback; false plays a link that could not be opened.
    bool opens = true;
    std::vector<WizardRun> runs;
    std::vector<WizardSettings> requests;
    // What the wizard returns. It starts empty, so a run counts as cancelled unless a test fills
    // it.
    std::optional<WizardSettings> answer;
    bool fits = true;
    // What the wall runs once its zoom and save steps are under way.
    std::function<void()> finished;
};

// A finished run with the fit byte already set, to show that the controller does not pass that
// byte on.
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
    // The wizard receives the controller's record unchanged, along with the current model and the
    // source names the wall reports.
    EXPECT_EQ(r.runs[0].record.words, before.words);
    EXPECT_EQ(r.runs[0].model, 10);
    EXPECT_EQ(r.runs[0].sourceNames, (QStringList{"DVI1", "HDMI1"}));
    EXPECT_TRUE(r.requests.empty());
    EXPECT_EQ(r.controller->Record().words, before.words);
}

TEST(SetupController, FinishAppliesTheCopyAndTheNextRunStartsFromTheResult)
{
    SetupRig r(10);
    // The same answer serves each run until it is reset, so it is cleared below before the command
    // is dispatched again.
    r.answer = Finished();
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    ASSERT_EQ(r.requests.size(), 1U);
    // The fit flag is the placement's to set, never one left from before.
    EXPECT_FALSE(WizardPlacement::Fits(r.requests[0]));
    EXPECT_EQ(r.requests[0].words[WizardRecord::kSaveTarget], 1);
    // The output format follows the wall's zoom dialog and save, not before them.
    EXPECT_TRUE(r.rig.boxes.TextKeys().empty());
    ASSERT_TRUE(r.finished);
    r.finished();
    EXPECT_EQ(r.rig.boxes.TextKeys(), std::vector<QString>{"SOutputFormatText"});
    EXPECT_EQ(r.controller->Record().words[WizardPlacement::kTotalWidth], 1920);

    // The second run is cancelled, but the record it was offered is still noted. It has to equal
    // the one the wall stored, including the output size, and not the wizard's raw answer.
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
    // The completion call is made even though the placement was refused, which proves that the
    // controller looks at the fit result and not just at the call.
    r.finished();
    EXPECT_TRUE(r.rig.boxes.TextKeys().empty());
}

TEST(SetupController, TheCommandIsEnabledForTheModelsTheWizardServes)
{
    SetupRig r(1);
    EXPECT_FALSE(r.Enabled());
    // Dispatching the disabled command must not reach the wizard either.
    r.rig.session.Device().Commands().Dispatch(32604);
    EXPECT_TRUE(r.runs.empty());
    for (const ModelCode code : {4, 5, 7, 8, 10}) {
        r.UseModel(code);
        EXPECT_TRUE(r.Enabled()) << code;
    }
    // A model outside the list after several served ones shows that the state is worked out anew
    // on each change and can go back to disabled.
    r.UseModel(9);
    EXPECT_FALSE(r.Enabled());
}

NavigationConnect::Choice WithoutDevice(ModelCode model, int command)
{
    NavigationConnect::Choice choice;
    choice.connect = false;
    choice.model = model;
    choice.modelCommand = command;
    return choice;
}

// The connect flag keeps its default, which the controller treats as a wish to open the link with
// this address and port.
NavigationConnect::Choice OverNetwork(const char* address, const char* port)
{
    NavigationConnect::Choice choice;
    choice.link.settings.m_deviceIp = address;
    choice.link.settings.m_devicePort = port;
    return choice;
}

TEST(SetupController, WithALinkOpenTheWizardRunsAtOnce)
{
    SetupRig r(10);
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    // The rig begins with an open link, so the connect dialog is passed over.
    EXPECT_TRUE(r.starts.empty());
    EXPECT_EQ(r.runs.size(), 1U);
}

TEST(SetupController, WithoutADeviceTheChosenModelIsTakenAndItsWizardRuns)
{
    SetupRig r(10);
    r.Unlink();
    r.connectAnswers = {WithoutDevice(4, 33021)};
    ASSERT_TRUE(r.rig.session.Device().Commands().Dispatch(32604));
    ASSERT_EQ(r.starts.size(), 1U);
    // The dialog starts from the current model and from the settings the link callback supplies,
    // with connecting preselected.
    EXPECT_EQ(r.starts[0].model, 10);
    EXPECT_TRUE(r.starts[0].connect);
    EXPECT_EQ(r.starts[0].link.settings.m_deviceIp, "127.0.0.1");
    EXPECT_TRUE(r.opened.empty());
    EXPECT_EQ(r.rig.session.Profile().Model(), 4);
    // The wizard follows as a queued call, after the connect step has returned.
    EXPECT_TRUE(r.runs.empty());
    // Running the posted events is what starts the wizard; the checks just above would fail if it
    // ran inside the dispatch.
    ASSERT_TRUE(RunPostedEvents());
    ASSERT_EQ(r.runs.size(), 1U);
    EXPECT_EQ(r.runs[0].model, 4);
    EXPECT_EQ(WizardRecord::Byte(r.runs[0].record, WizardRecord::kFlagsWord, 0), 1);

    // The next connect dialog starts from that choice.
    r.rig.session.Device().Commands().Dispatch(32604);
    ASSERT_EQ(r.starts.size(), 2U);
    EXPECT_FALSE(r.starts[1].connect);
}

TEST(SetupController, AModelTheWizardDoesNotServeIsTold)
{
    SetupRig r(10);
    r.Unlink();
    r.connectAnswers = {WithoutDevice(1, 33011)};
    r.rig.session.Device().Commands().Dispatch(32604);
    // The model is refused in the queued step too, so the message is there only after the events
    // have run.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_TRUE(r.runs.empty());
    EXPECT_EQ(r.rig.boxes.TextKeys(), std::vector<QString>{"NSPNavigationText"});
}

TEST(SetupController, TheChosenLinkOpensAndTheWizardWaitsForTheDevice)
{
    // The timing is cut to milliseconds here and in the next test, so that waiting for the device
    // does not slow them down.
    SetupRig r(10, NavigationTiming{std::chrono::milliseconds(1), 3});
    r.Unlink();
    r.connectAnswers = {OverNetwork("127.0.0.1", "45001")};
    r.rig.session.Device().Commands().Dispatch(32604);
    ASSERT_EQ(r.opened.size(), 1U);
    EXPECT_EQ(r.opened[0].settings.m_deviceIp, "127.0.0.1");
    EXPECT_EQ(r.opened[0].settings.m_devicePort, "45001");
    EXPECT_TRUE(r.runs.empty());
    // An open link alone does not start the wizard. It waits for this event, which the test sends
    // in the device's place.
    r.rig.session.Device().Events().NotifyConnected();
    ASSERT_TRUE(SpinEventLoop([&] { return r.runs.size() == 1; }));
    EXPECT_EQ(r.starts.size(), 1U);
}

TEST(SetupController, ASilentDeviceBringsTheConnectDialogBack)
{
    SetupRig r(10, NavigationTiming{std::chrono::milliseconds(1), 3});
    r.Unlink();
    // The second dialog is cancelled: nothing more follows.
    r.connectAnswers = {OverNetwork("127.0.0.1", "45001")};
    r.rig.session.Device().Commands().Dispatch(32604);
    // No connected event is sent, so the wait runs out and the controller shows the dialog a
    // second time.
    ASSERT_TRUE(SpinEventLoop([&] { return r.starts.size() == 2; }));
    EXPECT_EQ(r.opened.size(), 1U);
    EXPECT_TRUE(r.runs.empty());
}

TEST(SetupController, ALinkThatDidNotOpenBringsTheConnectDialogBackCancelChangesNothing)
{
    SetupRig r(10);
    r.Unlink();
    r.opens = false;
    r.connectAnswers = {OverNetwork("127.0.0.1", "45001")};
    const WizardSettings before = r.controller->Record();
    r.rig.session.Device().Commands().Dispatch(32604);
    // Still one dialog at this point: the second must not be opened from within the first call.
    EXPECT_EQ(r.starts.size(), 1U);
    // The dialog comes back as a queued call; it is cancelled.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(r.starts.size(), 2U);
    EXPECT_EQ(r.opened.size(), 1U);
    // Another round of events shows that the cancelled dialog ends the sequence and does not queue
    // itself again.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(r.starts.size(), 2U);
    EXPECT_TRUE(r.runs.empty());
    EXPECT_EQ(r.controller->Record().words, before.words);
    EXPECT_EQ(r.rig.session.Profile().Model(), 10);
}

// The five-screen and selected-source shaped splices are shown disabled, the second without a
// caption of its own.
TEST(SetupController, TheFurtherShapedSplicesAreShownDisabled)
{
    SetupRig r(10);
    // The captions come from the language texts, so they are filled in before the states are read.
    r.rig.session.Device().Texts().FillRibbonCaptions(0);
    const CommandRegistry& commands = r.rig.session.Device().Commands();
    const std::optional<CommandState> five = commands.State(SetupController::ID_SHAPE_SPLICE_5);
    const std::optional<CommandState> selected =
        commands.State(SetupController::ID_SHAPE_SPLICE_SELECTED);
    // Both commands must be registered, since the lines below read through the optionals.
    ASSERT_TRUE(five && selected);
    EXPECT_FALSE(five->enabled);
    EXPECT_EQ(five->caption, QStringLiteral("5S_Splice"));
    EXPECT_FALSE(selected->enabled);
    EXPECT_FALSE(selected->caption.has_value());
}

} // namespace

namespace {

// The 717's inputs 1 to 4 share one input card. The wizard's windows ask the input pane's
// prompt, as a new window would, once for the first window that meets another input of its card;
// the prompt's answer decides and its switch is kept as the input pane keeps it.
TEST(WizardSourcePrompt, WindowsOnInputsOfOneCardAskTheInputPanesPromptOnce)
{
    ControllerRig rig;
    rig.session.Profile().SelectModel(5);
    // One call to Confirm. The answer and turnOff matter only if a prompt is shown: in the cases
    // with an empty asked list the answer is false and the sources are confirmed all the same.
    struct Case
    {
        std::vector<int> sources;
        bool answer;
        bool turnOff;
        std::vector<int> asked; // the modes of the prompts shown
        bool confirmed;
    };
    // The order matters, because the cases share the rig's settings: the fifth switches the prompt
    // off and the sixth depends on it. With 1, 2, 3 the second window already meets another input
    // of its card, and the third does not ask again.
    const Case cases[] = {
        {{1, 2, 3}, false, false, {SourceGroupPrompt::kNewWindow}, false},
        {{1, 2, 3}, true, false, {SourceGroupPrompt::kNewWindow}, true},
        {{3, 3, 3}, false, false, {}, true}, // one input on every window
        {{1, 5, 9}, false, false, {}, true}, // three cards
        {{1, 2, 3}, true, true, {SourceGroupPrompt::kNewWindow}, true},
        {{1, 2, 3}, false, false, {}, true}, // turned off by the case before
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        // Notes the mode and hands the switch back through the reference, as the real prompt does
        // with its check box.
        const SourceGroupPromptDialog dialog = [&](int, int mode, bool& turnOff) {
            asked.push_back(mode);
            turnOff = c.turnOff;
            return c.answer;
        };
        EXPECT_EQ(WizardSourcePrompt::Confirm(c.sources, rig.session.Device().Texts(),
                                              rig.session.Profile(), rig.session.Names(), dialog),
                  c.confirmed);
        EXPECT_EQ(asked, c.asked);
    }
    // The switch lives in the session's names and not in the prompt, so it is still off after the
    // last case.
    EXPECT_FALSE(rig.session.Names().m_groupSourcePrompt);
}

} // namespace

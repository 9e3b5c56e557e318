/*
 * Checks the pane as a whole: its defaults, the configuration chosen by model code, copying a wall
 * in and out, the source commands and the prompt about inputs that share a card. OpenLive() copies
 * a WallState into the pane, editing touches that copy, and ApplyPreedit() brings it back to the
 * wall and reports whether the screen changed. The prompt tests share the fixture's rig, and
 * `prompts` keeps growing through a test unless it is cleared.
 */
#include "preedit/PreeditPane.h"

#include "PaneRig.h"
#include "models/DeviceConfigInfos.h"
#include "preedit/PreeditLive.h"
#include "preedit/PreeditSizing.h"
#include "preedit/PreeditSources.h"

#include <gtest/gtest.h>

namespace {

class PreeditPaneTest : public testing::Test
{
protected:
    // The switch as the file holds it; empty while it holds none.
    QString Switch() const
    {
        // Read straight from the file, so a test sees what was written and not a value held in the
        // pane.
        return ProfileIni::GetString(rig.ConfigFile(), QStringLiteral("Infomation"),
                                     QStringLiteral("GroupSourceSwitch"), QString());
    }
    void WriteSwitch(const char* value)
    {
        ProgramFolder::MakeFolderFor(rig.ConfigFile());
        ProfileIni::WriteString(rig.ConfigFile(), QStringLiteral("Infomation"),
                                QStringLiteral("GroupSourceSwitch"), QLatin1String(value));
    }
    // Counts the prompts and answers them.
    void Answer(bool ok, bool turnOff)
    {
        // Stands in for the dialog: the mode is noted, `box` carries the check box that turns the
        // switch off back to the caller, and the return value is OK or Cancel. The callback
        // captures the fixture, which owns the pane.
        rig.pane.m_sourceGroupPrompt = [this, ok, turnOff](int, int mode, bool& box) {
            prompts.push_back(mode);
            box = turnOff;
            return ok;
        };
    }

    PaneRig rig;
    std::vector<int> prompts;
};

} // namespace

TEST_F(PreeditPaneTest, DefaultsAreATwoByTwoWallOfFullHdOutputs)
{
    // A bare pane instead of the rig, so nothing the rig sets up can hide a default. Index 255 is
    // checked because the cell texts are filled far beyond the four cells of a 2 by 2 wall.
    const PreeditPane pane;
    const ScreenLayout layout = pane.GetScreenInfo();
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.resolutionIndex, 13);
    EXPECT_EQ(layout.maxWindows, 6);
    EXPECT_EQ(layout.zoomX, 10);
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.totalWidthText, QStringLiteral("3840"));
    EXPECT_EQ(layout.totalHeightText, QStringLiteral("2160"));
    EXPECT_EQ(layout.cellWidthTexts[255], QStringLiteral("1920"));
    EXPECT_EQ(layout.cellHeightTexts[255], QStringLiteral("1080"));
    EXPECT_EQ(pane.Config().GetModelCode(), 20);
    EXPECT_EQ(pane.m_inputTypeNames, QStringList(24, QStringLiteral("DVI")));
    EXPECT_EQ(pane.m_sourceWidths[447], 1920);
    EXPECT_EQ(pane.m_sourceHeights[0], 1080);
    EXPECT_EQ(pane.m_currentSource, 1);
    EXPECT_EQ(pane.m_presetNumber, 1);
}

TEST_F(PreeditPaneTest, AModelWithoutAClassKeepsTheConfigurationOfThePreviousOpening)
{
    PreeditPane pane;
    // Pairs of requested and expected model code, run in order on one pane. 99 has no class: it
    // first leaves the default 20 and later the 33 of the step before. SetDeviceModel() returns
    // true for it as well, so the result does not tell whether the code was known.
    const std::pair<int, int> steps[] = {{99, 20}, {33, 33}, {99, 33}, {25, 25}};
    for (const auto& [code, expected] : steps) {
        EXPECT_TRUE(pane.SetDeviceModel(code));
        EXPECT_EQ(pane.Config().GetModelCode(), expected) << code;
    }
}

TEST_F(PreeditPaneTest, OpenLiveCopiesTheWallAndEditingThePaneLeavesTheWallAlone)
{
    CMURALINEDoc document;
    WallState wall(document);
    wall.m_screenLayout = rig.pane.GetScreenInfo();
    wall.m_screenLayout.rows = 1;
    // The wall's zoom must not reach the pane, which keeps its own 10, while the row count is
    // taken over.
    wall.m_screenLayout.zoomX = 20;
    for (const int source : {1, 0, 4}) {
        WindowRecord record;
        record.wallNumber = 1;
        record.layerIndex = 1;
        record.windowNumber = wall.m_pWindowList->Count() + 1;
        // The first field, 1, makes source 4 a group window, so the card ports checked below leave
        // it out.
        record.source = {source == 4 ? 1 : 0, source, 0, 0, 0};
        record.wallRect = {0, 0, 1000, 500};
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }
    wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(0, 0, 100, 50, 2, 0, 2, 1, 0, 0, 0,
                                                              false, 0, 0, 0, 0, "x.bmp"));
    QStringList types(24, QStringLiteral("DVI"));
    types[0] = QStringLiteral("VGA");
    const std::vector<std::int32_t> widths(448, 1280);

    LiveWallSource source;
    source.modelCode = 25;
    source.appFolder = rig.app.path();
    source.inputTypes = types;
    source.sourceWidths = widths;
    source.sourceHeights = widths;
    source.wall = &wall;
    ASSERT_TRUE(OpenLive(rig.pane, source));
    EXPECT_TRUE(rig.pane.m_liveMode);
    EXPECT_EQ(rig.pane.Config().GetModelCode(), 25);
    const ScreenLayout layout = rig.pane.GetScreenInfo();
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(layout.zoomX, 10);
    EXPECT_EQ(rig.pane.m_sourceWidths[5], 1280);
    EXPECT_EQ(rig.pane.m_inputTypeNames[0], QStringLiteral("VGA"));
    ASSERT_EQ(rig.Count(), 3);
    EXPECT_EQ(rig.pane.Wall().m_layerCounter, 3);
    EXPECT_EQ(rig.pane.Wall().m_selectedLayer, 3);
    EXPECT_EQ(rig.pane.Wall().m_pPictureList->Count(), 1);
    // Input 1 on card 1 is the VGA input that shares its port; source 0 and the group window
    // name no card.
    std::array<int, PreeditPane::kCardCount> cards = {};
    cards[0] = 1;
    EXPECT_EQ(rig.pane.m_deviceCardPorts, cards);
    EXPECT_EQ(rig.pane.CurrentCardPorts(), cards);

    // The row count went from 2 to 1, so the canvas is laid out again before aiming. The close
    // that follows must shorten the pane's list alone.
    rig.LayOut();
    rig.Aim(rig.At(0));
    rig.pane.Wall().m_selectedLayer = 1;
    ASSERT_TRUE(PreeditSizing::CloseWindow(rig.pane));
    EXPECT_EQ(wall.m_pWindowList->Count(), 3);
    EXPECT_EQ(wall.m_pWindowList->At(0)->GetWallRect(), (IntRect{0, 0, 1000, 500}));
}

TEST_F(PreeditPaneTest, ApplySendsTheScreenOnlyWhenWhatTheDeviceIsToldChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(ScreenLayout&)> edit;
        bool changed;
    };
    // Each edit is applied to a copy of the wall's layout, so it is the one difference. Cell texts
    // are compared without regard to case, which makes 0x780 and 0X780 equal, while a change to a
    // cell outside the 2 by 2 wall still counts.
    const Case cases[] = {
        {"Nothing", [](ScreenLayout&) {}, false},
        {"ZoomAndScrollAreThePanesOwn",
         [](ScreenLayout& l) {
             l.zoomX = 30;
             l.scrollWidth = 99;
         },
         false},
        {"Rows", [](ScreenLayout& l) { l.rows = 1; }, true},
        {"Panel", [](ScreenLayout& l) { l.currentWall = 2; }, true},
        {"Resolution", [](ScreenLayout& l) { l.resolutionIndex = 4; }, true},
        {"LastCellHeight", [](ScreenLayout& l) { l.cellHeightTexts[255] = "1200"; }, true},
        {"CaseOfACellText", [](ScreenLayout& l) { l.cellWidthTexts[3] = QStringLiteral("0X780"); },
         false},
    };
    for (const Case& c : cases) {
        PaneRig local;
        CMURALINEDoc document;
        WallState wall(document);
        wall.m_screenLayout = local.pane.GetScreenInfo();
        wall.m_screenLayout.cellWidthTexts[3] = QStringLiteral("0x780");
        wall.m_screenLayout.zoomX = 20;
        ScreenLayout edited = wall.m_screenLayout;
        c.edit(edited);
        local.pane.SetDeviceInfo(edited);
        local.Add(1, {0, 0, 100, 100});
        local.Add(2, {0, 0, 100, 100});
        // The windows are carried over in each case, also when the layout is unchanged and the
        // result is false. The wall keeps its zoom of 20 even where the pane has 30.
        EXPECT_EQ(ApplyPreedit(local.pane, wall, 0, 0), c.changed) << c.name;
        EXPECT_EQ(wall.m_screenLayout.zoomX, 20) << c.name;
        EXPECT_EQ(wall.m_pWindowList->Count(), 2) << c.name;
        EXPECT_EQ(wall.m_layerCounter, 2) << c.name;
    }
}

TEST_F(PreeditPaneTest, SourceCommandsChangeTheTargetOrWithCtrlEveryOtherWindow)
{
    // Inputs 1, 2 and 7 lie on cards of their own.
    const auto build = [](PaneRig& local) {
        // Four windows: the target on input 1, a second one on the same panel, one on panel 2 and
        // a hidden copy. The target holds a crop and a part flag at index 6, the place of input 7.
        CRectangle* target = local.Add(1, {0, 0, 1000, 1000}, 1, 1);
        WindowRecord record = target->GetRecord();
        record.attributes.inputCrops[6] = {1, 2, 3, 4};
        record.attributes.inputPart[6] = 1;
        // `record` is a copy, so the edited version has to be put back into the list. `target`
        // must not be used after this.
        local.pane.Wall().ReplaceWindow(0, std::make_unique<CRectangle>(record));
        local.Add(2, {2000, 0, 3000, 1000}, 2, 2);
        local.Add(1, {0, 0, 1000, 1000}, 3, 2, 2);
        local.Add(1, {0, 0, 500, 500}, 1, 1, 1, true);
        local.pane.Wall().m_selectedLayer = 1;
        local.pane.m_currentSource = 1;
    };
    const auto sources = [](const PaneRig& local) {
        std::vector<int> numbers;
        for (int i = 0; i < local.Count(); ++i) {
            numbers.push_back(local.At(i).GetSource().sourceNumber);
        }
        return numbers;
    };
    {
        PaneRig local;
        build(local);
        // The target already shows input 1, so nothing changes and the call still reports success.
        // Input 7 then brings its stored crop into use, while the hidden copy stays on 1.
        EXPECT_TRUE(PreeditSources::SelectSource(local.pane, 1));
        EXPECT_EQ(sources(local), (std::vector<int>{1, 2, 2, 1}));
        EXPECT_TRUE(PreeditSources::SelectSource(local.pane, 7));
        EXPECT_EQ(sources(local), (std::vector<int>{7, 2, 2, 1}));
        EXPECT_EQ(local.At(0).GetCropRect(), (IntRect{1, 2, 3, 4}));
        EXPECT_TRUE(local.At(0).IsPart());
        EXPECT_EQ(local.pane.m_currentSource, 7);
        EXPECT_EQ(PreeditSources::CheckedSource(local.pane), 7);
    }
    {
        PaneRig local;
        build(local);
        // With Ctrl, choosing the input the target already has still changes the others, including
        // the window on panel 2.
        local.pane.m_ctrlDown = true;
        EXPECT_TRUE(PreeditSources::SelectSource(local.pane, 1));
        EXPECT_EQ(sources(local), (std::vector<int>{1, 1, 1, 1}));
        // Each keeps its own place, panel and number; the attributes are the target's.
        EXPECT_EQ(local.At(2).GetWallNumber(), 2);
        EXPECT_EQ(local.At(1).GetWallRect(), (IntRect{2000, 0, 3000, 1000}));
        EXPECT_EQ(local.At(1).GetWindowNumber(), 2);
        EXPECT_EQ(local.At(1).GetAttributes().inputPart[6], 1);
    }
    {
        PaneRig local;
        build(local);
        // No window has layer 9, so there is no target to change and no source to report as
        // checked.
        local.pane.Wall().m_selectedLayer = 9;
        EXPECT_FALSE(PreeditSources::SelectSource(local.pane, 7));
        EXPECT_EQ(PreeditSources::CheckedSource(local.pane), std::nullopt);
    }
    // The source is the command number minus 33190: 33191 gives 1 and 33202 gives 12. The next
    // number is no source command.
    EXPECT_EQ(PreeditSources::SourceOfCommand(33191), 1);
    EXPECT_EQ(PreeditSources::SourceOfCommand(33202), 12);
    EXPECT_EQ(PreeditSources::SourceOfCommand(33203), std::nullopt);
}

TEST_F(PreeditPaneTest, TheSourceGroupRuleAsksOnlyWhileTheSwitchIsOnAndACardConflicts)
{
    // Inputs 5 and 6 share card 4 of the 729; window 2 shows input 5.
    rig.Add(1, {0, 0, 1000, 1000}, 1, 1);
    rig.Add(2, {2000, 0, 3000, 1000}, 2, 5);
    // In the calls below the arguments after the pane are the mode, the source being left and the
    // wanted one. Mode 0 is a new window and 1 a switch, and the prompt receives the same mode.
    Answer(true, false);

    // A new window on input 6 conflicts with window 2; none on input 3.
    EXPECT_TRUE(PreeditSources::CanUseSource(rig.pane, 0, 0, 6));
    EXPECT_TRUE(PreeditSources::CanUseSource(rig.pane, 0, 0, 3));
    // Two calls gave one prompt. OK with a clear box also writes the switch, as 1.
    EXPECT_EQ(prompts, std::vector<int>{0});
    EXPECT_EQ(Switch(), QStringLiteral("1"));
    // Window 2 switching to the other input of its card is alone on it; window 1 switching from
    // another card to input 6 is not.
    EXPECT_TRUE(PreeditSources::CanUseSource(rig.pane, 1, 5, 6));
    EXPECT_TRUE(PreeditSources::CanUseSource(rig.pane, 1, 1, 6));
    // The 0 is left from the earlier prompt, so the two switches added a single entry.
    EXPECT_EQ(prompts, (std::vector<int>{0, 1}));

    // Cancel writes nothing; the box turns the switch off, and then nothing asks.
    WriteSwitch("1");
    Answer(false, true);
    EXPECT_FALSE(PreeditSources::CanUseSource(rig.pane, 0, 0, 6));
    EXPECT_EQ(Switch(), QStringLiteral("1"));
    Answer(true, true);
    EXPECT_TRUE(PreeditSources::CanUseSource(rig.pane, 0, 0, 6));
    EXPECT_EQ(Switch(), QStringLiteral("0"));
    prompts.clear();
    EXPECT_TRUE(PreeditSources::CanUseSource(rig.pane, 0, 0, 6));
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(Switch(), QStringLiteral("0"));
}

TEST_F(PreeditPaneTest, ACancelledPromptStopsTheSourceCommandAndTheTreeDoubleClick)
{
    rig.Add(1, {0, 0, 1000, 1000}, 1, 6);
    rig.Add(2, {2000, 0, 3000, 1000}, 2, 5);
    rig.pane.Wall().m_selectedLayer = 2;
    rig.pane.m_currentSource = 5;
    // Whatever is asked gets Cancel, so a command that succeeds below shows that no prompt came
    // up.
    Answer(false, false);
    // Window 2 would show input 1 of card 1: no conflict, no prompt.
    EXPECT_TRUE(PreeditSources::OnSourceTreeDblClk(rig.pane));
    EXPECT_EQ(rig.At(1).GetSource().sourceNumber, 1);
    rig.pane.Wall().m_selectedLayer = 1;
    // Window 1 switching from input 6 to 5 is alone on card 4.
    EXPECT_TRUE(PreeditSources::SelectSource(rig.pane, 5));
    EXPECT_EQ(rig.At(0).GetSource().sourceNumber, 5);
    // Window 3 puts input 6 back on card 4, so taking window 2 from input 1 to 5 now conflicts.
    // The cancelled prompt leaves window 2 on input 1 and is the single one of the whole test.
    rig.Add(3, {0, 1200, 1000, 2000}, 3, 6);
    rig.pane.Wall().m_selectedLayer = 2;
    EXPECT_FALSE(PreeditSources::SelectSource(rig.pane, 5));
    EXPECT_EQ(rig.At(1).GetSource().sourceNumber, 1);
    EXPECT_EQ(prompts, std::vector<int>{1});
}

/*
 * Puts another input into windows of the pane once the model and the source-group rule both allow
 * it. SelectSource and OnSourceTreeDblClk find the target window, ask CanChangeWindowSource and
 * then CanUseSource, and only after that call a switch helper. A switch changes a copy of the
 * window's record, puts a new window into the same list slot and then has the model rebuild what
 * depends on it. The pane's m_currentSource remembers the input last switched to, and a single
 * switch to that same input is skipped.
 */
#include "preedit/PreeditSources.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditEdit.h"
#include "preedit/PreeditPane.h"
#include "wall/model/WallStateWindows.h"

#include <memory>

namespace {

// The spelling is part of the stored section name; with another one CanUseSource would miss a
// switch already saved.
const QString kSection = QStringLiteral("Infomation");
const QString kSwitchKey = QStringLiteral("GroupSourceSwitch");

// The card of an input (from 1); 0 for no input and a card outside the pane's table.
int CardOfInput(const PreeditPane& pane, int input)
{
    if (input < 1) {
        return 0;
    }
    const int card = pane.Config().InputToCard(input);
    return card >= 1 && card <= PreeditPane::kCardCount ? card : 0;
}

// The attributes a window takes with input n: the crop and part flag its port keeps.
void TakePortSettings(const PreeditPane& pane, WindowAttributes& attributes, int n)
{
    const int port = pane.Config().InputToPort(n);
    // Ports count from 1 and slots from 0, so port 1 reads slot 0. A port outside the slots leaves
    // crop and part as they were.
    if (port >= 1 && port <= kWindowInputSlots) {
        attributes.crop = attributes.inputCrops[std::size_t(port - 1)];
        attributes.part = attributes.inputPart[std::size_t(port - 1)];
    }
}

// The model's follow-ups of a window that took input n: its combination and the other input of
// its card.
void RebuildAfterSwitch(PreeditPane& pane, int combination, int n)
{
    // Has to run after the window was replaced, so that the model works on a list that already
    // holds the new input.
    WallStateWindows windows(pane.Wall());
    pane.Config().ApplySourceToCombination(windows, combination, n);
    pane.Config().RebuildSourceWindows(windows, n);
}

// The target window takes input n (its other source fields kept) with its port's settings.
void SwitchTarget(PreeditPane& pane, CRectangle& target, int n)
{
    WallState& wall = pane.Wall();
    pane.m_currentSource = n;
    WindowRecord record = target.GetRecord();
    record.source.sourceNumber = n;
    record.colour = wall.m_gridPenColour;
    TakePortSettings(pane, record.attributes, n);
    const int combination = record.attributes.combination;
    // The new window takes the target's place in the list, and the selection moves to it because
    // the old window is no longer there.
    wall.m_pSelectedWindow = wall.ReplaceWindow(wall.m_pWindowList->IndexOf(&target),
                                                std::make_unique<CRectangle>(record));
    RebuildAfterSwitch(pane, combination, n);
}

// With Ctrl held: every window whose source differs takes the target's source and attributes,
// keeping its own place, panel, layer, number and hidden flag.
void SwitchAll(PreeditPane& pane, const CRectangle& target, int n)
{
    WallState& wall = pane.Wall();
    // A copy taken before the loop, so the source and attributes handed out stay the same while
    // windows, the target among them, are replaced.
    WindowRecord model = target.GetRecord();
    model.source.sourceNumber = n;
    TakePortSettings(pane, model.attributes, n);
    WallStateWindows list(wall);
    WindowList& windows = *wall.m_pWindowList;
    for (int i = 0; i < windows.Count(); ++i) {
        const CRectangle& window = *windows.At(i);
        // Windows already on input n are left alone with their own crop and attributes. Hidden
        // windows are not left out.
        if (window.GetSource().sourceNumber == n) {
            continue;
        }
        pane.m_currentSource = n;
        // Asked for each window by its index; a refusal skips that window and the loop goes on.
        if (!pane.Config().CanChangeWindowSource(n, list, i)) {
            continue;
        }
        WindowRecord record = window.GetRecord();
        record.source = model.source;
        record.attributes = model.attributes;
        record.colour = wall.m_gridPenColour;
        wall.ReplaceWindow(i, std::make_unique<CRectangle>(record));
        RebuildAfterSwitch(pane, model.attributes.combination, n);
    }
}

} // namespace

namespace PreeditSources {

int CountCardConflicts(const PreeditPane& pane, int source)
{
    const int card = CardOfInput(pane, source);
    if (card == 0) {
        return 0;
    }
    int count = 0;
    for (const auto& window : *pane.Wall().m_pWindowList) {
        const SourceRef shown = window->GetSource();
        // Only visible windows of source kind 0 count, and those showing the source itself do not.
        // If inputs 1 and 2 share a card and two such windows show input 1, source 2 has 2
        // conflicts.
        if (!window->IsHidden() && shown.kind == 0 && shown.sourceNumber != source &&
            CardOfInput(pane, shown.sourceNumber) == card) {
            ++count;
        }
    }
    return count;
}

bool IsCardSwitchConflict(const PreeditPane& pane, int oldSource, int newSource)
{
    // When both inputs lie on one card, the switching window is in the count itself. Going from
    // input 1 to input 2 of that card with no other window there gives 1, which is no conflict; a
    // second window on input 1 gives 2, which is.
    const int conflicts = CountCardConflicts(pane, newSource);
    return CardOfInput(pane, oldSource) == CardOfInput(pane, newSource) ? conflicts > 1
                                                                        : conflicts > 0;
}

bool CanUseSource(PreeditPane& pane, int mode, int oldSource, int newSource)
{
    const QString file = pane.ModelConfigFile();
    bool switchOn = ProfileIni::GetInt(file, kSection, kSwitchKey, 1) != 0;
    bool ask = false;
    if (mode == kNewWindow) {
        ask = switchOn && CountCardConflicts(pane, newSource) > 0;
    } else if (mode == kOtherSource) {
        ask = switchOn && IsCardSwitchConflict(pane, oldSource, newSource);
    }
    if (ask) {
        bool turnOff = false;
        // A cancelled prompt returns before the write below, so the stored switch stays. Without a
        // prompt set, the source is accepted and the switch remains on.
        if (pane.m_sourceGroupPrompt && !pane.m_sourceGroupPrompt(pane.m_language, mode, turnOff)) {
            return false;
        }
        switchOn = !turnOff;
    }
    // Reached without a question too; the value read is then written back, so a missing key
    // becomes "1".
    ProgramFolder::MakeFolderFor(file);
    ProfileIni::WriteString(file, kSection, kSwitchKey,
                            switchOn ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

std::optional<int> SourceOfCommand(int command)
{
    if (command < kFirstSourceCommand || command > kLastSourceCommand) {
        return std::nullopt;
    }
    // 33191 gives 1 and 33202 gives 12.
    return command - kFirstSourceCommand + 1;
}

bool SelectSource(PreeditPane& pane, int n)
{
    CRectangle* target = PreeditEdit::SourceTargetWindow(pane);
    WallState& wall = pane.Wall();
    // Set even when there is no target, which clears the former selection.
    wall.m_pSelectedWindow = target;
    if (target == nullptr) {
        return false;
    }
    const WallStateWindows list(wall);
    // The model is asked first, so the user sees no prompt for an input the model refuses anyway.
    if (!pane.Config().CanChangeWindowSource(n, list, -1) ||
        !CanUseSource(pane, kOtherSource, target->GetSource().sourceNumber, n)) {
        return false;
    }
    if (pane.m_ctrlDown) {
        SwitchAll(pane, *target, n);
    } else if (pane.m_currentSource != n) {
        // Skipped when n is already the current source; the result is still true, so the caller
        // repaints.
        SwitchTarget(pane, *target, n);
    }
    return true;
}

std::optional<int> CheckedSource(const PreeditPane& pane)
{
    const WallState& wall = pane.Wall();
    // The first match in list order decides if several windows fit.
    for (const auto& window : *wall.m_pWindowList) {
        if (window->GetLayerIndex() == wall.m_selectedLayer &&
            window->GetWallNumber() == wall.m_screenLayout.currentWall && !window->IsHidden()) {
            return window->GetSource().sourceNumber;
        }
    }
    return std::nullopt;
}

bool OnSourceTreeDblClk(PreeditPane& pane)
{
    const int n = pane.Config().GetSelectedSource(0);
    CRectangle* target = PreeditEdit::SourceTargetWindow(pane);
    WallState& wall = pane.Wall();
    wall.m_pSelectedWindow = target;
    if (target == nullptr) {
        return true;
    }
    const WallStateWindows list(wall);
    // The target's own index goes to the model here, where SelectSource passes -1.
    if (!pane.Config().CanChangeWindowSource(n, list, wall.m_pWindowList->IndexOf(target))) {
        return true;
    }
    if (!CanUseSource(pane, kOtherSource, target->GetSource().sourceNumber, n)) {
        return false;
    }
    if (pane.m_currentSource != n) {
        SwitchTarget(pane, *target, n);
    }
    return true;
}

} // namespace PreeditSources

/*
 * Decides whether the device can carry a planned set of windows, by working out the load that
 * would result and comparing it with a limit. The candidate is not in the window list yet while
 * the window it replaces still is, so the counting rules leave the previous one out and add the
 * candidate. Each public rule first checks device kind and model code and allows when it does not
 * apply, so callers can ask them all. Loads are computed afresh from the list at every call, and
 * the signal weights used for cards and sources both come from GetSourceWeight.
 */
#include "wall/model/WindowOpeningRules.h"

#include "wall/model/SourceCompatibility.h"
#include "wall/model/WallCells.h"
#include "wall/model/WallState.h"

#include <algorithm>
#include <array>

namespace {

using WallCells::Counters;

// The most output cards the card table has room for; cards beyond it carry no load.
constexpr int kMaxCards = 64;
// Port p belongs to card (p - 1) / 6 counted from 0: ports 1 to 6 are on card 0, port 7 is on card
// 1.
constexpr int kPortsPerCard = 6;
constexpr int kSourceSlots = 448;
constexpr int kCardWeightLimit = 8;
constexpr int kCardWeightLimit107 = 16;

bool Visible(const CFigure& window)
{
    return !window.IsHidden();
}

QString Number(int value)
{
    return QString::number(value);
}

} // namespace

// Compares the whole name without regard to case. An unknown or empty name weighs 1, so the result
// is never 0, which CheckUsableSources relies on.
int WindowOpeningRules::TypeWeight(const QString& typeName)
{
    struct Row
    {
        const char* name;
        int weight;
    };
    static constexpr Row kWeights[] = {{"HDDP4K", 4}, {"HDMI4K", 2}, {"HDDP4K30", 2}};
    for (const Row& row : kWeights) {
        if (typeName.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) {
            return row.weight;
        }
    }
    return 1;
}

// Both ends of the code range are included, and the device kind must match as well as the code.
bool WindowOpeningRules::IsSeparation(ModelCode first, ModelCode last) const
{
    return m_context.kind == DeviceKind::Separation && m_context.modelCode >= first &&
           m_context.modelCode <= last;
}

RuleVerdict WindowOpeningRules::CheckWindowTotal() const
{
    if (m_context.kind != DeviceKind::Processor) {
        return RuleVerdict::Allow();
    }
    const ScreenLayout& layout = m_context.wall->m_screenLayout;
    // The new window is not in the list yet, so reaching the limit already refuses: with a limit
    // of 16, 15 visible windows allow another and 16 do not.
    if (m_context.wall->m_pWindowList->CountVisible(layout.currentWall) >= layout.maxWindows) {
        return RuleVerdict::Refuse(QStringLiteral("WindowTotalText"));
    }
    return RuleVerdict::Allow();
}

RuleVerdict WindowOpeningRules::CanOpenWindow(const WindowChange& change) const
{
    if (change.candidate == nullptr || m_context.kind != DeviceKind::Separation) {
        return RuleVerdict::Allow();
    }
    if (IsSeparation(101, 104)) {
        return CheckOutputs(change);
    }
    // Codes 106 and 107 end with the card verdict; 108 and 109 must pass the cards first and then
    // the outputs too. A card refusal is returned at once, so its message is the one shown.
    if (IsSeparation(106, 109)) {
        RuleVerdict cards = CheckCardResources(change);
        if (!cards.allowed || !IsSeparation(108, 109)) {
            return cards;
        }
        return CheckOutputs(change);
    }
    // Code 105 comes here: it has no output or card rule, only the core and source rules.
    return RuleVerdict::Allow();
}

RuleVerdict WindowOpeningRules::CheckOutputs(const WindowChange& change) const
{
    const WallState& wall = *m_context.wall;
    const int wallNumber = change.candidate->GetWallNumber();
    Counters usage = {};
    // Set only if the previous window was really added to the counters. A hidden one, or one on
    // another wall, never was, and subtracting it would make outputs look emptier than they are.
    bool previousCounted = false;
    for (const auto& window : *wall.m_pWindowList) {
        if (Visible(*window) && window->GetWallNumber() == wallNumber) {
            WallCells::MarkOutputUsage(wall.m_screenGroups, wallNumber, window->GetWallRect(), {},
                                       usage);
            previousCounted = previousCounted || window.get() == change.previous;
        }
    }
    // The window being changed gives way to the candidate: its old footprint goes, but only
    // where it was counted.
    const IntRect given = previousCounted ? change.previous->GetWallRect() : IntRect{};
    // Adding and subtracting in one step leaves a cell that both windows cover unchanged: an
    // output with 2 windows, one of them being moved within it, still counts 2 and passes a limit
    // of 2.
    WallCells::MarkOutputUsage(wall.m_screenGroups, wallNumber, change.candidate->GetWallRect(),
                               given, usage);
    const int base = WallCells::PlaceOf(wall.m_screenGroups, wallNumber).base;
    const int limit = wall.m_screenLayout.maxWindowsPerOutput;
    // Only cells of this wall were marked, so running on to the end of the table meets nothing but
    // zeros after the wall's last cell.
    for (int cell = base; cell < WallCells::kCellCount; ++cell) {
        if (usage[static_cast<std::size_t>(cell)] > limit) {
            // Turns the number counted over all walls into one within this wall: cell 6 with base
            // 4 is reported as output 3.
            return RuleVerdict::Refuse(QStringLiteral("CanOpenWindowText"),
                                       {Number(cell - base + 1), Number(limit)});
        }
    }
    return RuleVerdict::Allow();
}

RuleVerdict WindowOpeningRules::CheckCardResources(const WindowChange& change) const
{
    if (change.candidate == nullptr || !IsSeparation(106, 109)) {
        return RuleVerdict::Allow();
    }
    const WallState& wall = *m_context.wall;
    const ScreenLayout& layout = wall.m_screenLayout;
    // Held to the size of the tables below, since cardCount bounds the indexes into them.
    const int cardCount = std::clamp(layout.cardCount, 0, kMaxCards);
    const int wallNumber = change.candidate->GetWallNumber();
    const WallCells::Place place = WallCells::PlaceOf(wall.m_screenGroups, wallNumber);
    std::array<int, kMaxCards> weights = {};

    // A window loads every output card whose outputs it covers with its source's weight, once.
    const auto account = [&](const CFigure& window) {
        // Collected per window, so that several outputs on one card load it once. A window of
        // weight 4 on ports 5, 6 and 7 adds 4 to card 0 and 4 to card 1, not 8 to card 0.
        std::array<bool, kMaxCards> touched = {};
        const WallCells::Span span = WallCells::CoveredCells(place.grid, window.GetWallRect());
        for (int row = span.firstRow; row < span.endRow; ++row) {
            for (int column = span.firstColumn; column < span.endColumn; ++column) {
                const int cell = place.CellNumber(row, column);
                // A cell without a number gets port 0, which names no card and so adds no load.
                const int port = cell >= 0 ? layout.outputPorts[static_cast<std::size_t>(cell)] : 0;
                // Ports come from the device's port map, from 1; any other value names no card.
                const int card = port >= 1 ? (port - 1) / kPortsPerCard : -1;
                if (card >= 0 && card < cardCount) {
                    touched[static_cast<std::size_t>(card)] = true;
                }
            }
        }
        const int weight = GetSourceWeight(window.GetSource());
        for (int card = 0; card < cardCount; ++card) {
            if (touched[static_cast<std::size_t>(card)]) {
                weights[static_cast<std::size_t>(card)] += weight;
            }
        }
    };
    // The previous window is skipped here rather than subtracted later, so it does not matter
    // whether it is hidden or on another wall.
    for (const auto& window : *wall.m_pWindowList) {
        if (Visible(*window) && window->GetWallNumber() == wallNumber &&
            window.get() != change.previous) {
            account(*window);
        }
    }
    account(*change.candidate);

    const int limit = m_context.modelCode == 107 ? kCardWeightLimit107 : kCardWeightLimit;
    for (int card = 0; card < cardCount; ++card) {
        // A load equal to the limit still fits: two windows of weight 4 fill a card with limit 8,
        // and one more window of any weight is refused.
        if (weights[static_cast<std::size_t>(card)] > limit) {
            return RuleVerdict::Refuse(QStringLiteral("CardResOpenWindowText"), {Number(card + 1)});
        }
    }
    return RuleVerdict::Allow();
}

RuleVerdict WindowOpeningRules::CheckUsableCores(const WindowChange& change) const
{
    if (change.candidate == nullptr || !IsSeparation(103, 105)) {
        return RuleVerdict::Allow();
    }
    const WallState& wall = *m_context.wall;
    const int card = change.candidate->GetSource().card;
    // The sum starts with the candidate's own need: 3 columns by 2 rows take ceil(3 / 2) x 2 = 4
    // cores.
    long long cores =
        WallCells::CountWindowCores(wall.m_screenLayout, change.candidate->GetWallRect());
    // Windows are picked by input card and not by wall number, because the limit belongs to the
    // card that feeds them.
    for (const auto& window : *wall.m_pWindowList) {
        if (Visible(*window) && window.get() != change.previous &&
            window->GetSource().card == card) {
            cores += WallCells::CountWindowCores(wall.m_screenLayout, window->GetWallRect());
        }
    }
    if (cores > m_context.usableCoreLimit) {
        return RuleVerdict::Refuse(QStringLiteral("UsableNuclearText"),
                                   {Number(card + 1), Number(m_context.usableCoreLimit)});
    }
    return RuleVerdict::Allow();
}

RuleVerdict WindowOpeningRules::CheckUsableSources(const WindowChange& change) const
{
    if (change.candidate == nullptr || m_context.kind != DeviceKind::Separation) {
        return RuleVerdict::Allow();
    }
    const WindowList& windows = *m_context.wall->m_pWindowList;
    const int limit = m_context.usableSourceLimit;
    // Shared by both branches below. It does not look at the wall number, so visible windows
    // anywhere in the list count.
    const auto others = [&](const auto& window) {
        return Visible(*window) && window.get() != change.previous;
    };
    if (IsSeparation(103, 105)) {
        const int card = change.candidate->GetSource().card;
        const auto onCard = std::count_if(windows.begin(), windows.end(), [&](const auto& window) {
            return others(window) && window->GetSource().card == card;
        });
        // The 1 is the candidate, which is not in the list: with a limit of 8, 7 other windows on
        // the card allow it and 8 refuse it.
        if (onCard + 1 > limit) {
            return RuleVerdict::Refuse(QStringLiteral("UsableSource8Text"), {Number(card + 1)});
        }
        return RuleVerdict::Allow();
    }
    // A source tree with no more items than the limit ends the check before any window is looked
    // at.
    if (!IsSeparation(106, 109) || m_context.sourceTreeItemCount <= limit) {
        return RuleVerdict::Allow();
    }
    // One slot per source and per group: a source that several windows show counts once, with
    // the weight noted first.
    std::array<int, kSourceSlots> sourceSlots = {};
    std::array<int, kSourceGroupCount> groupSlots = {};
    // Kind 0 uses the source slots and kind 1 the group slots, both numbered from 1. A source of
    // another kind or with a number outside its table gets no slot and adds nothing to the total.
    const auto note = [&](const SourceRef& source) {
        int* slot = nullptr;
        if (source.kind == 0 && source.sourceNumber >= 1 && source.sourceNumber <= kSourceSlots) {
            slot = &sourceSlots[static_cast<std::size_t>(source.sourceNumber - 1)];
        } else if (source.kind == 1 && source.sourceNumber >= 1 &&
                   source.sourceNumber <= kSourceGroupCount) {
            slot = &groupSlots[static_cast<std::size_t>(source.sourceNumber - 1)];
        }
        // 0 means not noted yet, which works because a weight is at least 1. A later window with
        // the same source finds its slot filled and adds nothing.
        if (slot != nullptr && *slot == 0) {
            *slot = GetSourceWeight(source);
        }
    };
    int open = 0;
    for (const auto& window : windows) {
        if (others(window)) {
            ++open;
            note(window->GetSource());
        }
    }
    // Counts only the windows already open, without the candidate: at exactly the limit the change
    // is allowed whatever the weights are.
    if (open <= limit) {
        return RuleVerdict::Allow();
    }
    // Noted last, so a candidate whose source is already on show leaves the total as it was.
    note(change.candidate->GetSource());
    // One HDDP4K source in two windows and one HDMI4K source in a third give 4 + 2 = 6.
    long long total = 0;
    for (const int weight : sourceSlots) {
        total += weight;
    }
    for (const int weight : groupSlots) {
        total += weight;
    }
    if (total > limit) {
        return RuleVerdict::Refuse(QStringLiteral("UsableSource15Text"), {Number(limit)});
    }
    return RuleVerdict::Allow();
}

RuleVerdict WindowOpeningRules::CheckSourceCompatibility(int sourceNumber,
                                                         const CFigure* excluded) const
{
    const ModelCode model = m_context.modelCode;
    if (m_context.kind != DeviceKind::Processor || !SourceCompatibility::HasTable(model)) {
        return RuleVerdict::Allow();
    }
    // Comes before any look at the windows, so such a source is refused even on an empty wall.
    if (SourceCompatibility::IsAlwaysRefused(model, sourceNumber)) {
        return RuleVerdict::RefuseSilently();
    }
    // A null excluded stands for a new window, which some models do not compare.
    if (excluded == nullptr && !SourceCompatibility::ComparesNewWindows(model)) {
        return RuleVerdict::Allow();
    }
    const WindowList& windows = *m_context.wall->m_pWindowList;
    // Only the first visible window in list order is compared with the source; the ones after it
    // are not looked at.
    const auto shown = std::find_if(windows.begin(), windows.end(), [excluded](const auto& window) {
        return Visible(*window) && window.get() != excluded;
    });
    // With no other visible window there is nothing to clash with; the end test must come first,
    // as it guards the dereference.
    if (shown == windows.end() || SourceCompatibility::AreCompatible(
                                      model, (*shown)->GetSource().sourceNumber, sourceNumber)) {
        return RuleVerdict::Allow();
    }
    return RuleVerdict::RefuseSilently();
}

int WindowOpeningRules::GetSourceWeight(const SourceRef& source) const
{
    const QStringList& types = m_context.inputTypeNames;
    if (source.kind == 0) {
        // Source numbers start at 1 and the list at 0. value() gives an empty name for an index
        // outside the list, which then weighs 1.
        return TypeWeight(types.value(source.sourceNumber - 1));
    }
    if (source.kind != 1 || m_context.sourceGroups == nullptr || source.sourceNumber < 1 ||
        source.sourceNumber > kSourceGroupCount) {
        return 1;
    }
    const SourceGroup& group =
        (*m_context.sourceGroups)[static_cast<std::size_t>(source.sourceNumber - 1)];
    // An unused or empty group weighs 1. The position function is tested too, because calling an
    // empty std::function throws.
    if (group.used == 0 || group.entries.empty() || !m_context.sourceTreePosition) {
        return 1;
    }
    int weight = 1;
    for (const SourceTimeInfo& entry : group.entries) {
        const int position = m_context.sourceTreePosition(entry.card, entry.input);
        // Positions count from 1 like source numbers, and one outside the list leaves the weight
        // as it is. A group with an HDMI4K and an HDDP4K entry weighs 4, not 6.
        weight = std::max(weight, TypeWeight(types.value(position - 1)));
    }
    return weight;
}

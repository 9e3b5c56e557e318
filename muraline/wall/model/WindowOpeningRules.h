#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "device/SourceRef.h"
#include "link/frames/TourRecords.h"
#include "wall/model/RuleVerdict.h"

#include <QStringList>

#include <functional>

class CFigure;
class WallState;

// A window the wall is asked to take: the candidate (built, not yet in the window list) and the
// window of the list it replaces, null for a new window. The fields are named at every call, so
// that the two cannot change places: rules.CanOpenWindow({.previous = window, .candidate =
// &moved}).
struct WindowChange
{
    const CFigure* previous = nullptr;
    const CFigure* candidate = nullptr;
};

// What the rules read of the view: the device, the wall with its windows, the separation
// family's limits and the source tables.
struct OpeningRulesContext
{
    DeviceKind kind = DeviceKind::Processor;
    ModelCode modelCode = kStartModelCode;
    const WallState* wall = nullptr;
    int usableSourceLimit = 1024;
    int usableCoreLimit = 1024;
    // One type name per source number, source 1 first.
    QStringList inputTypeNames;
    const SourceGroups* sourceGroups = nullptr;
    // The numbered items of the source tree, and the flattened position (from 1) of a card's input
    // (card and input from 0) in it.
    int sourceTreeItemCount = 0;
    std::function<int(int card, int input)> sourceTreePosition;
};

// The rules that decide whether the device can show a wall with one more, a moved or a changed
// window. Processor kind: the window total and the 711 and 707 source tables. Separation kind
// (codes 101 to 109): windows per output, processing cores and usable sources per input card,
// the signal load of an output card. A rule that does not apply allows. Hidden windows never
// count. The rules change nothing; a refusal carries its message (RuleVerdict, ShowRefusal).
class WindowOpeningRules
{
public:
    // The weight of a card's signal: "HDDP4K" 4, "HDMI4K" and "HDDP4K30" 2, any other 1.
    static int TypeWeight(const QString& typeName);

    explicit WindowOpeningRules(OpeningRulesContext context) : m_context(std::move(context)) {}

    // Processor kind: a new window needs fewer visible windows on the wall shown than the
    // layout allows ("WindowTotalText").
    RuleVerdict CheckWindowTotal() const;

    // Separation codes 101 to 104, 108, 109: no output of the candidate's wall carries more
    // windows than the layout allows ("CanOpenWindowText": the output within its wall from 1, the
    // limit). Codes 106 to 109 first ask CheckCardResources. The previous window's footprint is
    // counted once: it is left out for the candidate's.
    RuleVerdict CanOpenWindow(const WindowChange& change) const;

    // Separation codes 106 to 109: no output card of the candidate's wall carries more signal
    // weight than 8 (16 for code 107) ("CardResOpenWindowText": the card from 1). The previous
    // window is left out.
    RuleVerdict CheckCardResources(const WindowChange& change) const;

    // Separation codes 103 to 105: the windows of the candidate's input card, the previous one
    // left out, may not need more cores than the usable-core limit ("UsableNuclearText": the card
    // from 1, the limit).
    RuleVerdict CheckUsableCores(const WindowChange& change) const;

    // Separation codes 103 to 105: windows per input card ("UsableSource8Text": the card from
    // 1); 106 to 109: the weighted sources on the wall, each source counted once, while the source
    // tree has more items than the limit and more windows than the limit are open
    // ("UsableSource15Text": the limit).
    RuleVerdict CheckUsableSources(const WindowChange& change) const;

    // Processor codes 13 to 15 and 28, 29: whether a source may join the first visible window
    // other than excluded (the 707 family compares only when a window is being changed, and
    // refuses its source 7 always). Refuses silently.
    RuleVerdict CheckSourceCompatibility(int sourceNumber, const CFigure* excluded) const;

    // A source's weight by its type name; a group's the largest of its entries' sources.
    int GetSourceWeight(const SourceRef& source) const;

private:
    bool IsSeparation(ModelCode first, ModelCode last) const;
    RuleVerdict CheckOutputs(const WindowChange& change) const;

    OpeningRulesContext m_context;
};

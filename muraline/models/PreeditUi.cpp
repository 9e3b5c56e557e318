/*
 * Builds the plans that switch the main frame to the pre-edit ribbon and back, without touching
 * the frame itself. A branch selects a constant row of page and category steps, and those steps
 * are copied into the plan in table order. The switch to pre-edit also needs the input type names:
 * they label the source buttons and decide how many there are, and too short a list yields no plan
 * at all. The way back depends on the branch alone and fills neither panels nor trees. Preset
 * names are read separately from a profile file and passed in by the caller.
 */
#include "models/PreeditUi.h"

#include "ProfileIni.h"
#include "models/InputTypeLookup.h"
#include "models/ModelUiRows.h"

#include <span>

namespace PreeditUi {
namespace {

using ModelUiRows::Step;
using Kind = ModelRibbonElement::Kind;

// Both branches use the same panel and page numbers. The page made active has to be one the same
// plan shows: 14 is shown by both show lists, 10 by both restore lists.
constexpr int kSwitchingPanel = 2;
constexpr int kSourcePanel = 3;
constexpr int kPresetPage = 14;
constexpr int kMainUserModePage = 10;

// What differs between the branches, as data. The spans only view the constant arrays below, so
// those must stay at namespace scope and outlive every use of a row.
struct BranchRow
{
    int mainSourceTree;
    std::span<const Step> showPages;
    std::span<const Step> showCategories;
    std::span<const Step> restorePages;
    std::span<const Step> restoreCategories;
    // The category made active on the way back; it must be among those restoreCategories shows, as
    // 3 is for the first row and 4 for the second.
    int restoreCategory;
};

constexpr Step kShowPages729[] = {{1, false}, {10, false}, {12, false},
                                  {13, true}, {14, true},  {15, true}};
constexpr Step kShowCategories729[] = {{1, false}, {3, false}, {6, false}, {9, false}, {21, true}};
// Reverses each step of kShowPages729, so a page added to one list needs its opposite here, or it
// stays in its pre-edit state after the way back.
constexpr Step kRestorePages729[] = {{1, true},   {10, true},  {12, true},
                                     {13, false}, {14, false}, {15, false}};
constexpr Step kRestoreCategories729[] = {{1, true}, {3, true}, {6, true}, {9, true}, {21, false}};

constexpr Step kShowPages7Y7[] = {{2, false}, {10, false}, {12, false},
                                  {13, true}, {14, true},  {15, false}};
constexpr Step kShowCategories7Y7[] = {{1, false}, {4, false}, {6, false}, {9, false}, {21, true}};
// Not a full mirror of the show list: pages 12 and 15 are hidden in both directions, and only 2,
// 10, 13 and 14 change back.
constexpr Step kRestorePages7Y7[] = {{2, true},   {10, true},  {12, false},
                                     {13, false}, {14, false}, {15, false}};
constexpr Step kRestoreCategories7Y7[] = {{1, true}, {4, true}, {6, true}, {9, true}, {21, false}};

// The order matters, because RowOf picks a row by position: first Model729, then Model7Y7.
constexpr BranchRow kBranches[] = {
    {32829, kShowPages729, kShowCategories729, kRestorePages729, kRestoreCategories729, 3},
    {32830, kShowPages7Y7, kShowCategories7Y7, kRestorePages7Y7, kRestoreCategories7Y7, 4},
};

// Any branch other than Model729 gets the second row, so a new Branch value would silently share
// it until this choice is extended.
const BranchRow& RowOf(Branch branch)
{
    return kBranches[branch == Branch::Model729 ? 0 : 1];
}

// Appends without clearing, so steps already in the plan stay ahead of the new ones.
void AddSteps(std::span<const Step> steps, std::vector<std::pair<int, bool>>& out)
{
    for (const Step& step : steps) {
        out.emplace_back(step.index, step.show);
    }
}

ModelRibbonElement Button(int command, const QString& caption, int image)
{
    ModelRibbonElement button;
    button.kind = Kind::Button;
    button.command = command;
    button.caption = caption;
    button.smallImage = button.largeImage = image;
    return button;
}

// The result has 12 elements in the 729 branch (three buttons, an empty element, eight check
// boxes) and 11 in the other, which has no Advance button.
std::vector<ModelRibbonElement> SwitchingPanel(Branch branch)
{
    std::vector<ModelRibbonElement> elements = {
        Button(33121, QStringLiteral("   Cut  "), 11),
        Button(33122, QStringLiteral("  Fade   "), 12),
    };
    if (branch == Branch::Model729) {
        ModelRibbonElement advance = Button(33120, QStringLiteral("Advance"), 13);
        advance.menu = 231;
        advance.menuDefaultCommand = true;
        advance.menuRightAligned = true;
        elements.push_back(advance);
    }
    // A default-constructed element divides the buttons from the time boxes, as Separate does in
    // the source panel.
    elements.push_back({});
    constexpr const char* kTimes[] = {"0.2s", "0.4s", "0.6s", "0.8s",
                                      "1.0s", "1.5s", "2.0s", "3.0s"};
    // Commands follow the table order, from 33151 for 0.2s to 33158 for 3.0s, so inserting or
    // reordering a time shifts the commands of those after it.
    int command = 33151;
    for (const char* time : kTimes) {
        ModelRibbonElement box;
        box.kind = Kind::CheckBox;
        box.command = command++;
        box.caption = QLatin1String(time);
        elements.push_back(box);
    }
    return elements;
}

// The source buttons, one per input; reading a name the list lacks ends the set-up.
class SourceButtons
{
public:
    // Keeps a reference to the list, so the list must outlive this object.
    explicit SourceButtons(const QStringList& types) : m_types(types) {}

    // Inputs count from 1 while the list counts from 0. Type gives an empty string for a missing
    // input, so callers ask Has first for the highest input they are about to add.
    bool Has(int input) const { return input >= 1 && input <= m_types.size(); }
    QString Type(int input) const { return m_types.value(input - 1); }

    void Add(int command, int input, const QString& prefix = QString())
    {
        // The icon is looked up by the bare type; the prefix goes into the caption only.
        m_elements.push_back(
            Button(command, prefix + Type(input), InputTypeIconIndex(Type(input))));
    }
    void Separate() { m_elements.push_back({}); }

    std::vector<ModelRibbonElement> Elements() const { return m_elements; }

private:
    const QStringList& m_types;
    std::vector<ModelRibbonElement> m_elements;
};

bool IsType(const QString& type, const char* name)
{
    return type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Seven names are always required, an eighth only when input 7 is not a single-port type. With
// "hdmi4k" as type 7, seven names are enough; with "DVI" the same seven give nothing.
std::optional<std::vector<ModelRibbonElement>> SourcePanel729(const QStringList& types)
{
    SourceButtons buttons(types);
    if (!buttons.Has(7)) {
        return std::nullopt;
    }
    buttons.Add(33191, 1);
    buttons.Separate();
    buttons.Add(33192, 2);
    buttons.Separate();
    buttons.Add(33193, 3, QStringLiteral("3_"));
    buttons.Add(33194, 4, QStringLiteral("3_"));
    buttons.Separate();
    buttons.Add(33195, 5, QStringLiteral("4_"));
    buttons.Add(33196, 6, QStringLiteral("4_"));
    buttons.Separate();
    const QString type7 = buttons.Type(7);
    // USB counts only as the device writes it.
    const bool single = IsType(type7, "D_DVI") || IsType(type7, "HDMI4K") || IsType(type7, "NET") ||
                        type7 == QLatin1String("USB");
    buttons.Add(33197, 7);
    if (!single) {
        if (!buttons.Has(8)) {
            return std::nullopt;
        }
        buttons.Separate();
        buttons.Add(33198, 8);
    }
    return buttons.Elements();
}

// Five names are required, and a sixth unless input 5 is HDMI4K. Inputs 1 to 4 take commands 33191
// to 33194.
std::optional<std::vector<ModelRibbonElement>> SourcePanel7Y7(const QStringList& types)
{
    SourceButtons buttons(types);
    if (!buttons.Has(5)) {
        return std::nullopt;
    }
    for (int input = 1; input <= 4; ++input) {
        buttons.Add(33190 + input, input);
        buttons.Separate();
    }
    buttons.Add(33195, 5);
    if (!IsType(buttons.Type(5), "HDMI4K")) {
        if (!buttons.Has(6)) {
            return std::nullopt;
        }
        buttons.Add(33196, 6);
    }
    return buttons.Elements();
}

} // namespace

int MainSourceTree(Branch branch)
{
    return RowOf(branch).mainSourceTree;
}

std::optional<ModelUiPlan> ShowPlan(Branch branch, const QStringList& inputTypes,
                                    const std::vector<ModelTreeItem>& mainSources,
                                    const QStringList& presetNames)
{
    const std::optional<std::vector<ModelRibbonElement>> sources =
        branch == Branch::Model729 ? SourcePanel729(inputTypes) : SourcePanel7Y7(inputTypes);
    // The 7Y7 branch keeps the type of every source it copies.
    const bool typesShort =
        branch == Branch::Model7Y7 && inputTypes.size() < qsizetype(mainSources.size());
    // Checked before anything is built, so the caller gets a complete plan or none.
    if (!sources || typesShort) {
        return std::nullopt;
    }
    const BranchRow& row = RowOf(branch);
    ModelUiPlan plan;
    AddSteps(row.showPages, plan.pages);
    plan.activePage = kPresetPage;
    plan.arrangePageButtons = true;
    AddSteps(row.showCategories, plan.categories);
    plan.activeCategory = kLiveCategory;
    plan.panels.push_back({{kLiveCategory, kSwitchingPanel}, SwitchingPanel(branch)});
    plan.panels.push_back({{kLiveCategory, kSourcePanel}, *sources});

    ModelTreeChange copy;
    copy.tree = kSourceTree;
    copy.items = mainSources;
    // Roots count from 0 here, so this selects the first copied source.
    copy.selectRoot = 0;
    plan.trees.push_back(copy);

    ModelTreeChange presets;
    presets.tree = kPresetTree;
    // Presets count from 1 in both the text and the item's last field. Passing both strings to one
    // arg call keeps a "%1" inside a preset name from being taken as a placeholder.
    for (int n = 1; n <= presetNames.size(); ++n) {
        presets.items.push_back(
            {QStringLiteral("%1.%2").arg(QString::number(n), presetNames.at(n - 1)), 0, 0, n});
    }
    plan.trees.push_back(presets);
    return plan;
}

ModelUiPlan RestorePlan(Branch branch)
{
    const BranchRow& row = RowOf(branch);
    ModelUiPlan plan;
    AddSteps(row.restorePages, plan.pages);
    plan.activePage = kMainUserModePage;
    plan.arrangePageButtons = true;
    AddSteps(row.restoreCategories, plan.categories);
    plan.activeCategory = row.restoreCategory;
    return plan;
}

// For n = 3 and prefix "P", the section is PreeditMode_3 and the fallback name is "P3". A count of
// 0 or less gives an empty list.
QStringList PresetNames(const QString& presetFile, const QString& prefix, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        names << ProfileIni::GetString(presetFile, QStringLiteral("PreeditMode_%1").arg(n),
                                       QStringLiteral("Name"), prefix + QString::number(n),
                                       ProfileIni::kMaxPathBuffer);
    }
    return names;
}

} // namespace PreeditUi

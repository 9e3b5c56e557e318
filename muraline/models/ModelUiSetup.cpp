/*
 * Turns a model's row, together with the input names and types in the texts, into entries of a
 * ModelUiPlan. AddModelUi is the entry point: it adds the category and page steps, then the
 * catalogue panels, the source buttons and at most one tree change. The plan's userType and
 * sourcePanel are read here, so they must be set before the call. The helpers hold no state, and
 * the lists in the plan are only added to, never cleared. An input's type decides how many buttons
 * it gets, their pictures and some captions, and the tree must agree with the buttons about which
 * inputs exist.
 */
#include "models/ModelUiSetup.h"

#include "models/InputTypeLookup.h"
#include "models/ModelRibbonCatalogue.h"

#include <initializer_list>

namespace ModelUiSetup {
namespace {

using namespace ModelUiRows;
using Kind = ModelRibbonElement::Kind;

constexpr int kFirstSourceCommand = 33164; // the button of input k is 33164 + k
constexpr int kUserRights = 2;
constexpr int kLastRightsLevel = 2;

// Compares whole names without regard to case, so "hdmi" matches "HDMI" but "HDMI4K" does not. The
// port pair and single input rules depend on that difference.
bool IsAnyOf(const QString& type, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// A default-constructed element stands for a separator, so the defaults of ModelRibbonElement must
// keep that meaning.
ModelRibbonElement Separator()
{
    return {};
}

// iconInput is the input whose type picks the picture, which need not be the input the command
// belongs to.
ModelRibbonElement MakeSourceButton(int command, const QString& caption, int iconInput,
                                    const ModelUiTexts& texts, bool small = false)
{
    ModelRibbonElement button;
    button.kind = Kind::Button;
    button.command = command;
    button.caption = caption;
    button.smallImage = InputTypeIconIndex(texts.Type(iconInput));
    // -1 leaves the button without a large picture.
    button.largeImage = small ? -1 : button.smallImage;
    return button;
}

void AddSteps(std::span<const Step> steps, std::vector<std::pair<int, bool>>& out)
{
    for (const Step& step : steps) {
        out.emplace_back(step.index, step.show);
    }
}

// Resolves the row's references in their order. A command for which the catalogue returns no
// element is left out without a gap or an error.
std::vector<ModelRibbonElement> PanelElements(const Row& row, const PanelRow& panel,
                                              const ModelUiTexts& texts)
{
    std::vector<ModelRibbonElement> elements;
    for (const ElementRef& ref : panel.elements) {
        if (ref.command == 0) {
            elements.push_back(Separator());
            continue;
        }
        std::optional<ModelRibbonElement> element =
            ModelRibbonCatalogue::Element(ref.command, texts);
        if (!element) {
            continue;
        }
        // The marker is -2, which keeps it distinct from the -1 used for no picture. An override
        // replaces both sizes.
        if (ref.image != kCatalogueImage) {
            element->smallImage = element->largeImage = ref.image;
        }
        const bool userModeButton = ref.command == ModelRibbonCatalogue::ID_USE_MODE ||
                                    ref.command == ModelRibbonCatalogue::ID_SAVE_MODE;
        // Changes only this copy of the element: the button stays in the panel but loses its menu.
        if (userModeButton && !row.userModeMenus) {
            element->menu = 0;
        }
        elements.push_back(*element);
    }
    return elements;
}

// With type "HDMI", PrefixType and text "1_" give "1_HDMI", while TypeSuffix and text "_1" give
// "HDMI_1". A Fixed caption doesn't look at the input.
QString SourceCaption(const ModelUiRows::SourceButton& button, const ModelUiTexts& texts)
{
    const QString text = QString::fromLatin1(button.text);
    switch (button.caption) {
    case Caption::Fixed:
        return text;
    case Caption::Type:
        return texts.Type(button.input);
    case Caption::PrefixType:
        return text + texts.Type(button.input);
    case Caption::TypeSuffix:
        return texts.Type(button.input) + text;
    }
    // Reached only with a value outside the enumerators; the plain text then serves as the
    // caption.
    return text;
}

void AddListed(const Row& row, const ModelUiTexts& texts, std::vector<ModelRibbonElement>& out)
{
    for (const ModelUiRows::SourceButton& button : row.sourceButtons) {
        if (button.command == 0) {
            out.push_back(Separator());
            continue;
        }
        out.push_back(MakeSourceButton(button.command, SourceCaption(button, texts),
                                       button.iconInput != 0 ? button.iconInput : button.input,
                                       texts));
    }
}

// Adds the buttons that depend on a type known only at run time, so it must run after AddListed to
// end up behind the fixed list.
void AddTail(SourceTail tail, const ModelUiTexts& texts, std::vector<ModelRibbonElement>& out)
{
    switch (tail) {
    case SourceTail::None:
        return;
    case SourceTail::PortPairOfInput9: {
        const QString type = texts.Type(9);
        if (HasPortPair(type)) {
            out.push_back(MakeSourceButton(33173, type + QLatin1String("_1"), 9, texts));
            // 33174 is 33164 + 10, the command of input 10, which here acts as the second port of
            // input 9. Both buttons take their picture from input 9.
            out.push_back(MakeSourceButton(33174, type + QLatin1String("_2"), 9, texts));
        } else {
            out.push_back(MakeSourceButton(33173, type, 9, texts));
        }
        return;
    }
    case SourceTail::Input7Single:
        out.push_back(MakeSourceButton(33171, texts.Type(7), 7, texts));
        // These types leave no button for input 8. SourceTreeChange tests the same four names to
        // drop the eighth tree item, so change both lists together.
        if (!IsAnyOf(texts.Type(7), {"D_DVI", "HDMI4K", "NET", "USB"})) {
            out.push_back(Separator());
            out.push_back(MakeSourceButton(33172, texts.Type(8), 8, texts));
        }
        return;
    case SourceTail::Input5Single:
        out.push_back(MakeSourceButton(33169, texts.Type(5), 5, texts));
        // SourceTreeItemCount makes the same test, which keeps the tree at five items when the
        // button of input 6 is left out.
        if (!IsAnyOf(texts.Type(5), {"HDMI4K"})) {
            out.push_back(MakeSourceButton(33170, texts.Type(6), 6, texts));
        }
        return;
    }
}

// Inputs 1 to 6, each either one button "Sk" or, for a CVBS or HDMI input, the pair "Sk_1" and
// "Sk_2" set apart by separators.
void AddSharedPairs(const ModelUiTexts& texts, std::vector<ModelRibbonElement>& out)
{
    constexpr int kInputs = 6;
    // The second port of input k uses the command of input k + 6: a paired input 2 gets 33166 and
    // 33172.
    constexpr int kSecondPortOffset = 6;
    for (int input = 1; input <= kInputs; ++input) {
        const QString name = QStringLiteral("S%1").arg(input);
        if (!HasPortPair(texts.Type(input))) {
            out.push_back(MakeSourceButton(kFirstSourceCommand + input, name, input, texts));
            continue;
        }
        // No separator goes before input 1 or, below, after input 6, so the list neither starts
        // nor ends with one.
        if (input != 1) {
            out.push_back(Separator());
        }
        out.push_back(MakeSourceButton(kFirstSourceCommand + input, name + QLatin1String("_1"),
                                       input, texts));
        out.push_back(MakeSourceButton(kFirstSourceCommand + kSecondPortOffset + input,
                                       name + QLatin1String("_2"), input, texts));
        if (input != kInputs) {
            out.push_back(Separator());
        }
    }
}

void AddGroupsOfThree(const Row& row, const ModelUiTexts& texts,
                      std::vector<ModelRibbonElement>& out)
{
    for (int input = 1; input <= row.groupedInputs; ++input) {
        // Integer division numbers the groups from 1: inputs 1 to 3 give "1_", input 4 gives 3 / 3
        // + 1 = 2. A separator comes before inputs 4, 7, 10 and so on.
        const int group = (input - 1) / 3 + 1;
        if (input != 1 && (input - 1) % 3 == 0) {
            out.push_back(Separator());
        }
        out.push_back(MakeSourceButton(kFirstSourceCommand + input,
                                       QStringLiteral("%1_").arg(group) + texts.Type(input), input,
                                       texts, row.smallSourceButtons));
    }
}

std::vector<ModelRibbonElement> BuildSourceButtons(const Row& row, const ModelUiTexts& texts)
{
    std::vector<ModelRibbonElement> buttons;
    switch (row.sourceRule) {
    case SourceButtons::None:
        break;
    case SourceButtons::List:
        AddListed(row, texts, buttons);
        AddTail(row.sourceTail, texts, buttons);
        break;
    case SourceButtons::SharedPairs:
        AddSharedPairs(texts, buttons);
        break;
    case SourceButtons::GroupsOfThree:
        AddGroupsOfThree(row, texts, buttons);
        break;
    }
    return buttons;
}

// An empty result means the row asks for no tree change, and AddModelUi then adds none to the
// plan.
std::optional<ModelTreeChange> SourceTreeChange(const Row& row, const ModelUiTexts& texts)
{
    ModelTreeChange change;
    switch (row.tree) {
    case SourceTree::None:
        return std::nullopt;
    case SourceTree::Older:
        change.tree = kOlderSourceTree;
        for (int input = 1; input <= row.treeItems; ++input) {
            change.items.push_back({texts.Name(input), 0, 0, 0});
        }
        // The row counts roots from 1 and the plan from 0, so 1 becomes 0, and 0 (none) becomes
        // -1.
        change.selectRoot = row.treeSelection - 1;
        return change;
    case SourceTree::Relabel:
        change.kind = ModelTreeChange::Kind::Relabel;
        change.tree = kRelabelSourceTree;
        for (int input = 1; input <= ModelUiTexts::kInputCount; ++input) {
            const int type = SignalTypeFromName(texts.Type(input));
            change.items.push_back({texts.Name(input), type, type, 0});
        }
        // The eighth item names input 8, which input 7 takes over when it is one of these.
        if (IsAnyOf(texts.Type(7), {"D_DVI", "HDMI4K", "NET", "USB"})) {
            // Roots count from 0, so 7 is the eighth item. It is still relabelled in the loop
            // above, which keeps the items in step with the inputs.
            change.removeRoot = 7;
        }
        return change;
    case SourceTree::Cards:
        change.tree = kCardSourceTree;
        for (int input = 1; input <= SourceTreeItemCount(row, texts); ++input) {
            const int type = SignalTypeFromName(texts.Type(input));
            // Three ports to a card, both counted from 1: input 5 gives 10 * 2 + 2 = 22, card 2
            // port 2, and input 7 gives 31.
            const int data =
                row.cardItemData ? 10 * ((input - 1) / 3 + 1) + (input - 1) % 3 + 1 : input;
            change.items.push_back({texts.Name(input), type, type, data});
        }
        change.selectRoot = 0;
        change.withoutCheckBoxes = true;
        return change;
    }
    return std::nullopt;
}

} // namespace

bool HasPortPair(const QString& type)
{
    return IsAnyOf(type, {"CVBS", "HDMI"});
}

// A count fixed in the row wins. With 0, the type of input 5 decides between five and six items.
int SourceTreeItemCount(const Row& row, const ModelUiTexts& texts)
{
    if (row.treeItems != 0) {
        return row.treeItems;
    }
    return IsAnyOf(texts.Type(5), {"HDMI4K"}) ? 5 : 6;
}

void AddModelUi(const Row& row, const ModelUiTexts& texts, ModelUiPlan& plan)
{
    // Level 2 has its own list, and levels 0 and 1 share the other. Any other level gets neither,
    // only the categories meant for every level.
    if (plan.userType == kUserRights) {
        AddSteps(row.userCategories, plan.categories);
    } else if (plan.userType >= 0 && plan.userType < kLastRightsLevel) {
        AddSteps(row.rightsCategories, plan.categories);
    }
    AddSteps(row.categories, plan.categories);

    AddSteps(row.pages, plan.pages);
    // A negative page keeps the one already in the plan.
    if (row.activePage >= 0) {
        plan.activePage = row.activePage;
    }
    // Once set, the flag stays set: a row can ask for the arrangement but can't cancel it.
    plan.arrangePageButtons = plan.arrangePageButtons || row.arrangePageButtons;

    for (const PanelRow& panel : row.panels) {
        plan.AppendToPanel({panel.category, panel.panel}, PanelElements(row, panel, texts));
    }
    // Without a source panel the row's source buttons are not built at all. They are appended
    // after the catalogue elements, so they follow them if the row also fills that panel.
    if (plan.sourcePanel) {
        plan.AppendToPanel(*plan.sourcePanel, BuildSourceButtons(row, texts));
    }
    if (std::optional<ModelTreeChange> tree = SourceTreeChange(row, texts)) {
        plan.trees.push_back(std::move(*tree));
    }
}

} // namespace ModelUiSetup

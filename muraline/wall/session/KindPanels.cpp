/*
 * Translates a device kind into ribbon panel changes inside a ModelUiPlan: full element lists for
 * some panels, and trims that drop elements and append others. It only appends to the plan and
 * does not touch the ribbon itself. For the separation kind the model code selects static button
 * tables, which are turned into ribbon elements with captions fetched through the caller's texts.
 * The plan's userType must be set before the call, because the separation kind reads it to decide
 * whether to add anything.
 */
#include "wall/session/KindPanels.h"

#include "models/ModelCheckBoxes.h"

#include <span>

namespace {

constexpr ModelRibbonPanel kDevicesPanel{1, 0};
constexpr ModelRibbonPanel kChannelsPanel{8, 2};
constexpr ModelRibbonPanel kSeparationSettingPanel{17, 0};
constexpr ModelRibbonPanel kSeparationAdvancePanel{20, 0};
constexpr ModelRibbonPanel kSeparationExpertPanel{20, 2};

// Select, Connect, Disconnect and Sync stand first in the "Devices" panel.
constexpr int kDeviceButtons = 4;
constexpr int kExitCommand = 57665;
constexpr int kExitCaption = 6;
constexpr int kExitImage = 4;

// A large button whose small and large pictures are the same; command 0 is a separator.
struct Button
{
    int command;
    int caption;
    int image;
};

// Only the zero command marks a separator; the caption and image of such a row are not read.
constexpr Button kSep{0, 0, 0};

// Category 17, panel 0.
constexpr Button kSettingWithGap[] = {{32773, 8, 6}, {32720, 12, 17}, {32778, 13, 5}};
constexpr Button kSetting[] = {{32773, 8, 6}, {32778, 13, 5}};

// Category 20, panel 0.
constexpr Button kAdvanceTwoByTwo[] = {{32783, 40, 2}, {32785, 150, 9}};
constexpr Button kAdvanceWall[] = {
    {32783, 40, 2},
    {32785, 150, 9},
    {32810, 160, 19},
    {32817, 161, 20},
    {32819, 162, 32},
    {32820, 163, 31},
    kSep,
    {32796, 45, 5},
    {32797, 44, 4},
    kSep,
    {32789, 39, 21},
};
constexpr Button kAdvance105[] = {
    {32783, 40, 2},
    {32800, 149, 12},
    {32811, 164, 33},
    {32812, 54, 20},
    kSep,
    {32796, 45, 5},
    {32797, 44, 4},
    kSep,
    {32815, 167, 34},
};
constexpr Button kAdvanceOther[] = {{32783, 40, 2}, {32800, 149, 12}};

// Category 20, panel 2: the commands removed, then the buttons put back after the last element.
constexpr int kExpertAll[] = {32818, 32814, 32816};
constexpr int kExpertTwo[] = {32814, 32816};
constexpr Button kExpertWallBack[] = {{32818, 66, 28}, {32814, 165, 29}, {32816, 166, 30}};
constexpr Button kExpertBack[] = {{32814, 165, 29}};

// The spans point into the constant tables above, which live as long as the program, so a returned
// value can be kept and copied freely. Do not point them at local arrays.
struct SeparationPanels
{
    std::span<const Button> setting; // empty: panel 17/0 unchanged
    std::span<const Button> advance;
    std::span<const int> expertRemoved;
    std::span<const Button> expertBack;
};

// The default case serves 103 and 104 as well as codes outside the family, so an unknown model
// still gets a usable set.
SeparationPanels PanelsOf(ModelCode code)
{
    switch (code) {
    case 101:
    case 102:
        // These two models lose the three expert commands and get none back.
        return {kSettingWithGap, kAdvanceTwoByTwo, kExpertAll, {}};
    case 106:
    case 108:
    case 109:
        return {kSetting, kAdvanceWall, kExpertTwo, kExpertWallBack};
    case 107:
        // Same as 106, 108 and 109 except that the setting panel is left as it is.
        return {{}, kAdvanceWall, kExpertTwo, kExpertWallBack};
    case 105:
        return {{}, kAdvance105, kExpertAll, kExpertBack};
    default:
        return {{}, kAdvanceOther, kExpertAll, kExpertBack};
    }
}

std::vector<ModelRibbonElement> Elements(std::span<const Button> buttons,
                                         const KindPanelTexts& texts)
{
    std::vector<ModelRibbonElement> elements;
    for (const Button& button : buttons) {
        ModelRibbonElement element;
        // A separator row skips this block and goes in as a default-constructed element, so it
        // still takes its place in the order.
        if (button.command != 0) {
            element.kind = ModelRibbonElement::Kind::Button;
            element.command = button.command;
            element.caption = texts.caption(button.caption);
            element.captionSlot = button.caption;
            // The table holds one picture number, used for both sizes.
            element.smallImage = element.largeImage = button.image;
        }
        elements.push_back(element);
    }
    return elements;
}

// While the panel holds more than keep elements, its element at removeAt goes.
ModelPanelTrim TrimAt(ModelRibbonPanel panel, int removeAt, int keep)
{
    ModelPanelTrim trim;
    trim.panel = panel;
    trim.removeAt = removeAt;
    trim.keepCount = keep;
    return trim;
}

// The first four elements and the last one stay.
ModelPanelTrim KeepFourAndLast()
{
    // Keeping one more than the removal index is what saves the last element. With nine elements,
    // index 4 is removed four times: the original elements 4 to 7 go, and 0 to 3 and 8 remain.
    return TrimAt(kDevicesPanel, kDeviceButtons, kDeviceButtons + 1);
}

ModelPanelTrim ProcessorDevices(const KindPanelTexts& texts)
{
    // Here the count kept equals the removal index, so everything from index 4 on goes, the old
    // Exit included. That is why Exit is built again below, behind the check boxes.
    ModelPanelTrim trim = TrimAt(kDevicesPanel, kDeviceButtons, kDeviceButtons);
    // An element without further settings is a separator; one goes before the check boxes and one
    // after them.
    trim.append.emplace_back();
    // The boxes appear in table order, each captioned with its configured device name or, failing
    // that, its default text.
    for (const ModelCheckBox& box : kModelCheckBoxes) {
        ModelRibbonElement element;
        element.kind = ModelRibbonElement::Kind::CheckBox;
        element.command = box.command;
        element.caption =
            texts.deviceName(QString::fromLatin1(box.key), QString::fromLatin1(box.defaultText));
        trim.append.push_back(element);
    }
    trim.append.emplace_back();
    const Button exit{kExitCommand, kExitCaption, kExitImage};
    // The span covers one local button. That is fine because the elements are built as copies
    // before the function ends.
    const std::vector<ModelRibbonElement> exitButton = Elements({&exit, 1}, texts);
    trim.append.insert(trim.append.end(), exitButton.begin(), exitButton.end());
    return trim;
}

void AddSeparationPanels(ModelUiPlan& plan, ModelCode code, const KindPanelTexts& texts)
{
    const SeparationPanels panels = PanelsOf(code);
    // An empty table means no entry at all, so the plan says nothing about this panel.
    if (!panels.setting.empty()) {
        plan.panels.push_back({kSeparationSettingPanel, Elements(panels.setting, texts)});
    }
    plan.panels.push_back({kSeparationAdvancePanel, Elements(panels.advance, texts)});
    ModelPanelTrim expert;
    expert.panel = kSeparationExpertPanel;
    // This trim names its victims by command instead of by position, so it does not depend on
    // where the buttons stand in the panel.
    expert.removeCommands.assign(panels.expertRemoved.begin(), panels.expertRemoved.end());
    expert.append = Elements(panels.expertBack, texts);
    plan.trims.push_back(expert);
}

} // namespace

void AddKindPanels(ModelUiPlan& plan, DeviceKind kind, ModelCode code, const KindPanelTexts& texts)
{
    // There is no default: a value that matches no kind leaves the plan as it came.
    switch (kind) {
    case DeviceKind::Processor:
        plan.trims.push_back(ProcessorDevices(texts));
        return;
    case DeviceKind::VideoWall:
        plan.trims.push_back(KeepFourAndLast());
        return;
    case DeviceKind::EdgeBlending:
        plan.trims.push_back(KeepFourAndLast());
        // The first two and the last two channel elements stay.
        plan.trims.push_back(TrimAt(kChannelsPanel, 2, 4));
        return;
    case DeviceKind::Separation:
        // This test comes before the "Devices" trim too, so for this level even that panel stays
        // whole.
        if (plan.userType == 2) {
            return;
        }
        plan.trims.push_back(KeepFourAndLast());
        AddSeparationPanels(plan, code, texts);
        return;
    }
}

/*
 * Answers the pre-edit pane's questions for model code 20 and, through inheritance, for the other
 * codes the factory accepts. What differs by model is reached through virtual calls: GetModelCode
 * picks the resolution table and the model folder, and Branch picks the ribbon plans. The tree
 * queries ask the frame given to SetFrame afresh on each call and keep no copy, so their answers
 * follow its present selection. Window changes are made in the caller's list through SwitchInput.
 */
#include "models/DeviceConfigInfos.h"
#include "models/InputNumbering.h"
#include "models/ModelCodes.h"
#include "models/ModelFrame.h"
#include "models/ModelResolutions.h"
#include "models/ModelTraits.h"
#include "models/WallWindowList.h"

#include <map>

namespace {

constexpr int kModeCount = 32;
constexpr int kCardCount = 24;

// Inputs count from 1 and the list from 0. QStringList::value gives an empty text for a position
// outside the list, so such an input matches none of the names asked for here.
bool IsType(const QStringList& types, int input, const char* name)
{
    return types.value(input - 1).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The position (from 1) of the tree's selected root; 0 while nothing is selected, the number of
// roots while an item below one is.
int SelectedRootPosition(const ModelFrame* frame, int treeId)
{
    if (frame == nullptr) {
        return 0;
    }
    const ModelFrame::TreeSelection selection = frame->SelectedItem(treeId);
    if (selection.root < 0) {
        return 0;
    }
    // selection.root counts from 0, so the first root gives 1 and leaves 0 free to mean that
    // nothing is selected.
    return selection.isRoot ? selection.root + 1 : int(frame->TreeRootItems(treeId).size());
}

std::vector<ModelTreeItem> RootItems(const ModelFrame* frame, int treeId)
{
    return frame != nullptr ? frame->TreeRootItems(treeId) : std::vector<ModelTreeItem>();
}

} // namespace

QSize DeviceConfigInfo_729::GetResolution(int index, int customWidth, int customHeight) const
{
    // The table comes from the virtual model code, so a derived class that changes only its code
    // gets its own row's resolutions.
    return ModelResolutions::Resolve(*ModelTraitsOf(GetModelCode()).resolution, 1, index,
                                     customWidth, customHeight);
}

bool DeviceConfigInfo_729::ShowPreeditUI(const QStringList& inputTypes, const QString& presetPrefix,
                                         const QString& programFolder)
{
    ModelFrame* frame = Frame();
    if (frame == nullptr) {
        return false;
    }
    // The sources are read before the plan is applied, because the plan is built from the main
    // tree's present items.
    const std::vector<ModelTreeItem> sources =
        frame->TreeRootItems(PreeditUi::MainSourceTree(Branch()));
    const QString presetFile =
        AppendModelFolder(programFolder) + QStringLiteral("/Config/PresetData.ini");
    const std::optional<ModelUiPlan> plan =
        PreeditUi::ShowPlan(Branch(), inputTypes, sources,
                            PreeditUi::PresetNames(presetFile, presetPrefix, GetModeCount()));
    // A missing plan ends the call before the frame is touched. The types are kept only after the
    // frame has accepted the plan, so a failed switch leaves those of the last successful one in
    // place.
    if (!plan || !frame->ApplyModelUi(*plan)) {
        return false;
    }
    KeepSourceTypes(inputTypes, int(sources.size()));
    return true;
}

bool DeviceConfigInfo_729::RestoreMainUI()
{
    ModelFrame* frame = Frame();
    // The kept source types are not cleared here, so a class that stores them still has them after
    // the return to the normal ribbon.
    return frame != nullptr && frame->ApplyModelUi(PreeditUi::RestorePlan(Branch()));
}

void DeviceConfigInfo_729::KeepSourceTypes(const QStringList& /*inputTypes*/, int /*sources*/)
{}

bool DeviceConfigInfo_729::IsInputItemEnabled(int /*item*/) const
{
    return true;
}

bool DeviceConfigInfo_729::CanChangeWindowSource(int /*input*/, const WallWindowList& /*windows*/,
                                                 int /*window*/) const
{
    return true;
}

bool DeviceConfigInfo_729::CanReplaceWindow(const WallWindowList& windows, int window) const
{
    // Replacing, moving and resizing all defer to CanChangeWindowSource with input 0, so an
    // override of that one rule governs all four.
    return CanChangeWindowSource(0, windows, window);
}

bool DeviceConfigInfo_729::CanMoveWindow(const WallWindowList& windows, int window) const
{
    return CanChangeWindowSource(0, windows, window);
}

bool DeviceConfigInfo_729::CanResizeWindow(const WallWindowList& windows, int window) const
{
    return CanChangeWindowSource(0, windows, window);
}

bool DeviceConfigInfo_729::IsCardCheckEnabled() const
{
    return true;
}

bool DeviceConfigInfo_729::IsResizeHandleEnabled() const
{
    return IsCardCheckEnabled();
}

ModelCode DeviceConfigInfo_729::GetModelCode() const
{
    return 20;
}

int DeviceConfigInfo_729::GetSourceTreeId() const
{
    return PreeditUi::kSourceTree;
}

int DeviceConfigInfo_729::GetSourceCount() const
{
    return int(RootItems(Frame(), GetSourceTreeId()).size());
}

int DeviceConfigInfo_729::GetSelectedSource(int /*unused*/) const
{
    const int position = SelectedRootPosition(Frame(), GetSourceTreeId());
    // Unlike the OSD query, this one turns 0 into 1, so the caller gets a usable position even
    // without a frame or a selection.
    return position != 0 ? position : 1;
}

bool DeviceConfigInfo_729::IsReservedInput(int /*input*/) const
{
    return false;
}

int DeviceConfigInfo_729::InputToCard(int input) const
{
    return InputNumbering::ToCard(InputNumbering::Card::PairsFromThree, input);
}

int DeviceConfigInfo_729::InputToPort(int input) const
{
    return input;
}

bool DeviceConfigInfo_729::IsSharedPortInput(int index, const QStringList& inputTypes) const
{
    // index counts from 0 while IsType takes an input from 1, hence the added 1: index 2 asks for
    // the type of input 3.
    if (index < 0 || index >= inputTypes.size() || IsType(inputTypes, index + 1, "CVBS")) {
        return false;
    }
    return IsType(inputTypes, index + 1, "VGA");
}

int DeviceConfigInfo_729::ResolveDroppedInput(const WallWindowList& windows,
                                              const QStringList& inputTypes, int item) const
{
    // A card whose VGA input is on the wall offers its other input.
    std::array<int, kCardCount + 1> flags = {};
    for (int window = 0; window < windows.Count(); ++window) {
        const int input = windows.InputOf(window);
        const int card = InputToCard(input);
        // A card outside 1 to 24 has no flag; using it as an index would run past the array. Slot
        // 0 stays unused so that cards index directly.
        if (card < 1 || card > kCardCount) {
            continue;
        }
        // The windows are walked in list order and a later one overwrites the flag, so the last
        // CVBS or VGA window of a card decides. Other types leave the flag as it is.
        if (IsType(inputTypes, input, "CVBS")) {
            flags[std::size_t(card)] = 0;
        } else if (IsType(inputTypes, input, "VGA")) {
            flags[std::size_t(card)] = 1;
        }
    }
    // The item is also the card number, but cards 3 and 4 hold two inputs each (3 and 4, 5 and 6),
    // so later items shift. Item 4 gives 5, or 6 when its flag is set; item 5 starts at 5 + 2 = 7.
    // An item outside 1 to 6 falls back to input 1.
    switch (item) {
    case 1:
    case 2:
    case 3:
        return item + flags[std::size_t(item)];
    case 4:
        return 5 + flags[4];
    case 5:
    case 6:
        return item + 2 + flags[std::size_t(item)];
    default:
        return 1;
    }
}

int DeviceConfigInfo_729::GetModeCount() const
{
    return kModeCount;
}

int DeviceConfigInfo_729::GetSelectedOsdItem() const
{
    return SelectedRootPosition(Frame(), PreeditUi::kOsdTree);
}

void DeviceConfigInfo_729::MoveWindows(WallWindowList& windows, int from, int input, int port)
{
    for (int window = 0; window < windows.Count(); ++window) {
        if (windows.InputOf(window) == from) {
            windows.SwitchInput(window, input, port);
        }
    }
}

void DeviceConfigInfo_729::ApplySourceToCombination(WallWindowList& windows, int combination,
                                                    int input) const
{
    // Without this return, 0 would match each window whose combination number is 0.
    if (combination == 0) {
        return;
    }
    for (int window = 0; window < windows.Count(); ++window) {
        // Windows that already show the input are passed over, so they are not switched a second
        // time.
        if (windows.CombinationOf(window) == combination && windows.InputOf(window) != input) {
            windows.SwitchInput(window, input, InputToPort(input));
        }
    }
}

void DeviceConfigInfo_729::RebuildSourceWindows(WallWindowList& windows, int input) const
{
    // Each pair is entered in both directions: for input 3 the windows on 4 move to 3, and for
    // input 4 the reverse. An input outside 3 to 6 has no entry and changes nothing.
    static const std::map<int, int> kOtherInput = {{3, 4}, {4, 3}, {5, 6}, {6, 5}};
    const auto other = kOtherInput.find(input);
    if (other != kOtherInput.end()) {
        MoveWindows(windows, other->second, input, InputToPort(input));
    }
}

QString DeviceConfigInfo_729::AppendModelFolder(const QString& base) const
{
    return base + ModelFolder(GetModelCode());
}

QString DeviceConfigInfo_729::GetInputDisplayName(int item, const QStringList& /*inputTypes*/) const
{
    const std::vector<ModelTreeItem> items = RootItems(Frame(), GetSourceTreeId());
    // Items count from 1, so item 1 reads entry 0. The lower bound keeps item 0 from becoming a
    // huge index after the cast.
    return item >= 1 && item <= int(items.size()) ? items[std::size_t(item - 1)].text : QString();
}

// The new object has no frame yet; until the caller passes one to SetFrame, both ribbon switches
// return false.
std::unique_ptr<DeviceConfigInfo> CreateDeviceConfigInfo(ModelCode code)
{
    switch (code) {
    case 20:
        return std::make_unique<DeviceConfigInfo_729>();
    case 21:
        return std::make_unique<DeviceConfigInfo_723>();
    case 22:
        return std::make_unique<DeviceConfigInfo_719>();
    case 24:
        return std::make_unique<DeviceConfigInfo_715E>();
    case 25:
        return std::make_unique<DeviceConfigInfo_713P>();
    case 26:
        return std::make_unique<DeviceConfigInfo_717P>();
    case 33:
        return std::make_unique<DeviceConfigInfo_7Y7>();
    case 34:
        return std::make_unique<DeviceConfigInfo_721>();
    case 35:
        return std::make_unique<DeviceConfigInfo_725>();
    case 36:
        return std::make_unique<DeviceConfigInfo_731>();
    default:
        return nullptr;
    }
}

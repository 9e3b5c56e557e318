/*
 * Carries a decoded state reply into the console's wall, layout, user modes, ribbon and device
 * settings. RebuildSpliceWall empties the window list, takes the grid or the screen groups, and
 * only then the windows, because their checks need the number of groups kept and their names the
 * user mode found there. Window entries are decoded, checked, built into records and inserted by
 * layer value; the tail comes last. The helpers share one SpliceReadBackHost, and counts from the
 * device are cut to the console's table sizes before they serve as loop bounds.
 */
#include "wall/readback/SpliceWallRebuild.h"

#include "device/ConnectionSettings.h"
#include "device/DeviceIdentity.h"
#include "link/state/ResolutionTables.h"
#include "models/DeviceModel.h"
#include "models/LayoutCells.h"
#include "models/ModelFrame.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "wall/api/SwitchEffects.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"
#include "wall/readback/SpliceDeviceValues.h"
#include "wall/readback/SpliceReadBackHost.h"
#include "wall/readback/SpliceReadBackRibbon.h"

#include <QLoggingCategory>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

Q_LOGGING_CATEGORY(lcLink, "muraline.link")

constexpr int kCellLimit = ScreenLayout::kCellCapacity;
// The baud-rate indices of the device's serial ports (0 to 7).
constexpr int kBaudIndexLimit = 7;
// The record's spare value of every read-back window.
constexpr int kReadBackAuxValue = 2;

// Gives a count fit as a loop bound or copy length over a table of kCellLimit entries: 300 cells
// come back as 256 with a log line, 256 or fewer come back unchanged. The text in what only names
// the count in the log.
std::size_t ClampedCells(std::size_t cells, const char* what)
{
    if (cells > static_cast<std::size_t>(kCellLimit)) {
        qCWarning(lcLink) << "state reply:" << cells << what << "of which the console keeps"
                          << kCellLimit;
        return kCellLimit;
    }
    return cells;
}

QString Text(int value)
{
    return QString::number(value);
}

// The cell texts of a grid (cell i: the width of column i mod C, the height of row i div C),
// within the tables.
template <class Record>
void FillCellTexts(const SpliceGroupFields& grid, Record& record)
{
    const std::size_t cells =
        ClampedCells(static_cast<std::size_t>(grid.CellCount()), "cells in a grid");
    const auto columns = static_cast<std::size_t>(grid.columns);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        // With 3 columns, cell 7 takes the width of column 7 % 3 = 1 and the height of row 7 / 3 =
        // 2. Table entries past the grid's last cell are not written and keep their earlier texts.
        record.cellWidthTexts[cell] = Text(grid.columnWidths[cell % columns]);
        record.cellHeightTexts[cell] = Text(grid.rowHeights[cell / columns]);
    }
}

// Must run before TakeWindows, which counts layers up from here: the first entry of the reply then
// gets layer index 1.
void ResetWindows(WallState& wall)
{
    wall.ClearWindows();
    wall.m_layerCounter = 0;
    wall.m_screenLayout.outputUsage.fill(0);
}

// A null frame is accepted and leaves the ribbon alone. A category the frame cannot apply is only
// logged, and the rebuild goes on.
void ShowWallCategory(ModelFrame* frame, ModelCode code)
{
    if (frame != nullptr) {
        if (!frame->ApplyModelUi(SpliceReadBackRibbon(code, frame->UserType()))) {
            qCWarning(lcLink) << "the main frame lacks the ribbon category of the read-back";
        }
    }
}

void TakeSpliceGrid(const SpliceGroupFields& grid, SpliceReadBackHost& host)
{
    ScreenLayout& layout = host.Wall().m_screenLayout;
    // Every window of this form is on wall 1, the only one.
    layout.currentWall = 1;
    layout.rows = grid.rows;
    layout.columns = grid.columns;
    layout.cellWidth = grid.outputWidth;
    layout.cellHeight = grid.outputHeight;
    layout.resolutionIndex = ResolutionToFormatIndex(grid.outputWidth, grid.outputHeight,
                                                     host.Device().Kind(), host.Device().Model());
    FillCellTexts(grid, layout);
    UpdateLayoutTotals(layout);
    // The call passes just the gaps; the groups are rebuilt from the layout, which must therefore
    // be filled first.
    host.Wall().ResetScreenGroups(host.Gaps().Horizontal(), host.Gaps().Vertical());
}

// Copies one group of a separation reply into its slot of the console's table. The row and column
// counts are kept there as text, and TakeSeparationGroups turns the current group's back into
// numbers for the layout.
void TakeGroup(const SpliceGroupFields& fields, const DeviceIdentity& device,
               ScreenGroupInfo& group)
{
    group.resolutionIndex = ResolutionToFormatIndex(fields.outputWidth, fields.outputHeight,
                                                    device.Kind(), device.Model());
    // The slot is reused from reply to reply, so what is not assigned here stays: with a timing
    // but no refresh index value2 keeps its old value, and without a timing value1 does.
    if (fields.timing) {
        group.SetTiming(*fields.timing);
        group.value1 = fields.lcdMode;
        if (fields.refreshIndex) {
            group.value2 = *fields.refreshIndex;
        }
    } else {
        group.value2 = 0;
    }
    group.width = fields.outputWidth;
    group.height = fields.outputHeight;
    group.rowCountText = Text(fields.rows);
    group.columnCountText = Text(fields.columns);
    group.text1 = Text(fields.closing1);
    group.text2 = Text(fields.closing2);
    FillCellTexts(fields, group);
    // Summed over the full lists, not over the clamped cells: column widths 1920, 1920 and 1280
    // give 5120.
    group.totalWidthText =
        Text(std::accumulate(fields.columnWidths.begin(), fields.columnWidths.end(), 0));
    group.totalHeightText =
        Text(std::accumulate(fields.rowHeights.begin(), fields.rowHeights.end(), 0));
}

// The groups, the port map and the current group as the layout; the number of groups kept.
int TakeSeparationGroups(const SpliceStateFields& fields, SpliceReadBackHost& host)
{
    // Needs at least one group, which RebuildSpliceWall makes sure of; with none, the current
    // group looked up below would not come from the reply.
    WallState& wall = host.Wall();
    ScreenLayout& layout = wall.m_screenLayout;
    int count = static_cast<int>(fields.groups.size());
    if (count > kSpliceGroupLimit) {
        qCWarning(lcLink) << "state reply:" << count << "screen groups, of which the console keeps"
                          << kSpliceGroupLimit;
        count = kSpliceGroupLimit;
    }
    wall.m_screenGroupCount = count;
    for (int g = 0; g < count; ++g) {
        TakeGroup(fields.groups[static_cast<std::size_t>(g)], host.Device(),
                  wall.m_screenGroups[static_cast<std::size_t>(g)]);
    }
    const std::size_t ports = ClampedCells(fields.portMap.size(), "output-port map entries");
    std::copy_n(fields.portMap.begin(), ports, layout.outputPorts.begin());

    // The wall the console had selected stays selected while the reply still has it: with 3 groups
    // kept, wall 2 stays and wall 5 falls back to 1. From here on currentWall - 1 is a valid index
    // into the groups just filled.
    if (layout.currentWall < 1 || layout.currentWall > count) {
        layout.currentWall = 1;
    }
    for (int g = 0; g < count; ++g) {
        // Among the groups kept, exactly the current one ends up enabled; g counts from 0 and wall
        // numbers from 1.
        wall.m_screenGroups[static_cast<std::size_t>(g)].enabled = g + 1 == layout.currentWall;
    }
    const ScreenGroupInfo& current =
        wall.m_screenGroups[static_cast<std::size_t>(layout.currentWall - 1)];
    layout.resolutionIndex = current.resolutionIndex;
    layout.cellWidth = current.width;
    layout.cellHeight = current.height;
    layout.rows = LayoutNumber(current.rowCountText);
    layout.columns = LayoutNumber(current.columnCountText);
    layout.totalWidthText = current.totalWidthText;
    layout.totalHeightText = current.totalHeightText;
    layout.cellWidthTexts = current.cellWidthTexts;
    layout.cellHeightTexts = current.cellHeightTexts;
    return count;
}

// The part equals the whole window: no crop of its own.
bool CoversWindow(const IntRect& crop, const IntRect& wallRect)
{
    return crop.left == 0 && crop.top == 0 && crop.Width() == wallRect.Width() &&
           crop.Height() == wallRect.Height();
}

// The record is complete before the window exists, since TakeWindows makes the CRectangle from it
// and puts that to the opening rules. The layer index is the running counter, so the caller must
// raise the counter first.
WindowRecord BuildRecord(const SpliceWindowFields& entry, int wallNumber, const SourceRef& source,
                         int userMode, SpliceReadBackHost& host)
{
    WallState& wall = host.Wall();
    WindowRecord record;
    record.colour = wall.m_gridPenColour;
    record.wallNumber = wallNumber;
    record.layerIndex = wall.m_layerCounter;
    record.windowNumber = entry.windowNumber;
    record.source = source;
    record.auxValue = kReadBackAuxValue;
    record.wallRect = entry.wallRect;
    WindowAttributes& attributes = record.attributes;
    attributes.config3D = entry.config3D;
    // The layer value travels in reserved, where StackingIndex reads it back from the windows
    // already listed; putting anything else in this field would upset the stacking.
    attributes.reserved = entry.layerValue;
    attributes.crop = entry.crop;
    attributes.inputCrops.fill(entry.crop);
    // All inputs share the entry's crop. A crop of 960 x 540 at 0,0 in a window of 960 x 540
    // counts as not defined (0); the same crop starting at left 10 counts as defined (1).
    attributes.inputCropDefined.fill(CoversWindow(entry.crop, entry.wallRect) ? 0 : 1);
    attributes.part = entry.part ? 1 : 0;
    attributes.inputPart.fill(attributes.part);
    attributes.freeze = entry.frozen ? 1 : 0;
    attributes.name = host.GetWindowName(userMode, entry.windowNumber);
    return record;
}

// After the last window whose layer value is not above the new one's: the list stays sorted by
// layer value, equal values in the order they came.
int StackingIndex(const WindowList& windows, int layerValue)
{
    // Walks back from the end: with layer values 1, 3, 5 in the list, a new 3 passes the 5 and
    // stops behind the older 3, at index 2. An empty list gives 0.
    int index = windows.Count();
    while (index > 0 && windows.At(index - 1)->GetRecord().attributes.reserved > layerValue) {
        --index;
    }
    return index;
}

// The frames address a window by its wall and number: a second window with both would be
// unreachable.
bool HasWindowNumber(const WindowList& windows, int wallNumber, int windowNumber)
{
    // Only windows already inserted are seen, so an entry left off does not block its number for a
    // later one. The same number on another wall is no clash.
    return std::any_of(windows.begin(), windows.end(), [&](const auto& window) {
        return window->GetWallNumber() == wallNumber && window->GetWindowNumber() == windowNumber;
    });
}

// The windows left off the wall, reported in one line per reply.
class LeftOffWindows
{
public:
    // The reason is kept as a pointer and printed only by Report, so the text must live until
    // then, as the string literals passed by TakeWindows do.
    void Add(int windowNumber, const char* reason)
    {
        if (m_count++ == 0) {
            m_firstWindow = windowNumber;
            m_firstReason = reason;
        }
    }
    void Report(std::size_t windows) const
    {
        if (m_count > 0) {
            qCWarning(lcLink).nospace() << "state reply: " << m_count << " of " << windows
                                        << " windows left off the wall; the first, window "
                                        << m_firstWindow << ", " << m_firstReason;
        }
    }

private:
    int m_count = 0;
    int m_firstWindow = 0;
    const char* m_firstReason = "";
};

// Why the wall cannot take the entry as it is; null when nothing speaks against it.
const char* EntryFault(const SpliceWindowFields& entry, int wallNumber, int groupCount,
                       const std::optional<SourceRef>& source, const WindowList& windows)
{
    // The checks run in order and the first fault found is the one reported. The splice form
    // passes this one with wall 1 of 1.
    if (wallNumber > groupCount) {
        return "names a group the reply does not keep";
    }
    if (entry.windowNumber > kSpliceWindowNumberLimit) {
        return "has a number beyond the console's";
    }
    if (HasWindowNumber(windows, wallNumber, entry.windowNumber)) {
        return "has the number of a window before it on its wall";
    }
    // TakeWindows dereferences the source as soon as this function returns null, so an empty one
    // has to be caught here.
    if (!source) {
        return "names a source the source tree does not have";
    }
    return nullptr;
}

void TakeWindows(const SpliceStateFields& fields, int groupCount, int userMode,
                 SpliceReadBackHost& host)
{
    WallState& wall = host.Wall();
    WindowList& windows = *wall.m_pWindowList;
    const SpliceSourceTree tree = host.SourceTree();
    const bool splice = fields.form == SpliceReplyForm::Splice;
    LeftOffWindows leftOff;
    for (const SpliceWindowFields& entry : fields.windows) {
        // Raised before the checks, so entries left off use up an index too: if the second of
        // three is left off, the others get layer indices 1 and 3.
        ++wall.m_layerCounter;
        const int wallNumber = splice ? 1 : entry.groupNibble + 1;
        const std::optional<SourceRef> source = DecodeSpliceSource(entry, fields.form, tree);
        if (const char* fault = EntryFault(entry, wallNumber, groupCount, source, windows)) {
            leftOff.Add(entry.windowNumber, fault);
            continue;
        }
        auto window =
            std::make_unique<CRectangle>(BuildRecord(entry, wallNumber, *source, userMode, host));
        // Asked before the insertion, while the list holds just the windows taken from earlier
        // entries. A refused window is destroyed at the end of this pass without having been in
        // the list.
        if (!host.CanOpenWindow(*window).allowed) {
            leftOff.Add(entry.windowNumber, "is refused by the window-opening rules");
            continue;
        }
        // Copied out first, because the move into the list leaves window null.
        const QString name = window->GetRecord().attributes.name;
        windows.Insert(StackingIndex(windows, entry.layerValue), std::move(window));
        host.SetWindowName(0, entry.windowNumber, name);
    }
    leftOff.Report(fields.windows.size());
}

void TakeTail(const SpliceTailFields& tail, SpliceReadBackHost& host)
{
    SpliceDeviceValues& values = host.DeviceValues();
    ScreenLayout& layout = host.Wall().m_screenLayout;
    std::optional<std::array<int, 2>> bauds;
    // The two rates are taken as a pair: indices 3 and 9 leave both unset although 3 is in range.
    // The com2Control value is passed on either way.
    if (tail.com1Baud <= kBaudIndexLimit && tail.com2Baud <= kBaudIndexLimit) {
        bauds = std::array{int(tail.com1Baud), int(tail.com2Baud)};
    } else {
        qCWarning(lcLink) << "state reply: baud-rate indices" << tail.com1Baud << tail.com2Baud
                          << "outside the table, the serial-port settings stay";
    }
    host.TakeDeviceSerialPorts(bauds, tail.com2Control);
    host.Effects().SetEffect(tail.switchEffect);
    host.Effects().SetTime(tail.switchTime);
    values.colourSpace = tail.colourSpace;
    const std::size_t cells = ClampedCells(tail.cells.size(), "cell colours");
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const SpliceCellColour& colour = tail.cells[cell];
        layout.cellRedTexts[cell] = Text(colour.brightness[0]);
        layout.cellGreenTexts[cell] = Text(colour.brightness[1]);
        layout.cellBlueTexts[cell] = Text(colour.brightness[2]);
        values.cellContrast[cell] = colour.contrast;
    }
    // For the optional fields a shorter reply did not carry, no call is made from here on, so the
    // host is not told to change those settings.
    if (tail.optionFlags) {
        host.TakeOutputSwitches((*tail.optionFlags)[0], (*tail.optionFlags)[1]);
    }
    if (tail.outputSync) {
        host.TakeOutputSync(0, (*tail.outputSync)[0]);
        host.TakeOutputSync(1, (*tail.outputSync)[1]);
    }
    if (tail.thirdOutputSync) {
        host.TakeOutputSync(2, *tail.thirdOutputSync);
    }
    if (tail.userModeSaved) {
        const UserModeTable table =
            UserModeTableOf(host.Device().Kind(), IsNewGenerationModel(host.Device()));
        // Starts from the stored table and overwrites just the leading flags the reply has: 40
        // flags against a table of 200 leave entries 40 to 199 as stored. SetSavedTable then puts
        // the edited table back.
        UserModeSavedFlags saved = host.UserModes().SavedTable(table);
        const std::size_t count = std::min(tail.userModeSaved->size(), saved.size());
        for (std::size_t j = 0; j < count; ++j) {
            saved[j] = (*tail.userModeSaved)[j] ? 1 : 0;
        }
        host.UserModes().SetSavedTable(table, saved);
    }
}

} // namespace

void RebuildSpliceWall(const SpliceStateFields& fields, SpliceReadBackHost& host)
{
    // Tested before anything is reset, so such a reply leaves the wall as it was; the calls of
    // front() below rely on it too.
    if (fields.groups.empty()) {
        qCWarning(lcLink) << "state reply without screen groups dropped";
        return;
    }
    WallState& wall = host.Wall();
    ResetWindows(wall);
    int groupCount = 1;
    int userMode = fields.groups.front().userMode;
    if (fields.form == SpliceReplyForm::Splice) {
        TakeSpliceGrid(fields.groups.front(), host);
    } else {
        // Has to run before the user mode is read, because it may move currentWall to 1.
        // Afterwards currentWall lies between 1 and the number of groups kept, so the index below
        // stays inside the reply's groups.
        groupCount = TakeSeparationGroups(fields, host);
        const int current = wall.m_screenLayout.currentWall;
        userMode = fields.groups[static_cast<std::size_t>(current - 1)].userMode;
    }
    host.UserModes().SetCurrentUserMode(userMode);
    ShowWallCategory(host.Frame(), host.Device().Model());
    TakeWindows(fields, groupCount, userMode, host);
    TakeTail(fields.tail, host);
}

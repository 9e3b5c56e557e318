/*
 * Carries a parsed state record into the live console through the host. The order matters: input
 * types come before the tree icons that read them, the model refresh before the layout it would
 * otherwise reset, and the layout before the windows placed on it. Fields the record leaves empty
 * are mostly skipped, so the console keeps its own value. Values meant for the console's tools are
 * gathered on the way and handed over in one call at the end.
 */
#include "wall/readback/ProcessorStateApply.h"

#include "device/DeviceIdentity.h"
#include "link/protocol/ByteReader.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/InputTypeLookup.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "settings/api/AudioSync.h"
#include "settings/api/MonitorMode.h"
#include "settings/api/OutputColours.h"
#include "sources/api/InputSignals.h"
#include "wall/api/SwitchEffects.h"
#include "wall/model/WallState.h"
#include "wall/readback/ProcessorReadBackHost.h"
#include "wall/readback/ProcessorSettingWrites.h"
#include "wall/readback/ProcessorStateRecord.h"
#include "wall/readback/ProcessorWindowBuild.h"
#include "wall/sources/FrameTree.h"

#include <algorithm>
#include <memory>

namespace {

QString Number(int value)
{
    return QString::number(value);
}

// The icons of the source tree's items in the range: the signal type of each item's input-type
// entry; an item without an entry keeps its icon.
void ApplySourceIcons(const SourceIconRange& range, ProcessorReadBackHost& host)
{
    FrameTree* tree = host.SourceTree();
    if (tree == nullptr) {
        return;
    }
    const QStringList& types = host.InputTypes().Names();
    // A negative last means up to the final root item: with 5 roots it becomes 4. An empty tree
    // gives -1, and the loop does not run.
    const int last = range.last < 0 ? tree->RootCount() - 1 : range.last;
    // The range is cut to both the tree and the name list, as either may be shorter than the range
    // asks for.
    for (int item = range.first; item <= last && item < tree->RootCount() && item < types.size();
         ++item) {
        const int code = SignalTypeFromName(types[item]);
        tree->SetImages(TreeItemPath{item}, {code, code});
    }
}

// The source tree's sixth item goes when input-type entry 5 names an HDMI4K input.
void RemoveItemTakenByHdmi4k(ProcessorReadBackHost& host)
{
    // Entry 5 counted from 0 is the sixth item, and the same number indexes both the name list and
    // the tree. Removing it shifts the later items away from their entries, so this runs after the
    // icons are set.
    constexpr int kEntry = 5;
    FrameTree* tree = host.SourceTree();
    const QStringList& types = host.InputTypes().Names();
    if (tree != nullptr && kEntry < types.size() &&
        types[kEntry].compare(QLatin1String("HDMI4K"), Qt::CaseInsensitive) == 0) {
        tree->Remove(TreeItemPath{kEntry});
    }
}

// Builds the layout in layers: first the base preset, then the reply's own values over it, and
// last the screen groups. Without a model no preset is loaded, and the reply's values go over the
// current layout.
void ApplyLayout(const ProcessorLayoutRecord& record, ProcessorReadBackHost& host)
{
    WallState& wall = host.Wall();
    ScreenLayout& layout = wall.m_screenLayout;
    if (const DeviceType_State* model = host.Model()) {
        switch (record.base) {
        case LayoutBase::Preset1:
            model->GetLayoutPreset1(layout);
            break;
        case LayoutBase::Preset3:
            model->GetLayoutPreset3(layout);
            break;
        case LayoutBase::Preset4:
            model->GetLayoutPreset4(layout);
            break;
        case LayoutBase::Default:
            model->GetDefaultLayout(layout);
            break;
        case LayoutBase::Current:
            break;
        }
    }
    // Rows and columns are taken as a pair, so that cellCount always matches them: 2 rows of 3
    // columns give 6 cells.
    if (record.rows && record.columns) {
        layout.rows = *record.rows;
        layout.columns = *record.columns;
        layout.cellCount = layout.rows * layout.columns;
    }
    if (record.userMode) {
        host.UserModes().SetCurrentUserMode(*record.userMode);
    }
    if (record.outputWidth && record.outputHeight) {
        layout.cellWidth = *record.outputWidth;
        layout.cellHeight = *record.outputHeight;
        // The index is derived from the output size through the model; without a model the
        // previous index stays unless the reply names one.
        if (host.Model() != nullptr) {
            layout.resolutionIndex =
                host.Model()->ResolutionToIndex(layout.cellWidth, layout.cellHeight);
        }
    }
    // Comes after the derived index so that an index given by the reply wins.
    if (record.resolutionIndex) {
        layout.resolutionIndex = *record.resolutionIndex;
    }
    // Fills cells 0 to 3 before the reply's list goes in: if the list has 2 entries, cells 2 and 3
    // keep the output size.
    if (record.cellsStartAtOutputSize) {
        for (std::size_t cell = 0; cell < 4; ++cell) {
            layout.cellWidthTexts[cell] = Number(layout.cellWidth);
            layout.cellHeightTexts[cell] = Number(layout.cellHeight);
        }
    }
    // Limits the list to the capacity of the layout's text arrays, which the loop below indexes
    // directly.
    const std::size_t cells =
        ClampCount(static_cast<long long>(record.cells.size()), ScreenLayout::kCellCapacity);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        layout.cellWidthTexts[cell] = Number(record.cells[cell][0]);
        layout.cellHeightTexts[cell] = Number(record.cells[cell][1]);
    }
    if (record.totals) {
        layout.totalWidthText = Number((*record.totals)[0]);
        layout.totalHeightText = Number((*record.totals)[1]);
    }
    if (record.layoutClass) {
        layout.modeId = *record.layoutClass;
    }
    if (record.windowLimit) {
        layout.maxWindows = *record.windowLimit;
    }
    if (record.savedModes) {
        const UserModeTable table = UserModeTableOf(host.Device().Kind(), false);
        // Works on a copy of the stored flags and writes it back whole, so slots beyond the
        // record's flags keep their value.
        UserModeSavedFlags saved = host.UserModes().SavedTable(table);
        // The record's flags are of user modes 1 on, as are the table's slots.
        const std::size_t count = std::min(record.savedModes->size(), saved.size());
        for (std::size_t slot = 0; slot < count; ++slot) {
            saved[slot] = (*record.savedModes)[slot] ? 1 : 0;
        }
        host.UserModes().SetSavedTable(table, saved);
    }
    // Comes last because the groups are rebuilt for the layout that the steps above have
    // completed.
    wall.ResetScreenGroups(host.Gaps().Horizontal(), host.Gaps().Vertical());
}

// Replaces the whole picture list. The caller skips this when the reply has no picture block,
// whereas a block without pictures leaves the list empty.
void ApplyPictures(const std::vector<ProcessorPictureRecord>& pictures, ProcessorReadBackHost& host,
                   ProcessorToolValues& tools)
{
    PictureList& list = *host.Wall().m_pPictureList;
    list.Clear();
    for (const ProcessorPictureRecord& picture : pictures) {
        if (picture.shown) {
            // Set by the first shown picture and never set to false here; with none shown it stays
            // empty, which the host can tell apart from hidden.
            tools.osdShown = true;
        }
        // Canvas position and area 0: the next paint places the picture at its start point.
        list.Append(std::make_unique<CBMPPicture>(
            0, 0, picture.width, picture.height, picture.osdNumber, 0, 1, picture.transparency,
            picture.mode, picture.x, picture.y, true, 0, 0, 0, 0,
            host.OsdPictureFile(picture.osdNumber, 0, picture.width, picture.height)));
    }
}

// Stores the settings at the reply's end with their owners and collects the tool values. Numbers
// that count inputs from 1 are turned into table entries from 0.
void ApplyTail(const ProcessorTailRecord& tail, ProcessorReadBackHost& host,
               ProcessorToolValues& tools)
{
    if (tail.switchEffect) {
        host.Effects().SetEffect(*tail.switchEffect);
    }
    if (tail.switchTime) {
        host.Effects().SetTime(*tail.switchTime);
    }
    if (tail.modeSwitchEffect) {
        host.UserModes().SetModeSwitchEffect(*tail.modeSwitchEffect);
    }
    if (tail.modeSwitchTime) {
        host.UserModes().SetModeSwitchTime(*tail.modeSwitchTime);
    }
    if (tail.monitorMode) {
        host.Monitor().SetMode(*tail.monitorMode);
    }
    if (tail.outputColour1) {
        // Starts from the stored colour of output channel 1, which is index 0, and overwrites its
        // first six values with those of the reply.
        OutputColour colour = host.Colours().Colour(0);
        std::copy(tail.outputColour1->begin(), tail.outputColour1->end(), colour.begin());
        host.Colours().SetColour(0, colour);
    }
    InputSignals& inputs = host.Inputs();
    for (const auto& [input, setting] : tail.hotBackup) {
        // Input 1 maps to entry 0; an input of 0 gives -1, which lies outside the table and is
        // skipped.
        if (const std::optional<std::size_t> entry =
                TableIndex(input - 1, InputSignals::kHotBackupInputs)) {
            inputs.SetHotBackupAt(*entry, setting);
        }
    }
    if (tail.multiMachineSync) {
        host.Audio().SetMultiMachineSync(*tail.multiMachineSync);
    }
    // The current settings are read first because a reply may carry fewer: with 3 values, the
    // first 3 are replaced and the others written back unchanged.
    AudioSync::AudioValues audio = host.Audio().AudioSettings();
    for (std::size_t i = 0; i < tail.audio.size() && i < audio.size(); ++i) {
        audio[i] = tail.audio[i];
    }
    host.Audio().SetAudioSettings(audio);
    for (const InputSizeRecord& size : tail.inputSizes) {
        if (const std::optional<std::size_t> entry = TableIndex(size.input - 1, kInputTableSize)) {
            inputs.SetSizeAt(*entry, {size.width, size.height});
        }
    }
    tools.frameRate = tail.frameRate;
    // Tested first because the caller may already have put the layout's schedule state here; an
    // empty tail value must not erase it. The plain assignments around it have no earlier value to
    // protect.
    if (tail.scheduleRunning) {
        tools.scheduleRunning = tail.scheduleRunning;
    }
    tools.blackScreen = tail.blackScreen;
    tools.programId = tail.programId;
    tools.playType = tail.playType;
    if (tail.pictures) {
        ApplyPictures(*tail.pictures, host, tools);
    }
    WriteInputSettings(tail, host.SettingFile());
}

} // namespace

// Expects a record that was read completely, since the windows are dropped at once and nothing
// here restores them.
void ApplyProcessorState(const ProcessorStateRecord& state, ProcessorReadBackHost& host)
{
    WallState& wall = host.Wall();
    wall.ClearWindows();
    wall.m_layerCounter = 0;
    // Updates the names that the icon and HDMI4K steps read further down, so it has to precede
    // both.
    for (const auto& [entry, code] : state.tail.inputTypes) {
        host.InputTypes().OnInputTypeReply(entry, code);
    }
    // Must precede ApplyLayout: the refresh loads the model's default layout, which
    // LayoutBase::Current then builds on.
    if (state.refreshModelUi) {
        host.RefreshModelUi();
    }
    if (state.sourceIcons) {
        ApplySourceIcons(*state.sourceIcons, host);
    }
    if (state.hdmi4kEntry5RemovesItem6) {
        RemoveItemTakenByHdmi4k(host);
    }
    ApplyLayout(state.layout, host);
    if (state.switchRibbon) {
        host.ShowSwitchingCategory();
    }
    BuildProcessorWindows(state.windows, host);
    ProcessorToolValues tools;
    // Seeds the schedule state from the layout part; ApplyTail overrides it when the tail has its
    // own.
    tools.scheduleRunning = state.layout.scheduleRunning;
    ApplyTail(state.tail, host, tools);
    host.TakeToolValues(tools);
}

/*
 * Works out the wall's context menu from a snapshot of the inputs. BuildWallMenu decides whether a
 * menu opens and whether it is the picture's or the window's. For a window, RemovedPositions marks
 * template rows by position, WindowMenu copies the others, and SetStates then looks entries up by
 * command to check, gray or rename them. The states must come after the copying, and an entry that
 * was left out is simply not found, so the state rules need not repeat the removal rules.
 */
#include "wall/menus/WallMenuModel.h"

#include "shell/language/LanguageText.h"
#include "wall/menus/WallMenuTemplate.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Type = WallMenuEntry::Type;
namespace Position = WindowMenuPosition;

bool IsOneOf(ModelCode model, std::initializer_list<ModelCode> codes)
{
    return std::find(codes.begin(), codes.end(), model) != codes.end();
}

bool IsProcessorModel(const WallMenuInputs& in, std::initializer_list<ModelCode> codes)
{
    // The kind is tested as well as the code, so a device of another kind never matches by its
    // number alone.
    return in.kind == DeviceKind::Processor && IsOneOf(in.model, codes);
}

// The processor models of the newer generation.
bool IsNewModel(const WallMenuInputs& in)
{
    return IsProcessorModel(in, {20, 21, 22, 23, 24, 25, 26, 27, 30, 33, 34, 35, 36});
}

// The processor models with transparency, edge feathering and matting.
bool HasTransparency(const WallMenuInputs& in)
{
    // Not a subset of the newer models: 4 and 5 have these effects without being newer, while 23
    // and 27 are newer and lack them.
    return IsProcessorModel(in, {4, 5, 20, 21, 22, 24, 25, 26, 30, 33, 34, 35, 36});
}

bool Has3D(const WallMenuInputs& in)
{
    return IsProcessorModel(in, {0, 9});
}

bool HasFreeze(const WallMenuInputs& in)
{
    // For processors freezing follows the newer generation; for the other kinds it is the default,
    // and only the listed separation models lack it.
    if (in.kind == DeviceKind::Processor) {
        return IsNewModel(in);
    }
    return !(in.kind == DeviceKind::Separation &&
             IsOneOf(in.model, {101, 102, 106, 107, 108, 109}));
}

// The USB programs are offered on the window of the USB source of model 1.
bool ShowsUsbFiles(const WallMenuInputs& in)
{
    constexpr int kUsbSource = 6;
    return IsProcessorModel(in, {1}) && in.windowFound && in.windowSource == kUsbSource;
}

WallMenuEntry EntryOf(const WallMenuRow& row, const LanguageText& language)
{
    WallMenuEntry entry{row.type, row.command, language.Caption(row.caption), true, false, {}};
    for (int i = 0; i < row.childCount; ++i) {
        // Child commands and captions run in step from the row's first values: the save-mode row
        // gives commands 33066 to 33077 with captions 311 to 322. A row with a child count of 0
        // gets no children.
        entry.children.push_back({Type::Item,
                                  row.firstChild + i,
                                  language.Caption(row.firstChildCaption + i),
                                  true,
                                  false,
                                  {}});
    }
    return entry;
}

// Serves the const and the mutable menu alike.
template <typename Entries>
auto FindIn(Entries& entries, int command) -> decltype(&entries.front())
{
    for (auto& entry : entries) {
        // Separators carry command 0, so they are skipped by type and a search for 0 cannot hit
        // one.
        if (entry.type != Type::Separator && entry.command == command) {
            return &entry;
        }
        if (auto* child = FindIn(entry.children, command)) {
            return child;
        }
    }
    return nullptr;
}

// Commands that the menu lacks are passed over, so one list can serve models with different
// entries.
void Gray(std::vector<WallMenuEntry>& entries, std::initializer_list<int> commands)
{
    for (int command : commands) {
        if (WallMenuEntry* entry = FindIn(entries, command)) {
            entry->enabled = false;
        }
    }
}

WallMenu PictureMenu(const WallMenuInputs& in, const LanguageText& language)
{
    constexpr int kSaveCurrent = 33249;
    constexpr int kReplaceSubtitles = 33106;
    constexpr int kReplacePicture = 33105;
    // The OSD layer of this index holds no multicolour subtitles.
    constexpr int kPlainPictureIndex = 3;
    WallMenu menu{true, {}};
    for (const WallMenuRow& row : PictureMenuRows()) {
        // Saving is kept for the separation kind only, the subtitle entry goes for picture index
        // 3, and the newer models lose all three leading entries.
        const bool removed =
            (row.command == kSaveCurrent && in.kind != DeviceKind::Separation) ||
            (row.command == kReplaceSubtitles && in.pictureIndex == kPlainPictureIndex) ||
            (IsNewModel(in) &&
             IsOneOf(row.command, {kSaveCurrent, kReplacePicture, kReplaceSubtitles}));
        if (!removed) {
            menu.entries.push_back(EntryOf(row, language));
        }
    }
    // With the three leading entries gone the separator would open the menu, so it is dropped too.
    if (IsNewModel(in) && !menu.entries.empty() && menu.entries.front().type == Type::Separator) {
        menu.entries.erase(menu.entries.begin());
    }
    return menu;
}

// The positions of the window menu the kind, the model and the window leave out.
std::array<bool, kWindowMenuSize> RemovedPositions(const WallMenuInputs& in)
{
    std::array<bool, kWindowMenuSize> removed{};
    const auto remove = [&removed](std::initializer_list<int> positions) {
        for (int p : positions) {
            removed[std::size_t(p)] = true;
        }
    };
    // Each group goes with the separator before it, so that a kept group stays set apart and no
    // two separators meet when its neighbour goes.
    if (!HasFreeze(in)) {
        remove({Position::kFreezeSeparator, Position::kFreeze, Position::kActive});
    }
    if (!HasTransparency(in)) {
        remove({Position::kTransparencySeparator, Position::kTransparency, Position::kEdgeFeather,
                Position::kMatting});
    }
    if (!Has3D(in)) {
        remove({Position::k3DConfig});
    }
    if (in.kind == DeviceKind::Separation || IsNewModel(in)) {
        // The popup and its separator go together. The USB popup above them is kept only for
        // processor model 1, which keeps both, so the menu never starts with a separator.
        remove({Position::kSaveModeSeparator, Position::kSaveMode});
    }
    if (!ShowsUsbFiles(in)) {
        remove({Position::kUsbFile});
    }
    if (!IsNewModel(in)) {
        remove({Position::kWindowInfo});
    }
    if (IsProcessorModel(in, {33, 34, 35, 36})) {
        // These models pass HasTransparency, so the group keeps its separator, transparency and
        // matting and loses only this entry.
        remove({Position::kEdgeFeather});
    }
    return removed;
}

void SetStates(std::vector<WallMenuEntry>& entries, const WallMenuInputs& in,
               const LanguageText& language)
{
    if (WallMenuEntry* lock = FindIn(entries, 32994)) {
        lock->checked = in.windowFound && in.windowLocked;
    }
    // The entry keeps its command 33228; only the caption changes, from slot 329 to 330.
    if (WallMenuEntry* part = FindIn(entries, 33228); part && in.windowPart) {
        part->caption = language.Caption(330);
    }
    if (WallMenuEntry* popup = FindIn(entries, k3DConfigPopup)) {
        // Without a window the mode counts as 0, which checks the first item and keeps the popup's
        // own caption. Mode 3 checks the fourth item and switches the caption to slot 332.
        const int mode = in.windowFound ? in.window3DMode : 0;
        if (mode >= 1 && mode <= 6) {
            popup->caption = language.Caption(332);
        }
        // A mode the device should not report checks no item rather than a wrong one.
        if (mode >= 0 && mode <= 6) {
            popup->children[std::size_t(mode)].checked = true;
        }
    }
    if (WallMenuEntry* popup = FindIn(entries, kSaveModePopup)) {
        // With a count of 4 the items 0 to 3 are enabled and 4 to 11 grayed; a grayed item still
        // shows its check mark when its mode is saved. The clamp covers a count below 0 or above
        // 12.
        const int count = in.kind == DeviceKind::Processor ? std::clamp(in.modeCount, 0, 12) : 12;
        for (std::size_t n = 0; n < popup->children.size() && n < in.modeSaved.size(); ++n) {
            popup->children[n].checked = in.modeSaved[n];
            popup->children[n].enabled = int(n) < count;
        }
    }
    if (WallMenuEntry* popup = FindIn(entries, kUsbFilePopup)) {
        FillUsbFileMenu(*popup, in.usb);
    }
    // Having no window is not enough to gray the entries: they stay enabled over a picture unless
    // an upload is running. The save-mode popup and command 33226 are in none of the lists.
    if (!in.windowFound && (!in.onPicture || in.uploadRunning)) {
        Gray(entries, {32998, 33220, 33221, 33227, 32994, 32993, 33228, 33229, 33230, 33222, 33223,
                       33224, 33225});
        if (HasTransparency(in)) {
            Gray(entries, {33231, 33232, 33233});
        }
        if (Has3D(in)) {
            Gray(entries, {k3DConfigPopup});
        }
    } else if (IsProcessorModel(in, {10})) {
        Gray(entries, {33220, 33221, 33229, 33230});
    }
}

WallMenu WindowMenu(const WallMenuInputs& in, const LanguageText& language)
{
    const std::array<bool, kWindowMenuSize> removed = RemovedPositions(in);
    WallMenu menu{false, {}};
    const std::span<const WallMenuRow> rows = WindowMenuRows();
    // The index in the template is also the index in the removed array, so rows have to be visited
    // by position and skipped, not erased on the way.
    for (std::size_t p = 0; p < rows.size(); ++p) {
        if (!removed[p]) {
            menu.entries.push_back(EntryOf(rows[p], language));
        }
    }
    SetStates(menu.entries, in, language);
    return menu;
}

} // namespace

const WallMenuEntry* WallMenu::Find(int command) const
{
    return FindIn(entries, command);
}

std::optional<WallMenu> BuildWallMenu(const WallMenuInputs& inputs, const LanguageText& language)
{
    if (inputs.kind == DeviceKind::EdgeBlending || inputs.rightsLevel == kPlainUserRights ||
        inputs.wallPositionLocked) {
        return std::nullopt;
    }
    // While an upload runs, a picture gets the window menu instead, where SetStates grays the
    // window commands if no window was found.
    if (inputs.onPicture && !inputs.actualPictureMode && inputs.osdLayerOpen &&
        !inputs.uploadRunning) {
        return PictureMenu(inputs, language);
    }
    return WindowMenu(inputs, language);
}

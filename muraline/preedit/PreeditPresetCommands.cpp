/*
 * Moves the pane's wall to and from numbered sections of an ini file, and adds OSD pictures to
 * that wall. Saving goes from the host's dialog through SavePresetNumber, which writes what
 * Capture copies; loading goes through LoadPresetNumber, which checks the section, reads it and
 * hands the result to Apply. Dialogs, tree and label writer are reached through callbacks of
 * PresetHost that may be empty, so they are tested before use. Preset numbers start at 1 and tree
 * positions at 0. The open and save dialogs share the pane's m_presetNumber.
 */
#include "preedit/PreeditPresetCommands.h"

#include "MessageBoxSeam.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditPane.h"
#include "scenes/OsdItemSettings.h"
#include "scenes/SceneSection.h"
#include "scenes/SceneWall.h"
#include "wall/paint/CanvasGeometry.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The caption "Preset Mode " of the tree caption table, before each preset's number.
constexpr int kPresetModeCaption = 381;
constexpr int kPictureLimit = 2;
// Output pixels between the start points of successive pictures, used for both axes.
constexpr int kInvokeStep = 200;
constexpr int kNoScrolling = 4;
constexpr int kInvokeSpeed = 1;
constexpr unsigned kInfoOk = MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OK;
constexpr unsigned kInfoOkCancel = MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL;

// The number is the preset's own, from 1: Section(3) gives "PreeditMode_3".
QString Section(int n)
{
    return QStringLiteral("PreeditMode_%1").arg(n);
}

// At least 1, so that the range check "1 to count" in LoadPreset and SavePreset can be met even
// when the model reports no modes.
int ModeCount(const PreeditPane& pane)
{
    return std::max(pane.Config().GetModeCount(), 1);
}

// The names of the tree's root labels: the text after the first ".", the whole label without one.
QStringList TreeNames(const PresetHost& host)
{
    QStringList names;
    if (!host.tree.labels) {
        return names;
    }
    for (const QString& label : host.tree.labels()) {
        // Only the first dot divides number and name, so "2.a.b" gives "a.b" and a name may hold
        // dots itself.
        const qsizetype dot = label.indexOf(QLatin1Char('.'));
        names << (dot < 0 ? label : label.mid(dot + 1));
    }
    return names;
}

// The index counts from 0 and the number shown from 1: index 0 with "Hall" gives "1.Hall". An
// index beyond the roots is passed over, so a preset can be saved under a number the tree has no
// item for.
void Label(const PresetHost& host, int index, const QString& name)
{
    if (host.tree.setLabel && host.tree.labels && index >= 0 && index < host.tree.labels().size()) {
        // The name is filled in last, so a "%1" typed into it stays as text and is not taken for a
        // place to fill.
        host.tree.setLabel(index, QStringLiteral("%1.%2").arg(index + 1).arg(name));
    }
}

// A pane without a scale yields a default area, so callers need no test of their own.
CanvasArea AreaOf(const PreeditPane& pane)
{
    const std::optional<WallScale>& scale = pane.Scale();
    return scale ? scale->Area() : CanvasArea{};
}

// The canvas offset of a start point in output pixels at the pane's last placement.
QPoint CanvasOffset(const PreeditPane& pane, int x, int y)
{
    const std::optional<WallScale>& scale = pane.Scale();
    if (!scale) {
        return {};
    }
    // The fraction is cut, not rounded: a start of 200 at a factor of 0.333 gives 66.
    return {int(std::trunc(x * scale->FactorX())), int(std::trunc(y * scale->FactorY()))};
}

bool UsableLayout(const PresetScene& preset)
{
    // The capacity test matters because the cell texts lie in arrays of fixed size; a grid with
    // more cells than kCellCapacity would have cells without a slot.
    return preset.rows > 0 && preset.columns > 0 && preset.cellWidth > 0 && preset.cellHeight > 0 &&
           preset.rows * preset.columns <= int(ScreenLayout::kCellCapacity);
}

} // namespace

namespace PreeditPresetCommands {

QString PresetDataPath(const PreeditPane& pane)
{
    return pane.Config().AppendModelFolder(pane.m_appFolder) +
           QStringLiteral("/Config/PresetData.ini");
}

PresetScene Capture(const PreeditPane& pane)
{
    // SceneWall gathers the windows and pictures, while the layout fields are copied one by one
    // below; a new layout field has to be added both here and in Apply to survive a save and load.
    SceneData scene;
    SceneWall::Capture(pane.Wall(), scene);
    const ScreenLayout& layout = pane.Wall().m_screenLayout;
    PresetScene preset;
    preset.sourceCount = PreeditPane::kInputCount;
    preset.mode = layout.modeId;
    preset.rows = layout.rows;
    preset.columns = layout.columns;
    preset.format = layout.resolutionIndex;
    preset.cellWidth = layout.cellWidth;
    preset.cellHeight = layout.cellHeight;
    // Keeps the ranges copied below inside the arrays: a negative count gives empty lists, one
    // above the capacity stops at the last slot.
    const int cells = std::clamp(layout.cellCount, 0, int(ScreenLayout::kCellCapacity));
    preset.cellWidthTexts.assign(layout.cellWidthTexts.begin(),
                                 layout.cellWidthTexts.begin() + cells);
    preset.cellHeightTexts.assign(layout.cellHeightTexts.begin(),
                                  layout.cellHeightTexts.begin() + cells);
    preset.totalWidthText = layout.totalWidthText;
    preset.totalHeightText = layout.totalHeightText;
    preset.windows = std::move(scene.windows);
    preset.pictures = std::move(scene.pictures);
    return preset;
}

bool Apply(PreeditPane& pane, const PresetScene& preset)
{
    // Tested before the first write, which is what leaves the pane unchanged on false.
    if (!UsableLayout(preset)) {
        return false;
    }
    WallState& wall = pane.Wall();
    ScreenLayout& layout = wall.m_screenLayout;
    layout.modeId = preset.mode;
    layout.rows = preset.rows;
    layout.columns = preset.columns;
    layout.resolutionIndex = preset.format;
    layout.cellWidth = preset.cellWidth;
    layout.cellHeight = preset.cellHeight;
    // The shorter list decides, so no cell gets a width without a height: 6 widths and 4 heights
    // give 4 cells. Slots past the count keep their old texts.
    const std::size_t cells =
        std::min<std::size_t>(std::min(preset.cellWidthTexts.size(), preset.cellHeightTexts.size()),
                              ScreenLayout::kCellCapacity);
    layout.cellCount = int(cells);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        layout.cellWidthTexts[cell] = preset.cellWidthTexts[cell];
        layout.cellHeightTexts[cell] = preset.cellHeightTexts[cell];
    }
    layout.totalWidthText = preset.totalWidthText;
    layout.totalHeightText = preset.totalHeightText;

    // The figures are placed for no drawing, so that the pane's placement brings them up to its
    // scale.
    SceneData scene;
    // The scene carries the windows alone; the pictures are put into the wall's list by the loop
    // below.
    scene.windows = preset.windows;
    SceneWall::WindowPlacement placement;
    placement.colour = wall.m_gridPenColour;
    SceneWall::ApplyWindows(scene, wall, placement);
    // Read after ApplyWindows, so that the selection follows the counter as the new windows leave
    // it.
    wall.m_selectedLayer = wall.m_layerCounter;
    // Emptied first, as the loop appends and would otherwise add the preset's pictures to those
    // already there.
    wall.m_pPictureList->Clear();
    for (const ScenePicture& picture : preset.pictures) {
        // The zeros stand where InvokeOsd passes the canvas position and the canvas area;
        // RefreshCanvasGeometry is called below once the list is complete.
        wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
            0, 0, picture.sizeH, picture.sizeV, picture.osdIndex, picture.sourceId, picture.panel,
            picture.scrollMode, picture.scrollSpeed, picture.startH, picture.startV,
            picture.transparent, 0, 0, 0, 0, picture.fileName));
    }
    // A pane without a scale has nothing to refresh by, and the load still counts as done.
    if (const std::optional<WallScale>& scale = pane.Scale()) {
        RefreshCanvasGeometry(wall, *scale);
    }
    return true;
}

bool LoadPresetNumber(PreeditPane& pane, int n)
{
    const QString file = PresetDataPath(pane);
    // The tag is tested first, so a section without a valid scene is never read. Apply then turns
    // down an unusable layout, and both cases end in the same message.
    if (!SceneSection::HasValidTag(file, Section(n)) ||
        !Apply(pane, SceneSection::ReadPreset(file, Section(n), QString()))) {
        pane.Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                    QStringLiteral("UseModeNoneDataText"));
        return false;
    }
    return true;
}

bool SavePresetNumber(PreeditPane& pane, int n, const QString& name)
{
    const QString file = PresetDataPath(pane);
    // The folder has to exist before the two writes; if it cannot be made, nothing is written.
    if (!ProgramFolder::MakeFolderFor(file)) {
        return false;
    }
    ProfileIni::WriteString(file, Section(n), QStringLiteral("Name"), name);
    return SceneSection::WritePreset(file, Section(n), QString(), Capture(pane));
}

void LoadPreset(PreeditPane& pane, const PresetHost& host)
{
    if (!host.load) {
        return;
    }
    const int count = ModeCount(pane);
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        // The names are built from the caption and the number, not taken from the tree as in
        // SavePreset, so names given by the user do not show here.
        names << pane.Texts().Caption(kPresetModeCaption) + QString::number(n);
    }
    const std::optional<UserModeChoice::ChosenMode> chosen =
        host.load(pane.m_language, UserModeChoice::PresetSetup(count, names, pane.m_presetNumber));
    // The answer comes from a callback, so its number is checked before it becomes the preset
    // number and part of a section name.
    if (!chosen || chosen->number < 1 || chosen->number > count) {
        return;
    }
    // Set before the load, so the dialog opens on this number next time even if the section holds
    // no usable preset.
    pane.m_presetNumber = chosen->number;
    LoadPresetNumber(pane, chosen->number);
}

void SavePreset(PreeditPane& pane, const PresetHost& host)
{
    if (!host.save) {
        return;
    }
    const int count = ModeCount(pane);
    const std::optional<UserModeChoice::ChosenMode> chosen = host.save(
        pane.m_language, UserModeChoice::PresetSetup(count, TreeNames(host), pane.m_presetNumber));
    if (!chosen || chosen->number < 1 || chosen->number > count) {
        return;
    }
    const int n = chosen->number;
    pane.m_presetNumber = n;
    // From the preset number to the tree position: preset 3 is the item at index 2.
    Label(host, n - 1, chosen->name);
    if (!SavePresetNumber(pane, n, chosen->name)) {
        pane.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                                    QStringLiteral("SceneSaveFailText"), PresetDataPath(pane));
        return;
    }
    pane.Texts().LangMessageBox(kInfoOk, QStringLiteral("UseModeSaveSText"), QString::number(n),
                                QString(), QString());
}

void LoadSelectedPreset(PreeditPane& pane, const PresetHost& host)
{
    const int selected = host.tree.selected ? host.tree.selected() : -1;
    if (selected < 0) {
        return;
    }
    const int roots = host.tree.labels ? int(host.tree.labels().size()) : 0;
    // With 4 roots, an item below a root reports 4, becomes 5 and is limited to preset 4; the
    // first root reports 0 and gives preset 1. The inner max keeps the upper bound from falling
    // below the lower one when the tree gives no labels.
    LoadPresetNumber(pane, std::clamp(selected + 1, 1, std::max(roots, 1)));
}

void RenamePreset(PreeditPane& pane, const PresetHost& host)
{
    if (!host.rename) {
        return;
    }
    const QStringList names = TreeNames(host);
    const int selected = host.tree.selected ? host.tree.selected() : -1;
    const std::optional<std::pair<int, QString>> answer =
        host.rename(pane.m_language, names, std::clamp(selected, 0, int(names.size()) - 1));
    // The entry must exist in the tree and be within the model's modes: with 8 roots and 4 modes,
    // index 4 is turned down although the tree shows it.
    if (!answer || answer->first < 0 ||
        answer->first >= std::min(int(names.size()), ModeCount(pane))) {
        return;
    }
    const int index = answer->first;
    Label(host, index, answer->second);
    const QString file = PresetDataPath(pane);
    if (ProgramFolder::MakeFolderFor(file)) {
        ProfileIni::WriteString(file, Section(index + 1), QStringLiteral("Name"), answer->second);
    }
}

bool InvokeOsd(PreeditPane& pane, const PresetHost& host)
{
    WallState& wall = pane.Wall();
    // Counts the pictures of the whole wall, not just those of the current panel.
    if (wall.m_pPictureList->Count() >= kPictureLimit) {
        pane.Texts().LangMessageBox(kInfoOkCancel, QStringLiteral("OSDTotalText"));
        return false;
    }
    const int n = host.selectedOsdItem ? host.selectedOsdItem() : 0;
    // Without a selected item there is no item to read: item 0 names no entry of the tree.
    if (n < 1) {
        return false;
    }
    const OsdItem item = OsdItemSettings::LoadForPreedit(pane.Config(), pane.m_appFolder, n);
    if (!item.on) {
        pane.Texts().LangMessageBox(kInfoOkCancel, QStringLiteral("InvokePictureFailText"));
        return false;
    }
    // Only a missing picture gets the label: a file of the operator's that does not read as a
    // bitmap is kept, and drawn as a placeholder.
    if (!QFileInfo::exists(item.pictureFile) && host.renderLabel &&
        ProgramFolder::MakeFolderFor(item.pictureFile)) {
        host.renderLabel(n, item.pictureFile, item);
    }
    const int panel = wall.m_screenLayout.currentWall;
    // A number is taken only within the current panel, so pictures of other panels may carry the
    // same one.
    const auto taken = [&](int k) {
        return std::any_of(wall.m_pPictureList->begin(), wall.m_pPictureList->end(),
                           [&](const auto& picture) {
                               return picture->GetPanel() == panel && picture->GetFlag() == k;
                           });
    };
    int k = 1;
    // Count pictures can hold at most Count numbers, so the search may stop at Count + 1. With one
    // picture numbered 1 on this panel k becomes 2; if that picture has number 2, k stays 1.
    while (k <= wall.m_pPictureList->Count() && taken(k)) {
        ++k;
    }
    const int start = kInvokeStep * (k - 1);
    // The start stays in output pixels while this is the same point on the canvas: k = 2 starts at
    // 200, which a factor of 0.25 puts at 50.
    const QPoint at = CanvasOffset(pane, start, start);
    const CanvasArea area = AreaOf(pane);
    // The argument order matches the call in Apply: k goes where the preset's osdIndex goes and n
    // where its sourceId goes.
    wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        at.x(), at.y(), item.width, item.height, k, n, panel, kNoScrolling, kInvokeSpeed, start,
        start, item.transparent, area.x, area.y, area.width, area.height, item.pictureFile));
    return true;
}

} // namespace PreeditPresetCommands

/*
 * Lets the operator change a window's source, position and stacking in one dialog and sends the
 * result to the device. OnShortcut collects the inputs, runs the dialog, turns the chosen list
 * entry into a source number and calls Apply, which tries the change on a copy of the window's
 * record. Only when the opening rules accept that copy does it take the window's place in the list
 * and do frames go out. The chosen source is shared state: DialogInputs and Apply both set it, and
 * Apply puts it back on a refusal.
 */
#include "settings/ShortcutCommand.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "link/frames/SwitchFrames.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WindowPropertyMapping.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/RuleVerdict.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowAttributes.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/model/WindowRecord.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeQuery.h"

#include <algorithm>

namespace {

constexpr int kCaption = 19;
// The processor model that takes a new source with the window layout alone.
constexpr ModelCode kLayoutOnlyModel = 10;
constexpr int kPairableInputs = 6;

} // namespace

ShortcutCommand::ShortcutCommand(const ControllerContext& context, const SettingsParts& parts,
                                 const WallCanvas& canvas, SourceGroupPrompt& prompt,
                                 QObject* parent, ShortcutDialog dialog)
    : m_texts(context.texts), m_trees(parts.trees), m_redraw(parts.redraw), m_frame(parts.frame),
      m_switch(SourceSwitchOf(context, parts)), m_chosenSource(parts.chosenSource),
      m_profile(context.device), m_wall(parts.wall), m_inputTypes(parts.inputTypes),
      m_canvas(canvas), m_prompt(prompt), m_sender(LayerSendOf(context, parts), parent),
      m_dialog(std::move(dialog)), m_commands(context.commands)
{
    m_commands.Add(
        ID_SHORTCUT, [this](int) { OnShortcut(); },
        [this](int) { return CaptionedState(m_texts.Caption(kCaption)); });
    m_commands.NotifyStateChanged();
}

int ShortcutCommand::SourceOfEntry(ModelCode code, const QStringList& types, int entry)
{
    // Entries count from 0, sources from 1. On a pairing model a source past 6 moves up by one for
    // each unpaired type among the first inputs: entry 7 is source 8, so types 0 and 1 are looked
    // at, and if one of them is unpaired the result is 9. From source 12 on, six types are looked
    // at.
    int source = entry + 1;
    if (!PropertyList::PairsInputs(code) || source <= kPairableInputs) {
        return source;
    }
    const int skipped = std::min(kPairableInputs, source - kPairableInputs);
    int added = 0;
    for (int p = 0; p < skipped; ++p) {
        // value() gives an empty string past the end, so a list shorter than six does not break
        // the loop.
        if (!PropertyList::IsPairedType(types.value(p))) {
            ++added;
        }
    }
    return source + added;
}

ShortcutDialogInputs ShortcutCommand::DialogInputs()
{
    WallState& wall = m_wall;
    const ScreenLayout& layout = wall.m_screenLayout;
    ShortcutDialogInputs in;
    in.language = m_texts.Language();
    in.modelCode = m_profile.Model();
    in.wallWidth = layout.columns * layout.cellWidth;
    in.wallHeight = layout.rows * layout.cellHeight;
    in.currentWall = layout.currentWall;
    in.windows = ShortcutWindows::Listed(*wall.m_pWindowList, layout.currentWall);
    in.chosenLayer = wall.m_selectedLayer;

    // The window shown as the current screen group after a wall switch counts as chosen too.
    const std::optional<WallScale>& scale = m_canvas.Scale();
    const ScreenGroupInfo group = wall.GetScreenGroup(layout.currentWall);
    const IntRect groupRect{group.rect[0], group.rect[1], group.rect[2], group.rect[3]};
    for (const auto& figure : *wall.m_pWindowList) {
        if (figure->IsHidden() || figure->GetRecord().wallNumber != layout.currentWall) {
            continue;
        }
        const WindowRecord& record = figure->GetRecord();
        const IntRect canvas = record.canvasRect;
        // Canvas rectangles include the drawing's origin and the group's rectangle does not: with
        // an origin of 20, a left edge of 120 is compared as 100. Without a scale nothing is
        // subtracted.
        const int x = scale ? scale->originX : 0;
        const int y = scale ? scale->originY : 0;
        const IntRect relative{canvas.left - x, canvas.top - y, canvas.right - x,
                               canvas.bottom - y};
        // The loop does not stop at a match, so the last one in the list decides both the marked
        // layer and the chosen source. The second test stops holding once OnShortcut has set the
        // previous wall to the current one.
        if (record.layerIndex == wall.m_selectedLayer ||
            (relative == groupRect && layout.previousWall != layout.currentWall)) {
            in.chosenLayer = record.layerIndex;
            m_chosenSource.SetCurrentSource(record.source);
        }
    }

    const QStringList& types = m_inputTypes.Names();
    const FrameTrees* frame = m_frame;
    if (m_profile.Kind() == DeviceKind::Separation) {
        const SourceTreeQuery trees = m_trees.SourceTrees();
        const SourceTreeNumbering numbering = trees.Numbering();
        for (int n = 1; n <= numbering.ItemCount(); ++n) {
            // Skipped items keep their number, so the type is looked up by n - 1 and not by the
            // length of the list so far.
            if (numbering.IsSourceSubItem(n)) {
                in.sources.push_back({trees.GetSourceDisplayName(n), types.value(n - 1), 0, 0});
            }
        }
    } else if (const FrameTree* tree =
                   frame != nullptr ? frame->FindTree(m_trees.GetSourceTreeId()) : nullptr) {
        for (int root = 0; root < tree->RootCount(); ++root) {
            in.sources.push_back({tree->Text(TreeItemPath{root}), types.value(root), 0, 0});
        }
    }
    return in;
}

void ShortcutCommand::OnShortcut()
{
    if (!m_dialog) {
        return;
    }
    const ShortcutDialogInputs in = DialogInputs();
    const std::optional<ShortcutDialogAnswer> answer = m_dialog(in);
    if (!answer || in.windows.empty()) {
        return;
    }
    WallState& wall = m_wall;
    // For separation devices the list leaves out the items that are not source sub-items, so the
    // entry's place, counted from 1, has to be turned back into a position in the full numbering.
    const int source =
        m_profile.Kind() == DeviceKind::Separation
            ? PropertyList::SeparationPositionOf(m_trees.SourceTrees().Numbering(),
                                                 answer->sourceIndex + 1)
            : SourceOfEntry(m_profile.Model(), m_inputTypes.Names(), answer->sourceIndex);
    // The dialog ran an event loop: the chosen window is looked up afresh.
    CRectangle* window = nullptr;
    for (const auto& figure : *wall.m_pWindowList) {
        if (!figure->IsHidden() && figure->GetRecord().wallNumber == in.currentWall &&
            figure->GetRecord().layerIndex == answer->layerIndex) {
            window = figure.get();
        }
    }
    // The window may have been hidden, removed or moved to another layer while the dialog was
    // open; then nothing is changed.
    if (window == nullptr) {
        return;
    }
    // The selection is set before the prompt and the rules, and a refusal by either does not take
    // it back.
    wall.m_pSelectedWindow = window;
    wall.m_selectedLayer = answer->layerIndex;
    // Apply uses the window at once, so the list is asked after the prompt whether it still holds
    // it.
    if (m_prompt.PromptSourceGroupSwitch(source, SourceGroupPrompt::kOtherSource,
                                         window->GetSource().sourceNumber) &&
        wall.m_pWindowList->IndexOf(window) >= 0) {
        Apply(*window, *answer, source);
    }
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    m_redraw.OnInitialUpdate();
}

void ShortcutCommand::Apply(CRectangle& window, const ShortcutDialogAnswer& answer, int source)
{
    WallState& wall = m_wall;
    WindowRecord record = window.GetRecord();
    record.wallRect = RectOfTexts(answer.windowTexts);
    const SourceRef before = m_chosenSource.CurrentSource();
    // Measured against the chosen source, not against the source in the window's own record.
    const bool sourceChanged = source != before.sourceNumber;
    bool geometryChanged = record.wallRect != window.GetWallRect();
    if (sourceChanged) {
        m_chosenSource.SetCurrentSourceNumber(source);
    }
    // A new source counts as a geometry change even when the rectangle is the same, so the window
    // or layout is sent as well. Without a scale the record keeps its earlier canvas rectangle.
    if (sourceChanged || geometryChanged) {
        if (const std::optional<WallScale>& scale = m_canvas.Scale()) {
            record.canvasRect = CanvasRectOf(record.wallRect, *scale);
            record.canvasArea = scale->Area();
        }
        geometryChanged = true;
    }
    record.source = m_chosenSource.CurrentSource();

    WindowAttributes& attributes = record.attributes;
    if (m_profile.Kind() == DeviceKind::Processor) {
        const DeviceType_State* model = m_profile.ModelObject();
        if (const std::optional<std::size_t> port =
                WindowInputSlot(model != nullptr ? model->InputToPort(source) : source)) {
            // An input with no crop defined gets the whole window: {0, 0, 1920, 1080} for one of
            // 1920 by 1080. The defined flag stays 0 here, so a later change works the crop out
            // again from the size at that time.
            if (attributes.inputCropDefined[*port] == 0) {
                attributes.inputCrops[*port] =
                    IntRect{0, 0, record.wallRect.Width(), record.wallRect.Height()};
            }
            attributes.crop = attributes.inputCrops[*port];
            attributes.part = attributes.inputPart[*port];
        }
    }

    const LanguageText& texts = m_texts;
    const WindowOpeningRules rules = m_trees.OpeningRules();
    const auto candidate = std::make_unique<CRectangle>(record);
    const WindowChange change{.previous = &window, .candidate = candidate.get()};
    // The checks stop at the first refusal, and source compatibility is asked only for a new
    // source, so a mere move or restacking does not depend on it.
    if ((sourceChanged && !ShowRefusal(texts, rules.CheckSourceCompatibility(source, &window))) ||
        !ShowRefusal(texts, rules.CanOpenWindow(change)) ||
        !ShowRefusal(texts, rules.CheckUsableSources(change)) ||
        !ShowRefusal(texts, rules.CheckUsableCores(change))) {
        // A refused change leaves the window, and the source it shows, as they were.
        m_chosenSource.SetCurrentSource(before);
        return;
    }

    WindowList& windows = *wall.m_pWindowList;
    const int index = windows.IndexOf(&window);
    // Read now because attributes refers into record, which is moved from below.
    const int combination = attributes.combination;
    CRectangle* placed = nullptr;
    switch (answer.stacking) {
    case ShortcutStacking::Keep:
        placed = wall.ReplaceWindow(index, std::make_unique<CRectangle>(std::move(record)));
        break;
    // The end of the list is the top of the stack and index 0 the bottom. Restacking counts as a
    // geometry change, so a window with the same rectangle and source is still sent.
    case ShortcutStacking::Top:
    case ShortcutStacking::Bottom:
        wall.RemoveWindow(index);
        placed = answer.stacking == ShortcutStacking::Top
                     ? windows.Append(std::make_unique<CRectangle>(std::move(record)))
                     : windows.Insert(0, std::make_unique<CRectangle>(std::move(record)));
        geometryChanged = true;
        break;
    }
    // OnShortcut pointed the selection at the earlier object, whose place in the list the new one
    // has taken.
    wall.m_pSelectedWindow = placed;
    SourceSwitch::FollowSourceChange(m_switch, combination);

    const bool singleWindow =
        m_profile.Kind() == DeviceKind::VideoWall || m_profile.Kind() == DeviceKind::Separation;
    if (geometryChanged && m_sender.LinkOpenWithWindows()) {
        // The list may have been rebuilt: the window is found again by its layer.
        const CRectangle* sent = nullptr;
        for (const auto& figure : windows) {
            if (figure->GetRecord().layerIndex == answer.layerIndex) {
                sent = figure.get();
            }
        }
        // Video walls and separation devices are sent the one window; the other kinds, or a window
        // no longer found, lead to the whole layout.
        if (!singleWindow || sent == nullptr) {
            m_sender.SendLayout(kSourcePauseMs);
        } else {
            m_sender.SendWindow(sent, kSourcePauseMs);
        }
    }
    // A changed source has also set geometryChanged, so this frame comes after any window or
    // layout frame sent above. The code sent comes from InputToSourceCode, while the crop slot
    // went by InputToPort; both fall back to the plain source number without a model object.
    if (sourceChanged && m_profile.Model() != kLayoutOnlyModel && m_sender.LinkOpen()) {
        const DeviceType_State* model = m_profile.ModelObject();
        m_sender.Send(
            BuildSourceFrame(m_profile.Kind(), m_profile.Model(), SourceFrameForm::Plain, 0,
                             model != nullptr ? model->InputToSourceCode(source) : source));
    }
}

/*
 * Edits a window's source, place, size and crop through a dialog, and shows the wall's window
 * information. OnWindowProperty collects the inputs, asks the operator, turns the chosen entry
 * into a source, and has Apply check the new window, install it and tell the device. The current
 * source is shared state that Apply and TellDevice read, so it is set before Apply and put back on
 * a refusal. The window pointer is checked against the list after the dialog and again after the
 * group prompt, before it is used further. Close follows an accepted, a refused and an unchanged
 * answer alike.
 */
#include "wall/commands/WindowPropertyCommands.h"

#include "core/CurrentDevice.h"
#include "link/frames/SwitchFrames.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputSignals.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallParts.h"
#include "wall/commands/WindowInfo.h"
#include "wall/commands/WindowPropertyMapping.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"

#include <memory>
#include <optional>

namespace {

// The processor model that takes the new source with the window layout alone.
constexpr ModelCode kLayoutOnlyModel = 10;

// Asked for separation devices only: on these two models the dialog lists the source groups after
// the sources.
bool ListsSourceGroups(ModelCode modelCode)
{
    return modelCode == 106 || modelCode == 107;
}

// The order is left, top, width, height, not the four edges. Apply reads the texts back with
// RectOfTexts, which must use the same order.
RectTexts TextsOf(const IntRect& rect)
{
    return {QString::number(rect.left), QString::number(rect.top), QString::number(rect.Width()),
            QString::number(rect.Height())};
}

} // namespace

WindowPropertyCommands::WindowPropertyCommands(const WallParts& parts, const WallCanvas& canvas,
                                               SourceGroupPrompt& prompt, QObject* context,
                                               const WindowDialogs& dialogs)
    : m_parts(parts), m_canvas(canvas), m_prompt(prompt), m_steps(parts),
      m_sender(LayerSendPartsOf(parts), context), m_propertyDialog(dialogs.property),
      m_infoDialog(dialogs.windowInfo), m_commands(parts.context.commands)
{
    // Registration comes last, when every member the callbacks use has been built.
    Register();
}

void WindowPropertyCommands::Register()
{
    // The callbacks capture this, so the object has to stay at its address while they are
    // registered; that is why copying is deleted.
    m_commands.Add(ID_PROPERTY, [this](int) { OnWindowProperty(); });
    m_commands.Add(ID_WINDOW_INFO, [this](int) { OnWindowInfo(); });
    m_commands.NotifyStateChanged();
}

// The answer names its source only by index, so the order in which entries are listed here has to
// match the way SourceOfEntry resolves them.
PropertyDialogInputs WindowPropertyCommands::DialogInputs(const CRectangle& window) const
{
    const ScreenLayout& layout = m_parts.wall.m_screenLayout;
    const SourceTreeQuery trees = m_parts.trees.SourceTrees();
    const SourceTreeNumbering numbering = trees.Numbering();
    const QStringList& types = m_parts.inputTypes.Names();
    const FrameTrees* frame = m_parts.frameServices;
    const bool separation = m_parts.profile.Kind() == DeviceKind::Separation;
    const bool processor = m_parts.profile.Kind() == DeviceKind::Processor;

    PropertyDialogInputs in;
    in.language = m_parts.context.texts.Language();
    in.modelCode = m_parts.profile.Model();
    in.wallWidth = layout.totalWidthText.toInt();
    in.wallHeight = layout.totalHeightText.toInt();
    // The entry named so for the input at tree position n (from 1): its type and signal size.
    const auto entry = [&](const QString& name, int n) {
        // A position outside the table, such as the 0 passed for a group without steps, leaves
        // type and size at their defaults. A position past the end of the type names gets an empty
        // type but still its signal size.
        PropertySource source;
        source.name = name;
        if (n >= 1 && n <= kInputTableSize) {
            source.typeName = n <= types.size() ? types[n - 1] : QString();
            const SignalSize size = m_parts.inputSignals.SizeAt(std::size_t(n - 1));
            source.width = size.width;
            source.height = size.height;
        }
        return source;
    };
    if (separation) {
        for (int n = 1; n <= numbering.ItemCount(); ++n) {
            // Positions that are not sub-items are left out, so an entry's index differs from its
            // tree position; PropertyList converts between the two.
            if (numbering.IsSourceSubItem(n)) {
                in.sources.push_back(entry(trees.GetSourceDisplayName(n), n));
            }
        }
        // Without the frame or on another model the tree is null and the loop below adds nothing.
        const FrameTree* groups = frame != nullptr && ListsSourceGroups(m_parts.profile.Model())
                                      ? frame->FindTree(SourceTreeIds::ID_SOURCE_GROUP_TREE)
                                      : nullptr;
        for (int root = 0; groups != nullptr && root < groups->RootCount(); ++root) {
            // A group without steps has no input: it is listed without type and size.
            const SourceTimeInfo* first = FirstStep(root + 1);
            in.sources.push_back(
                entry(groups->Text(TreeItemPath{root}),
                      first != nullptr ? numbering.Position(first->card, first->input) : 0));
        }
    } else if (const FrameTree* tree =
                   frame != nullptr ? frame->FindTree(m_parts.trees.GetSourceTreeId()) : nullptr) {
        // Here the roots are the sources themselves: root 0 is input 1.
        for (int root = 0; root < tree->RootCount(); ++root) {
            in.sources.push_back(entry(tree->Text(TreeItemPath{root}), root + 1));
        }
    }

    // The preselected entry follows the current source choice, not the source the window shows;
    // OnWindowProperty compares the answer with the same choice.
    const SourceRef& current = m_parts.chosenSource.CurrentSource();
    // Groups are numbered on after the tree's items: with 20 items, group 3 has position 23.
    // SourceOfEntry undoes this.
    const int position =
        current.kind == 1 ? numbering.ItemCount() + current.sourceNumber : current.sourceNumber;
    in.sourceIndex = separation
                         ? PropertyList::SeparationEntryOf(numbering, position)
                         : PropertyList::EntryOfSource(m_parts.profile.Model(), types, position);

    const WindowAttributes attributes = window.GetAttributes();
    in.windowTexts = TextsOf(window.GetWallRect());
    in.cropTexts = TextsOf(attributes.crop);
    if (processor) {
        // The tables are sized first because std::copy does not grow them; kPropertyCropEntries
        // must be at least the length of the window's own arrays. Entries beyond those stay empty
        // and undefined.
        in.cropRects.assign(kPropertyCropEntries, IntRect{});
        in.cropFlags.assign(kPropertyCropEntries, 0);
        std::copy(attributes.inputCrops.begin(), attributes.inputCrops.end(), in.cropRects.begin());
        std::copy(attributes.inputCropDefined.begin(), attributes.inputCropDefined.end(),
                  in.cropFlags.begin());
        const DeviceType_State* model = m_parts.profile.ModelObject();
        const int source = window.GetSource().sourceNumber;
        // The crop flags are kept by port, so the source number is mapped before the lookup;
        // without a slot the crop counts as not in use.
        const std::optional<std::size_t> port =
            WindowInputSlot(model != nullptr ? model->InputToPort(source) : source);
        in.cropInUse = port && attributes.inputCropDefined[*port] != 0;
    } else {
        // Other kinds keep one crop per window, flagged in slot 0, so it is repeated for every
        // entry and the dialog finds the same crop whichever source is picked.
        in.cropRects.assign(kPropertyCropEntries, attributes.crop);
        in.cropFlags.assign(kPropertyCropEntries, attributes.inputCropDefined[0]);
        in.cropInUse = attributes.inputCropDefined[0] != 0;
    }
    return in;
}

// The dialog counts entries from 0 and PropertyList from 1, hence index + 1. Outside the
// separation kind a position is always a plain source, even past the item count.
SourceRef WindowPropertyCommands::SourceOfEntry(int index) const
{
    const SourceTreeNumbering numbering = m_parts.trees.SourceTrees().Numbering();
    const int count = numbering.ItemCount();
    const int position = m_parts.profile.Kind() == DeviceKind::Separation
                             ? PropertyList::SeparationPositionOf(numbering, index + 1)
                             : PropertyList::SourceOfEntry(m_parts.profile.Model(),
                                                           m_parts.inputTypes.Names(), index + 1);
    if (m_parts.profile.Kind() != DeviceKind::Separation || position <= count) {
        return {0, position, numbering.Group(position), numbering.ChildIndex(position), 0};
    }
    // Past the sources: a source group, with the card and input of its first step.
    SourceRef group{1, position - count, 0, 0, 0};
    // A group that is unused or has no steps keeps card and sub-index 0.
    if (const SourceTimeInfo* first = FirstStep(group.sourceNumber)) {
        group.card = first->card;
        group.subIndex = first->input;
    }
    return group;
}

// The range is checked before the table is indexed, so any number may be passed. The pointer leads
// into the group's own record and holds only until its steps change.
const SourceTimeInfo* WindowPropertyCommands::FirstStep(int group) const
{
    if (group < 1 || group > kSourceGroupCount) {
        return nullptr;
    }
    const SourceGroup& record = m_parts.sourceRecords.m_sourceGroups[std::size_t(group - 1)];
    return record.used != 0 && !record.entries.empty() ? &record.entries.front() : nullptr;
}

void WindowPropertyCommands::OnWindowProperty()
{
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr || !m_propertyDialog) {
        return;
    }
    // Kept beside the answer, so that what the operator changed can be told by comparison.
    const PropertyDialogInputs shown = DialogInputs(*window);
    const std::optional<PropertyDialogAnswer> answer = m_propertyDialog(shown);
    // The dialog ran an event loop: the window may have gone meanwhile.
    if (!answer || !m_steps.IsListed(window)) {
        return;
    }
    SourceChoice& choice = m_parts.chosenSource;
    // A copy, because it must survive SetCurrentSource below to be put back on a refusal.
    const SourceRef current = choice.CurrentSource();
    // An empty list chooses nothing: the source stays.
    const SourceRef chosen =
        answer->sourceIndex >= 0 ? SourceOfEntry(answer->sourceIndex) : current;
    // When the prompt declines, the command ends here without Close, so neither the wall nor the
    // current source has changed.
    if (!m_prompt.PromptSourceGroupSwitch(chosen.sourceNumber, SourceGroupPrompt::kOtherSource,
                                          window->GetSource().sourceNumber) ||
        !m_steps.IsListed(window)) {
        return;
    }
    // Card and sub-index are not compared: a difference in them alone is no change of source.
    const bool sourceChanged =
        chosen.kind != current.kind || chosen.sourceNumber != current.sourceNumber;
    // Starts as the window's present rectangle, so Close has a valid one if nothing is applied. It
    // is copied now because a successful Apply puts another object in the window's place.
    IntRect canvasRect = window->GetRecord().canvasRect;
    // The texts are compared as typed, so "0100" for "100" counts as a change and the window is
    // rebuilt.
    if (sourceChanged || answer->windowTexts != shown.windowTexts ||
        answer->cropTexts != shown.cropTexts || answer->cropInUse != shown.cropInUse) {
        if (sourceChanged) {
            choice.SetCurrentSource(chosen);
        }
        // A refused change leaves the window, and the source it shows, as they were.
        if (!Apply(*window, shown, *answer, sourceChanged, canvasRect)) {
            choice.SetCurrentSource(current);
        }
    }
    Close(canvasRect);
}

// Works on a copy of the window's record, so the wall stays untouched until every rule has agreed.
// The source is taken from the current choice, which the caller must have set.
bool WindowPropertyCommands::Apply(const CRectangle& window, const PropertyDialogInputs& shown,
                                   const PropertyDialogAnswer& answer, bool sourceChanged,
                                   IntRect& canvasRect)
{
    WallState& wall = m_parts.wall;
    WindowRecord record = window.GetRecord();
    record.colour = wall.m_gridPenColour;
    record.source = m_parts.chosenSource.CurrentSource();
    record.wallRect = RectOfTexts(answer.windowTexts);
    // Without a scale the canvas rectangle and area keep their old values.
    if (const std::optional<WallScale>& scale = m_canvas.Scale()) {
        record.canvasRect = CanvasRectOf(record.wallRect, *scale);
        record.canvasArea = scale->Area();
    }

    WindowAttributes& attributes = record.attributes;
    const bool cropChanged = answer.cropTexts != shown.cropTexts;
    if (m_parts.profile.Kind() == DeviceKind::Processor) {
        const DeviceType_State* model = m_parts.profile.ModelObject();
        const int source = record.source.sourceNumber;
        const std::optional<std::size_t> port =
            WindowInputSlot(model != nullptr ? model->InputToPort(source) : source);
        // With the crop off, the crop becomes the whole window measured from its own corner: a
        // window of 800 by 600 gets 0, 0, 800, 600.
        const IntRect crop = answer.cropInUse
                                 ? RectOfTexts(answer.cropTexts)
                                 : IntRect{0, 0, record.wallRect.Width(), record.wallRect.Height()};
        // Changed crop texts mark the window as a part, and a port already marked stays so even
        // when the texts are untouched.
        const bool part = cropChanged || (port && attributes.inputPart[*port] != 0);
        attributes.crop = crop;
        attributes.part = part ? 1 : 0;
        if (port) {
            attributes.inputCropDefined[*port] = answer.cropInUse ? 1 : 0;
        }
        // The crop is stored under the source number as well as under its port. Where the two are
        // the same slot, it is simply written twice; a number without a slot is skipped.
        for (const std::optional<std::size_t> slot : {WindowInputSlot(source), port}) {
            if (slot) {
                attributes.inputCrops[*slot] = crop;
                attributes.inputPart[*slot] = attributes.part;
            }
        }
    } else {
        attributes.inputCropDefined[0] = answer.cropInUse ? 1 : 0;
        // A window that already is a part takes the crop texts even if unchanged; otherwise the
        // stored crop is left alone.
        if (cropChanged || attributes.part != 0) {
            attributes.part = 1;
            attributes.crop = RectOfTexts(answer.cropTexts);
        } else {
            attributes.part = 0;
        }
    }

    // Built from a copy of the record, which is still needed for the real window once the rules
    // agree.
    const CRectangle candidate(record);
    const WindowOpeningRules rules = m_parts.trees.OpeningRules();
    const WindowChange change{.previous = &window, .candidate = &candidate};
    const LanguageText& texts = m_parts.context.texts;
    // The checks stop at the first refusal, so the later rules are not asked.
    if (!ShowRefusal(texts, rules.CanOpenWindow(change)) ||
        !ShowRefusal(texts, rules.CheckUsableSources(change)) ||
        !ShowRefusal(texts, rules.CheckUsableCores(change))) {
        return false;
    }
    // Both the rectangle and the combination are read before the record is moved into the new
    // window; attributes refers into that record and must not be used afterwards.
    canvasRect = record.canvasRect;
    const int combination = attributes.combination;
    // Looked up while the old window is still in the list. From the replacement on, the index
    // stands for the window and the old reference is not used again.
    const int index = wall.m_pWindowList->IndexOf(&window);
    wall.m_pSelectedWindow =
        wall.ReplaceWindow(index, std::make_unique<CRectangle>(std::move(record)));
    SourceSwitch::FollowSourceChange(SourceSwitchPartsOf(m_parts), combination);
    TellDevice(index, sourceChanged);
    return true;
}

void WindowPropertyCommands::TellDevice(int index, bool sourceChanged)
{
    const bool processor = m_parts.profile.Kind() == DeviceKind::Processor;
    // Fetched anew by index, since the window has just been replaced.
    const CRectangle* window = m_parts.wall.m_pWindowList->At(index);
    if (window != nullptr && m_parts.frames.LinkOpenOrSayWhy()) {
        // A processor gets the whole layout, the other kinds only this window's frame. The pause
        // spaces it from the input-select frame that may follow.
        if (processor) {
            m_sender.SendLayout(kInputSelectPauseMs);
        } else {
            m_sender.SendWindow(window, kInputSelectPauseMs);
        }
    }
    // Asks LinkOpen, not LinkOpenOrSayWhy, so that a closed link is not explained a second time.
    if (sourceChanged && processor && m_parts.profile.Model() != kLayoutOnlyModel &&
        m_sender.LinkOpen()) {
        const DeviceType_State* model = m_parts.profile.ModelObject();
        const int source = m_parts.chosenSource.CurrentSource().sourceNumber;
        // Without a model object the source number itself serves as the source code.
        m_sender.Send(BuildSourceFrame(
            m_parts.profile.Kind(), m_parts.profile.Model(), SourceFrameForm::Plain, 0,
            model != nullptr ? model->InputToSourceCode(source) : source));
    }
}

void WindowPropertyCommands::Close(const IntRect& canvasRect)
{
    WallState& wall = m_parts.wall;
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    m_steps.Repaint();
    const std::optional<WallScale>& scale = m_canvas.Scale();
    // Without a scale there is no offset to take away.
    const int x = scale ? scale->originX : 0;
    const int y = scale ? scale->originY : 0;
    // The group rectangle is relative to the wall's origin on the canvas: with the origin at 20,
    // 10, a canvas rectangle from 120, 60 to 220, 160 is stored as 100, 50 to 200, 150.
    SetGroupRect(
        wall, layout.currentWall,
        {canvasRect.left - x, canvasRect.top - y, canvasRect.right - x, canvasRect.bottom - y});
}

void WindowPropertyCommands::OnWindowInfo()
{
    // The lines are built only when there is a dialog to show them.
    if (m_infoDialog) {
        m_infoDialog(m_parts.context.texts.Language(), WindowInfoLines(m_parts));
    }
}

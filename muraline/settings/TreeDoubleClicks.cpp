/*
 * Turns activations in the source, loop and group trees into changes of the wall or the loop
 * table, then into frames for the device. The window handlers take a source from the tree, find a
 * window by mouse point or selection and swap it for a rebuilt object, so later steps must use the
 * pointer the swap returns. They change the wall before they look at the link, so a closed link
 * still leaves the new source on screen. The loop handler instead gives up before changing
 * anything when the link is not ready.
 */
#include "settings/TreeDoubleClicks.h"

#include "commands/TreeCommandIds.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "link/state/InputTypeNames.h"
#include "settings/GuardedSend.h"
#include "settings/SessionTrees.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/commands/TourListCommands.h"
#include "wall/edit/WallHitTest.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/RuleVerdict.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowChangeCheck.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/model/WindowRecord.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"

#include <memory>
#include <utility>

TreeDoubleClicks::TreeDoubleClicks(const ControllerContext& context, const SettingsParts& parts,
                                   QObject* parent, SourceGroupPrompt& prompt,
                                   TourListCommands& tours, ActivatedTreeItem activated)
    : m_texts(context.texts), m_device(context.device), m_trees(parts.trees),
      m_redraw(parts.redraw), m_frame(parts.frame), m_send(SettingsSendOf(context, parts)),
      m_switch(SourceSwitchOf(context, parts)), m_chosenSource(parts.chosenSource),
      m_wall(parts.wall), m_inputTypes(parts.inputTypes), m_records(parts.sourceRecords),
      m_sender(LayerSendOf(context, parts), parent), m_prompt(prompt), m_tours(tours),
      m_activated(std::move(activated)), m_commands(context.commands)
{
    using namespace TreeCommandIds;
    m_commands.Add(ID_SEPARATION_SOURCE_DBLCLK, [this](int) { OnSourceTreeDblClk(); });
    m_commands.Add(ID_PROCESSOR_SOURCE_DBLCLK, [this](int) { OnSetWindowSourceFromTree(); });
    // The handlers below call m_activated, and calling an empty std::function throws, so they are
    // registered only when one was given.
    if (!m_activated) {
        return;
    }
    m_commands.Add(ID_LAYOUT_LOOP_DBLCLK, [this](int) { OnLoopTreeDblClk(m_activated().item); });
    m_commands.Add(ID_SOURCE_GROUP_DBLCLK,
                   [this](int) { OnSourceGroupTreeDblClk(m_activated().item); });
    m_commands.Add(ID_CARD_SOURCE_CHECK, [this](int) {
        // Read once, so that the item and its earlier check state come from the same activation.
        const TreeItemActivation activation = m_activated();
        OnSourceTreeCheckClick(activation.item, activation.wasChecked);
    });
}

CRectangle* TreeDoubleClicks::WindowAtCursor()
{
    WallState& wall = m_wall;
    CRectangle* window = FindWindowAt(wall, wall.m_lastMousePoint, false);
    // Also set on a miss: a double click outside the windows clears the selection.
    wall.m_pSelectedWindow = window;
    return window;
}

bool TreeDoubleClicks::IsComposite(int sourceNumber) const
{
    // Source numbers start at 1 and the list at 0. A number outside the list yields an empty name
    // from value() and so counts as not composite.
    return m_inputTypes.Names()
               .value(sourceNumber - 1)
               .compare(QLatin1String("CVBS"), Qt::CaseInsensitive) == 0;
}

CRectangle* TreeDoubleClicks::ReplaceIfAllowed(CRectangle* window, const WindowRecord& record)
{
    // The rules judge a finished candidate against the window it would replace. On refusal the
    // unique_ptr destroys the candidate and the old window stays in the list; on success the list
    // slot is kept and ownership passes to the wall.
    auto candidate = std::make_unique<CRectangle>(record);
    if (!CheckWindowChange(m_trees.OpeningRules(), m_texts,
                           WindowChange{.previous = window, .candidate = candidate.get()})) {
        return nullptr;
    }
    WallState& wall = m_wall;
    return wall.ReplaceWindow(wall.m_pWindowList->IndexOf(window), std::move(candidate));
}

void TreeDoubleClicks::OnSourceTreeDblClk()
{
    const SourceTreeQuery trees = m_trees.SourceTrees();
    const SourceRef source = trees.GetSelectedSource();
    const std::optional<int> sub = trees.GetSelectedSubIndex();
    CRectangle* window = WindowAtCursor();
    if (window == nullptr) {
        return;
    }
    WallState& wall = m_wall;
    WindowRecord record = window->GetRecord();
    const InputRecord* item = m_records.ItemAt(source.sourceNumber);
    // Sub-channels count from 1: with four rectangles, 2 picks index 1, while 0 or 5 is treated as
    // no sub-channel. This check is what makes the indexing below valid.
    const bool subInput =
        sub && item != nullptr && *sub >= 1 && *sub <= int(item->subSourceRects.size());
    CRectangle* changed = nullptr;
    const SourceRef shown = record.source;
    // Same source again: only crop and part can change, so the window is replaced directly,
    // without the opening rules and without touching the current source.
    if (shown.kind == source.kind && shown.sourceNumber == source.sourceNumber) {
        if (subInput) {
            record.attributes.crop = item->subSourceRects[std::size_t(*sub - 1)];
            record.attributes.part = 1;
        } else if (IsComposite(source.sourceNumber)) {
            record.attributes.crop = {};
            record.attributes.part = 0;
        } else {
            // Nothing to change on an input without sub-channels, but WindowAtCursor may have
            // moved the selection, so the view is still redrawn.
            m_redraw.OnInitialUpdate();
            return;
        }
        changed = wall.ReplaceWindow(wall.m_pWindowList->IndexOf(window),
                                     std::make_unique<CRectangle>(std::move(record)));
        wall.m_pSelectedWindow = changed;
    } else {
        if (subInput) {
            record.attributes.crop = item->subSourceRects[std::size_t(*sub - 1)];
            // A crop taken from a composite input is dropped when the new input is not composite.
            // In the remaining cases without a sub-channel the record keeps the crop and part it
            // had.
            record.attributes.part = 1;
        } else if (IsComposite(shown.sourceNumber) && !IsComposite(source.sourceNumber)) {
            record.attributes.crop = {};
            record.attributes.part = 0;
        }
        record.source = source;
        changed = ReplaceIfAllowed(window, record);
        // The current source follows only an accepted change; after a refusal it stays as it was
        // and the old window remains selected.
        if (changed != nullptr) {
            m_chosenSource.SetCurrentSource(source);
            wall.m_pSelectedWindow = changed;
        }
    }
    // Null after a refusal, so nothing is sent then.
    if (changed != nullptr && m_sender.LinkOpenWithWindows()) {
        m_sender.SendWindow(changed);
    }
    m_redraw.OnInitialUpdate();
}

void TreeDoubleClicks::OnSetWindowSourceFromTree()
{
    const SourceRef source = m_trees.SourceTrees().GetSelectedSource();
    WallState& wall = m_wall;
    CRectangle* window = wall.m_pSelectedWindow;
    if (window == nullptr) {
        return;
    }
    // The order matters: the prompt appears only once the compatibility check has passed, and
    // either one failing leaves the window and the current source untouched.
    if (!ShowRefusal(m_texts, m_trees.OpeningRules().CheckSourceCompatibility(source.sourceNumber,
                                                                              window)) ||
        !m_prompt.PromptSourceGroupSwitch(source.sourceNumber, SourceGroupPrompt::kOtherSource,
                                          window->GetSource().sourceNumber)) {
        return;
    }
    // The test is against the current source, not the one the window shows. The rebuild is not
    // handed a source, so the new one must be made current before it runs. A null result means
    // there is no new window whose change could be followed up.
    if (source.sourceNumber != m_chosenSource.CurrentSource().sourceNumber) {
        m_chosenSource.SetCurrentSource(source);
        const CRectangle* rebuilt =
            SourceSwitch::RebuildForCurrentSource(m_switch, wall.m_pWindowList->IndexOf(window));
        if (rebuilt != nullptr) {
            SourceSwitch::FollowSourceChange(m_switch, rebuilt->GetRecord().attributes.combination);
        }
    }
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.SendLayout(0);
    }
    m_redraw.OnInitialUpdate();
}

void TreeDoubleClicks::OnSourceTreeCheckClick(const TreeItemPath& item, bool wasChecked)
{
    FrameTree* tree = SessionTree(m_frame, SourceTreeIds::ID_SOURCE_TREE_CARDS);
    // Only children carry the exclusive check; a click on a root, or a path past the end of the
    // tree, is ignored.
    if (tree == nullptr || item.Level() != 1 || item.root >= tree->RootCount() ||
        item.child >= tree->ChildCount(item.root)) {
        return;
    }
    // The tree has already toggled the box, so a click on a checked item has just cleared it.
    // Setting it again restores the mark, and the early return then keeps the device from being
    // told what it already has.
    tree->SetChecked(item, true);
    if (wasChecked) {
        return;
    }
    // Clears the siblings under the same root only; children of other roots keep their marks.
    for (int child = 0; child < tree->ChildCount(item.root); ++child) {
        if (child != item.child) {
            tree->SetChecked(TreeItemPath{item.root, child}, false);
        }
    }
    // The place is sent counted from 0, as its low byte: the third child goes out as 2.
    SendSettingsText(m_send, BuildShortFrame(m_device.Kind(), m_device.Model(),
                                             QStringLiteral("FE"), QStringLiteral("01"),
                                             IntToHex(static_cast<unsigned>(item.child) & 0xFFU, 1),
                                             QStringLiteral("00")));
}

void TreeDoubleClicks::OnLoopTreeDblClk(const TreeItemPath& item)
{
    SourceTreeRecords& records = m_records;
    FrameTree* tree = SessionTree(m_frame, SourceTreeIds::ID_LAYOUT_LOOP_TREE);
    // The bounds come before the table access, and the smaller of tree size and loop count limits
    // the index to both. LinkReady stands last because it speaks to the operator, who should hear
    // of the link only when the click would otherwise start a loop.
    if (records.m_layoutLoopRunning || tree == nullptr || item.Level() != 0 || item.root < 0 ||
        item.root >= std::min(tree->RootCount(), kLayoutLoopCount) ||
        records.m_layoutLoops[std::size_t(item.root)].current != 0 || !m_tours.LinkReady()) {
        return;
    }
    for (int root = 0; root < tree->RootCount(); ++root) {
        tree->SetBold(TreeItemPath{root}, root == item.root);
    }
    // Loops not in use keep their flag. With root 2 clicked, loop 2 gets 1 and the other used
    // loops get 0; the table is sent only after this, so the device receives the new flags.
    for (std::size_t i = 0; i < records.m_layoutLoops.size(); ++i) {
        LayoutLoop& loop = records.m_layoutLoops[i];
        if (loop.used != 0) {
            loop.current = int(i) == item.root ? 1 : 0;
        }
    }
    m_tours.SendLayoutLoops();
}

void TreeDoubleClicks::OnSourceGroupTreeDblClk(const TreeItemPath& item)
{
    if (m_records.m_sourceGroupRunning || item.root < 0) {
        return;
    }
    // Roots count from 0 and groups from 1, so the first root asks for group 1.
    const SourceRef source = m_trees.SourceTrees().GroupSource(item.root + 1);
    CRectangle* window = WindowAtCursor();
    if (window == nullptr) {
        return;
    }
    const SourceRef shown = window->GetSource();
    if (shown.kind != source.kind || shown.sourceNumber != source.sourceNumber) {
        // Only the source differs in the copy; all else in the record, the crop included, carries
        // over to the new window.
        WindowRecord record = window->GetRecord();
        record.source = source;
        CRectangle* placed = ReplaceIfAllowed(window, record);
        if (placed != nullptr) {
            m_chosenSource.SetCurrentSource(source);
            m_wall.m_pSelectedWindow = placed;
            if (m_sender.LinkOpenWithWindows()) {
                m_sender.SendWindow(placed);
            }
        }
    }
    // Reached also when the source is unchanged or refused, since the selection may have moved.
    m_redraw.OnInitialUpdate();
}

/*
 * Runs the commands of the two tour lists, layout loops and source groups, and keeps records,
 * trees and the device's table in step. A command changes the records and the tree, then builds
 * the whole table as frames; the first is sent at once and each acknowledgement releases the next.
 * The state before the change is noted, and put back when an acknowledgement stays out or the link
 * closes. Tables also come in from the device block by block and replace the steps and the tree.
 * Both kinds share one frame list, one acknowledgement watch and one noted state.
 */
#include "wall/commands/TourListCommands.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/frames/BlockFrames.h"
#include "link/frames/TourFrames.h"
#include "link/protocol/HexText.h"
#include "models/DeviceType_State.h"
#include "scenes/api/UserModeFacts.h"
#include "shell/language/LanguageText.h"
#include "wall/model/WallState.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeNumbering.h"
#include "wall/sources/SourceTreeRecords.h"
#include "wall/sources/SourceTreeTexts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// The tree captions of the default names and of the loop-mode combo box.
constexpr int kLoopPrefixCaption = 382;
constexpr int kGroupPrefixCaption = 383;
constexpr int kSingleLoopCaption = 397;
constexpr int kAllLoopsCaption = 398;

const QString kTourTableLostText = QStringLiteral("TourTableLostText");

// The two tool bars map to the same actions, so one template can run them for either kind. The
// type is local to this file, which is why Run receives the action as an int and casts it back.
enum class Action
{
    Add,
    Delete,
    Edit,
    Up,
    Down,
    Start,
    Stop,
};

// The action of each command of the two tool bars.
struct CommandAction
{
    int command;
    Action action;
};
// A command that is not listed here has no action, and OnTourCommand then does nothing. A new
// command needs an entry here as well as a place in the identifier ranges that Register walks.
constexpr CommandAction kActions[] = {
    {TourListCommands::ID_LOOP_ADD, Action::Add},
    {TourListCommands::ID_LOOP_DELETE, Action::Delete},
    {TourListCommands::ID_LOOP_EDIT, Action::Edit},
    {TourListCommands::ID_LOOP_UP, Action::Up},
    {TourListCommands::ID_LOOP_DOWN, Action::Down},
    {TourListCommands::ID_LOOP_START, Action::Start},
    {TourListCommands::ID_LOOP_STOP, Action::Stop},
    {TourListCommands::ID_GROUP_ADD, Action::Add},
    {TourListCommands::ID_GROUP_DELETE, Action::Delete},
    {TourListCommands::ID_GROUP_EDIT, Action::Edit},
    {TourListCommands::ID_GROUP_UP, Action::Up},
    {TourListCommands::ID_GROUP_DOWN, Action::Down},
    {TourListCommands::ID_GROUP_START, Action::Start},
    {TourListCommands::ID_GROUP_STOP, Action::Stop},
};

std::optional<Action> ActionOf(int command)
{
    for (const CommandAction& entry : kActions) {
        if (entry.command == command) {
            return entry.action;
        }
    }
    return std::nullopt;
}

// The frame's tree of that id, or null.
FrameTree* Tree(const ViewFrameServices* frame, int id)
{
    return frame != nullptr ? frame->FindTree(id) : nullptr;
}

// The names of a table's records, which the view keeps apart from the records: taken into the
// records when a command starts and given back after a change.
template <class Table, std::size_t N>
void NamesIntoRecords(Table& table, const std::array<QString, N>& names)
{
    // The loop indexes both arrays with one counter, so a name list and a table of different
    // lengths must not compile.
    static_assert(N == std::tuple_size_v<Table>);
    for (std::size_t i = 0; i < N; ++i) {
        table[i].name = names[i];
    }
}

template <class Table, std::size_t N>
void RecordNamesInto(const Table& table, std::array<QString, N>& names)
{
    static_assert(N == std::tuple_size_v<Table>);
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = table[i].name;
    }
}

// What the commands of one kind work on, gathered when a command starts: the table with the
// names the view keeps, the tree, the lists its steps are named from, and the kind's rules.
class LoopTours
{
public:
    using Step = LayoutModeInfo;

    // frame: the main frame's trees, or null.
    LoopTours(const ViewFrameServices* frame, const LanguageText& texts,
              const UserModeFacts& modeFacts, SourceTreeRecords& records, ViewNames& names,
              const TourDialogs& dialogs)
        : m_texts(texts), m_modeFacts(modeFacts), m_records(records), m_names(names),
          m_dialogs(dialogs), m_tree(Tree(frame, SourceTreeIds::ID_LAYOUT_LOOP_TREE))
    {
        // Without a frame the list of user modes stays empty, and the tree is null as well; the
        // records can still be changed and sent.
        if (frame != nullptr) {
            m_userModes =
                TourLists::UserModeNames(frame->TopLevelTexts(SourceTreeIds::ID_USER_MODE_TREE));
        }
        // The names have to be in the records before a command reads them, for the editor's
        // starting name as well as for the text of a tree root.
        TakeNames();
    }

    LayoutLoops& Table() { return m_records.m_layoutLoops; }
    FrameTree* TreeControl() const { return m_tree; }
    bool& Running() { return m_records.m_layoutLoopRunning; }
    QString Prefix() const { return m_texts.Caption(kLoopPrefixCaption); }
    QString StepText(const Step& step) const { return TourLists::StepText(step, m_userModes); }
    bool IsBold(const LayoutLoop& loop) const { return loop.current != 0; }
    bool MayChange(int /*tour*/) const { return true; }
    bool MaySwap(int /*tour*/, int /*direction*/) const { return true; }

    std::optional<TourEdit<Step>> Edit(const QString& name, const std::vector<Step>& steps,
                                       const std::function<bool()>& mayApply) const
    {
        if (!m_dialogs.layoutLoop) {
            return std::nullopt;
        }
        LayoutLoopEditorInput input;
        input.language = m_texts.Language();
        input.texts = &m_texts;
        input.name = name;
        input.userModes = m_userModes;
        input.savedFlags = m_modeFacts.SavedTable(UserModeTable::NewGeneration);
        input.steps = steps;
        input.mayApply = mayApply;
        return m_dialogs.layoutLoop(input);
    }

    // Frames are built from the whole table, not from the tour that changed. They are left in the
    // given list, from which the acknowledgements take the later ones.
    BuiltFrame Build(PreparedFrameList& frames)
    {
        const SourceTreeRecords& records = m_records;
        return BuildLayoutLoopFrames(records.m_layoutLoopRunning, records.m_layoutLoopMode,
                                     records.m_layoutLoops, frames);
    }

    void TakeNames() { NamesIntoRecords(Table(), m_names.m_layoutLoopNames); }
    void GiveNames() { RecordNamesInto(Table(), m_names.m_layoutLoopNames); }

private:
    const LanguageText& m_texts;
    const UserModeFacts& m_modeFacts;
    SourceTreeRecords& m_records;
    ViewNames& m_names;
    const TourDialogs& m_dialogs;
    FrameTree* m_tree;
    QStringList m_userModes;
};

// Offers the same calls as LoopTours, which lets Run and the tree helpers work on either kind. Its
// own rule is that the groups shown in wall windows limit which tours may be changed or swapped.
// That limit and the source list are taken once, at construction, so an object must not be kept
// while windows or trees change.
class GroupTours
{
public:
    using Step = SourceTimeInfo;

    // frame: the main frame's trees, or null.
    GroupTours(const ViewFrameServices* frame, const LanguageText& texts,
               SourceTreeRecords& records, ViewNames& names, const WallState& wall,
               const TourDialogs& dialogs)
        : m_texts(texts), m_records(records), m_names(names), m_dialogs(dialogs),
          m_tree(Tree(frame, SourceTreeIds::ID_SOURCE_GROUP_TREE)),
          m_sourceTree(Tree(frame, SourceTreeIds::ID_SOURCE_TREE_SEPARATION)),
          m_highestShown(TourLists::HighestShownGroup(*wall.m_pWindowList))
    {
        if (const FrameTree* sources = m_sourceTree) {
            // A root without children keeps its empty list, so the place of a list is still the
            // number of its root.
            std::vector<QStringList> children(static_cast<std::size_t>(sources->RootCount()));
            for (int root = 0; root < sources->RootCount(); ++root) {
                for (int child = 0; child < sources->ChildCount(root); ++child) {
                    children[static_cast<std::size_t>(root)].push_back(
                        sources->Text(TreeItemPath{root, child}));
                }
            }
            m_sources = TourLists::SourceList(children);
        }
        TakeNames();
    }

    // The place of a card's input in the source list; -1 when the list lacks it.
    std::int32_t SourceIndexOf(const SourceTimeInfo& step) const
    {
        const auto found =
            std::find_if(m_sources.begin(), m_sources.end(), [&](const SourceConfigInfo& source) {
                return source.card == step.card && source.source == step.input;
            });
        return found == m_sources.end() ? -1 : static_cast<std::int32_t>(found - m_sources.begin());
    }

    // The text of a step read from the device: marked when its source has hot backup on.
    QString MarkedStepText(const Step& step) const
    {
        // The card and input are turned into a position in the source tree, which leads to the
        // input's record. When there is no record the step is shown without the mark.
        const int position = SourceTreeNumbering(DeviceKind::Separation, m_sourceTree)
                                 .Position(step.card, step.input);
        const InputRecord* item = m_records.ItemAt(position);
        const bool backedUp = item != nullptr && item->hotBackup != 0;
        return (backedUp ? SourceTreeTexts::HotBackupMark() : QString()) + StepText(step);
    }

    SourceGroups& Table() { return m_records.m_sourceGroups; }
    FrameTree* TreeControl() const { return m_tree; }
    bool& Running() { return m_records.m_sourceGroupRunning; }
    QString Prefix() const { return m_texts.Caption(kGroupPrefixCaption); }
    QString StepText(const Step& step) const { return TourLists::StepText(step, m_sources); }
    bool IsBold(const SourceGroup& /*group*/) const { return false; }
    bool MayChange(int tour) const { return TourLists::IsGroupEditable(tour, m_highestShown); }
    bool MaySwap(int tour, int direction) const
    {
        return TourLists::CanSwapGroups(tour, direction, m_highestShown);
    }

    std::optional<TourEdit<Step>> Edit(const QString& name, const std::vector<Step>& steps,
                                       const std::function<bool()>& mayApply) const
    {
        if (!m_dialogs.sourceGroup) {
            return std::nullopt;
        }
        SourceGroupEditorInput input;
        input.language = m_texts.Language();
        input.texts = &m_texts;
        input.name = name;
        input.sources = m_sources;
        input.steps = steps;
        input.mayApply = mayApply;
        return m_dialogs.sourceGroup(input);
    }

    BuiltFrame Build(PreparedFrameList& frames)
    {
        const SourceTreeRecords& records = m_records;
        return BuildSourceLoopFrames(records.m_sourceGroupRunning, records.m_sourceGroups, frames);
    }

    void TakeNames() { NamesIntoRecords(Table(), m_names.m_sourceGroupNames); }
    void GiveNames() { RecordNamesInto(Table(), m_names.m_sourceGroupNames); }

private:
    const LanguageText& m_texts;
    SourceTreeRecords& m_records;
    ViewNames& m_names;
    const TourDialogs& m_dialogs;
    FrameTree* m_tree;
    const FrameTree* m_sourceTree;
    int m_highestShown;
    std::vector<SourceConfigInfo> m_sources;
};

// The selected tour (the root, or the parent of a selected step) and step; -1 where none is.
struct TourSelection
{
    int tour = -1;
    int step = -1;
};

// A root outside the table counts as no selection, so callers may index the table with the tour
// unchecked. The step is not compared with the tour's entries here; that is left to the caller.
template <class Table>
TourSelection SelectionIn(const FrameTree* tree, const Table& table)
{
    const std::optional<TreeItemPath> item =
        tree != nullptr ? tree->Selection() : std::optional<TreeItemPath>();
    if (!item || item->root < 0 || item->root >= static_cast<int>(table.size())) {
        return {};
    }
    return {item->root, item->Level() >= 1 ? item->child : -1};
}

// A root for the record at index with one child per step, shown as the kind shows it (or as
// stepText writes a step).
template <class Kind, class Record, class StepText>
void InsertTour(const Kind& kind, FrameTree& tree, int index, const Record& record,
                StepText stepText)
{
    // The root goes in before its steps because their paths run through it, and it is expanded
    // once they are there.
    tree.Insert(TreeItemPath{index}, record.name);
    for (std::size_t step = 0; step < record.entries.size(); ++step) {
        tree.Insert(TreeItemPath{index, static_cast<int>(step)}, stepText(record.entries[step]));
    }
    tree.SetBold(TreeItemPath{index}, kind.IsBold(record));
    tree.Expand(TreeItemPath{index});
}

template <class Kind, class Record>
void InsertTour(const Kind& kind, FrameTree& tree, int index, const Record& record)
{
    InsertTour(kind, tree, index, record,
               [&kind](const typename Kind::Step& step) { return kind.StepText(step); });
}

// A table read from the device shown in the kind's tree: one root per tour in use, in order.
template <class Kind, class StepText>
void ShowTable(Kind& kind, int tours, StepText stepText)
{
    FrameTree* tree = kind.TreeControl();
    if (tree == nullptr) {
        return;
    }
    // Takes the first entries of the table, so the tours in use must stand at its front and tours
    // must not exceed its size. With 3 tours it shows entries 0 to 2, and each root number is then
    // the index of its record, which the commands rely on when they turn a selection into a
    // record.
    tree->Clear();
    for (int t = 0; t < tours; ++t) {
        InsertTour(kind, *tree, t, kind.Table()[static_cast<std::size_t>(t)], stepText);
    }
}

} // namespace

TourListCommands::TourListCommands(const WallParts& parts, TourDialogs dialogs)
    : m_texts(parts.context.texts), m_sender(parts.context.sender), m_routes(parts.context.routes),
      m_frameServices(parts.frameServices), m_userModes(parts.userModes), m_wall(parts.wall),
      m_names(parts.names), m_records(parts.sourceRecords), m_dialogs(std::move(dialogs)),
      m_commands(parts.context.commands)
{
    // The timer only polls. Each tick compares the time with the current deadline, so sending
    // another frame can move the deadline without restarting the timer.
    m_ackWatch.setInterval(kAckCheckPeriod);
    QObject::connect(&m_ackWatch, &QTimer::timeout, [this] { CheckAck(); });
    // The link that closes under a table takes the rest of it along: the disconnect has told the
    // operator already, and the device still plays what it last confirmed.
    QObject::connect(&parts.context.events, &DeviceEvents::disconnected, &m_ackWatch, [this] {
        // A link that closes with no table under way changes nothing here. The timer is the
        // connection's context object, so this handler is disconnected when the timer is
        // destroyed.
        if (m_awaitingAck) {
            RestoreConfirmed();
        }
    });
    Register();
}

void TourListCommands::Register()
{
    const auto state = [this](int command) {
        CommandState shown;
        shown.enabled = IsEnabled(command);
        return shown;
    };
    // The identifiers form two runs, loops before groups, and the numbers between the runs are
    // skipped. IsEnabled and OnTourCommand compare against the same bounds, so the order of the
    // identifiers must be kept.
    for (int command = ID_LOOP_ADD; command <= ID_GROUP_STOP; ++command) {
        if (command > ID_LOOP_STOP && command < ID_GROUP_ADD) {
            continue;
        }
        // The command without a button keeps whatever its elements show.
        const bool shown = command != ID_LOOP_UNUSED;
        m_commands.Add(
            command, [this](int id) { OnTourCommand(id); },
            shown ? CommandRegistry::StateProvider(state) : CommandRegistry::StateProvider());
    }
    m_commands.Add(
        ID_LOOP_MODE,
        [this](int) {
            if (m_dialogs.loopModeSelection) {
                OnLoopModeSelected(m_dialogs.loopModeSelection());
            }
        },
        state);
    ReplyRoutes& routes = m_routes;
    m_replyRoutes.push_back(routes.Route(ReplyHandlerId::LoopFrameAck,
                                         [this](const ByteReader&) { OnLoopFrameAck(); }));
    m_replyRoutes.push_back(
        routes.Route(ReplyHandlerId::LayoutLoopReply,
                     [this](const ByteReader& frame) { OnLayoutLoopReply(frame); }));
    m_replyRoutes.push_back(
        routes.Route(ReplyHandlerId::SourceLoopReply,
                     [this](const ByteReader& frame) { OnSourceLoopReply(frame); }));
    m_commands.NotifyStateChanged();
}

// While a kind runs, its stop command is enabled and its other commands are not; while it stands
// still it is the other way round. The kinds do not affect each other: running loops leave the
// group commands as they are. The unused command stays enabled throughout.
bool TourListCommands::IsEnabled(int command) const
{
    const SourceTreeRecords& records = m_records;
    switch (command) {
    case ID_LOOP_STOP:
        return records.m_layoutLoopRunning;
    case ID_GROUP_STOP:
        return records.m_sourceGroupRunning;
    case ID_LOOP_UNUSED:
        return true;
    default:
        break;
    }
    // The stop commands were answered in the switch, so both ranges end before them. A command
    // outside the two ranges ends up disabled.
    if (command == ID_LOOP_MODE || (command >= ID_LOOP_ADD && command < ID_LOOP_STOP)) {
        return !records.m_layoutLoopRunning;
    }
    return command >= ID_GROUP_ADD && command < ID_GROUP_STOP && !records.m_sourceGroupRunning;
}

void TourListCommands::OnTourCommand(int command)
{
    const std::optional<Action> action = ActionOf(command);
    // The state is asked again here, so a command that arrives while its kind does not allow it
    // has no effect, whatever its button shows.
    if (!action || !IsEnabled(command)) {
        return;
    }
    if (command <= ID_LOOP_STOP) {
        // The kind object lives for this one command, so its names and lists are those of the
        // trees and the view at this moment.
        LoopTours loops(m_frameServices, m_texts, m_userModes, m_records, m_names, m_dialogs);
        Run(loops, static_cast<int>(*action));
    } else {
        GroupTours groups(m_frameServices, m_texts, m_records, m_names, m_wall, m_dialogs);
        Run(groups, static_cast<int>(*action));
    }
}

// Carries out one action on either kind. A refused or cancelled command returns from inside its
// case, so the code at the end sees finished changes. Records and tree are changed side by side,
// because the next command finds its record through the root number of the selection.
template <class Kind>
void TourListCommands::Run(Kind& kind, int actionNumber)
{
    const auto action = static_cast<Action>(actionNumber);
    // This has to come before the first change below; otherwise the noted state would already
    // contain the edit it is meant to undo.
    NoteConfirmed();
    auto& table = kind.Table();
    FrameTree* tree = kind.TreeControl();
    const TourSelection selected = SelectionIn(tree, table);
    const std::function<bool()> linkReady = [this] {
        return LinkReady();
    };
    bool changed = false;
    switch (action) {
    case Action::Add: {
        const int free = TourLists::FirstFree(table);
        if (free < 0) {
            return;
        }
        auto& record = table[static_cast<std::size_t>(free)];
        auto edit = kind.Edit(record.name, {}, linkReady);
        // The link may have closed while the editor was open, so it is asked once more before the
        // record is touched. LinkReady also tells the operator.
        if (!edit || !LinkReady()) {
            return;
        }
        record.used = 1;
        record.name = edit->name;
        record.entries = std::move(edit->steps);
        if (tree != nullptr) {
            // The new root is appended: with 2 tours in the tree it becomes root 2, which matches
            // the free entry as long as the tours in use fill entries 0 and 1.
            InsertTour(kind, *tree, tree->RootCount(), record);
        }
        changed = true;
        break;
    }
    case Action::Delete: {
        if (selected.tour < 0 || !kind.MayChange(selected.tour) || !LinkReady()) {
            return;
        }
        auto& entries = table[static_cast<std::size_t>(selected.tour)].entries;
        if (selected.step < 0) {
            TourLists::DeleteTour(table, selected.tour, kind.Prefix());
            changed = true;
        } else if (selected.step < static_cast<int>(entries.size())) {
            entries.erase(entries.begin() + selected.step);
            changed = true;
        }
        // A selection can only have come from a tree, so tree is not null here. With step -1 the
        // path names the root itself, and the one call removes either a whole tour or a single
        // step.
        tree->Remove(TreeItemPath{selected.tour, selected.step});
        break;
    }
    case Action::Edit: {
        if (selected.tour < 0 || !kind.MayChange(selected.tour)) {
            return;
        }
        auto& record = table[static_cast<std::size_t>(selected.tour)];
        auto edit = kind.Edit(record.name, record.entries, linkReady);
        if (!edit || !LinkReady()) {
            return;
        }
        record.name = edit->name;
        record.entries = std::move(edit->steps);
        // The root is removed and inserted anew because the edited tour may have another number of
        // steps. Selecting it again lets the next command act on the same tour.
        tree->Remove(TreeItemPath{selected.tour});
        InsertTour(kind, *tree, selected.tour, record);
        tree->Select(TreeItemPath{selected.tour});
        changed = true;
        break;
    }
    case Action::Up:
    case Action::Down: {
        const int direction = action == Action::Up ? -1 : 1;
        if (selected.tour < 0) {
            return;
        }
        if (selected.step < 0) {
            const int neighbour = selected.tour + direction;
            // The swap stands last in the chain because it changes the table: the bounds, the
            // kind's rule and the link must all have passed before it runs.
            if (neighbour < 0 || neighbour >= tree->RootCount() ||
                !kind.MaySwap(selected.tour, direction) || !LinkReady() ||
                !TourLists::SwapTours(table, selected.tour, neighbour)) {
                return;
            }
            // The neighbour goes round the selected tour, which keeps the selection; it lands
            // where the selected tour stood.
            tree->Remove(TreeItemPath{neighbour});
            // Moving tour 2 up removes root 1, which lets tour 2 slide to root 1. The neighbour's
            // record is at index 2 since the swap, and it is inserted from there as root 2.
            InsertTour(kind, *tree, selected.tour, table[static_cast<std::size_t>(selected.tour)]);
        } else {
            const int neighbour = selected.step + direction;
            auto& entries = table[static_cast<std::size_t>(selected.tour)].entries;
            if (!kind.MayChange(selected.tour) || neighbour < 0 ||
                neighbour >= tree->ChildCount(selected.tour) || !LinkReady() ||
                !TourLists::SwapSteps(entries, selected.step, direction)) {
                return;
            }
            // The text must be read before the item is removed. It is carried over instead of
            // being written from the step again, so a hot backup mark shown with a table from the
            // device stays with its step.
            const QString text = tree->Text(TreeItemPath{selected.tour, neighbour});
            tree->Remove(TreeItemPath{selected.tour, neighbour});
            tree->Insert(TreeItemPath{selected.tour, selected.step}, text);
        }
        changed = true;
        break;
    }
    case Action::Start:
        if (selected.tour < 0 || !LinkReady()) {
            return;
        }
        // The records change in this flag alone; the frames built below carry it to the device
        // with the table.
        kind.Running() = true;
        changed = true;
        break;
    case Action::Stop:
        // Stopping needs no selected tour, unlike starting.
        if (!kind.Running() || !LinkReady()) {
            return;
        }
        kind.Running() = false;
        changed = true;
        break;
    }
    if (changed) {
        // The names go back to the view because the next kind object overwrites the names in the
        // records with the view's. Without this step an edited name would be lost at the next
        // command.
        kind.GiveNames();
        SendFirst(kind.Build(m_loopFrames));
    }
}

void TourListCommands::OnLoopModeSelected(int position)
{
    // A combo box without a selection reports -1, which is ignored here like any other position
    // outside the two modes.
    if (position != 0 && position != 1) {
        return;
    }
    if (!LinkReady()) {
        // The combo box goes back to the mode the device plays.
        if (m_dialogs.showLoopMode) {
            m_dialogs.showLoopMode(m_records.m_layoutLoopMode);
        }
        return;
    }
    // As in Run, the state is noted before the mode is changed, so a lost acknowledgement also
    // brings the old mode back.
    NoteConfirmed();
    m_records.m_layoutLoopMode = position;
    SendLayoutLoops();
}

// The order matters: the position in the combo box is stored as the loop mode unchanged, 0 for the
// single loop and 1 for all loops.
QStringList TourListCommands::LoopModeTexts() const
{
    return {m_texts.Caption(kSingleLoopCaption), m_texts.Caption(kAllLoopsCaption)};
}

// Tells the operator when the link is closed, so a failed call has a visible effect. The commands
// therefore put it after the checks that fail silently.
bool TourListCommands::LinkReady() const
{
    if (m_sender.IsLinkOpen()) {
        return true;
    }
    m_sender.ShowLinkDown();
    return false;
}

void TourListCommands::SendLayoutLoops()
{
    LoopTours loops(m_frameServices, m_texts, m_userModes, m_records, m_names, m_dialogs);
    SendFirst(loops.Build(m_loopFrames));
}

// Starts a table on its way. A refused table is reported with the reason the builder gave, and
// neither a frame is sent nor an acknowledgement awaited.
void TourListCommands::SendFirst(const BuiltFrame& built)
{
    if (built.IsRefused()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, built.refusalKey,
                               built.refusalInsert);
        return;
    }
    if (m_loopFrames.Count() > 0 && m_sender.IsLinkOpen()) {
        m_sender.SendFrameTextQuiet(built.text);
        AwaitAck();
    }
}

void TourListCommands::OnLoopFrameAck()
{
    // With 3 frames and the index at 0 after the first was sent, the first two acknowledgements
    // send frames 1 and 2. The third moves the index to 3 and ends the wait.
    ++m_loopFrames.m_pendingIndex;
    if (m_loopFrames.m_pendingIndex >= m_loopFrames.Count()) {
        // The whole table is the device's now.
        m_awaitingAck = false;
        m_ackWatch.stop();
        return;
    }
    if (m_sender.IsLinkOpen()) {
        m_sender.SendFrameTextQuiet(
            BytesToFrameText(m_loopFrames.m_pendingFrames.value(m_loopFrames.m_pendingIndex)));
        AwaitAck();
    }
}

void TourListCommands::NoteConfirmed()
{
    // While a table is under way the records hold a change the device has not confirmed, so the
    // older noted state is kept. Two edits in quick succession thus both fall back to the state
    // before the first one.
    if (m_awaitingAck) {
        return;
    }
    const SourceTreeRecords& records = m_records;
    const ViewNames& names = m_names;
    // Taken when a command starts, not when the last acknowledgement came, so it includes a table
    // read from the device in the meantime. The names come from the view, which holds them between
    // commands.
    m_confirmed = ConfirmedTours{records.m_layoutLoops,       records.m_sourceGroups,
                                 records.m_layoutLoopRunning, records.m_sourceGroupRunning,
                                 records.m_layoutLoopMode,    names.m_layoutLoopNames,
                                 names.m_sourceGroupNames};
}

void TourListCommands::AwaitAck()
{
    m_awaitingAck = true;
    // The bound applies to one frame, not to the whole table: each frame sent gets the full time.
    // A loss is noticed at the first tick at or after the deadline.
    m_ackDeadline = m_now() + kAckBound;
    if (!m_ackWatch.isActive()) {
        m_ackWatch.start();
    }
}

void TourListCommands::CheckAck()
{
    if (!m_awaitingAck) {
        m_ackWatch.stop();
        return;
    }
    if (m_now() >= m_ackDeadline) {
        OnAckLost();
    }
}

void TourListCommands::OnAckLost()
{
    // The old state is back and the watch is stopped before the message box opens, so ticks cannot
    // report the same loss again while it is shown.
    RestoreConfirmed();
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, kTourTableLostText, QString());
}

void TourListCommands::RestoreConfirmed()
{
    m_awaitingAck = false;
    m_ackWatch.stop();
    // A late acknowledgement sends nothing more of the table.
    m_loopFrames.Replace({});
    // With no noted state the wait still ends and the pending frames are dropped, but the records
    // and trees stay as they are.
    if (m_confirmed) {
        SourceTreeRecords& records = m_records;
        ViewNames& names = m_names;
        records.m_layoutLoops = m_confirmed->loops;
        records.m_sourceGroups = m_confirmed->groups;
        records.m_layoutLoopRunning = m_confirmed->loopRunning;
        records.m_sourceGroupRunning = m_confirmed->groupRunning;
        records.m_layoutLoopMode = m_confirmed->loopMode;
        names.m_layoutLoopNames = m_confirmed->loopNames;
        names.m_sourceGroupNames = m_confirmed->groupNames;
        const auto used = [](const auto& table) {
            return static_cast<int>(std::count_if(table.begin(), table.end(),
                                                  [](const auto& tour) { return tour.used != 0; }));
        };
        // The kind objects must be made after the names were restored, since their constructors
        // copy the view's names into the records that the trees are then drawn from.
        LoopTours loops(m_frameServices, m_texts, m_userModes, m_records, m_names, m_dialogs);
        ShowTable(loops, used(records.m_layoutLoops),
                  [&loops](const LayoutModeInfo& step) { return loops.StepText(step); });
        GroupTours groups(m_frameServices, m_texts, m_records, m_names, m_wall, m_dialogs);
        ShowTable(groups, used(records.m_sourceGroups),
                  [&groups](const SourceTimeInfo& step) { return groups.MarkedStepText(step); });
        if (m_dialogs.showLoopMode) {
            m_dialogs.showLoopMode(records.m_layoutLoopMode);
        }
        // The running flags may have changed back, and the enabled state of the tool bar commands
        // depends on them.
        m_commands.NotifyStateChanged();
    }
}

// Hands one frame to the receiver and yields the table's bytes once the last block is in; until
// then it asks for the next block and returns none. The span does not own its bytes, so the
// callers decode it at once, before the receiver takes another frame.
std::optional<std::span<const std::uint8_t>>
TourListCommands::TakeTableBlock(TourTableReceiver& receiver, int command, const ByteReader& frame)
{
    const TourTableReceiver::Result taken = receiver.Take(frame);
    if (taken.outcome == TourTableReceiver::Outcome::AskNext) {
        constexpr int kNextBlockQuery = 0xA7;
        const QByteArray query =
            BuildBlockFrame(command, kNextBlockQuery, taken.block, taken.count, {});
        // With the link closed the query is dropped, and the caller gets no table, just as for any
        // block that does not complete one.
        if (m_sender.IsLinkOpen()) {
            m_sender.SendFrameTextQuiet(BytesToFrameText(query));
        }
    }
    if (taken.outcome != TourTableReceiver::Outcome::Complete) {
        return std::nullopt;
    }
    return receiver.Table();
}

void TourListCommands::OnLayoutLoopReply(const ByteReader& frame)
{
    const auto bytes = TakeTableBlock(m_layoutTable, kLayoutLoopCommand, frame);
    const std::optional<LayoutLoopTable> table =
        bytes ? TourTableReply::ReadLayoutLoops(*bytes) : std::nullopt;
    // An incomplete table and one that cannot be decoded both end here, before the records are
    // touched.
    if (!table) {
        return;
    }
    // The decoded table is used for steps and flags, not for names. Constructing the object puts
    // the view's names into the records, and the roots below are labelled with those.
    LoopTours loops(m_frameServices, m_texts, m_userModes, m_records, m_names, m_dialogs);
    SourceTreeRecords& records = m_records;
    records.m_layoutLoopRunning = table->running;
    records.m_layoutLoopMode = table->mode;
    const int count = static_cast<int>(table->loops.size());
    // The loop covers the whole table so that entries left from a longer one are marked unused.
    // With 2 loops and active 1, the used flags become 1, 1, 0 and so on, and the current flags 0,
    // 1, 0 and so on.
    for (int t = 0; t < kLayoutLoopCount; ++t) {
        LayoutLoop& loop = records.m_layoutLoops[static_cast<std::size_t>(t)];
        loop.used = t < count ? 1 : 0;
        // Only the active loop keeps the mark: the table the console sends back plays the first
        // marked one.
        loop.current = t < count && t == table->active ? 1 : 0;
        if (t < count) {
            loop.entries = table->loops[static_cast<std::size_t>(t)];
        }
    }
    ShowTable(loops, count, [&loops](const LayoutModeInfo& step) { return loops.StepText(step); });
    if (m_dialogs.showLoopMode) {
        m_dialogs.showLoopMode(table->mode);
    }
    m_commands.NotifyStateChanged();
}

void TourListCommands::OnSourceLoopReply(const ByteReader& frame)
{
    const auto bytes = TakeTableBlock(m_groupTable, kSourceLoopCommand, frame);
    const std::optional<SourceGroupTable> table =
        bytes ? TourTableReply::ReadSourceGroups(*bytes) : std::nullopt;
    if (!table) {
        return;
    }
    // Made before the steps are filled in, because the place of each step's source is looked up in
    // the source list it reads from the tree.
    GroupTours groups(m_frameServices, m_texts, m_records, m_names, m_wall, m_dialogs);
    SourceTreeRecords& records = m_records;
    records.m_sourceGroupRunning = table->running;
    const int count = static_cast<int>(table->groups.size());
    for (int g = 0; g < kSourceGroupCount; ++g) {
        SourceGroup& group = records.m_sourceGroups[static_cast<std::size_t>(g)];
        group.used = g < count ? 1 : 0;
        if (g < count) {
            group.entries = table->groups[static_cast<std::size_t>(g)];
            for (SourceTimeInfo& step : group.entries) {
                // This index depends on the source tree as it stands now, so it is worked out on
                // arrival from the card and input of the step. It has to be set before the tree
                // texts are written below.
                step.source = groups.SourceIndexOf(step);
            }
        }
    }
    ShowTable(groups, count,
              [&groups](const SourceTimeInfo& step) { return groups.MarkedStepText(step); });
    // The running flag came with the table, so the group commands may have to change between
    // enabled and disabled.
    m_commands.NotifyStateChanged();
}

#pragma once

#include "core/CommandScope.h"
#include "core/ReplyRoutes.h"
#include "link/protocol/PreparedFrameList.h"
#include "wall/commands/TourDialogs.h"
#include "wall/commands/WallParts.h"
#include "wall/model/ViewNames.h"
#include "wall/sources/TourTableReply.h"

#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class ByteReader;
struct BuiltFrame;

// The commands of the two tour panes: Add, Delete, Edit, Move up and down, Start and Stop of the
// layout loops (tree 32683) and of the source groups (tree 32684), and the loop-mode combo box.
// Each acts on the tree's selected tour or step, and after every change the whole table of its
// kind goes to the device: the first frame at once, each further one on the device's
// acknowledgement. A source group that a visible window shows, and every group before it, is
// neither deleted, edited nor moved. While the link is closed nothing changes and nothing is
// sent: the operator is told, and an editor's OK leaves the editor open. The tables the device
// sends back (block after block, each further one asked for) replace the tours in use and refill
// the trees; their names stay. A table whose next acknowledgement does not come within kAckBound
// is given up: the operator is told ("TourTableLostText"), and the tours, their names, the
// running flags and the loop mode go back to what they were before the change, which is what
// the device still plays; a link that closes under a table does the same without the message.
// The commands are registered in the session's command registry, the
// acknowledgement and the tables with its reply dispatcher, for the commands' lifetime. UI thread
// only.
class TourListCommands
{
public:
    static constexpr int ID_LOOP_MODE = 33580;
    static constexpr int ID_LOOP_ADD = 33601;
    static constexpr int ID_LOOP_DELETE = 33602;
    static constexpr int ID_LOOP_EDIT = 33603;
    // Has no button; does nothing.
    static constexpr int ID_LOOP_UNUSED = 33604;
    static constexpr int ID_LOOP_UP = 33605;
    static constexpr int ID_LOOP_DOWN = 33606;
    static constexpr int ID_LOOP_START = 33607;
    static constexpr int ID_LOOP_STOP = 33608;
    static constexpr int ID_GROUP_ADD = 33611;
    static constexpr int ID_GROUP_DELETE = 33612;
    static constexpr int ID_GROUP_EDIT = 33613;
    static constexpr int ID_GROUP_UP = 33614;
    static constexpr int ID_GROUP_DOWN = 33615;
    static constexpr int ID_GROUP_START = 33616;
    static constexpr int ID_GROUP_STOP = 33617;
    // A double click on a loop of the layout-loop tree: the loop tree's own id.

    using Clock = std::chrono::steady_clock;
    // How long the device may take to acknowledge a frame of a tour table.
    static constexpr std::chrono::seconds kAckBound{3};
    // How often a table on its way is looked at.
    static constexpr std::chrono::milliseconds kAckCheckPeriod{250};

    // The parts must outlive the commands.
    TourListCommands(const WallParts& parts, TourDialogs dialogs);

    TourListCommands(const TourListCommands&) = delete;
    TourListCommands& operator=(const TourListCommands&) = delete;

    // A command 33601 to 33608 or 33611 to 33617; one that its running flag disables does
    // nothing.
    void OnTourCommand(int command);
    // The loop-mode combo's selection (0 single loop, 1 all loops) is kept and the layout-loop
    // table sent, whether or not a tour runs; another position does nothing. On a closed link
    // the combo box shows the kept mode again.
    void OnLoopModeSelected(int position);
    // The two texts of the loop-mode combo box in the session's language.
    QStringList LoopModeTexts() const;
    // The device took a tour frame: the next prepared one goes out while any remain.
    void OnLoopFrameAck();
    // A block of the device's layout-loop or source-group table: the next block is asked for,
    // the last one replaces the table's tours (the loop mode, the running flag and the active
    // loop with them) and refills its tree. A table that does not read whole changes nothing.
    void OnLayoutLoopReply(const ByteReader& frame);
    void OnSourceLoopReply(const ByteReader& frame);

    // Whether the command's buttons are enabled now.
    bool IsEnabled(int command) const;
    // The layout-loop table: its first frame at once on the open link, the others on the
    // device's acknowledgements.
    void SendLayoutLoops();
    // Whether the link is open to take a change; when it is closed the operator is told.
    bool LinkReady() const;
    // The clock the acknowledgement bound is measured by: the steady clock unless a test sets
    // another.
    void SetClock(std::function<Clock::time_point()> now) { m_now = std::move(now); }

private:
    // The tours as the device last confirmed them, names included.
    struct ConfirmedTours
    {
        LayoutLoops loops;
        SourceGroups groups;
        bool loopRunning = false;
        bool groupRunning = false;
        int loopMode = 1;
        decltype(ViewNames::m_layoutLoopNames) loopNames;
        decltype(ViewNames::m_sourceGroupNames) groupNames;
    };

    template <class Kind>
    void Run(Kind& kind, int action);
    // Before a change: the tours as they are count as confirmed unless a table is on its way.
    void NoteConfirmed();
    // A frame went out: its acknowledgement is due within the bound.
    void AwaitAck();
    void CheckAck();
    // The acknowledgement did not come: the confirmed tours return and the operator is told.
    void OnAckLost();
    // The rest of the table stays unsent and the tours go back to what the device confirmed.
    void RestoreConfirmed();
    void Register();
    // The table's first frame on the open link; a table the frames cannot carry is reported.
    void SendFirst(const BuiltFrame& built);
    // The receiver's answer to a block: the next block's query on the open link, the table's
    // bytes once complete.
    std::optional<std::span<const std::uint8_t>>
    TakeTableBlock(TourTableReceiver& receiver, int command, const ByteReader& frame);

    const LanguageText& m_texts;
    const FrameSender& m_sender;
    ReplyRoutes& m_routes;
    const ViewFrameServices* m_frameServices;
    const UserModeFacts& m_userModes;
    const WallState& m_wall;
    ViewNames& m_names;
    SourceTreeRecords& m_records;
    TourDialogs m_dialogs;
    // The frames of the last table sent, the acknowledgements move their position.
    PreparedFrameList m_loopFrames;
    TourTableReceiver m_layoutTable;
    TourTableReceiver m_groupTable;
    std::function<Clock::time_point()> m_now = Clock::now;
    std::optional<ConfirmedTours> m_confirmed;
    bool m_awaitingAck = false;
    Clock::time_point m_ackDeadline;
    QTimer m_ackWatch;
    // The tables' replies, unrouted before the members they use go.
    std::vector<ReplyRoute> m_replyRoutes;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};

/*
 * Passes program replies from the device on to the session. The table and the playing program are
 * converted to the session's own entries and stored there, while a program list becomes child
 * items in the source tree. The list is dropped without a message unless a top-level input of the
 * right type is selected when it arrives.
 */
#include "wall/session/SessionPrograms.h"

#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"
#include "wall/sources/FrameTree.h"

#include <algorithm>

namespace {

ProgramEntry EntryOf(const ProgramSlot& slot)
{
    return {slot.number, slot.valid, slot.name};
}

} // namespace

void SessionPrograms::TakeProgramTable(const ProgramTable& table)
{
    // The transform below writes without a bounds check, so both arrays must have the same size.
    static_assert(ProgramTable::kSize == DevicePrograms::kProgramCount);
    DevicePrograms::Entries entries;
    std::transform(table.entries.begin(), table.entries.end(), entries.begin(), EntryOf);
    DevicePrograms& programs = m_session.Programs();
    programs.SetTable(entries, table.count);
    // A table without a current program makes no SetCurrent call.
    if (table.current) {
        programs.SetCurrent(*table.current);
    }
}

void SessionPrograms::TakeCurrentProgram(const CurrentProgram& program)
{
    m_session.Programs().SetPlaying({program.number, true, program.name});
}

void SessionPrograms::AddProgramList(const ProgramList& list)
{
    ViewFrameServices* frame = m_session.FrameServices();
    FrameTree* tree = frame != nullptr ? frame->FindTree(m_session.GetSourceTreeId()) : nullptr;
    const std::optional<TreeItemPath> selected =
        tree != nullptr ? tree->Selection() : std::optional<TreeItemPath>();
    // A missing frame or tree also ends here, as it yields no selection; below this point the tree
    // pointer is valid.
    if (!selected || selected->Level() != 0) {
        return;
    }
    // An input without a type name is no media server.
    const QString type = m_session.InputTypes().Names().value(selected->root);
    if (type.compare(QLatin1String("OBELISK"), Qt::CaseInsensitive) != 0) {
        return;
    }
    for (qsizetype k = 0; k < list.names.size(); ++k) {
        // The child count is read again for each name, so names go behind existing children: with
        // two present, the first gets index 2 and the next 3.
        const TreeItemPath child{selected->root, tree->ChildCount(selected->root)};
        tree->Insert(child, list.names[k]);
        tree->SetImages(child, {kProgramImage, kProgramImage});
        // The current number counts from 1: 2 checks the second name, and 0 checks none.
        if (k + 1 == list.current) {
            tree->SetChecked(child, true);
        }
    }
    tree->Expand(*selected);
}

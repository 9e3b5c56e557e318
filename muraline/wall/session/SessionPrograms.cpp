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
    DeviceStateMirror& state = m_session.Device().Link().m_state;
    static_assert(ProgramTable::kSize == DeviceStateMirror::kProgramCount);
    std::transform(table.entries.begin(), table.entries.end(), state.m_programs.begin(), EntryOf);
    state.m_programCount = table.count;
    if (table.current) {
        state.m_currentProgram = *table.current;
        state.m_currentProgramEntry = state.m_programs[static_cast<std::size_t>(*table.current)];
    }
}

void SessionPrograms::TakeCurrentProgram(const CurrentProgram& program)
{
    DeviceStateMirror& state = m_session.Device().Link().m_state;
    state.m_currentProgramEntry.valid = true;
    state.m_currentProgramEntry.number = program.number;
    state.m_currentProgramEntry.name = program.name;
    const auto found =
        std::find_if(state.m_programs.begin(), state.m_programs.end(),
                     [&](const ProgramEntry& entry) { return entry.number == program.number; });
    if (found != state.m_programs.end()) {
        state.m_currentProgram = static_cast<int>(found - state.m_programs.begin());
    }
}

void SessionPrograms::AddProgramList(const ProgramList& list)
{
    ViewFrameServices* frame = m_session.FrameServices();
    FrameTree* tree = frame != nullptr ? frame->FindTree(m_session.GetSourceTreeId()) : nullptr;
    const std::optional<TreeItemPath> selected =
        tree != nullptr ? tree->Selection() : std::optional<TreeItemPath>();
    if (!selected || selected->Level() != 0) {
        return;
    }
    // An input without a type name is no media server.
    const QString type = m_session.InputTypes().Names().value(selected->root);
    if (type.compare(QLatin1String("OBELISK"), Qt::CaseInsensitive) != 0) {
        return;
    }
    for (qsizetype k = 0; k < list.names.size(); ++k) {
        const TreeItemPath child{selected->root, tree->ChildCount(selected->root)};
        tree->Insert(child, list.names[k]);
        tree->SetImages(child, {kProgramImage, kProgramImage});
        if (k + 1 == list.current) {
            tree->SetChecked(child, true);
        }
    }
    tree->Expand(*selected);
}

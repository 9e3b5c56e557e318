#include "wall/session/SessionPrograms.h"

#include "wall/session/ViewFrameServices.h"
#include "wall/session/ViewSession.h"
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
    ViewToolState& tools = m_session.Tools();
    static_assert(ProgramTable::kSize == ViewToolState::kProgramCount);
    std::transform(table.entries.begin(), table.entries.end(), tools.m_programs.begin(), EntryOf);
    tools.m_programCount = table.count;
    if (table.current) {
        tools.m_currentProgram = *table.current;
        tools.m_currentProgramEntry = tools.m_programs[static_cast<std::size_t>(*table.current)];
    }
}

void SessionPrograms::TakeCurrentProgram(const CurrentProgram& program)
{
    ViewToolState& tools = m_session.Tools();
    tools.m_currentProgramEntry.valid = true;
    tools.m_currentProgramEntry.number = program.number;
    tools.m_currentProgramEntry.name = program.name;
    const auto found =
        std::find_if(tools.m_programs.begin(), tools.m_programs.end(),
                     [&](const ProgramEntry& entry) { return entry.number == program.number; });
    if (found != tools.m_programs.end()) {
        tools.m_currentProgram = static_cast<int>(found - tools.m_programs.begin());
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

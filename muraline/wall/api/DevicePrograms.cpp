/*
 * Keeps the program table beside the current program, which is held twice: as an index and as a
 * copy of the entry. The setters that take effect announce it even when the values are the same as
 * before.
 */
#include "wall/api/DevicePrograms.h"

#include <algorithm>

DevicePrograms::Entries DevicePrograms::UnreportedTable()
{
    Entries entries;
    for (int entry = 0; entry < kProgramCount; ++entry) {
        entries[std::size_t(entry)] = ProgramEntry{entry, false, QString()};
    }
    return entries;
}

DevicePrograms::DevicePrograms(QObject* parent) : QObject(parent)
{}

void DevicePrograms::SetTable(const Entries& programs, int count)
{
    // The current index and copy stay untouched, so the copy may differ from the entry now at that
    // index until a current program is set again.
    m_programs = programs;
    m_programCount = count;
    emit changed();
}

bool DevicePrograms::SetCurrent(int index)
{
    if (index < 0 || index >= kProgramCount) {
        return false;
    }
    m_currentProgram = index;
    // The bound is the table's size, not the reported count, so an entry beyond that count can
    // also become current.
    m_currentProgramEntry = m_programs[std::size_t(index)];
    emit changed();
    return true;
}

bool DevicePrograms::SetCurrentByNumber(int number)
{
    const auto found =
        std::find_if(m_programs.begin(), m_programs.end(),
                     [number](const ProgramEntry& entry) { return entry.number == number; });
    return found != m_programs.end() && SetCurrent(int(found - m_programs.begin()));
}

void DevicePrograms::SetPlaying(const ProgramEntry& program)
{
    m_currentProgramEntry = program;
    const auto found =
        std::find_if(m_programs.begin(), m_programs.end(), [&program](const ProgramEntry& entry) {
            return entry.number == program.number;
        });
    if (found != m_programs.end()) {
        m_currentProgram = int(found - m_programs.begin());
    }
    emit changed();
}

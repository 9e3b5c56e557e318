#pragma once

#include "device/ProgramEntry.h"

#include <QObject>

#include <array>

// The device's program table (the USB files it can play) and the program it plays. The wall owns
// it; the program replies, the state read-back, the program menu and the factory default set it.
// The device-state reset leaves it as it is. UI thread only.
class DevicePrograms : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgramCount = 10;
    using Entries = std::array<ProgramEntry, kProgramCount>;

    // The table as no device has reported it: each entry numbered by its position, not valid and
    // without a name. It holds that until the device reports its own.
    static Entries UnreportedTable();

    explicit DevicePrograms(QObject* parent = nullptr);

    const Entries& Programs() const { return m_programs; }
    // The count the device reports, which may differ from the table's size.
    int Count() const { return m_programCount; }
    void SetTable(const Entries& programs, int count);

    // The entry index of the program played (-1 for none) and a copy of that program as it was
    // taken.
    int CurrentIndex() const { return m_currentProgram; }
    const ProgramEntry& CurrentEntry() const { return m_currentProgramEntry; }
    // Plays the table's entry; false (and nothing changes) for an index outside the table.
    bool SetCurrent(int index);
    // Plays the first entry with the number; false (and nothing changes) when none has it.
    bool SetCurrentByNumber(int number);
    // The program the device says it plays: it becomes the current copy, and the first entry with
    // its number the current index (which stays where no entry has it).
    void SetPlaying(const ProgramEntry& program);

signals:
    void changed();

private:
    Entries m_programs = UnreportedTable();
    int m_programCount = kProgramCount;
    int m_currentProgram = -1;
    ProgramEntry m_currentProgramEntry;
};

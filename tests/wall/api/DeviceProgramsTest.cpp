#include "wall/api/DevicePrograms.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

DevicePrograms::Entries Table()
{
    DevicePrograms::Entries table = DevicePrograms::UnreportedTable();
    table[0] = {3, true, QStringLiteral("three")};
    table[1] = {5, true, QStringLiteral("five")};
    table[2] = {5, true, QStringLiteral("five again")};
    return table;
}

TEST(DevicePrograms, BeforeAnyReportTheEntriesAreNumberedByPositionAndNoneIsPlayed)
{
    const DevicePrograms programs;
    EXPECT_EQ(programs.Count(), DevicePrograms::kProgramCount);
    for (int entry = 0; entry < DevicePrograms::kProgramCount; ++entry) {
        const ProgramEntry& program = programs.Programs()[std::size_t(entry)];
        EXPECT_EQ(program.number, entry);
        EXPECT_FALSE(program.valid);
        EXPECT_TRUE(program.name.isEmpty());
    }
    EXPECT_EQ(programs.CurrentIndex(), -1);
    EXPECT_FALSE(programs.CurrentEntry().valid);
}

// An index outside the table (as a reply or a command may name) changes nothing.
TEST(DevicePrograms, AnIndexOutsideTheTableIsRefused)
{
    DevicePrograms programs;
    programs.SetTable(Table(), 3);
    ASSERT_TRUE(programs.SetCurrent(1));
    QSignalSpy changed(&programs, &DevicePrograms::changed);
    EXPECT_FALSE(programs.SetCurrent(-1));
    EXPECT_FALSE(programs.SetCurrent(DevicePrograms::kProgramCount));
    EXPECT_EQ(programs.CurrentIndex(), 1);
    EXPECT_EQ(programs.CurrentEntry().name, QLatin1String("five"));
    EXPECT_EQ(changed.count(), 0);
}

// The first entry of a number is the one played; a number no entry has changes nothing.
TEST(DevicePrograms, ANumberChoosesItsFirstEntry)
{
    DevicePrograms programs;
    programs.SetTable(Table(), 3);
    EXPECT_TRUE(programs.SetCurrentByNumber(5));
    EXPECT_EQ(programs.CurrentIndex(), 1);
    EXPECT_EQ(programs.CurrentEntry().name, QLatin1String("five"));
    EXPECT_FALSE(programs.SetCurrentByNumber(0x63));
    EXPECT_EQ(programs.CurrentIndex(), 1);
}

// The program the device plays is kept as it says, even when the table has no entry of it.
TEST(DevicePrograms, ThePlayedProgramIsKeptAsTheDeviceNamesIt)
{
    DevicePrograms programs;
    programs.SetTable(Table(), 3);
    programs.SetPlaying({3, true, QStringLiteral("renamed")});
    EXPECT_EQ(programs.CurrentIndex(), 0);
    EXPECT_EQ(programs.CurrentEntry().name, QLatin1String("renamed"));
    programs.SetPlaying({0x63, true, QStringLiteral("elsewhere")});
    EXPECT_EQ(programs.CurrentIndex(), 0);
    EXPECT_EQ(programs.CurrentEntry().number, 0x63);
}

} // namespace

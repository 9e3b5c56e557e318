/*
 * Checks what a schedule list shows and how it stays in step with its file: the frame that sends
 * the PC clock, the cells of a row, the names read from a language file, and ScheduleTaskList
 * itself. The list is loaded from a model folder, then Add and Remove change both the file and the
 * loaded tasks, with tasks numbered from 1. The tests compare the whole file byte for byte and
 * load a second list to see what was really stored.
 */
#include "TestDataFolder.h"
#include "link/protocol/HexText.h"
#include "scenes/schedule/ScheduleClockFrame.h"
#include "scenes/schedule/ScheduleTaskList.h"
#include "shell/language/LanguageText.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Add puts the last text at the end of each identifier it forms, and the row texts cut it off
// again.
const ScheduleNames k705{QStringLiteral("ScheduleTask-705"),
                         QStringLiteral("2013-4-25,17:35:1,705"), QStringLiteral(",705")};

TEST(ScheduleClockFrameTest, ThePcClockInDeviceOrder)
{
    struct Case
    {
        QDateTime time;
        const char* bytes;
    };
    // After EA come the stamp, two fixed bytes, the year in two bytes (07E8 is 2024), month, day,
    // hour, minute, second and weekday. The byte before 0D0A is the low byte of the sum of
    // everything ahead of it: the first row adds up to 782, 30E in hex, so it is 0E.
    const Case cases[] = {
        // A Monday: weekday 2; the stamp is the second.
        {QDateTime(QDate(2024, 1, 1), QTime(12, 0, 30)), "EA1ED71207E801010C001E020000000E0D0A"},
        // A Sunday is 1, the year's high byte is not lost.
        {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), "EA3BD71207E70C1F173B3B01000000B50D0A"},
        // A Saturday is 7.
        {QDateTime(QDate(2024, 1, 6), QTime(0, 0, 0)), "EA00D71207E8010600000007000000D00D0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexTextToBytes(BuildPcClockFrame(c.time)), QByteArray::fromHex(c.bytes))
            << c.bytes;
    }
    // An invalid time gives no frame at all.
    EXPECT_TRUE(BuildPcClockFrame(QDateTime()).isEmpty());
}

// Type names are found by task type less one, repeat names directly by the rule. Each weekday name
// carries its own separator, so a joined list has one too many at its end.
ScheduleListTexts Texts()
{
    ScheduleListTexts texts;
    texts.columnTitles = {"Start", "Task", "Repeat"};
    texts.typeNames = {"Mode", "Window", "File", "Bright"};
    texts.repeatNames = {"Once", "Minute", "Hour", "Day", "Week", "Month", "CycleS", "CycleM"};
    texts.weekNames = {"Mon\u3001", "Tue\u3001", "Wed\u3001", "Thu\u3001",
                       "Fri\u3001", "Sat\u3001", "Sun\u3001"};
    return texts;
}

TEST(ScheduleRowTextsTest, EachTaskTypeAndRuleShowsItsCells)
{
    ScheduleTask weekly;
    weekly.TaskId = QStringLiteral("2024-03-08,08:05:00,705");
    weekly.NotCareMode = kRuleEveryWeek;
    // Bits 0 and 4 are Monday and Friday; the cell drops the separator after the last day.
    weekly.Week = 0x01 | 0x10;
    // Modes count from 0, so 1 picks M2.
    weekly.ModeNum = 1;
    EXPECT_EQ(ScheduleRowTexts(weekly, Texts(), {"M1", "M2"}, {}),
              (QStringList{"2024-03-08,08:05:00", "Mode:M2", "Week  Mon\u3001Fri"}));

    ScheduleTask windows;
    windows.TaskId = QStringLiteral("2024-03-08,08:05:00-2,705");
    windows.TaskType = kTaskSwitchWindows;
    windows.NotCareMode = kRuleChainSeconds;
    windows.Duration = 10;
    windows.BSubTaskW[0] = true;
    windows.BSubTaskW[2] = true;
    windows.SubTaskS[0] = 1;
    windows.SubTaskS[2] = 3; // the second channel of A, listed after the sources
    // Windows are shown counted from 1, while the source number is an index from 0 into the names
    // passed in: window index 2 with source 3 reads "3-A_2". A chain adds its duration to the name
    // of its rule.
    EXPECT_EQ(ScheduleRowTexts(windows, Texts(), {}, {"A_1", "B", "C", "A_2"}),
              (QStringList{"2024-03-08,08:05:00-2", "Window:1-B\nWindow:3-A_2", "CycleS: 10"}));

    ScheduleTask file;
    // Without a comma there is no suffix to cut, so the identifier shows whole.
    file.TaskId = QStringLiteral("no comma");
    file.TaskType = kTaskLoadScene;
    file.FilePath = QStringLiteral("/s/UseConfig2.ini");
    file.NotCareMode = kRuleEveryMonth;
    EXPECT_EQ(ScheduleRowTexts(file, Texts(), {}, {}),
              (QStringList{"no comma", "File:/s/UseConfig2.ini", "Month"}));

    // Values past the names (a file edited elsewhere) show empty names, never read past a list.
    ScheduleTask odd;
    odd.TaskType = kTaskBrightness;
    odd.Brightness = 77;
    odd.NotCareMode = 12;
    EXPECT_EQ(ScheduleRowTexts(odd, Texts(), {}, {}), (QStringList{"", "Bright:77", ""}));
    // A type without a name is shown like a window task, so the enabled sixth window appears with
    // its number, and source -4 leaves the name after the dash empty.
    odd.TaskType = 9;
    odd.BSubTaskW[5] = true;
    odd.SubTaskS[5] = -4;
    odd.NotCareMode = kRuleEveryWeek;
    // With no weekday set there is no separator to drop; the rule's name and the two spaces
    // remain.
    odd.Week = 0;
    EXPECT_EQ(ScheduleRowTexts(odd, Texts(), {}, {"A"}), (QStringList{"", ":6-", "Week  "}));
}

TEST(ScheduleListTextsTest, NamesAreReadUpToTheirSlots)
{
    TestDataFolder folder;
    // The counts and the names disagree on purpose. Number1 promises 5 titles but there are slots
    // for 3, so D is left out; Number2 allows 2, so T3 is ignored and the last two slots stay
    // empty. Names missing in between leave empty slots, so R8 keeps its place as the eighth.
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[IDD318]\nNumber1=5\nParam1_1=A\nParam1_2=B\nParam1_3=C\nParam1_4=D\n"
                 "Number2=2\nParam2_1=T1\nParam2_2=T2\nParam2_3=T3\n"
                 "Number3=8\nParam3_1=R1\nParam3_8=R8\nWeek1=Mo\nWeek7=Su\n");
    LanguageText language;
    language.SetLanguage(LanguageText::kEnglish, nullptr);
    const ScheduleListTexts texts = ScheduleListTexts::FromLanguage(language, "IDD318");
    EXPECT_EQ(texts.columnTitles, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(texts.typeNames, (QStringList{"T1", "T2", "", ""}));
    EXPECT_EQ(texts.repeatNames, (QStringList{"R1", "", "", "", "", "", "", "R8"}));
    EXPECT_EQ(texts.weekNames, (QStringList{"Mo", "", "", "", "", "", "Su"}));
}

// A data folder whose model folder "705" holds the task file.
class ScheduleTaskListTest : public ::testing::Test
{
protected:
    // Has to match the path ScheduleFile forms below ModelFolder, or the tests would write a file
    // that the list never reads.
    static constexpr const char* kFile = "705/Config/TimeSchedule.ini";

    void WriteFile(const char* text) const { m_folder.Write(QLatin1String(kFile), text); }
    QByteArray ReadFile() const { return m_folder.Read(QLatin1String(kFile)); }
    QString ModelFolder() const { return m_folder.Path(QStringLiteral("705")); }

    // Loads a new list from the file, so calling it again after a change shows what was stored and
    // not what the first list holds.
    ScheduleTaskList List(const ScheduleNames& names = k705) const
    {
        ScheduleTaskList list(ScheduleFile(ModelFolder(), names));
        list.Load();
        return list;
    }

    // The folder "/m" shows up in the expected file as the FilePath of each added task. The
    // identifier is left to Add, which forms it from the start.
    ScheduleTask Task(int hour, int brightness) const
    {
        ScheduleTask task = FreshScheduleTask(k705, QStringLiteral("/m"));
        task.TaskType = kTaskBrightness;
        task.Year = 2024;
        task.Month = 3;
        task.Day = 8;
        task.Time = hour;
        task.Brightness = brightness;
        return task;
    }

    TestDataFolder m_folder;
};

// The section of a brightness task starting on 8 March 2024 at the hour, as Append writes it.
QByteArray BrightSection(const char* id, int hour, int brightness)
{
    // Starting with a QByteArray makes each + join text; two plain literals cannot be added. The
    // keys stand in the order Append writes them.
    return QByteArray("[") + id + "]\nRunFlag=0\nNotCareMode=0\nInterval=60\nDelay=0\n" +
           "Duration=0\nYear=2024\nMonth=3\nDay=8\nTime=" + QByteArray::number(hour) +
           "\nMinute=0\nSecond=0\nWeek=0\nTaskType=4\nModeNum=0\nBrightness=" +
           QByteArray::number(brightness) +
           "\nFilePath=/m/Config/UseConfig1.ini\nbBright=0\n"
           "BSubTaskW1=0\nSubTaskS1=0\nBSubTaskW2=0\nSubTaskS2=0\nBSubTaskW3=0\nSubTaskS3=0\n"
           "BSubTaskW4=0\nSubTaskS4=0\nBSubTaskW5=0\nSubTaskS5=0\nBSubTaskW6=0\nSubTaskS6=0\n";
}

TEST_F(ScheduleTaskListTest, AddAppendsAfterTheListedTasksAndKeepsSectionsApart)
{
    WriteFile("[ScheduleTask-705]\nTaskNum=1\nSchedule1=2024-03-08,08:00:00,705\n"
              "[2024-03-08,08:00:00,705]\nTaskType=4\nBrightness=10\nYear=2024\nMonth=3\nDay=8\n"
              "Time=8\nMinute=0\nSecond=0\n");
    ScheduleTaskList list = List();
    ASSERT_EQ(list.Tasks().size(), 1U);

    // The same start second as the listed task: a section of its own.
    ASSERT_EQ(list.Add(Task(8, 20)), ScheduleTaskList::AddResult::Added);
    ASSERT_EQ(list.Add(Task(9, 30)), ScheduleTaskList::AddResult::Added);
    // The start second is taken, so -2 goes in before the suffix. With equal identifiers both
    // tasks would share one section, and the new brightness 20 would replace the 10.
    EXPECT_EQ(list.Tasks()[1].TaskId, QStringLiteral("2024-03-08,08:00:00-2,705"));
    EXPECT_EQ(list.Tasks()[2].TaskId, QStringLiteral("2024-03-08,09:00:00,705"));

    // TaskNum keeps its line and changes its value, and the new entries follow it. The first
    // section gains no keys, which shows that Add writes the new task's section alone.
    EXPECT_EQ(ReadFile(), QByteArray("[ScheduleTask-705]\nTaskNum=3\n"
                                     "Schedule1=2024-03-08,08:00:00,705\n"
                                     "Schedule2=2024-03-08,08:00:00-2,705\n"
                                     "Schedule3=2024-03-08,09:00:00,705\n"
                                     "[2024-03-08,08:00:00,705]\nTaskType=4\nBrightness=10\n"
                                     "Year=2024\nMonth=3\nDay=8\nTime=8\nMinute=0\nSecond=0\n") +
                              BrightSection("2024-03-08,08:00:00-2,705", 8, 20) +
                              BrightSection("2024-03-08,09:00:00,705", 9, 30));

    // Read back, the first task still has its own brightness.
    const ScheduleTaskList reread = List();
    ASSERT_EQ(reread.Tasks().size(), 3U);
    EXPECT_EQ(reread.Tasks()[0].Brightness, 10);
    EXPECT_EQ(reread.Tasks()[1].Brightness, 20);
}

TEST_F(ScheduleTaskListTest, RemoveTakesTheTaskOutOfFileAndTable)
{
    // There is no file yet, so the list starts empty and the first Add creates it.
    ScheduleTaskList list = List();
    for (int hour = 1; hour <= 3; ++hour) {
        ASSERT_EQ(list.Add(Task(hour, hour)), ScheduleTaskList::AddResult::Added);
    }
    ASSERT_TRUE(list.Remove(2));
    ASSERT_EQ(list.Tasks().size(), 2U);
    EXPECT_EQ(list.Tasks()[1].Brightness, 3);
    // TaskNum stands between the entries because it was first written right after Schedule1, with
    // later entries added behind it. The third task moved up to Schedule2 and its section kept its
    // content.
    EXPECT_EQ(ReadFile(), QByteArray("[ScheduleTask-705]\n"
                                     "Schedule1=2024-03-08,01:00:00,705\nTaskNum=2\n"
                                     "Schedule2=2024-03-08,03:00:00,705\n") +
                              BrightSection("2024-03-08,01:00:00,705", 1, 1) +
                              BrightSection("2024-03-08,03:00:00,705", 3, 3));

    const QByteArray before = ReadFile();
    // Numbers start at 1 and two tasks are left, so 0 and 3 are refused before anything is
    // written.
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(3));
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(List().Tasks().size(), 2U);
}

TEST_F(ScheduleTaskListTest, AddIsRefusedWithoutModelOrRoomAndWhenTheFileCannotBeWritten)
{
    ScheduleTaskList none = List(ScheduleNames{});
    // Without names there is no section to write to, which is reported apart from a full table or
    // a failed write.
    EXPECT_EQ(none.Add(Task(1, 1)), ScheduleTaskList::AddResult::NoModel);
    EXPECT_TRUE(none.Tasks().empty());

    // Exactly as many entries as the table holds, so one more is the first that must be refused.
    QByteArray fullList = "[ScheduleTask-705]\nTaskNum=200\n";
    for (int n = 1; n <= kScheduleTableSize; ++n) {
        fullList += "Schedule" + QByteArray::number(n) + "=t" + QByteArray::number(n) + "\n";
    }
    WriteFile(fullList.constData());
    ScheduleTaskList full = List();
    ASSERT_EQ(full.Tasks().size(), static_cast<std::size_t>(kScheduleTableSize));
    EXPECT_EQ(full.Add(Task(1, 1)), ScheduleTaskList::AddResult::TableFull);
    EXPECT_EQ(full.File().StoredTaskCount(), kScheduleTableSize);

    // A model folder used for the first time gets its Config folder.
    QTemporaryDir bare;
    ScheduleTaskList fresh(ScheduleFile(bare.path() + QStringLiteral("/713P"), k705));
    EXPECT_EQ(fresh.Add(Task(1, 1)), ScheduleTaskList::AddResult::Added);
    // This list is never loaded: the count comes straight from the file, so it proves that the
    // task was written.
    EXPECT_EQ(ScheduleTaskList(ScheduleFile(bare.path() + QStringLiteral("/713P"), k705))
                  .File()
                  .StoredTaskCount(),
              1);

    // A folder that cannot be made (a file stands in its way) refuses, the table unchanged.
    QFile blocker(bare.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The empty file now exists under the name used as the model folder, so no Config folder can
    // be made below it.
    blocker.close();
    ScheduleTaskList unwritable(ScheduleFile(blocker.fileName(), k705));
    EXPECT_EQ(unwritable.Add(Task(1, 1)), ScheduleTaskList::AddResult::WriteFailed);
    // A failed write must not leave a task in the table that the file does not have.
    EXPECT_TRUE(unwritable.Tasks().empty());
}

TEST(ScheduleTaskListLinesTest, ALineBelongsToTheTaskWhoseRowHoldsIt)
{
    // Task 1, task 2 with two continuation lines, task 3.
    const QStringList firstColumn{"a", "b", "", "", "c"};
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 0}, {-1, 0}};
    for (const auto& [line, task] : cases) {
        EXPECT_EQ(ScheduleTaskList::TaskNumberAtLine(firstColumn, line), task) << line;
    }
}

} // namespace

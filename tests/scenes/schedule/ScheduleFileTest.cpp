/*
 * Checks that a schedule's task list survives the trip to and from its ini file, where a list
 * section holds TaskNum and ScheduleN keys and each ScheduleN key names the section of one task.
 * The tests put raw text in a temporary folder or call Append, Remove or ReplaceFirst, then read
 * back with a new ScheduleFile, through ProfileIni, or byte for byte. ProfileIni's cache is shared
 * by the tests, so it is cleared before a test's first read. The last test needs no file: it
 * checks how identifiers are formed and kept apart.
 */
#include "scenes/schedule/ScheduleFile.h"

#include "ProfileIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The first text names the list section and the last is the suffix of this model's identifiers.
// The middle one supplies the start of a task that has no section: 2013-4-25 at 17:35:1.
const ScheduleNames k713P{QStringLiteral("ScheduleTask-713P"),
                          QStringLiteral("2013-4-25,17:35:1,713P"), QStringLiteral(",713P")};

class ScheduleFileTest : public ::testing::Test
{
protected:
    // QFile creates no folders, so Config has to exist before WriteFile can open a file in it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Config")));
        ProfileIni::ClearCache();
    }

    // A failed ASSERT leaves this helper, not the test that called it. The file closes when the
    // helper returns, so the text is written out before the test reads it.
    void WriteFile(const char* text) const
    {
        QFile file(ScheduleFile::PathIn(m_dir.path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A file that cannot be opened comes back as empty bytes, which then fail the comparison in
    // the test.
    QByteArray ReadFile() const
    {
        QFile file(ScheduleFile::PathIn(m_dir.path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Builds a new object for each call, so a read after a write cannot be answered from members
    // of the object that wrote.
    ScheduleFile File() const { return ScheduleFile(m_dir.path(), k713P); }

    QTemporaryDir m_dir;
};

TEST_F(ScheduleFileTest, MissingListOrSectionsReadAsDefaults)
{
    EXPECT_TRUE(File().Load().empty());

    // The list names three tasks and none has a section, so all their other fields must come from
    // the defaults. The comma in "A,713P" is part of the identifier and must not split it.
    WriteFile("[ScheduleTask-713P]\nTaskNum=3\nSchedule1=A,713P\nSchedule2=B\nSchedule3=C\n");
    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 3U);
    EXPECT_EQ(tasks[0].TaskId, QStringLiteral("A,713P"));
    EXPECT_EQ(tasks[2].TaskId, QStringLiteral("C"));
    for (const ScheduleTask& task : tasks) {
        EXPECT_EQ(task.NotCareMode, kRuleOnce);
        EXPECT_EQ(
            std::make_tuple(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second),
            std::make_tuple(2013, 4, 25, 17, 35, 1));
        EXPECT_EQ(task.TaskType, kTaskCallUserMode);
        EXPECT_EQ(task.ModeNum, 0);
        EXPECT_EQ(task.Brightness, 128);
        // The default scene file lies below the folder the ScheduleFile was given, not at a fixed
        // path.
        EXPECT_EQ(task.FilePath, m_dir.path() + QStringLiteral("/Config/UseConfig1.ini"));
    }
}

// Tasks with rule 6 form one chain and those with rule 7 another, whatever stands between them in
// the list. Load works out Delay and Interval anew, so the 7 and 99 stored for m and o must not
// show.
TEST_F(ScheduleFileTest, ChainsSumTheirDurationsAndOtherTasksKeepFreshTiming)
{
    WriteFile("[ScheduleTask-713P]\nTaskNum=5\n"
              "Schedule1=a\nSchedule2=b\nSchedule3=m\nSchedule4=c\nSchedule5=o\n"
              "[a]\nNotCareMode=6\nDuration=10\n"
              "[b]\nNotCareMode=6\nDuration=20\n"
              "[m]\nNotCareMode=7\nDuration=5\nInterval=99\nDelay=7\n"
              "[c]\nNotCareMode=6\nDuration=30\n"
              "[o]\nNotCareMode=3\nDuration=8\nInterval=99\nDelay=7\n");
    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 5U);
    // The rule 6 chain lasts 10 + 20 + 30 = 60: a starts at 0, b at 10 and c at 30. The task m is
    // alone in its chain, hence 0 and 5. The 60 of o is the interval of a fresh task and merely
    // equals that sum.
    const std::array<std::pair<int, int>, 5> delayAndInterval = {
        {{0, 60}, {10, 60}, {0, 5}, {30, 60}, {0, 60}}};
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(std::make_pair(tasks[i].Delay, tasks[i].Interval), delayAndInterval[i]) << i;
    }
}

TEST_F(ScheduleFileTest, AppendWritesEveryKeyInOrderAndReadsBack)
{
    ScheduleTask task = FreshScheduleTask(k713P, QStringLiteral("/m"));
    task.TaskId = QStringLiteral("2024-03-08,08:05:00,713P");
    task.NotCareMode = kRuleEveryWeek;
    task.Year = 2024;
    task.Month = 3;
    task.Day = 8;
    task.Time = 8;
    task.Minute = 5;
    // Bits 0 and 6 are set, 1 + 64, which the file shows as the decimal 65.
    task.Week = 0x41;
    task.TaskType = kTaskSwitchWindows;
    // More than a byte holds, to show that the file keeps the number as it is; the range is
    // checked when a device frame is built.
    task.Brightness = 300;
    task.bBright = true;
    // The arrays count from 0 and the keys from 1, so index 1 must come out as BSubTaskW2 and
    // SubTaskS2.
    task.BSubTaskW[1] = true;
    task.SubTaskS[1] = 17;
    // The second argument is the task's place counted from 1, and it also becomes the stored
    // TaskNum.
    ASSERT_TRUE(File().Append(task, 1));

    // A comparison of the whole file fixes the order of the keys as well as their values: a
    // renamed, missing or moved key fails here even if Load would still accept it.
    EXPECT_EQ(ReadFile(), QByteArray("[ScheduleTask-713P]\nSchedule1=2024-03-08,08:05:00,713P\n"
                                     "TaskNum=1\n"
                                     "[2024-03-08,08:05:00,713P]\nRunFlag=0\nNotCareMode=4\n"
                                     "Interval=60\nDelay=0\nDuration=0\nYear=2024\nMonth=3\n"
                                     "Day=8\nTime=8\nMinute=5\nSecond=0\nWeek=65\nTaskType=2\n"
                                     "ModeNum=0\nBrightness=300\n"
                                     "FilePath=/m/Config/UseConfig1.ini\nbBright=1\n"
                                     "BSubTaskW1=0\nSubTaskS1=0\nBSubTaskW2=1\nSubTaskS2=17\n"
                                     "BSubTaskW3=0\nSubTaskS3=0\nBSubTaskW4=0\nSubTaskS4=0\n"
                                     "BSubTaskW5=0\nSubTaskS5=0\nBSubTaskW6=0\nSubTaskS6=0\n"));

    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_TRUE(tasks[0].bBright);
    EXPECT_EQ(tasks[0].Week, 0x41);
    EXPECT_EQ(tasks[0].SubTaskS[1], 17);
    EXPECT_TRUE(tasks[0].BSubTaskW[1]);
    EXPECT_FALSE(tasks[0].BSubTaskW[0]);
    // The stored path wins over the default, which would start with the temporary folder instead
    // of "/m".
    EXPECT_EQ(tasks[0].FilePath, QStringLiteral("/m/Config/UseConfig1.ini"));
}

TEST_F(ScheduleFileTest, RemoveMovesLaterEntriesUp)
{
    WriteFile("[ScheduleTask-713P]\nTaskNum=4\n"
              "Schedule1=a\nSchedule2=b\nSchedule3=c\nSchedule4=d\n"
              "[b]\nRunFlag=0\n[c]\nRunFlag=1\n");
    // Remove finds the section by the identifier, so no other field is filled in. The 2 is the
    // place counted from 1 and the 4 is the number of entries before the removal.
    ScheduleTask removed;
    removed.TaskId = QStringLiteral("b");
    ASSERT_TRUE(File().Remove(removed, 2, 4));

    const QString path = ScheduleFile::PathIn(m_dir.path());
    EXPECT_EQ(File().TaskIds(),
              (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
    // After c moves to 2 and d to 3, the key Schedule4 has to go, or d would be listed twice.
    EXPECT_FALSE(ProfileIni::KeyNames(path, k713P.section).contains(QStringLiteral("Schedule4")));
    EXPECT_FALSE(ProfileIni::SectionNames(path).contains(QStringLiteral("b")));
    // The section of c is untouched by the move: entries are renumbered, but sections are found by
    // identifier.
    EXPECT_EQ(File().RunFlag(QStringLiteral("c")), 1);

    // Place 4 in a list of 3 is refused.
    EXPECT_FALSE(File().Remove(removed, 4, 3));
}

TEST_F(ScheduleFileTest, TableBoundsAndNoModel)
{
    // The list is longer than the table: Load stops at 200 tasks, while StoredTaskCount still
    // reports the 250 in the file.
    QByteArray list = "[ScheduleTask-713P]\nTaskNum=250\n";
    for (int n = 1; n <= 250; ++n) {
        list += "Schedule" + QByteArray::number(n) + "=t" + QByteArray::number(n) + "\n";
    }
    WriteFile(list.constData());
    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), static_cast<std::size_t>(kScheduleTableSize));
    EXPECT_EQ(tasks.back().TaskId, QStringLiteral("t200"));
    EXPECT_EQ(File().StoredTaskCount(), 250);

    ScheduleTask task = FreshScheduleTask(k713P, m_dir.path());
    // Places run from 1 to the table size, so 0 and 201 are both refused.
    EXPECT_FALSE(File().Append(task, 0));
    EXPECT_FALSE(File().Append(task, kScheduleTableSize + 1));

    // Empty names stand for no model: loading gives an empty list and nothing can be appended.
    const ScheduleFile none(m_dir.path(), ScheduleNames{});
    EXPECT_TRUE(none.Load().empty());
    EXPECT_FALSE(none.Append(task, 1));
}

// A count that does not name the entries present: the list is the entries themselves, never
// padded with the default task, and the next change writes them all back numbered from 1.
TEST_F(ScheduleFileTest, ADamagedCountKeepsTheEntriesPresent)
{
    // Each section has a brightness of its own, so an entry that ends up with another entry's
    // section shows.
    const QByteArray tasks = "[a]\nBrightness=1\n[b]\nBrightness=2\n[c]\nBrightness=3\n";
    struct Case
    {
        const char* name;
        QByteArray list;
    };
    // In the row "gaps", Schedule07 is not taken for entry 7, and the entries 1, 2 and 5 close up
    // to 1, 2 and 3. In the row "bytes", the z ends the escape \x80; a digit straight after it
    // would be read as part of the escape.
    const Case cases[] = {
        {"zero", "TaskNum=0\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"negative", "TaskNum=-5\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"letters", "TaskNum=x3\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"bytes", "TaskNum=\x01\xfe\x80z9\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"huge", "TaskNum=100000\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"past the entries", "TaskNum=5\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"missing", "Schedule1=a\nSchedule2=b\nSchedule3=c\n"},
        {"gaps", "TaskNum=3\nSchedule1=a\nSchedule07=x\nSchedule5=c\nSchedule2=b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(("[ScheduleTask-713P]\n" + c.list + tasks).constData());
        // Each round rewrites the same path, so the cached text of the round before is dropped
        // first.
        ProfileIni::ClearCache();
        const std::vector<ScheduleTask> loaded = File().Load();
        ASSERT_EQ(loaded.size(), 3U);
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_EQ(loaded[i].TaskId, QString(QChar(u'a' + int(i))));
            EXPECT_EQ(loaded[i].Brightness, int(i) + 1);
        }
        // The count returned is that of the entries found, whatever TaskNum says. The place 4 used
        // below relies on it, so a mismatch ends the test here.
        ASSERT_EQ(File().StoredTaskCount(), 3);

        ScheduleTask added = FreshScheduleTask(k713P, QStringLiteral("/m"));
        added.TaskId = QStringLiteral("d");
        ASSERT_TRUE(File().Append(added, 4));
        const QString path = ScheduleFile::PathIn(m_dir.path());
        // Matters for the row "gaps": c was stored as Schedule5 and is now the third entry, so its
        // old key must be gone.
        EXPECT_FALSE(
            ProfileIni::KeyNames(path, k713P.section).contains(QStringLiteral("Schedule5")))
            << "entry 5 moved up to its place";
        EXPECT_EQ(File().TaskIds().join(' '), QStringLiteral("a b c d"));
        // Reads the raw key, because StoredTaskCount would hide a count that was left damaged.
        EXPECT_EQ(ProfileIni::GetInt(path, k713P.section, QStringLiteral("TaskNum"), 0), 4);
        EXPECT_EQ(ProfileIni::GetInt(path, QStringLiteral("c"), QStringLiteral("Brightness"), 0),
                  3);
    }

    WriteFile(("[ScheduleTask-713P]\nTaskNum=0\nSchedule1=a\nSchedule2=b\nSchedule3=c\n" + tasks)
                  .constData());
    ScheduleTask removed;
    removed.TaskId = QStringLiteral("b");
    // The count passed on is the repaired 3, not the stored 0, for which place 2 would lie outside
    // the list.
    ASSERT_TRUE(File().Remove(removed, 2, File().StoredTaskCount()));
    EXPECT_EQ(File().TaskIds().join(' '), QStringLiteral("a c"));
    EXPECT_EQ(ProfileIni::GetInt(ScheduleFile::PathIn(m_dir.path()), k713P.section,
                                 QStringLiteral("TaskNum"), 0),
              2);
}

// Durations come from the file: a chain whose sum leaves the range of int stops at its end.
TEST_F(ScheduleFileTest, ChainSumsOfHugeDurationsStayInRange)
{
    WriteFile("[ScheduleTask-713P]\nTaskNum=3\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"
              "[a]\nNotCareMode=6\nDuration=2147483647\n"
              "[b]\nNotCareMode=6\nDuration=2147483647\n"
              "[c]\nNotCareMode=7\nDuration=-2147483648\n");
    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 3U);
    // b starts after a's 2147483647. Adding b's own duration gives 4294967294, so the interval
    // stops at 2147483647, the largest int.
    EXPECT_EQ(tasks[1].Delay, 2147483647);
    EXPECT_EQ(tasks[1].Interval, 2147483647);
    // c is a chain of its own whose sum is exactly the smallest int and is kept. It is written as
    // a subtraction because the literal 2147483648 does not fit an int.
    EXPECT_EQ(tasks[2].Interval, -2147483647 - 1);
}

// The device's list replaces the first entries; the tasks it replaced go with their sections,
// the entries beyond it stay, and no report leaves a section that nothing lists.
TEST_F(ScheduleFileTest, ReplacingTheFirstTasksRemovesOnlyWhatTheyReplaced)
{
    WriteFile("[ScheduleTask-713P]\nTaskNum=3\nSchedule1=a\nSchedule2=b\nSchedule3=c\n"
              "[a]\nRunFlag=0\n[b]\nRunFlag=0\n[c]\nRunFlag=0\n[other]\nKey=1\n");
    std::vector<ScheduleTask> report(2, FreshScheduleTask(k713P, QStringLiteral("/m")));
    report[0].TaskId = QStringLiteral("n");
    // Differs from the listed c in case alone. Section names match regardless of case, so this
    // task is written into the section [c] and no second one appears.
    report[1].TaskId = QStringLiteral("C");
    ASSERT_TRUE(File().ReplaceFirst(report));
    const QString path = ScheduleFile::PathIn(m_dir.path());
    // The sections of a and b are gone, [other] was never a task and stays, and n is added at the
    // end.
    EXPECT_EQ(ProfileIni::SectionNames(path).join(' '),
              QStringLiteral("ScheduleTask-713P c other n"));
    EXPECT_EQ(File().TaskIds().join(' '), QStringLiteral("n C"));
    // The entry beyond the report keeps its key although the count is now 2, so TaskIds no longer
    // shows it.
    EXPECT_EQ(ProfileIni::GetString(path, k713P.section, QStringLiteral("Schedule3")),
              QStringLiteral("c"));

    // Each round must remove the two sections of the round before. The first round replaces n and
    // C, but [c] has to stay because Schedule3 still names it.
    for (int round = 0; round < 20; ++round) {
        report[0].TaskId = QStringLiteral("r") + QString::number(round);
        report[1].TaskId = QStringLiteral("s") + QString::number(round);
        ASSERT_TRUE(File().ReplaceFirst(report));
    }
    EXPECT_EQ(ProfileIni::SectionNames(path).join(' '),
              QStringLiteral("ScheduleTask-713P c other r19 s19"));
    // An empty report succeeds and leaves the list as it was.
    EXPECT_TRUE(File().ReplaceFirst({}));
    EXPECT_EQ(File().TaskIds().join(' '), QStringLiteral("r19 s19"));
}

// The device's tasks and an added task reach a model that has no folder yet.
TEST(ScheduleFileFolderTest, WritesMakeTheModelFolderTheyNeed)
{
    // No fixture here, because its SetUp would already make the Config folder whose creation is
    // being tested.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProfileIni::ClearCache();
    const QString model = dir.path() + QStringLiteral("/717");
    std::vector<ScheduleTask> report(1, FreshScheduleTask(k713P, QStringLiteral("/m")));
    report[0].TaskId = QStringLiteral("n");
    ASSERT_TRUE(ScheduleFile(model, k713P).ReplaceFirst(report));
    EXPECT_EQ(ScheduleFile(model, k713P).TaskIds(), QStringList{QStringLiteral("n")});

    const QString other = dir.path() + QStringLiteral("/713");
    report[0].TaskId = QStringLiteral("a");
    ASSERT_TRUE(ScheduleFile(other, k713P).Append(report[0], 1));
    EXPECT_EQ(ScheduleFile(other, k713P).TaskIds(), QStringList{QStringLiteral("a")});
}

TEST(ScheduleTaskIdTest, FormatsTheStartAndKeepsIdentifiersApart)
{
    struct Case
    {
        int year, month, day, hour, minute, second;
        const char* id;
    };
    // Values past their range carry over: second 61 of 23:59 becomes 00:00:01 of the next day, and
    // month 13 of 2023 becomes January 2024. The year 1800 shows that dates before 1970 work too.
    const Case cases[] = {
        {2024, 3, 8, 8, 5, 0, "2024-03-08,08:05:00,713P"},
        {2024, 3, 8, 23, 59, 61, "2024-03-09,00:00:01,713P"}, // a chain's second + i carries
        {2023, 13, 1, 0, 0, 0, "2024-01-01,00:00:00,713P"},
        {1800, 4, 5, 6, 7, 8, "1800-04-05,06:07:08,713P"},
    };
    for (const Case& c : cases) {
        ScheduleTask task;
        task.Year = c.year;
        task.Month = c.month;
        task.Day = c.day;
        task.Time = c.hour;
        task.Minute = c.minute;
        task.Second = c.second;
        EXPECT_EQ(ScheduleTaskId(task, k713P.suffix), QLatin1String(c.id)) << c.id;
    }

    // A free identifier is returned unchanged. With the plain one and -2 taken, the next is -3,
    // placed before the suffix so that the identifier still ends in ",713P".
    const QString id = QStringLiteral("2024-03-08,08:05:00,713P");
    EXPECT_EQ(UniqueScheduleTaskId(id, k713P.suffix, {}), id);
    EXPECT_EQ(
        UniqueScheduleTaskId(id, k713P.suffix, {id, QStringLiteral("2024-03-08,08:05:00-2,713P")}),
        QStringLiteral("2024-03-08,08:05:00-3,713P"));
}

} // namespace

#include "scenes/replies/ScheduleTasksReply.h"

#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "link/protocol/ByteReader.h"
#include "link/replies/ReplyDispatcher.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/schedule/ScheduleFile.h"
#include "shell/language/LanguageText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>

namespace {

// 17-byte records: the 713 (code 4), whose inputs 1 to 4 are the source codes 00, 10, 20 and 30.
// 23-byte records: the 729 (code 20).
constexpr ModelCode k713 = 4;
constexpr ModelCode k729 = 20;

// A PC clock that tells the date fields apart: 6 May 2026, 12:00:59.
const QDateTime kNow(QDate(2026, 5, 6), QTime(12, 0, 59));

std::span<const std::uint8_t> Bytes(const QByteArray& frame)
{
    return {reinterpret_cast<const std::uint8_t*>(frame.constData()),
            static_cast<std::size_t>(frame.size())};
}

// The reply EA 01 5B, its length, the count and the records, then a checksum byte and 0D 0A.
QByteArray TaskList(int count, const QString& records)
{
    QByteArray body = HexBytes(records);
    const int length = 6 + int(body.size()) + 3;
    QByteArray frame = HexBytes(QStringLiteral("EA 01 5B"));
    frame.append(char(length >> 8)).append(char(length & 0xFF)).append(char(count));
    frame.append(body).append(HexBytes(QStringLiteral("00 0D 0A")));
    return frame;
}

class ScheduleTasksReplyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Config")));
        ProfileIni::ClearCache();
        UseModel(k713);
    }

    void UseModel(ModelCode code)
    {
        m_model = CreateDeviceType(code);
        m_context.modelCode = code;
        m_context.names = ScheduleNamesOf(m_model.get());
        m_context.modelFolder = m_dir.path();
        m_context.sourceCodeToInput = [this](int source) {
            return std::optional(m_model->SourceCodeToInput(source));
        };
        m_context.now = kNow;
    }

    std::vector<ScheduleTask> Decode(const QByteArray& frame) const
    {
        const std::optional<std::vector<ScheduleTask>> tasks =
            DecodeScheduleTasks(ByteReader(Bytes(frame)), m_context);
        EXPECT_TRUE(tasks.has_value());
        return tasks.value_or(std::vector<ScheduleTask>());
    }

    // The reply as the dispatcher hands it to the registered handler.
    void Dispatch(const QByteArray& frame)
    {
        SettableDevice device;
        ReplyDispatcher dispatcher(device);
        RegisterScheduleTasksReply(
            dispatcher, [this] { return m_context; }, m_texts);
        dispatcher.DispatchReply(Bytes(frame));
        QCoreApplication::sendPostedEvents();
    }

    ScheduleFile File() const { return ScheduleFile(m_dir.path(), m_context.names); }
    bool FileExists() const { return QFile::exists(File().Path()); }

    QTemporaryDir m_dir;
    std::unique_ptr<DeviceType_State> m_model;
    ScheduleReplyContext m_context;
    LanguageText m_texts;
};

// Record of a 713: rule and place, command, the time part, mode, window count, three pairs,
// brightness.
TEST_F(ScheduleTasksReplyTest, AnAbsoluteTaskKeepsItsDateAndTimeAndBecomesTaskOneOfTheFile)
{
    Dispatch(TaskList(1, QStringLiteral("00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64")));

    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 1U);
    const ScheduleTask& task = tasks[0];
    EXPECT_EQ(task.NotCareMode, kRuleOnce);
    EXPECT_EQ(std::make_tuple(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second),
              std::make_tuple(2024, 11, 30, 7, 8, 9));
    EXPECT_EQ(task.TaskType, kTaskCallUserMode);
    EXPECT_EQ(task.ModeNum, 2);
    EXPECT_EQ(task.Brightness, 100);
    EXPECT_EQ(task.TaskId, QStringLiteral("2024-11-30,07:08:09,713"));
    EXPECT_EQ(task.FilePath, m_dir.path() + QStringLiteral("/Config/UseConfig1.ini"));
    EXPECT_EQ(ProfileIni::GetInt(File().Path(), task.TaskId, QStringLiteral("RunFlag"), -1), 0);
}

TEST_F(ScheduleTasksReplyTest, AWeeklyTaskTakesTodaysDateAndKeepsTheTimeSent)
{
    const std::vector<ScheduleTask> tasks =
        Decode(TaskList(1, QStringLiteral("41 36 05 09 09 06 1E 2D 00 00 00 00 00 00 00 00 80")));
    ASSERT_EQ(tasks.size(), 1U);
    const ScheduleTask& task = tasks[0];
    EXPECT_EQ(task.NotCareMode, kRuleEveryWeek);
    EXPECT_EQ(task.Week, 5);
    EXPECT_EQ(std::make_tuple(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second),
              std::make_tuple(2026, 5, 6, 6, 30, 45));
    EXPECT_EQ(task.ModeNum, 0);
}

TEST_F(ScheduleTasksReplyTest, AWindowTaskSetsExactlyTheWindowsItsCountNames)
{
    // Count 2 of three pairs in the record: window 0 on code 10 (input 2), window 4 on code 30
    // (input 4); the third pair is not counted.
    const std::vector<ScheduleTask> tasks =
        Decode(TaskList(1, QStringLiteral("00 37 19 06 09 0A 00 05 00 02 00 10 04 30 01 20 C8")));
    ASSERT_EQ(tasks.size(), 1U);
    const ScheduleTask& task = tasks[0];
    EXPECT_EQ(task.TaskType, kTaskSwitchWindows);
    EXPECT_EQ(task.Brightness, 200);
    EXPECT_EQ(task.BSubTaskW, (std::array<bool, 6>{true, false, false, false, true, false}));
    EXPECT_EQ(task.SubTaskS, (std::array<int, 6>{1, 0, 0, 0, 3, 0}));
}

// The count and the window indexes come from the device: a window beyond the six is left out, and
// a count beyond what the record holds before its brightness byte reads only what it holds.
TEST_F(ScheduleTasksReplyTest, WindowPairsOutsideTheTableOrTheRecordAreLeftOut)
{
    std::vector<ScheduleTask> tasks =
        Decode(TaskList(1, QStringLiteral("00 37 19 06 09 0A 00 05 00 06 06 10 01 20 02 30 C8")));
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].BSubTaskW, (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_EQ(tasks[0].SubTaskS, (std::array<int, 6>{0, 2, 3, 0, 0, 0}));
    EXPECT_EQ(tasks[0].Brightness, 200);

    // A 23-byte record holds six pairs; a count of 9 reads those six.
    UseModel(k729);
    tasks = Decode(TaskList(
        1, QStringLiteral("00 37 19 06 09 0A 00 05 00 09 05 01 04 02 03 03 02 04 01 05 00 06 2A")));
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].BSubTaskW, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(tasks[0].Brightness, 0x2A);
}

TEST_F(ScheduleTasksReplyTest, ChainDurationsAreWhatTheCycleLeavesAfterTheLaterTasks)
{
    // (90, 10) then (40, 4): 36 for the last, 90 - 10 - 36 = 44 for the first.
    std::vector<ScheduleTask> tasks =
        Decode(TaskList(2, QStringLiteral("60 36 00 5A 00 0A 00 00 01 00 00 00 00 00 00 00 80"
                                          "61 36 00 28 00 04 00 00 02 00 00 00 00 00 00 00 80")));
    ASSERT_EQ(tasks.size(), 2U);
    EXPECT_EQ(tasks[0].Duration, 44);
    EXPECT_EQ(tasks[1].Duration, 36);

    // One cycle of 60 s with offsets 0, 10 and 30, a task of the minutes chain between them:
    // 10, 20 and 30 s, and the minutes chain keeps its own cycle.
    tasks =
        Decode(TaskList(4, QStringLiteral("60 36 00 3C 00 00 00 00 01 00 00 00 00 00 00 00 80"
                                          "71 36 00 05 00 00 00 00 01 00 00 00 00 00 00 00 80"
                                          "62 36 00 3C 00 0A 00 00 02 00 00 00 00 00 00 00 80"
                                          "63 36 00 3C 00 1E 00 00 03 00 00 00 00 00 00 00 80")));
    ASSERT_EQ(tasks.size(), 4U);
    EXPECT_EQ(tasks[0].Duration, 10);
    EXPECT_EQ(tasks[1].Duration, 5);
    EXPECT_EQ(tasks[2].Duration, 20);
    EXPECT_EQ(tasks[3].Duration, 30);
    EXPECT_EQ(tasks[0].Interval, 60);
    EXPECT_EQ(tasks[2].Delay, 10);

    // Read back, the file gives the chain the offsets and the cycle it came with.
    ASSERT_TRUE(SaveDeviceScheduleTasks(tasks, File()));
    const std::vector<ScheduleTask> loaded = File().Load();
    ASSERT_EQ(loaded.size(), 4U);
    EXPECT_EQ(std::make_tuple(loaded[0].Delay, loaded[2].Delay, loaded[3].Delay),
              std::make_tuple(0, 10, 30));
    EXPECT_EQ(loaded[3].Interval, 60);
}

// Chain tasks start now plus their place; two of them in the last second of a minute, and two
// absolute tasks of one second, keep sections of their own.
TEST_F(ScheduleTasksReplyTest, TasksOfOneStartSecondKeepIdentifiersAndSectionsOfTheirOwn)
{
    Dispatch(TaskList(4, QStringLiteral("60 36 00 3C 00 00 00 00 01 00 00 00 00 00 00 00 80"
                                        "61 36 00 3C 00 1E 00 00 02 00 00 00 00 00 00 00 80"
                                        "02 36 1A 05 06 0C 01 00 03 00 00 00 00 00 00 00 80"
                                        "03 36 1A 05 06 0C 01 00 04 00 00 00 00 00 00 00 80")));
    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 4U);
    EXPECT_EQ(tasks[0].TaskId, QStringLiteral("2026-05-06,12:00:59,713"));
    EXPECT_EQ(tasks[1].TaskId, QStringLiteral("2026-05-06,12:01:00,713"));
    EXPECT_EQ(tasks[2].TaskId, QStringLiteral("2026-05-06,12:01:00-2,713"));
    EXPECT_EQ(tasks[3].TaskId, QStringLiteral("2026-05-06,12:01:00-3,713"));
    EXPECT_EQ(std::make_tuple(tasks[1].ModeNum, tasks[2].ModeNum, tasks[3].ModeNum),
              std::make_tuple(1, 2, 3));
    EXPECT_EQ(std::make_tuple(tasks[1].Minute, tasks[1].Second), std::make_tuple(1, 0));
}

// Frames whose count or records the device got wrong write nothing, and leave an earlier list as
// it was.
TEST_F(ScheduleTasksReplyTest, ABrokenOrEmptyListWritesNothing)
{
    const QString record = QStringLiteral("00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64");
    const struct
    {
        const char* name;
        QByteArray frame;
    } rows[] = {
        {"no tasks", TaskList(0, QString())},
        {"a record short", TaskList(2, record)},
        {"the count beyond the frame", TaskList(255, record + record)},
        {"no tail after the records", TaskList(1, record).left(6 + 17 + 2)},
        {"no count", HexBytes(QStringLiteral("EA 01 5B 00"))},
    };
    for (const auto& row : rows) {
        Dispatch(row.frame);
        EXPECT_FALSE(FileExists()) << row.name;
    }

    UseModel(k729);
    Dispatch(TaskList(1, record));
    EXPECT_FALSE(FileExists()) << "a 17-byte record for a 23-byte model";
}

TEST_F(ScheduleTasksReplyTest, ARuleOutsideTheTableIsLeftOutAndTheListKeepsAtMost200)
{
    const QString known = QStringLiteral("00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64");
    std::vector<ScheduleTask> tasks = Decode(
        TaskList(2, QStringLiteral("80 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64") + known));
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].Minute, 8);

    QString many;
    for (int k = 0; k < 210; ++k) {
        many += known;
    }
    tasks = Decode(TaskList(210, many));
    EXPECT_EQ(tasks.size(), std::size_t(kScheduleTableSize));
}

TEST_F(ScheduleTasksReplyTest, AModelWithoutNamesWritesNothing)
{
    m_context.names = ScheduleNames{};
    Dispatch(TaskList(1, QStringLiteral("00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64")));
    EXPECT_TRUE(QDir(m_dir.path() + QStringLiteral("/Config")).isEmpty());
}

// Older sections stay in the file; the new count says how many tasks count.
TEST_F(ScheduleTasksReplyTest, ANewListReplacesTheEntriesAndKeepsOlderSections)
{
    Dispatch(TaskList(2, QStringLiteral("00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64"
                                        "00 36 18 0B 1E 07 08 0A 03 00 00 00 00 00 00 00 64")));
    Dispatch(TaskList(1, QStringLiteral("00 36 19 01 01 00 00 00 01 00 00 00 00 00 00 00 64")));
    const std::vector<ScheduleTask> tasks = File().Load();
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].TaskId, QStringLiteral("2025-01-01,00:00:00,713"));
    EXPECT_EQ(ProfileIni::GetInt(File().Path(), QStringLiteral("2024-11-30,07:08:10,713"),
                                 QStringLiteral("Minute"), -1),
              8);
}

// A chain task is named by the PC's clock at each report: reports of the same device table keep
// the file at the table's size instead of adding a section each time.
TEST_F(ScheduleTasksReplyTest, RepeatedReportsDoNotGrowTheFile)
{
    const QByteArray report =
        TaskList(2, QStringLiteral("60 36 00 5A 00 0A 00 00 01 00 00 00 00 00 00 00 64"
                                   "00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64"));
    for (int second = 0; second < 30; ++second) {
        m_context.now = kNow.addSecs(second);
        Dispatch(report);
    }
    EXPECT_EQ(
        ProfileIni::SectionNames(File().Path()),
        (QStringList{QStringLiteral("ScheduleTask-713"), QStringLiteral("2024-11-30,07:08:09,713"),
                     QStringLiteral("2026-05-06,12:01:28,713")}));
    EXPECT_EQ(File().TaskIds().size(), 2);
}

TEST_F(ScheduleTasksReplyTest, AFileThatCannotBeWrittenIsReported)
{
    RecordingMessageBox boxes;
    m_context.modelFolder = m_dir.path() + QStringLiteral("/missing/folder");
    QFile blocker(m_dir.path() + QStringLiteral("/missing"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Dispatch(TaskList(1, QStringLiteral("00 36 18 0B 1E 07 08 09 03 00 00 00 00 00 00 00 64")));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("ScheduleSaveFailText")});
}

} // namespace

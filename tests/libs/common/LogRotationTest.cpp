/*
 * Tests how a log file that has grown past the set size is renamed to a numbered file, optionally
 * packed, and replaced by a fresh one. Records of a fixed length make the rotation points
 * predictable, so each test can work out which record numbers belong in which file. Number 1 is
 * the newest rotated file, and higher numbers are older. Tests of archives end the library before
 * looking at the folder, because packing must be finished by then. Further tests cover several
 * writing threads and a rotation that cannot open its new file.
 */
#include "CommonTestSupport.h"
#include "ZR_Common.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using common_test::FileExists;
using common_test::ReadWholeFile;
using common_test::RunProgram;

// Every record is 64 bytes: "rot.Error: line NNNNNN " and padding, then "\n". With a rotate size
// of 1024 the 17th record makes a file larger than that, so each rotated file holds 17 records.
constexpr int kRecordsPerFile = 17;
// 41 fills the record up: "rot.Error: " 11, "line " 5, number 6, padding 41 and line ending 1 make
// 64.
const std::string kPadding(41, 'x');

std::string Record(int n)
{
    // Must match what the logger makes of WriteRecords, which passes only the part between
    // "rot.Error: " and the line ending.
    char text[80];
    std::snprintf(text, sizeof text, "rot.Error: line %06d%s\n", n, kPadding.c_str());
    return text;
}

std::string Records(int first, int last)
{
    std::string text;
    for (int n = first; n <= last; ++n) {
        text += Record(n);
    }
    return text;
}

void WriteRecords(int first, int last)
{
    for (int n = first; n <= last; ++n) {
        ZR_Log("rot", 1, "line %06d%s", n, kPadding.c_str());
    }
}

class LogRotation : public common_test::LoggerDefaults
{
protected:
    void SetUp() override
    {
        LoggerDefaults::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_base = m_dir.filePath("app.log").toStdString();
        ZR_LogSetTimeFormat(0);
        // The default "\r\n" would make each record 65 bytes, and 16 of them, 1040 bytes, would
        // already pass the rotate size.
        ZR_LogSetEOL("\n");
        ZR_LogSetRotateSize(1024);
        ASSERT_EQ(ZR_LogSetOutputFile(m_base.c_str()), 0);
    }

    std::string Numbered(int n, bool archive) const
    {
        return m_base + "." + std::to_string(n) + (archive ? ".zip" : "");
    }

    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files)) {
            names.insert(name.toStdString());
        }
        return names;
    }

    static std::set<std::string> Names(const std::string& base, int count, bool archive)
    {
        // The current file is part of the set: "app.log" with a count of 2 and archives gives
        // app.log, app.log.1.zip and app.log.2.zip.
        std::set<std::string> names{base};
        for (int n = 1; n <= count; ++n) {
            names.insert(base + "." + std::to_string(n) + (archive ? ".zip" : ""));
        }
        return names;
    }

    static void RequireGzip()
    {
        if (!common_test::ProgramAvailable("gzip") || !common_test::ProgramAvailable("zcat")) {
            GTEST_SKIP() << "gzip and zcat are needed to check the archives";
        }
    }

    // Checks archives with gzip itself and returns what zcat makes of them, in the order given.
    static std::string Unpacked(const std::vector<std::string>& archives)
    {
        std::vector<std::string> test = {"gzip", "-t"};
        std::vector<std::string> unpack = {"zcat"};
        // One zcat call joins the unpacked texts in argument order, so a list from oldest to
        // newest gives the log in the order it was written.
        test.insert(test.end(), archives.begin(), archives.end());
        unpack.insert(unpack.end(), archives.begin(), archives.end());
        EXPECT_EQ(RunProgram(test), 0) << archives.front();
        std::string text;
        EXPECT_EQ(RunProgram(unpack, &text), 0) << archives.front();
        return text;
    }

    QTemporaryDir m_dir;
    std::string m_base;
};

TEST_F(LogRotation, SeventeenRotationsKeepSixteenNumberedFiles)
{
    ZR_LogSetAutoArchive(0);
    // 17 * 17 + 5 = 294 records cause 17 rotations and leave records 290 to 294 in the current
    // file.
    const int total = kRecordsPerFile * 17 + 5;
    WriteRecords(1, total);
    ZR_LogFlush();

    EXPECT_EQ(Files(), Names("app.log", 16, false));
    EXPECT_EQ(ReadWholeFile(m_base), Records(total - 4, total));
    for (int n = 1; n <= 16; ++n) {
        // File 1 ends at record 17 * 17 = 289 and file 16 at 17 * 2 = 34. Records 1 to 17 were in
        // a seventeenth file, which is gone.
        const int last = kRecordsPerFile * (18 - n);
        EXPECT_EQ(ReadWholeFile(Numbered(n, false)), Records(last - kRecordsPerFile + 1, last))
            << "file " << n;
    }
}

TEST_F(LogRotation, RotationWaitsForTheRecordThatCrossesTheSize)
{
    ZR_LogSetAutoArchive(0);
    // 16 records are exactly 1024 bytes, which is not yet larger than the rotate size.
    WriteRecords(1, kRecordsPerFile - 1);
    EXPECT_FALSE(FileExists(Numbered(1, false)));
    WriteRecords(kRecordsPerFile, kRecordsPerFile);
    // The crossing record goes into the old file, and rotation leaves that file complete without a
    // flush.
    EXPECT_EQ(ReadWholeFile(Numbered(1, false)), Records(1, kRecordsPerFile));
    ZR_LogFlush();
    EXPECT_EQ(ReadWholeFile(m_base), "");
}

TEST_F(LogRotation, NoRotationWhenOffOrSizeZero)
{
    ZR_LogSetAutoArchive(0);
    struct Case
    {
        int autoRotate;
        int size;
    };
    for (const Case c : {Case{0, 1024}, Case{1, 0}, Case{1, -5}}) {
        ZR_LogSetAutoRotate(c.autoRotate);
        ZR_LogSetRotateSize(c.size);
        // Adds 51 records, 3264 bytes, per case to the same file. It is already past 1024 bytes
        // when the second case starts, so a rotation there would show at the first record.
        WriteRecords(1, kRecordsPerFile * 3);
        EXPECT_EQ(Files(), std::set<std::string>{"app.log"})
            << "auto-rotate " << c.autoRotate << " size " << c.size;
    }
}

TEST_F(LogRotation, ArchivesAreGzipFilesOfTheRotatedText)
{
    RequireGzip();
    const int total = kRecordsPerFile * 3 + 2;
    WriteRecords(1, total);
    // Ends the library so that pending archives are complete before the folder is listed.
    libZR_Common_Fini();

    EXPECT_EQ(Files(), Names("app.log", 3, true));
    EXPECT_EQ(ReadWholeFile(m_base), Records(total - 1, total));
    for (int n = 1; n <= 3; ++n) {
        // Of 53 records, archive 3 holds 1 to 17, archive 1 holds 35 to 51, and the last two stay
        // in the current file.
        const int last = kRecordsPerFile * (4 - n);
        EXPECT_EQ(Unpacked({Numbered(n, true)}), Records(last - kRecordsPerFile + 1, last))
            << "archive " << n;
    }
}

TEST_F(LogRotation, ArchiveCountIsLimited)
{
    RequireGzip();
    ZR_LogSetMaxArchives(2);
    WriteRecords(1, kRecordsPerFile * 4);
    libZR_Common_Fini();

    // Record 68 causes the fourth rotation, so app.log is present but empty. Archive 2 holds
    // records 35 to 51 and archive 1 holds 52 to 68; the two older ones were dropped.
    EXPECT_EQ(Files(), Names("app.log", 2, true));
    EXPECT_EQ(Unpacked({Numbered(2, true)}), Records(2 * kRecordsPerFile + 1, 3 * kRecordsPerFile));
    EXPECT_EQ(Unpacked({Numbered(1, true)}), Records(3 * kRecordsPerFile + 1, 4 * kRecordsPerFile));
}

// Every thread's records appear once each and in order across the archives, oldest first, and the
// current file.
TEST_F(LogRotation, ConcurrentWritersLoseNoLineAcrossRotationsAndArchives)
{
    RequireGzip();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2500;
    // A record here is 22 bytes, so 187 of them pass 4096 bytes and the 10000 records rotate 53
    // times. The archive limit lies far above that, so none is dropped.
    ZR_LogSetRotateSize(4096);
    ZR_LogSetMaxArchives(1000);
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int n = 0; n < kPerThread; ++n) {
                ZR_Log("rot", 1, "t%d n%06d", t, n);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    libZR_Common_Fini();

    const std::set<std::string> files = Files();
    const int archives = static_cast<int>(files.size()) - 1;
    ASSERT_GT(archives, 10);
    // The numbers must run from 1 without a gap, and no unpacked rotated file may be left over.
    ASSERT_EQ(files, Names("app.log", archives, true));
    std::vector<std::string> oldestFirst;
    for (int n = archives; n >= 1; --n) {
        oldestFirst.push_back(Numbered(n, true));
    }
    const std::string all = Unpacked(oldestFirst) + ReadWholeFile(m_base);

    std::map<int, int> next;
    const QRegularExpression line(R"(rot\.Error: t(\d) n(\d{6})\n)");
    size_t lines = 0;
    for (auto it = line.globalMatch(QString::fromStdString(all)); it.hasNext(); ++lines) {
        const auto match = it.next();
        const int thread = match.captured(1).toInt();
        const int number = match.captured(2).toInt();
        // A new map entry starts at 0, the first number of each thread. A lost, repeated or
        // swapped record breaks the sequence for its thread.
        ASSERT_EQ(number, next[thread]) << "thread " << thread;
        next[thread] = number + 1;
    }
    EXPECT_EQ(lines, static_cast<size_t>(kThreads * kPerThread));
    // The pattern would pass over broken text between records; the total length shows there is
    // none.
    EXPECT_EQ(all.size(), lines * std::string("rot.Error: t0 n000000\n").size());
}

// When the new file cannot be made, the old one stays in use: no record is dropped, and the next
// record after the cause is gone rotates.
TEST_F(LogRotation, NewFileThatCannotBeOpenedKeepsTheOldOneInUse)
{
    ZR_LogSetAutoArchive(0);
    const int result = common_test::RunInChild([] {
        WriteRecords(1, 10);
        rlimit original{};
        getrlimit(RLIMIT_NOFILE, &original);
        // dup returns the lowest free descriptor. With the limit set to that number a further open
        // fails, while files already open, such as the log, keep working.
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit exhausted = original;
        // Only the soft limit is lowered, so the child can raise it to the original again.
        exhausted.rlim_cur = static_cast<rlim_t>(lowestFree);
        if (setrlimit(RLIMIT_NOFILE, &exhausted) != 0) {
            return common_test::kChildSkipped;
        }
        // Record 17 passes the size, but the new file cannot be opened, so records up to 30 go on
        // into the old one.
        WriteRecords(11, 30);
        setrlimit(RLIMIT_NOFILE, &original);
        // Record 31 still goes into the old file and then rotates it; record 32 is the first in
        // the new one.
        WriteRecords(31, 32);
        // The child leaves through _exit, so its last record has to be flushed here.
        ZR_LogFlush();
        return 0;
    });
    if (result == common_test::kChildSkipped) {
        GTEST_SKIP() << "could not limit the open files of a child process";
    }
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Files(), Names("app.log", 1, false));
    EXPECT_EQ(ReadWholeFile(Numbered(1, false)), Records(1, 31));
    EXPECT_EQ(ReadWholeFile(m_base), Records(32, 32));
}

} // namespace

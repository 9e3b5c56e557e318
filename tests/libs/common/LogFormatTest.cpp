/*
 * Tests the text the logger writes for one record: layout, colours, time stamps, line ending, and
 * where the output goes. The fixture resets the logger, points it at a file in a temporary folder,
 * and lets each test read back just what was added since its last look. Most settings are global
 * and stay in force until changed, so a test sets what it depends on before it logs. The later
 * tests change the output itself, with names that select streams, new folders, UTF-16 names and a
 * file that cannot be opened.
 */
#include "CommonTestSupport.h"
#include "ZR_Common.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using common_test::FileExists;
using common_test::LogCapture;
using common_test::ReadWholeFile;

class LogFormat : public common_test::LoggerDefaults
{
protected:
    void SetUp() override
    {
        // The base class comes first because its reset calls Fini, which would send the output
        // back to standard error.
        LoggerDefaults::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("format.log").toStdString();
        ASSERT_EQ(ZR_LogSetOutputFile(m_path.c_str()), 0);
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // The records written since the last call.
    std::string Written()
    {
        // The flush brings buffered records into the file before it is read. The file must only
        // grow: after two records of 20 bytes read one at a time, the second call returns bytes 20
        // to 39, but a file shorter than m_seen would make substr throw.
        ZR_LogFlush();
        const std::string all = ReadWholeFile(m_path);
        const std::string fresh = all.substr(m_seen);
        m_seen = all.size();
        return fresh;
    }

    QTemporaryDir m_dir;
    std::string m_path;
    size_t m_seen = 0;
};

TEST_F(LogFormat, RecordLayoutByFormatLevelAndModule)
{
    struct Case
    {
        int outputFormat;
        int timeFormat;
        const char* module;
        int level;
        const char* pattern;
    };
    // Output format 1 drops the level name and colours the record, unless the module is null, when
    // the level name takes its place. Levels without a name print "Unknown", and time format 9
    // acts like 0. The coloured rows are ordinary strings, so "\x1b" is the escape byte itself and
    // the pattern's backslashes are doubled. The colour is reset before the line ending.
    const Case cases[] = {
        {0, 0, "ZR_Player", 1, R"(ZR_Player\.Error: value 42\r\n)"},
        {0, 0, nullptr, 1, R"(Error: value 42\r\n)"},
        {0, 0, "m", 2, R"(m\.Critical: value 42\r\n)"},
        {0, 0, "m", 3, R"(m\.Warning: value 42\r\n)"},
        {0, 0, "m", 0, R"(m\.Unknown: value 42\r\n)"},
        {0, 0, "m", -4, R"(m\.Unknown: value 42\r\n)"},
        {1, 0, "ZR_Common", 2, "\x1b\\[1;31mZR_Common: value 42\x1b\\[0m\\r\\n"},
        {1, 0, "m", 1, "\x1b\\[1;31mm: value 42\x1b\\[0m\\r\\n"},
        {1, 0, "m", 3, "\x1b\\[1;33mm: value 42\x1b\\[0m\\r\\n"},
        {1, 0, nullptr, 3, "\x1b\\[1;33mWarning: value 42\x1b\\[0m\\r\\n"},
        {0, 1, "m", 1, R"(\[[ \d]{6}\.\d{6}\] m\.Error: value 42\r\n)"},
        {0, 2, "m", 1, R"(\[\d{2}:\d{2}:\d{2} UTC\] m\.Error: value 42\r\n)"},
        {0, 3, "m", 1, R"(\[\d{2}:\d{2}:\d{2}\] m\.Error: value 42\r\n)"},
        {0, 4, "m", 1, R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} UTC\] m\.Error: value 42\r\n)"},
        {0, 5, "ZR_Player", 1,
         R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] ZR_Player\.Error: value 42\r\n)"},
        {0, 9, "m", 1, R"(m\.Error: value 42\r\n)"},
        {1, 1, "m", 1, "\x1b\\[1;31m\\[[ \\d]{6}\\.\\d{6}\\] m: value 42\x1b\\[0m\\r\\n"},
    };
    for (const Case& c : cases) {
        ZR_LogSetOutputFormat(c.outputFormat);
        ZR_LogSetTimeFormat(c.timeFormat);
        ZR_Log(c.module, c.level, "value %d", 42);
        // Takes this case's record out of the way, so the anchored pattern of the next case sees a
        // single record.
        const std::string record = Written();
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(c.pattern));
        EXPECT_TRUE(pattern.match(QString::fromStdString(record)).hasMatch())
            << "format " << c.outputFormat << " time " << c.timeFormat << " level " << c.level
            << ": " << record;
    }
}

TEST_F(LogFormat, ColourCodesByLevel)
{
    ZR_LogSetOutputFormat(1);
    ZR_LogSetTimeFormat(0);
    // The threshold is raised so that levels up to 7 get through; at the default, level 4 is
    // already dropped.
    ZR_LogSetLevel(100);
    const char* colours[] = {"37", "31", "31", "33", "32", "34", "35", "37"};
    for (int level = 0; level <= 7; ++level) {
        ZR_Log("m", level, nullptr);
        // The null format leaves the message empty. For level 1 the result is ESC "[1;31mm: " ESC
        // "[0m" and the line ending: the first m closes the colour code, the second is the module
        // name.
        EXPECT_EQ(Written(), std::string("\x1b[1;") + colours[level] + "mm: \x1b[0m\r\n");
    }
}

TEST_F(LogFormat, TimeFormatOneCountsUpFromLoad)
{
    ZR_LogSetTimeFormat(1);
    ZR_Log("m", 1, "first");
    ZR_Log("m", 1, "second");
    const QString text = QString::fromStdString(Written());
    const QRegularExpression stamp(R"(\[ *(\d+\.\d{6})\])");
    std::vector<double> times;
    for (auto it = stamp.globalMatch(text); it.hasNext();) {
        times.push_back(it.next().captured(1).toDouble());
    }
    ASSERT_EQ(times.size(), 2u);
    // Two quick records may carry the same microsecond, so equal times pass.
    EXPECT_LE(times[0], times[1]);
}

TEST_F(LogFormat, ThresholdDropsRecordsWithoutFormattingThem)
{
    // A pointer that formatting would dereference: only an unformatted record survives it.
    const char* invalid = reinterpret_cast<const char*>(16);
    ZR_Log("m", 4, "%s", invalid);
    EXPECT_EQ(Written(), "");
    {
        const LogCapture capture;
        // Has to follow the LogCapture, whose constructor opens the threshold to the debug level.
        ZR_LogSetLevel(3);
        ZR_Log("m", 4, "%s", invalid);
        ZR_Log("m", 3, "passes");
        ASSERT_EQ(LogCapture::Records().size(), 1u);
        EXPECT_EQ(LogCapture::Records()[0].text, "passes");
    }
    // A null callback is accepted and silences the logger, even for an error.
    ZR_LogSetCallback(nullptr);
    EXPECT_EQ(ZR_LogGetCallback(), nullptr);
    ZR_Log("m", 1, "nothing");
    EXPECT_EQ(Written(), "");
}

TEST_F(LogFormat, LineTerminatorUpTo255Bytes)
{
    ZR_LogSetTimeFormat(0);
    EXPECT_EQ(ZR_LogSetEOL("\n"), 0);
    ZR_Log("m", 1, "a");
    EXPECT_EQ(Written(), "m.Error: a\n");

    const std::string longest(255, '~');
    // 255 bytes is the longest ending taken. At 256 bytes, or with null, the call returns -1 and
    // the earlier ending stays; an empty ending is valid and lets records run together.
    EXPECT_EQ(ZR_LogSetEOL(longest.c_str()), 0);
    EXPECT_EQ(std::string(ZR_LogGetEOL()), longest);
    EXPECT_EQ(ZR_LogSetEOL(std::string(256, '!').c_str()), -1);
    EXPECT_EQ(ZR_LogSetEOL(nullptr), -1);
    EXPECT_EQ(std::string(ZR_LogGetEOL()), longest);
    EXPECT_EQ(ZR_LogSetEOL(""), 0);
    ZR_Log("m", 1, "b");
    EXPECT_EQ(Written(), "m.Error: b");
}

TEST_F(LogFormat, LongMessagesAreWrittenWhole)
{
    ZR_LogSetTimeFormat(0);
    const std::string message(5000, 'x');
    // The bar after the 5000 characters shows that the end of the message was not cut off.
    ZR_Log("m", 1, "%s|", message.c_str());
    EXPECT_EQ(Written(), "m.Error: " + message + "|\r\n");
}

TEST_F(LogFormat, NumbersUseTheCLocaleOnceInitialised)
{
    // The second locale is tried only if the first is not installed.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ZR_LogSetTimeFormat(0);
    ZR_Log("m", 1, "%.1f", 1.5);
    EXPECT_EQ(Written(), "m.Error: 1,5\r\n");
    // The fixture's reset ended the library, so this is a first Init and returns 0. From here on
    // the decimal comma of the process locale no longer reaches the log.
    ASSERT_EQ(libZR_Common_Init(), 0);
    ZR_Log("m", 1, "%.1f", 1.5);
    EXPECT_EQ(Written(), "m.Error: 1.5\r\n");
    // The locale belongs to the whole process and would otherwise change the numbers in later
    // tests.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(LogFormat, OutputNamesSelectStreamsNothingOrFiles)
{
    for (const char* name : {"stderr", "stdout", "null", ""}) {
        EXPECT_EQ(ZR_LogSetOutputFile(name), 0);
        EXPECT_STREQ(ZR_LogGetOutputFile(), name);
        ZR_Log("m", 1, "to %s", name);
        ZR_LogFlush();
    }
    // "null" is a reserved name and must not create a file in the working folder. The fixture's
    // file stays empty, since none of the four names writes to it.
    EXPECT_FALSE(FileExists("null"));
    EXPECT_EQ(ReadWholeFile(m_path), "");

    // Missing parent folders are created along with the log file.
    const std::string nested = Path("a/b/c/nested.log");
    EXPECT_EQ(ZR_LogSetOutputFile(nested.c_str()), 0);
    ZR_Log("m", 1, "in a new folder chain");
    ZR_LogFlush();
    EXPECT_NE(ReadWholeFile(nested).find("in a new folder chain"), std::string::npos);
    EXPECT_EQ(ZR_LogGetOutputFd(), 2);
}

TEST_F(LogFormat, WideOutputNameIsKeptInBothForms)
{
    const std::u16string wide = m_dir.filePath(QStringLiteral("журнал.log")).toStdU16String();
    const std::string utf8 = m_dir.filePath(QStringLiteral("журнал.log")).toStdString();
    ASSERT_EQ(ZR_LogSetOutputFileW(wide.c_str()), 0);
    EXPECT_EQ(std::string(ZR_LogGetOutputFile()), utf8);
    EXPECT_EQ(std::u16string(ZR_LogGetOutputFileW()), wide);
    ZR_Log("m", 1, "wide");
    ZR_LogFlush();
    EXPECT_TRUE(FileExists(utf8));

    // A low surrogate on its own cannot be turned into UTF-8, so the call fails and the previous
    // name stays in use.
    const char16_t lone[] = {u'x', 0xDC00, 0};
    EXPECT_EQ(ZR_LogSetOutputFileW(lone), -1);
    EXPECT_EQ(std::string(ZR_LogGetOutputFile()), utf8);
}

TEST_F(LogFormat, UnopenableFileDropsRecordsUntilAnOpenSucceeds)
{
    // A plain file stands where the path needs a folder, so the log's folder cannot be created.
    const std::string blocker = Path("blocker");
    common_test::WriteWholeFile(blocker, "a file where a folder should be");
    const std::string path = blocker + "/late.log";
    EXPECT_EQ(ZR_LogSetOutputFile(path.c_str()), -1);
    EXPECT_EQ(std::string(ZR_LogGetOutputFile()), path);
    ZR_LogSetTimeFormat(0);
    ZR_Log("m", 1, "dropped");

    std::remove(blocker.c_str());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocker)));
    // The new record makes the logger try the open again. The earlier one was not held back for
    // later, so the file has only this line.
    ZR_Log("m", 1, "kept");
    ZR_LogFlush();
    EXPECT_EQ(ReadWholeFile(path), "m.Error: kept\r\n");
}

TEST_F(LogFormat, FiniClosesTheFileAndReturnsToStandardError)
{
    ZR_LogSetTimeFormat(0);
    ZR_Log("m", 1, "before fini");
    // No flush comes before the file is read: Fini itself must write out what is pending.
    libZR_Common_Fini();
    EXPECT_STREQ(ZR_LogGetOutputFile(), "stderr");
    EXPECT_EQ(std::u16string(ZR_LogGetOutputFileW()), u"stderr");
    EXPECT_EQ(ReadWholeFile(m_path), "m.Error: before fini\r\n");
}

// Uses no fixture, so when run alone it sees the library's own starting values and not those set
// by a reset.
TEST(LogDefaults, AsDocumented)
{
    EXPECT_EQ(ZR_LogGetCallback(), &ZR_LogDefaultCallback);
    EXPECT_STREQ(ZR_LogGetOutputFile(), "stderr");
    EXPECT_EQ(ZR_LogGetOutputFormat(), 0);
    EXPECT_EQ(ZR_LogGetTimeFormat(), 1);
    EXPECT_STREQ(ZR_LogGetEOL(), "\r\n");
    EXPECT_EQ(ZR_LogGetThreadSafe(), 1);
    EXPECT_EQ(ZR_LogGetAutoRotate(), 1);
    EXPECT_EQ(ZR_LogGetRotateSize(), 1048576);
    EXPECT_EQ(ZR_LogGetAutoArchive(), 1);
}

} // namespace

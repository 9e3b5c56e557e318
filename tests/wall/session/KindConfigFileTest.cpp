/*
 * Checks that RewriteKindSection swaps one section of a settings file as a whole: what the
 * callback saves becomes the section, the other sections stay, and a failed write returns false
 * and leaves the old section. Each test writes a file with Put, runs the rewrite with a save
 * callback and reads the file back through ProfileIni.
 */
#include "wall/session/KindConfigFile.h"

#include "ProfileIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

constexpr char kSection[] = "PROCESSOR_CONFIG";

// Holds the size a file of this process may grow to while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write
        // fails with an error that the code under test can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit drops. The hard limit stays as read, so the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

class KindConfigFileTest : public testing::Test
{
protected:
    // The bytes go in through QFile and the cache is cleared, so that ProfileIni next reads
    // exactly this text.
    QString Put(const QByteArray& bytes) const
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ProfileIni::ClearCache();
        return m_path;
    }

    // The state save of the new kind: two keys, one of them already in the file.
    static void SaveTwoKeys(const QString& scratch)
    {
        ProfileIni::WriteString(scratch, kSection, "Language", "2");
        ProfileIni::WriteString(scratch, kSection, "Device_Model", "9");
    }

    QTemporaryDir m_dir;
    // Built from m_dir, so it must stay declared after it.
    QString m_path = m_dir.filePath("ConfigInfo_P.ini");
};

TEST_F(KindConfigFileTest, TheSectionHoldsOnlyWhatTheSaveWroteAndTheRestOfTheFileStays)
{
    const QString path =
        Put("[Other]\nkeep=1\n[processor_config]\nLANGUAGE=0\nSaveMode3_State=1\n[Tail]\nt=2\n");
    EXPECT_TRUE(RewriteKindSection(path, kSection, SaveTwoKeys));
    // LANGUAGE keeps its old spelling although the save wrote Language, and SaveMode3_State is
    // gone because the save did not write it.
    EXPECT_EQ(ProfileIni::KeyNames(path, kSection), QStringList({"LANGUAGE", "Device_Model"}));
    EXPECT_EQ(ProfileIni::GetString(path, kSection, "Language"), "2");
    EXPECT_EQ(ProfileIni::GetString(path, kSection, "Device_Model"), "9");
    EXPECT_EQ(ProfileIni::GetString(path, "Other", "keep"), "1");
    EXPECT_EQ(ProfileIni::GetString(path, "Tail", "t"), "2");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"ConfigInfo_P.ini"}));
}

// The kinds whose save writes nothing lose the section whole.
TEST_F(KindConfigFileTest, ASaveThatWritesNothingRemovesTheSection)
{
    const QString path = Put("[PROCESSOR_CONFIG]\nLanguage=0\n[Other]\nkeep=1\n");
    EXPECT_TRUE(RewriteKindSection(path, kSection, [](const QString&) {}));
    EXPECT_EQ(ProfileIni::SectionNames(path), QStringList({"Other"}));
}

// A file that cannot take the new section keeps the old one; the caller learns of it.
TEST_F(KindConfigFileTest, AFailedWriteKeepsThePreviousSection)
{
    // 3000 bytes of padding in another section put a full copy of the file over the 2048-byte
    // limit set below.
    const QByteArray padding(3000, 'p');
    const QString path =
        Put("[PROCESSOR_CONFIG]\nLanguage=0\nSaveMode3_State=1\n[Other]\nbig=" + padding + "\n");
    {
        const FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(RewriteKindSection(path, kSection, SaveTwoKeys));
    }
    // Makes the checks below read the disk and not cached values.
    ProfileIni::ClearCache();
    EXPECT_EQ(ProfileIni::GetString(path, kSection, "Language"), "0");
    EXPECT_EQ(ProfileIni::GetString(path, kSection, "SaveMode3_State"), "1");
    EXPECT_EQ(ProfileIni::GetString(path, "Other", "big").size(), padding.size());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"ConfigInfo_P.ini"}));
}

} // namespace

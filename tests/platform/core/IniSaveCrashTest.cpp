#include "ProfileIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

namespace {

constexpr int kKeys = 3000;

// The file as generation g of the crasher writes it.
QByteArray Generation(int generation)
{
    QByteArray bytes = "[Keys]\n";
    for (int key = 0; key < kKeys; ++key) {
        bytes += "Key" + QByteArray::number(key) + '=' + QByteArray::number(generation) + '-' +
                 QByteArray::number(key) + '\n';
    }
    return bytes;
}

// Runs the crasher beside this test program to its end, waiting at most a minute; the wait
// status, or -1 when it could not start.
int RunCrasher(const QString& file, int generations, int killedSave)
{
    QByteArray program =
        QFile::encodeName(QCoreApplication::applicationDirPath() + "/ini_save_crasher");
    QByteArray path = QFile::encodeName(file);
    QByteArray count = QByteArray::number(generations);
    QByteArray killed = QByteArray::number(killedSave);
    char* argv[] = {program.data(), path.data(), count.data(), killed.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

class IniSaveCrashTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProfileIni::ClearCache();
    }
    void TearDown() override { ProfileIni::ClearCache(); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    QStringList Entries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    QByteArray Bytes(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

class KilledSaveTest : public IniSaveCrashTest, public testing::WithParamInterface<int>
{};

} // namespace

// The save is killed after its copy got a name in the folder and before the rename: the file is
// still the old one and the copy is left, until the next save of that file removes it.
TEST_P(KilledSaveTest, LeavesTheOldFileAndTheNextSaveRemovesItsCopy)
{
    const int killedSave = GetParam();
    const QString path = PathOf("save.ini");
    const int status = RunCrasher(path, killedSave + 2, killedSave);
    ASSERT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "wait status " << status;

    const QStringList copies =
        Entries().filter(QRegularExpression(QStringLiteral("^save\\.ini\\.[A-Za-z0-9]{6}$")));
    ASSERT_EQ(copies.size(), 1) << Entries().join(' ').toStdString();
    EXPECT_EQ(Bytes(copies.front()), Generation(killedSave)) << "killed at the last step";
    const QByteArray old = killedSave == 1 ? QByteArray() : Generation(killedSave - 1);
    EXPECT_EQ(QFileInfo::exists(path), killedSave > 1);
    EXPECT_EQ(Bytes("save.ini"), old);

    ASSERT_TRUE(ProfileIni::WriteString(path, "After", "Key", "new"));
    EXPECT_EQ(Entries(), QStringList{"save.ini"});
    EXPECT_EQ(Bytes("save.ini"), old + "[After]\nKey=new\n");
}

INSTANTIATE_TEST_SUITE_P(KilledSaves, KilledSaveTest, testing::Values(1, 2, 6));

// Only the copies of this file that no running save holds go: not those of other files, not
// names that merely look alike, not links, folders or pipes of that pattern.
TEST_F(IniSaveCrashTest, TheNextSaveRemovesOnlyUnheldCopiesOfItsOwnFile)
{
    Put("save.ini", "[S]\nk=1\n");
    Put("outside.txt", "kept");
    const QStringList stale = {"save.ini.Ab12Cd", "save.ini.ZZZZZZ", "save.ini.000000"};
    const QStringList alike = {"save.ini.bak",     "save.ini.Ab12C",  "save.ini.Ab12Cde",
                               "save.ini.Ab-2Cd",  "save.ini.",       "other.ini.Ab12Cd",
                               "xsave.ini.Ab12Cd", "Save.ini.Ab12Cd", "save.ini.Held12"};
    for (const QString& name : stale + alike) {
        Put(name, "copy");
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("save.ini.Dir123"));
    ASSERT_TRUE(QFile::link(PathOf("outside.txt"), PathOf("save.ini.Lnk123")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("save.ini.Fifo12")).constData(), 0600), 0);
    // A save of another process that is writing its copy holds it locked.
    const int held = ::open(QFile::encodeName(PathOf("save.ini.Held12")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(ProfileIni::WriteString(PathOf("save.ini"), "S", "k", "2"));
    ::close(held);

    QStringList expected = alike + QStringList{"save.ini", "outside.txt", "save.ini.Dir123",
                                               "save.ini.Lnk123", "save.ini.Fifo12"};
    expected.sort();
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(Bytes("save.ini"), "[S]\nk=2\n");
    EXPECT_EQ(Bytes("outside.txt"), "kept");
}

TEST_F(IniSaveCrashTest, AReplacedFileKeepsItsPermissions)
{
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        SCOPED_TRACE(mode);
        Put("perm.ini", "[S]\nk=1\n");
        const QByteArray path = QFile::encodeName(PathOf("perm.ini"));
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        ProfileIni::ClearCache();
        ASSERT_TRUE(ProfileIni::WriteString(PathOf("perm.ini"), "S", "k", "2"));
        struct stat info
        {};
        ASSERT_EQ(::stat(path.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(Bytes("perm.ini"), "[S]\nk=2\n");
    }
}

// A file that holds secrets is owner-only from its first write, whatever the umask lets through,
// and an older copy with wider rights loses them at its next save.
TEST_F(IniSaveCrashTest, AnOwnerOnlyFileIsCreatedAndKeptPrivate)
{
    const mode_t oldMask = ::umask(0022);
    const auto modeOf = [this](const char* name) {
        struct stat info
        {};
        return ::stat(QFile::encodeName(PathOf(name)).constData(), &info) == 0
                   ? info.st_mode & 07777
                   : mode_t{07777};
    };
    ProfileIni::KeepOwnerOnly(PathOf("new.ini"));
    ASSERT_TRUE(ProfileIni::WriteString(PathOf("new.ini"), "S", "k", "1"));
    EXPECT_EQ(modeOf("new.ini"), mode_t{0600});
    {
        ProfileIni::Batch batch;
        ProfileIni::WriteString(PathOf("new.ini"), "S", "k", "2");
        ASSERT_TRUE(batch.Commit());
    }
    EXPECT_EQ(modeOf("new.ini"), mode_t{0600});
    EXPECT_EQ(Bytes("new.ini"), "[S]\nk=2\n");

    Put("wide.ini", "[S]\nk=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("wide.ini")).constData(), 0644), 0);
    ProfileIni::KeepOwnerOnly(PathOf("wide.ini"));
    ASSERT_TRUE(ProfileIni::WriteString(PathOf("wide.ini"), "S", "k", "2"));
    EXPECT_EQ(modeOf("wide.ini"), mode_t{0600});

    ASSERT_TRUE(ProfileIni::WriteString(PathOf("plain.ini"), "S", "k", "1"));
    EXPECT_EQ(modeOf("plain.ini"), mode_t{0644});
    ::umask(oldMask);
}

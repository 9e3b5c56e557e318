/*
 * Checks that a save cut off by SIGKILL leaves a complete scene file. Two reference files, with
 * one and with thirty windows, give the bytes that a whole save produces. Each round forks a child
 * that keeps overwriting a third file with the two scenes in turn, kills it after a growing delay,
 * and compares what is left with both references. The parent never writes the third file itself,
 * so it must drop the ProfileIni cache before it reads what the child left.
 */
#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "scenes/SceneSection.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

const QString kSection = QStringLiteral("PROCESSOR_TYPE_729");

// The source number runs through 1 to 4 to fit the four inputs: window 3 gets 3 % 4 + 1 = 4 and
// window 4 gets 1.
SceneData SceneOf(int windows)
{
    SceneData scene;
    scene.sourceCount = 4;
    scene.inputs.resize(4);
    for (int n = 1; n <= windows; ++n) {
        SceneWindow window;
        window.wallNumber = 1;
        window.windowNumber = n;
        window.source = {0, n % 4 + 1, n % 4 + 1, 0, 0};
        window.wallRect = {n, n, n + 100, n + 100};
        scene.windows.push_back(window);
    }
    return scene;
}

// A child process saves two scenes in turn into one file until it is killed; whenever it is
// killed, the file holds the one scene or the other, whole.
TEST(SceneKillTest, AKilledSaveLeavesTheOldOrTheNewFileNeverACutOne)
{
    TestDataFolder folder;
    const SceneData small = SceneOf(1);
    const SceneData large = SceneOf(30);
    const QString smallFile = folder.Path(QStringLiteral("Config/Small.ini"));
    const QString largeFile = folder.Path(QStringLiteral("Config/Large.ini"));
    ASSERT_TRUE(SceneSection::Write(smallFile, kSection, QString(), small));
    ASSERT_TRUE(SceneSection::Write(largeFile, kSection, QString(), large));
    const QByteArray smallBytes = folder.Read(QStringLiteral("Config/Small.ini"));
    const QByteArray largeBytes = folder.Read(QStringLiteral("Config/Large.ini"));
    // If both scenes gave the same bytes, the comparison after the kill could not tell them apart.
    ASSERT_NE(smallBytes, largeBytes);

    constexpr int kRounds = 8;
    constexpr int kSavesPerChild = 2000;
    const QString file = folder.Path(QStringLiteral("Config/UseConfig1.ini"));
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // With the file of the last round gone, its appearance below proves that this round's
        // child has finished a save. The cache is cleared before the fork because the child
        // inherits a copy of it.
        QFile::remove(file);
        ProfileIni::ClearCache();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int save = 0; save < kSavesPerChild; ++save) {
                // The last argument replaces the section; otherwise windows 2 to 30 of the large
                // scene could remain beside the small one and match neither reference.
                SceneSection::Write(file, kSection, QString(), save % 2 == 0 ? large : small, true);
            }
            // Ends the child at once, so that it neither runs on into the parent's checks nor
            // flushes output buffers copied by the fork.
            _exit(0);
        }
        QElapsedTimer waited;
        waited.start();
        // A kill before the first save would leave no file to compare; the limit of 5 seconds
        // keeps a failing child from hanging the test.
        while (!QFileInfo::exists(file) && waited.elapsed() < 5000) {
            QThread::msleep(1);
        }
        // The delay grows from 3 ms in round 0 to 80 ms in round 7, so that the kills fall at
        // different points of a save.
        QThread::msleep(static_cast<unsigned long>(3 + round * 11));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child finished its saves before it was killed";
        const QByteArray bytes = folder.Read(QStringLiteral("Config/UseConfig1.ini"));
        EXPECT_TRUE(bytes == smallBytes || bytes == largeBytes) << bytes.size() << " bytes";
        ProfileIni::ClearCache();
        const SceneData read = SceneSection::Read(file, kSection, QString());
        EXPECT_TRUE(read.windows.size() == 1 || read.windows.size() == 30);
    }
}

} // namespace

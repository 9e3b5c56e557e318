#include "maintenance/NetscoutStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Reads the file the stand-in tool writes, waiting a bounded time for the detached process.
QByteArray WaitForFile(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.endsWith('\n')) {
                return text;
            }
        }
        QThread::msleep(20);
    }
    return {};
}

} // namespace

TEST(NetscoutStart, StartsTheToolBesideTheProgramWithItsArguments)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Tool/netscout")));
    const QString tool = folder.filePath(QStringLiteral("Tool/netscout/netscout"));
    const QString record = folder.filePath(QStringLiteral("arguments"));
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.tmp\"\necho >> \"$0.tmp\"\n");
    script.write(QByteArray("mv \"$0.tmp\" ") + record.toUtf8() + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(StartNetscout(folder.path()));
    EXPECT_EQ(WaitForFile(record), QByteArray("-f|train|\n"));
}

TEST(NetscoutStart, AMissingToolIsReportedAsNotStarted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(StartNetscout(folder.path()));
}

#include "maintenance/NetscoutStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// A stand-in tool at path that records its arguments in record, as one line.
void WriteStandIn(const QString& path, const QString& record)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.tmp\"\necho >> \"$0.tmp\"\n");
    script.write(QByteArray("mv \"$0.tmp\" ") + record.toUtf8() + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The build puts the tool in "Tool/netscout/" below the program's folder; an install puts it
// beside the program. Either way it gets the same arguments.
TEST(NetscoutStart, StartsTheToolWhereTheBuildOrTheInstallPutsIt)
{
    for (const char* place : {"Tool/netscout/netscout", "netscout"}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString record = folder.filePath(QStringLiteral("arguments"));
        WriteStandIn(folder.filePath(QLatin1String(place)), record);

        ASSERT_TRUE(StartNetscout(folder.path())) << place;
        EXPECT_EQ(WaitForFile(record), QByteArray("-f|train|\n")) << place;
    }
}

TEST(NetscoutStart, AMissingToolIsReportedAsNotStarted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(StartNetscout(folder.path()));
}

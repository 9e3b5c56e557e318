#include "TestDataFolder.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kStartMs = 60000;
constexpr int kEndMs = 30000;

// A data folder whose connection points at loopback, where nothing answers.
void WriteConfig(TestDataFolder& folder)
{
    folder.Write(QStringLiteral("Config/Config.ini"),
                 "[Language]\nLanguage=0\n[CONNECT_CONFIG]\nIP=127.0.0.1\nPort=5600\n"
                 "Connect_Mode=0\nLocalPort=5601\n");
}

// Starts program on the folder, offscreen; it prints "running" once its frame is up.
void Start(QProcess& program, const char* path, const TestDataFolder& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QString::fromLocal8Bit(path), {QStringLiteral("--home"), folder.Path({})});
    ASSERT_TRUE(program.waitForStarted(kStartMs));
}

} // namespace

// A SIGTERM or SIGINT ends the logged-in program as a close does, without the quit question that
// nobody is there to answer: the processor's names and state and the frame's layout are saved,
// and the exit status is 0.
TEST(TerminationTest, SignalSavesWhatACloseSavesAndExitsWithZero)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        TestDataFolder folder;
        WriteConfig(folder);
        QProcess program;
        ASSERT_NO_FATAL_FAILURE(Start(program, MURALINE_TERMINATION_TRIAL, folder));
        QByteArray output;
        while (!output.contains("running") && program.waitForReadyRead(kStartMs)) {
            output += program.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains("running")) << program.readAllStandardError().toStdString();
        const QString state = folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));
        EXPECT_FALSE(QSettings(state, QSettings::IniFormat)
                         .contains(QStringLiteral("PROCESSOR_CONFIG/UserMode1_Name")));

        ASSERT_EQ(::kill(pid_t(program.processId()), signalNumber), 0);
        ASSERT_TRUE(program.waitForFinished(kEndMs)) << signalNumber;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(QSettings(state, QSettings::IniFormat)
                        .contains(QStringLiteral("PROCESSOR_CONFIG/UserMode1_Name")))
            << signalNumber;
        EXPECT_TRUE(QSettings(folder.Path(QStringLiteral("Workspace.ini")), QSettings::IniFormat)
                        .childGroups()
                        .contains(QStringLiteral("Settings")))
            << signalNumber;
    }
}

// The built program ended while its login is shown ends quietly, as a login not made does.
TEST(TerminationTest, SignalDuringTheLoginEndsWithZero)
{
    TestDataFolder folder;
    WriteConfig(folder);
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(Start(program, MURALINE_PROGRAM, folder));
    // The handlers are taken before the login shows; the program prints nothing, so the test
    // waits for its folder to be prepared.
    for (int tries = 0;
         tries < 600 && !QFile::exists(folder.Path(QStringLiteral("Languages/English.ini")));
         ++tries) {
        program.waitForFinished(100);
    }
    ASSERT_EQ(program.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(kEndMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

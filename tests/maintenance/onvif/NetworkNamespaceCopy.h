#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

// A test that sends multicast runs inside a user and network namespace of its own, so that
// nothing it sends leaves the machine: the test program starts a copy of itself there, running
// that one test alone, with only the loopback (up, the multicast groups routed to it).
namespace network_namespace_copy {

inline const char* const kInCopy = "MURALINE_IN_NETWORK_NAMESPACE";

// True in the copy, where the test does its work.
inline bool InCopy()
{
    return qEnvironmentVariableIsSet(kInCopy);
}

// In the test program itself: runs the current test in the copy and expects it to pass; skips,
// with the reason, where no namespace can be made.
inline void RunCurrentTestInCopy()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInCopy), QStringLiteral("1"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QStringLiteral("unshare"),
               {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral("ip link set lo up && ip route add 224.0.0.0/4 dev lo || exit 77; "
                               "exec \"$0\" \"$1\""),
                QCoreApplication::applicationFilePath(),
                QStringLiteral("--gtest_filter=%1.%2")
                    .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    if (!copy.waitForStarted(5000)) {
        GTEST_SKIP() << "unshare is not available to make a network namespace";
    }
    ASSERT_TRUE(copy.waitForFinished(60000));
    const QByteArray output = copy.readAll();
    if (!output.contains("[ RUN      ]")) {
        GTEST_SKIP() << "no network namespace could be made here: " << output.toStdString();
    }
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace network_namespace_copy

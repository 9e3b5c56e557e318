#include "preview/PreviewController.h"

#include "LoopbackPort.h"
#include "SpinEventLoop.h"
#include "preview/MonitorReceiver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

bool Alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

struct Delivered
{
    qint64 sender = 0;
    int tag = 0;
    QByteArray frame;
};

class PreviewControllerTest : public testing::Test
{
protected:
    const int m_port = UnusedLoopbackPort();
    std::vector<Delivered> m_delivered;
    PreviewController m_preview{PreviewController::Hooks{
        [this](qint64 sender, int tag, const QByteArray& f) {
            // A copy, as the view's buffer takes one.
            m_delivered.push_back({sender, tag, QByteArray(f.data(), f.size())});
            return true;
        },
        {},
        [] { return 27; },
        QFileInfo(QStringLiteral(WALLFEED_PATH)).path(),
        m_port}};
    MonitorReceiver& m_receiver = m_preview.Receiver();
};

TEST_F(PreviewControllerTest, WallfeedGetsTheSocketNameThePortAndTheAddresses)
{
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(m_preview.LastProgram().endsWith(QStringLiteral("/wallfeed")));
    EXPECT_EQ(m_preview.LastArguments(),
              (QStringList{m_preview.SocketName(), QString::number(m_port),
                           QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}));
    EXPECT_TRUE(m_preview.SocketName().startsWith(
        QStringLiteral("muraline-%1-").arg(QCoreApplication::applicationPid())));
    EXPECT_TRUE(m_receiver.IsRunning());
    EXPECT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
}

TEST_F(PreviewControllerTest, ASecondStartEndsTheFirstProgramAndTheStopEndsTheLast)
{
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    const qint64 first = m_receiver.ProcessId();
    ASSERT_GT(first, 0);
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    const qint64 second = m_receiver.ProcessId();
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_FALSE(Alive(first));
    m_preview.StopMonitorReceiver();
    EXPECT_FALSE(Alive(second));
    EXPECT_EQ(m_receiver.m_startCount, 0);
}

TEST_F(PreviewControllerTest, AProgramThatCannotStartLeavesTheCounterUp)
{
    PreviewController preview(
        PreviewController::Hooks{{}, {}, [] { return 27; }, QStringLiteral("/nonexistent-folder")});
    MonitorReceiver& receiver = preview.Receiver();
    preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(receiver.IsRunning());
    EXPECT_EQ(receiver.m_startCount, 1);
    preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(receiver.m_startCount, 2);
    preview.StopMonitorReceiver();
    EXPECT_EQ(receiver.m_startCount, 0);
}

TEST_F(PreviewControllerTest, ClosingStopsARunningMonitorReceiver)
{
    std::optional<PreviewController> preview(std::in_place, PreviewController::Hooks{});
    EXPECT_EQ(preview->Display(), nullptr);
    auto receiver = std::make_unique<QProcess>();
    receiver->start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(receiver->waitForStarted(5000));
    const qint64 pid = receiver->processId();
    preview->Receiver().Adopt(std::move(receiver));
    EXPECT_EQ(preview->Receiver().m_startCount, 1);
    preview.reset();
    EXPECT_FALSE(Alive(pid)) << "the receiver outlived the preview";
}

TEST_F(PreviewControllerTest, TheMonitorStreamNeedsAUnicastCardAddress)
{
    for (const char* refused : {"0.0.0.0", "255.255.255.255", "224.0.0.1", "239.1.2.3", "1.2.3",
                                "1.2.3.4.5", "a.b.c.d", "256.1.1.1", ""}) {
        EXPECT_FALSE(m_preview.StartMonitorStream(QString::fromLatin1(refused))) << refused;
    }
    EXPECT_TRUE(m_preview.LastProgram().isEmpty());
}

TEST_F(PreviewControllerTest, TheListenerFeedsTheHandOffEntryWithFramesOfTheStartedWallfeed)
{
    const int port = UnusedLoopbackPort();
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
    // A wallfeed that the test starts itself is refused by the listener: the controller did not
    // start it.
    QProcess stranger;
    stranger.start(m_preview.LastProgram(),
                   {m_preview.SocketName(), QString::number(port), QStringLiteral("127.0.0.1"),
                    QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(stranger.waitForStarted(5000));
    EXPECT_TRUE(SpinEventLoop([this] { return m_preview.Listener().Refused() == 1; }, 5000));
    EXPECT_TRUE(stranger.waitForFinished(3000)); // refused, it ends at its next tick
    const qint64 started = m_receiver.ProcessId();
    ASSERT_EQ(QProcess::execute(QStringLiteral("python3"),
                                {QStringLiteral(SOURCE_DIR "/../receivers/wall_stream_sender.py"),
                                 QString::number(m_port), QStringLiteral("--frames"),
                                 QStringLiteral("2")}),
              0);
    ASSERT_TRUE(SpinEventLoop([this] { return m_delivered.size() >= 2; }, 10000));
    for (const Delivered& d : m_delivered) {
        EXPECT_EQ(d.sender, started);
        EXPECT_EQ(d.tag, 1);
        ASSERT_EQ(d.frame.size(), 1843200);
        const auto* p = reinterpret_cast<const std::uint8_t*>(d.frame.constData());
        EXPECT_EQ(p[(1000 * 320 + 100) * 3], 100);            // blue = x
        EXPECT_EQ(p[(1000 * 320 + 100) * 3 + 1], 1000 & 255); // green = y
    }
}

} // namespace

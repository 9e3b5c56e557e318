/*
 * Runs PlayerCore with a ScreenSaverInhibitor against a private D-Bus session bus and checks which
 * calls reach the screen saver service. The fixture starts a dbus-daemon, reads its address and
 * puts a fake service on a second thread; the cores under test are given that address. Opening and
 * closing players makes the fake record calls under a mutex, and the test's thread reads them
 * back. The last test gives an address where no bus listens and checks the log instead.
 */
#include "CommonTestSupport.h"
#include "PlayerCore.h"
#include "RecordingDecoder.h"
#include "ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using player_test::RecordingPorts;

// The desktop's ScreenSaver service as far as keep-awake uses it: it records each call and
// answers Inhibit with the cookie 42.
class FakeScreenSaver final : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // False tells Qt that the message was not handled, so the caller gets an error reply from
        // Qt instead.
        if (message.interface() != QLatin1String("org.freedesktop.ScreenSaver")) {
            return false;
        }
        QStringList call{message.member()};
        for (const QVariant& argument : message.arguments()) {
            call << argument.toString();
        }
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_calls.push_back(call.join(' ').toStdString());
        }
        // The call is recorded before the reply goes out, so a caller that waited for the reply
        // finds its call in Calls(). The cookie is unsigned because the interface defines it as a
        // 32-bit unsigned number.
        connection.send(message.member() == QLatin1String("Inhibit")
                            ? message.createReply(QVariant::fromValue(42u))
                            : message.createReply());
        return true;
    }
    Strings Calls() const
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }

private:
    mutable std::mutex m_lock;
    Strings m_calls;
};

// A session bus of the test's own, with the fake service answering on a thread of its own (the
// players' calls block the test's thread until they are answered).
class PrivateSessionBus : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!common_test::ProgramAvailable("dbus-daemon")) {
            GTEST_SKIP() << "dbus-daemon is needed to run a private session bus";
        }
        // Without forking the daemon stays this QProcess's child, so TearDown can end it;
        // descriptor 1 sends the address to the output read below.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted(5000));
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
        address = daemon.readLine().trimmed().toStdString();
        ASSERT_FALSE(address.empty());
        QDBusConnection bus =
            QDBusConnection::connectToBus(QString::fromStdString(address), "fake_screensaver");
        ASSERT_TRUE(bus.isConnected());
        // The move comes before the registration, so from the first message on the service is
        // called on its own thread.
        service.moveToThread(&serviceThread);
        serviceThread.start();
        // The object is in place before the name is taken, so whoever finds the name also finds
        // the object.
        ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/ScreenSaver", &service));
        ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
    }
    void TearDown() override
    {
        // This runs after a skipped SetUp too, when neither the thread nor the daemon was started.
        // The thread must be stopped here, since a QThread may not be destroyed while it runs.
        QDBusConnection::disconnectFromBus("fake_screensaver");
        serviceThread.quit();
        serviceThread.wait(5000);
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(5000);
        }
    }

    std::unique_ptr<zr::player::PlayerCore> MakeCore()
    {
        return std::make_unique<zr::player::PlayerCore>(
            std::make_unique<RecordingPorts>(), std::chrono::milliseconds(1000),
            std::make_unique<zr::player::ScreenSaverInhibitor>(address));
    }

    QProcess daemon;
    std::string address;
    QThread serviceThread;
    FakeScreenSaver service;
};

TEST_F(PrivateSessionBus, TheFirstPlayerInhibitsAndTheLastOneWithdrawsIt)
{
    auto core = MakeCore();
    const int first = core->Open("rtsp://192.0.2.1/a");
    EXPECT_EQ(service.Calls(), Strings{"Inhibit MURALINE Playing video"});
    const int second = core->Open("rtsp://192.0.2.1/b");
    core->Close(first);
    EXPECT_EQ(service.Calls(), Strings{"Inhibit MURALINE Playing video"});
    // Only now does the count of open players reach zero, and the cookie from the Inhibit reply
    // comes back as the argument.
    core->Close(second);
    EXPECT_EQ(service.Calls(), (Strings{"Inhibit MURALINE Playing video", "UnInhibit 42"}));

    // Again for the next player; the core's end withdraws what its players still hold.
    core->Open("rtsp://192.0.2.1/c");
    core.reset();
    EXPECT_EQ(service.Calls(), (Strings{"Inhibit MURALINE Playing video", "UnInhibit 42",
                                        "Inhibit MURALINE Playing video", "UnInhibit 42"}));
}

TEST(KeepAwake, WithoutASessionBusPlayersOpenAndTheFailureIsLoggedOnce)
{
    common_test::LogCapture capture;
    zr::player::PlayerCore core(std::make_unique<RecordingPorts>(), std::chrono::milliseconds(1000),
                                std::make_unique<zr::player::ScreenSaverInhibitor>(
                                    "unix:path=/nonexistent/muraline-test-bus"));
    // The second round opens a first player again, which must work but add no second warning.
    for (int round = 0; round < 2; ++round) {
        const int id = core.Open("rtsp://192.0.2.1/a");
        EXPECT_GT(id, 0);
        core.Close(id);
    }
    const auto records = capture.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, ZR_LOG_WARNING);
    EXPECT_EQ(records[0].text, "The screen may blank while players play: no session bus");
}

} // namespace

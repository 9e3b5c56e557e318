/*
 * Exercises the serial port class against a simulated device at the far end of a pty pair, with
 * the test thread acting as the UI thread. Bytes go from the device through the port's monitoring
 * thread to a handler that runs while the test spins its event loop, so several tests depend on
 * where they spin and where they merely sleep. One fixture covers delivery, writing, closing and
 * reopening; the other kills the pair and checks how the loss is reported. The plain tests check
 * settings values, failed set-ups and the error box.
 */
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "PtyPair.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "WaitWithoutEvents.h"
#include "link/session/SerialPortErrors.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/SerialSettings.h"
#include "link/transport/UniqueFd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace {

constexpr unsigned kEventMask = CSerialPort::EV_RXCHAR | CSerialPort::EV_RXFLAG;

TEST(SerialSettings, ComposeTheSettingsTextAndNumberThePorts)
{
    // Index 7 is the last entry of the rate table checked below, hence baud=115200 in the text.
    EXPECT_EQ(SerialSettings::SettingsText(7, 'N', 8, 1),
              QLatin1String("baud=115200 parity=N data=8 stop=1"));
    const int rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(SerialSettings::BaudRateOfIndex(index), rates[index]);
    }
    // 8 and -1 sit just past either end of the valid range 0 to 7, so both bounds are checked.
    EXPECT_EQ(SerialSettings::BaudRateOfIndex(8), 115200) << "a damaged index takes the default";
    EXPECT_EQ(SerialSettings::BaudRateOfIndex(-1), 115200);

    // The whole run of digits at the end of the name counts: /dev/ttyUSB12 gives 12, not 2, and a
    // name without digits gives 0.
    EXPECT_EQ(SerialSettings::PortNumber(QStringLiteral("COM3")), 3);
    EXPECT_EQ(SerialSettings::PortNumber(QStringLiteral("COM")), 0);
    EXPECT_EQ(SerialSettings::PortNumber(QStringLiteral("/dev/ttyUSB12")), 12);
    // A bare name is placed under /dev, while a name that is already a path stays unchanged.
    EXPECT_EQ(SerialSettings::DevicePath(QStringLiteral("ttyS0")), QLatin1String("/dev/ttyS0"));
    EXPECT_EQ(SerialSettings::DevicePath(QStringLiteral("/tmp/x/A")), QLatin1String("/tmp/x/A"));
}

// A console port on side A of a pty pair, a simulated device on side B.
class SerialPortTest : public testing::Test
{
protected:
    // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
    // take the pair and the device as ready.
    void SetUp() override
    {
        if (!m_pty.IsReady()) {
            GTEST_SKIP() << m_pty.Error().toStdString();
        }
        QString error;
        ASSERT_TRUE(m_device.OpenSerial(m_pty.DeviceSide(), &error)) << error.toStdString();
    }

    // The && keeps monitoring from starting on a port whose set-up failed. Tests also call this to
    // reopen the port; m_received is not cleared, so bytes of the new session are appended to
    // those of the old one.
    bool Open()
    {
        const auto onByte = [this](std::uint8_t byte, int) {
            // The |= latches the flag: a single byte handled on another thread leaves it set,
            // however many follow on the right one.
            m_offUiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            m_received.append(static_cast<char>(byte));
        };
        return m_port.InitPort(&m_owner, onByte, m_pty.ConsoleSide(), 7, 'N', 8, 1, kEventMask,
                               CSerialPort::kDefaultWriteBufferSize) &&
               m_port.StartMonitoring();
    }

    PtyPair m_pty;
    DeviceSimulator m_device;
    QObject m_owner;
    CSerialPort m_port;
    QByteArray m_received;
    bool m_offUiThread = false;
};

TEST_F(SerialPortTest, ABurstOf64KiBArrivesCompleteAndInOrderOnTheUiThread)
{
    ASSERT_TRUE(Open());
    QByteArray burst(64 * 1024, '\0');
    for (qsizetype i = 0; i < burst.size(); ++i) {
        // Each block of 256 bytes starts one higher than the block before: i = 0 gives 0, i = 256
        // gives (1792 + 1) & 0xFF = 1. A plain repeating pattern would not reveal a lost or
        // swapped block of 256 bytes.
        burst[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    }
    m_device.Send({burst});
    ASSERT_TRUE(SpinEventLoop([&] { return m_received.size() >= burst.size(); }, 20000))
        << m_received.size() << " bytes arrived";
    EXPECT_EQ(m_received, burst);
    EXPECT_FALSE(m_offUiThread);
}

TEST_F(SerialPortTest, WritesQueuedFromTwoThreadsAllArriveEachInItsOrder)
{
    ASSERT_TRUE(Open());
    constexpr int kFramesPerThread = 200;
    // Sender and running number make each frame unique: sender 1 with i = 199 gives E9 01 00 C7 00
    // 00 0D 0A.
    const auto frameOf = [](int sender, int i) {
        return HexBytes(QStringLiteral("E9 %1 %2 %3 00 00 0D 0A")
                            .arg(sender, 2, 16, QLatin1Char('0'))
                            .arg(i >> 8, 2, 16, QLatin1Char('0'))
                            .arg(i & 0xFF, 2, 16, QLatin1Char('0')));
    };
    const auto sendAll = [&](int sender) {
        for (int i = 0; i < kFramesPerThread; ++i) {
            // A failed assertion returns from this lambda only, so it ends the loop of one sender
            // while the other carries on.
            ASSERT_TRUE(m_port.WriteToPort(frameOf(sender, i)));
        }
    };
    std::thread first(sendAll, 1);
    std::thread second(sendAll, 2);
    first.join();
    second.join();

    ASSERT_TRUE(m_device.WaitForFrames(2 * kFramesPerThread, 10000));
    const std::vector<QByteArray> frames = m_device.Frames();
    ASSERT_EQ(frames.size(), 2U * kFramesPerThread);
    // Indexed by sender, 1 or 2; slot 0 stays unused.
    int next[3] = {0, 0, 0};
    for (const QByteArray& frame : frames) {
        const int sender = frame[1];
        // This must stop the test on a bad value, because sender indexes next[] right after it.
        ASSERT_TRUE(sender == 1 || sender == 2) << HexText(frame).toStdString();
        // The two senders may interleave in any way. Only the order within one sender is fixed, so
        // each frame is compared with the next one expected from its own sender.
        EXPECT_EQ(frame, frameOf(sender, next[sender]));
        ++next[sender];
    }
}

TEST_F(SerialPortTest, AWriteKeepsTheBytesNotYetReadAndFollowsTheOneBefore)
{
    ASSERT_TRUE(Open());
    // The UI thread does not run its loop: the monitor hands over its first read and waits, the
    // rest stays unread in the port while two frames are queued behind each other.
    const QByteArray reply(3000, 'r');
    m_device.Send({reply});
    ASSERT_TRUE(m_device.WaitUntilSent(5000));
    // Sleeping gives the monitor time for its first read without running the event loop, so no
    // byte reaches the handler before the writes are queued.
    QThread::msleep(100);
    const QByteArray first = HexBytes("E9 01 F8 00 00 E2 0D 0A");
    const QByteArray second = HexBytes("E9 01 05 00 00 EF 0D 0A");
    ASSERT_TRUE(m_port.WriteToPort(first));
    ASSERT_TRUE(m_port.WriteToPort(second));

    ASSERT_TRUE(SpinEventLoop([&] { return m_received.size() >= reply.size(); }));
    // A write that discarded pending input would leave fewer than 3000 bytes here.
    EXPECT_EQ(m_received, reply);
    ASSERT_TRUE(m_device.WaitForFrames(2, 5000));
    // Comparing the raw bytes also catches one frame written into the middle of the other or cut
    // short.
    EXPECT_EQ(m_device.ReceivedBytes(), first + second);
}

TEST_F(SerialPortTest, ClosingThePortEndsItsThreadAndDeliversNothingMore)
{
    ASSERT_TRUE(Open());
    EXPECT_TRUE(m_port.IsMonitoring());
    m_device.Send({QByteArray("before")});
    ASSERT_TRUE(SpinEventLoop([&] { return m_received == "before"; })) << m_received.toStdString();

    m_device.Send({QByteArray("pending")});
    ASSERT_TRUE(m_device.WaitUntilSent(5000));
    // The bytes have left the device and the monitor has had time to pick them up, but no events
    // run, so the handler has not seen them when the port closes.
    QThread::msleep(50);
    m_port.ClosePort();
    EXPECT_FALSE(m_port.IsMonitoring());
    EXPECT_FALSE(m_port.IsOpen());
    EXPECT_FALSE(m_port.WriteToPort(QByteArray("x")));
    m_device.Send({QByteArray("after")});
    // Runs whatever was still queued for the handler; a hand-off that outlived ClosePort would
    // append "pending" to m_received here.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_received, "before");
}

TEST_F(SerialPortTest, AHandlerThatClosesThePortStopsTheDeliveryAtOnce)
{
    const auto onByte = [this](std::uint8_t byte, int) {
        m_received.append(static_cast<char>(byte));
        // The port is closed from inside its own delivery, with "b" and "c" possibly in the same
        // hand-off as "a". Closing must neither wait for that hand-off to finish nor let the
        // remaining bytes through.
        m_port.ClosePort();
    };
    ASSERT_TRUE(m_port.InitPort(&m_owner, onByte, m_pty.ConsoleSide(), 7, 'N', 8, 1, kEventMask,
                                CSerialPort::kDefaultWriteBufferSize));
    ASSERT_TRUE(m_port.StartMonitoring());
    m_device.Send({QByteArray("abc")});
    ASSERT_TRUE(SpinEventLoop([&] { return !m_received.isEmpty(); }));
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_received, "a");
    EXPECT_FALSE(m_port.IsOpen());

    // The port opens again, with its thread stopped inside the hand-off long since joined.
    ASSERT_TRUE(Open());
    m_device.Send({QByteArray("de")});
    // The "a" is left from the first session. A late "b" or "c" would make the text differ from
    // "ade" for good, so the wait would fail.
    EXPECT_TRUE(SpinEventLoop([&] { return m_received == "ade"; }));
}

TEST_F(SerialPortTest, OpeningAgainEndsTheFirstThreadBeforeTheSecondOpen)
{
    ASSERT_TRUE(Open());
    // There is no ClosePort in between: InitPort itself has to end the running monitor. Two live
    // monitors would compete for the same bytes.
    ASSERT_TRUE(Open());
    m_device.Send({QByteArray("once")});
    ASSERT_TRUE(SpinEventLoop([&] { return m_received.size() >= 4; }));
    // The wait above ends at four bytes; running the remaining events lets a duplicate delivery
    // show up before the exact comparison.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_received, "once");
}

// socat ends while the console's port is monitored: the other side of its pty is gone.
class SerialPortLoss : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_pty.IsReady()) {
            GTEST_SKIP() << m_pty.Error().toStdString();
        }
    }

    // Kills the pair only after monitoring has started, so the loss meets a running monitor and
    // not the set-up. The byte handler is empty because these tests send nothing to the console.
    bool OpenAndVanish(CSerialPort::LinkDownHandler onLinkDown)
    {
        if (!m_port.InitPort(&m_owner, {}, m_pty.ConsoleSide(), 7, 'N', 8, 1, kEventMask, 2048,
                             std::move(onLinkDown)) ||
            !m_port.StartMonitoring()) {
            return false;
        }
        m_pty.Kill();
        return true;
    }

    PtyPair m_pty;
    RecordingMessageBox m_boxes;
    QObject m_owner;
    CSerialPort m_port;
};

TEST_F(SerialPortLoss, TheOwnerLearnsOnceWhichCallFailedAndThePortIsClosed)
{
    std::vector<LinkError> errors;
    bool closedWhenTold = false;
    ASSERT_TRUE(OpenAndVanish([&](const LinkError& error) {
        errors.push_back(error);
        // Sampled inside the handler, since checking after the test's wait could not tell whether
        // the port closed before or after the owner was told.
        closedWhenTold = !m_port.IsOpen() && !m_port.IsMonitoring();
    }));

    ASSERT_TRUE(SpinEventLoop([&] { return !errors.empty(); }));
    // A second report would still be in the event queue when the first ends the wait, so the queue
    // is run before counting.
    ASSERT_TRUE(RunPostedEvents());
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_STREQ(errors[0].call, "read()");
    EXPECT_EQ(errors[0].errorCode, EIO);
    EXPECT_TRUE(closedWhenTold);
    EXPECT_FALSE(m_port.WriteToPort(QByteArray("x")));
    EXPECT_TRUE(m_boxes.Requests().empty()) << "the owner tells the operator";
}

TEST_F(SerialPortLoss, WithoutAHandlerThePortClosesAndShowsNothing)
{
    ASSERT_TRUE(OpenAndVanish({}));

    ASSERT_TRUE(SpinEventLoop([&] { return !m_port.IsOpen(); }));
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_FALSE(m_port.IsMonitoring());
    EXPECT_TRUE(m_boxes.Requests().empty());
}

TEST_F(SerialPortLoss, AWriteTheVanishedDeviceRefusesIsTheOneFailureReported)
{
    // The device side is open but never read: the writes back up in the pair.
    const UniqueFd deviceSide(
        ::open(QFile::encodeName(m_pty.DeviceSide()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(deviceSide.IsValid());
    std::vector<LinkError> errors;
    // The block is as large as the write buffer given to InitPort. Sixteen blocks make 1 MiB, and
    // WriteToPort accepts them all because it queues the data instead of waiting for the device.
    constexpr int kBlock = 64 * 1024;
    ASSERT_TRUE(m_port.InitPort(&m_owner, {}, m_pty.ConsoleSide(), 7, 'N', 8, 1, kEventMask, kBlock,
                                [&](const LinkError& error) { errors.push_back(error); }));
    ASSERT_TRUE(m_port.StartMonitoring());
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(m_port.WriteToPort(QByteArray(kBlock, 'w')));
    }
    // The writes have reached the pair, which holds far less than was written: one waits.
    ASSERT_TRUE(WaitWithoutEvents([&] {
        int held = 0;
        // FIONREAD gives the number of bytes ready to read on the device side; more than zero
        // shows that the writing has begun. No events run during the wait, so the handler cannot
        // be called before the pair is killed.
        return ::ioctl(deviceSide.Get(), FIONREAD, &held) == 0 && held > 0;
    }));
    m_pty.Kill();

    ASSERT_TRUE(SpinEventLoop([&] { return !errors.empty(); }));
    ASSERT_TRUE(RunPostedEvents());
    ASSERT_EQ(errors.size(), 1U);
    // The monitor could notice the loss as well, but only the refused write may be reported, and
    // only once.
    EXPECT_STREQ(errors[0].call, "write()");
    EXPECT_EQ(errors[0].errorCode, EIO);
    EXPECT_FALSE(m_port.IsOpen());
    EXPECT_TRUE(m_boxes.Requests().empty());
}

TEST_F(SerialPortLoss, APortTheOwnerClosedBeforeTheReportRanIsNotReported)
{
    int linkDowns = 0;
    ASSERT_TRUE(OpenAndVanish([&](const LinkError&) { ++linkDowns; }));
    // The monitoring has ended and its report waits in the event loop that has not run yet.
    QElapsedTimer timer;
    timer.start();
    // Polls by sleeping, because spinning the event loop would run the very report that has to
    // stay queued. The limit of 5000 ms keeps a monitor that never ends from hanging the test.
    while (m_port.IsMonitoring() && timer.elapsed() < 5000) {
        QThread::msleep(5);
    }
    ASSERT_FALSE(m_port.IsMonitoring());
    // The owner's close comes before the queued report runs, so the report must find itself
    // outdated and leave linkDowns at 0.
    m_port.ClosePort();
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(linkDowns, 0);
    EXPECT_TRUE(m_boxes.Requests().empty());
}

TEST(SerialPortSetUp, AFailedSetUpNamesTheCallAndItsErrorAndShowsNoBox)
{
    QTemporaryDir folder;
    const QString notATerminal = folder.filePath(QStringLiteral("port5"));
    QFile file(notATerminal);
    // Opening for writing creates an ordinary file: open() succeeds on it, but tcgetattr() fails
    // with ENOTTY.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    PtyPair pty;

    struct Case
    {
        QString portName;
        char parity;
        CSerialPort::InitFailure expected;
    };
    // The expected port numbers come from the ends of the file names, port5 and missing7. The last
    // field tells whether open() had succeeded before the failing step.
    std::vector<Case> cases = {
        {notATerminal, 'N', {QStringLiteral("tcgetattr()"), ENOTTY, 5, true}},
        {folder.filePath(QStringLiteral("missing7")),
         'N',
         {QStringLiteral("open()"), ENOENT, 7, false}},
    };
    // The bad parity needs a real terminal to get as far as applying the settings; without a pair
    // the other two cases still run. The failure then names the settings text in place of a call.
    if (pty.IsReady()) {
        cases.push_back({pty.ConsoleSide(),
                         'X',
                         {QStringLiteral("baud=115200 parity=X data=8 stop=1"), EINVAL, 0, true}});
    }
    RecordingMessageBox boxes;
    QObject owner;
    CSerialPort port;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portName.toStdString());
        EXPECT_FALSE(port.InitPort(&owner, {}, c.portName, 7, c.parity, 8, 1, kEventMask, 2048));
        // Holds for the cases marked opened too: a step that fails after open() must close the
        // port again. The same port object serves each case, so a failure must also leave it fit
        // for another try.
        EXPECT_FALSE(port.IsOpen());
        const CSerialPort::InitFailure& failure = port.LastInitFailure();
        EXPECT_EQ(failure.call, c.expected.call);
        EXPECT_EQ(failure.errorCode, c.expected.errorCode);
        EXPECT_EQ(failure.portNumber, c.expected.portNumber);
        EXPECT_EQ(failure.opened, c.expected.opened);
    }
    EXPECT_TRUE(boxes.Requests().empty()) << "the session tells the operator";
}

TEST(SerialPortErrors, TheBoxOfAFailedSetUpStepNamesCallErrorAndPort)
{
    RecordingMessageBox boxes;
    QObject owner;
    // With opened false the function stays silent and leaves the message to its caller.
    SerialPortErrors::ShowInitFailure(&owner, {QStringLiteral("open()"), ENOENT, 3, false});
    EXPECT_TRUE(boxes.Requests().empty()) << "an unopenable port is the caller's own text";

    SerialPortErrors::ShowInitFailure(&owner, {QStringLiteral("tcgetattr()"), ENOTTY, 5, true});
    ASSERT_EQ(boxes.Requests().size(), 1U);
    const MessageBoxSeam::Request& box = boxes.Requests()[0];
    EXPECT_EQ(box.caption, QLatin1String("Application Error"));
    EXPECT_EQ(box.type, MessageBoxSeam::MB_ICONERROR);
    EXPECT_EQ(box.owner, &owner);
    // The system's own wording for ENOTTY is looked up here, so the expected text does not depend
    // on the platform's message.
    EXPECT_EQ(box.text,
              QStringLiteral("WARNING:  tcgetattr() Failed with the following error: \n") +
                  QString::fromStdString(std::system_category().message(ENOTTY)) +
                  QStringLiteral("\nPort: 5\n"));
}

} // namespace

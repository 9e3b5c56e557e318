#include "maintenance/TestRig.h"

#include "PtyPair.h"
#include "RecordingMessageBox.h"
#include "shell/language/LanguageText.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The bytes that reach the device's side of the pair within two seconds, up to count.
QByteArray ReadBytes(int fd, int count)
{
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    while (bytes.size() < count && clock.elapsed() < 2000) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 50) > 0) {
            char buffer[64];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                bytes.append(buffer, int(got));
            }
        }
    }
    return bytes;
}

// The output speed the console's side of the pair is set to now; B0 when it cannot be asked (a
// port held exclusively by the rig refuses a second opening unless the test runs privileged).
speed_t ConsoleSpeed(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return B0;
    }
    termios settings{};
    const speed_t speed = ::tcgetattr(fd, &settings) == 0 ? ::cfgetospeed(&settings) : B0;
    ::close(fd);
    return speed;
}

// The rig over a pair of pseudo terminals, its side the console's; the test reads the other.
class TestRigTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.IsReady()) << pty.Error().toStdString();
        device = ::open(pty.DeviceSide().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(device, 0);
    }
    void TearDown() override
    {
        if (device >= 0) {
            ::close(device);
        }
    }

    PtyPair pty;
    int device = -1;
    LanguageText texts;
    RecordingMessageBox boxes;
    TestRig rig{texts};
};

} // namespace

// "9600" opens the rig's port at 9600 baud and sends its 18 bytes; "57600" then closes and reopens
// it at 57600 baud and sends its 13 bytes. Nothing is shown.
TEST_F(TestRigTest, EachOpenButtonReopensThePortAtItsRateAndSendsItsLine)
{
    EXPECT_TRUE(rig.Open(TestRig::kOpenButtons[0], pty.ConsoleSide()));
    EXPECT_TRUE(rig.PortOpened());
    EXPECT_EQ(ReadBytes(device, 18), QByteArray("BAUD 57600 57600\r\n"));
    const speed_t slow = ConsoleSpeed(pty.ConsoleSide());
    EXPECT_TRUE(slow == B9600 || slow == B0) << slow;

    EXPECT_TRUE(rig.Open(TestRig::kOpenButtons[1], pty.ConsoleSide()));
    EXPECT_EQ(ReadBytes(device, 13), QByteArray("PIC 180 0 0\r\n"));
    const speed_t fast = ConsoleSpeed(pty.ConsoleSide());
    EXPECT_TRUE(fast == B57600 || fast == B0) << fast;
    EXPECT_TRUE(boxes.TextKeys().empty());
}

// The frame-text format sends the bytes of a whole frame text and refuses a broken one; any other
// format sends each character's low eight bits.
TEST_F(TestRigTest, SendFrameTextComSendsHexOrCharacters)
{
    ASSERT_TRUE(rig.Open(TestRig::kOpenButtons[1], pty.ConsoleSide()));
    ASSERT_EQ(ReadBytes(device, 13).size(), 13);
    EXPECT_TRUE(
        rig.SendFrameTextCom(QStringLiteral("E9 01 FD 00 00 E7 0D 0A"), TestRig::kHexFormat));
    EXPECT_EQ(ReadBytes(device, 8), QByteArray::fromHex("E901FD0000E70D0A"));
    EXPECT_FALSE(rig.SendFrameTextCom(QStringLiteral("E9 01 G1"), TestRig::kHexFormat));
    EXPECT_TRUE(rig.SendFrameTextCom(QString::fromUtf8("A\u0141\r"), 0));
    EXPECT_EQ(ReadBytes(device, 3), QByteArray("AA\r"));
}

// A port that does not open says so and sends nothing; the flag of an earlier open stays. With
// the port closed a send says so and sends nothing.
TEST_F(TestRigTest, AFailedOpenOrAClosedPortSaysSoAndSendsNothing)
{
    EXPECT_FALSE(rig.SendFrameTextCom(QStringLiteral("PIC\r\n"), 0));
    EXPECT_FALSE(rig.Open(TestRig::kOpenButtons[0], pty.DeviceSide() + QStringLiteral("-none")));
    EXPECT_FALSE(rig.PortOpened());
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("COMOpenStateText"),
                                                      QStringLiteral("COMOpenFailText")}));

    ASSERT_TRUE(rig.Open(TestRig::kOpenButtons[0], pty.ConsoleSide()));
    ASSERT_EQ(ReadBytes(device, 18).size(), 18);
    EXPECT_FALSE(rig.Open(TestRig::kOpenButtons[1], pty.DeviceSide() + QStringLiteral("-none")));
    EXPECT_TRUE(rig.PortOpened());
    EXPECT_FALSE(rig.IsOpen());
    EXPECT_TRUE(ReadBytes(device, 1).isEmpty());
}

struct PortListCase
{
    const char* name;
    QStringList system;
    QStringList list;
};

class TestRigPortListTest : public testing::TestWithParam<PortListCase>
{};

TEST_P(TestRigPortListTest, SystemPortsFirstThenTheUsualOnesNotListed)
{
    EXPECT_EQ(TestRig::PortList(GetParam().system), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestRigPortListTest,
    testing::Values(
        PortListCase{"None",
                     {},
                     {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3", "/dev/ttyS4",
                      "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7"}},
        PortListCase{"UsualAndOther",
                     {"/dev/ttyS2", "/dev/ttyUSB0", "/DEV/TTYS0"},
                     {"/dev/ttyS2", "/dev/ttyUSB0", "/DEV/TTYS0", "/dev/ttyS1", "/dev/ttyS3",
                      "/dev/ttyS4", "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7"}},
        PortListCase{"BeyondTheUsual",
                     {"/dev/ttyS10"},
                     {"/dev/ttyS10", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3",
                      "/dev/ttyS4", "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7"}}),
    [](const testing::TestParamInfo<PortListCase>& row) { return std::string(row.param.name); });

/*
 * Exercises the serial probe against a simulated device at the other end of a pty pair. The
 * fixture opens the device side, builds the probe on a port it owns and turns the probe's signals
 * into a list and two counters. A test adds the replies the device knows, starts a search or a
 * settings read, and spins the event loop until a signal or a message box arrives. The frames the
 * device received then show what was sent and in which order.
 */
#include "setup/SerialConfigProbe.h"

#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "PtyPair.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "link/session/SerialPortErrors.h"
#include "link/transport/CSerialPort.h"
#include "shell/language/LanguageText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

// Builds the frame expected for one rate index. Byte 5 is the low byte of the sum of the first
// five bytes: for index 4, E9 + 01 + 18 + 00 + 04 = 0x106 gives 06, which is 0x02 + 4.
QByteArray Probe(int index)
{
    QByteArray frame = HexBytes(QStringLiteral("E9 01 18 00 00 02 0D 0A"));
    frame[4] = static_cast<char>(index);
    frame[5] = static_cast<char>(0x02 + index);
    return frame;
}

// The dialog's probe on side A of a pty pair, a device on side B that answers only at one rate.
class SerialConfigProbeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without a pty there is nothing to talk to, so the test is skipped and not failed. The
        // macro returns from SetUp, leaving m_probe null.
        if (!m_pty.IsReady()) {
            GTEST_SKIP() << m_pty.Error().toStdString();
        }
        ASSERT_TRUE(m_device.OpenSerial(m_pty.DeviceSide()));
        m_texts.SetLanguage(LanguageText::kEnglish, nullptr);
        m_probe = std::make_unique<SerialConfigProbe>(m_port, m_texts, false,
                                                      std::chrono::milliseconds(150));
        QObject::connect(m_probe.get(), &SerialConfigProbe::baudRateFound,
                         [this](int index) { m_found.push_back(index); });
        QObject::connect(m_probe.get(), &SerialConfigProbe::searchStep, [this] { ++m_steps; });
        QObject::connect(m_probe.get(), &SerialConfigProbe::searchEnded, [this] { ++m_ended; });
    }

    TestDataFolder m_data;
    RecordingMessageBox m_boxes;
    PtyPair m_pty;
    DeviceSimulator m_device;
    LanguageText m_texts;
    // The probe opens and closes this very port, so it is declared before m_probe and destroyed
    // after it.
    CSerialPort m_port;
    std::unique_ptr<SerialConfigProbe> m_probe;
    std::vector<int> m_found;
    int m_steps = 0;
    int m_ended = 0;
};

TEST_F(SerialConfigProbeTest, TheSearchStopsAtTheOneRateTheDeviceAnswers)
{
    // The device listens at 19200 (index 4) and says so.
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 18 00 04")),
                      {DeviceReply(HexBytes(QStringLiteral("E9 01 18 00 04 06 0D 0A")))}});
    // The device has a rule for index 4 alone; the probes for 7, 6 and 5 reach it and get no
    // reply.
    m_probe->StartBaudSearch(m_pty.ConsoleSide());
    ASSERT_TRUE(SpinEventLoop([&] { return m_ended > 0; }));
    // Delivers whatever is still queued after the end signal, so a second end or a late step would
    // show in the counters.
    ASSERT_TRUE(RunPostedEvents());

    EXPECT_EQ(m_found, std::vector<int>{4});
    EXPECT_EQ(m_ended, 1);
    EXPECT_EQ(m_steps, 4);
    // From the fastest rate down, one probe per tick, none after the answer.
    EXPECT_EQ(m_device.Frames(), (std::vector<QByteArray>{Probe(7), Probe(6), Probe(5), Probe(4)}));
    EXPECT_TRUE(m_probe->IsPortOpen()) << "the port stays open at the rate found";
    EXPECT_TRUE(m_boxes.TextKeys().empty());

    m_probe.reset();
    EXPECT_FALSE(m_port.IsOpen()) << "the port does not outlive the dialog that opened it";
}

TEST_F(SerialConfigProbeTest, WithoutAnAnswerTheSearchEndsAfterTheSlowestRate)
{
    m_probe->StartBaudSearch(m_pty.ConsoleSide());
    ASSERT_TRUE(SpinEventLoop([&] { return m_ended > 0; }));
    EXPECT_TRUE(m_found.empty());
    // One step more than the eight rates: the search ends on a step that follows the probe for
    // index 0.
    EXPECT_EQ(m_steps, 9);
    // The end signal says nothing about what the device has read so far, so the frames are awaited
    // before they are compared.
    ASSERT_TRUE(m_device.WaitForFrames(8, 15000));
    std::vector<QByteArray> probes;
    for (int index = 7; index >= 0; --index) {
        probes.push_back(Probe(index));
    }
    EXPECT_EQ(m_device.Frames(), probes);
}

TEST_F(SerialConfigProbeTest, APortThatCannotBeOpenedEndsTheSearch)
{
    m_probe->StartBaudSearch(m_data.Path(QStringLiteral("no-such-port")));
    ASSERT_TRUE(SpinEventLoop([&] { return m_ended > 0; }));
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{QStringLiteral("COMOpenFailText")}));
    // The search gives up within its first step, after one message box.
    EXPECT_EQ(m_steps, 1);
    EXPECT_FALSE(m_probe->IsPortOpen());
}

TEST_F(SerialConfigProbeTest, APortThatDiesUnderTheProbeShowsTheFailedCallOnce)
{
    ASSERT_TRUE(m_probe->ReadNetSettings(m_pty.ConsoleSide(), 7));
    // The request has to arrive first, so that the pty dies while the probe is waiting for the
    // reply and the failing call is the read.
    ASSERT_TRUE(m_device.WaitForFrames(1, 15000));
    m_pty.Kill();
    ASSERT_TRUE(SpinEventLoop([&] { return !m_boxes.Requests().empty(); }));
    // Gives a repeated error the chance to appear before the boxes are counted.
    ASSERT_TRUE(RunPostedEvents());
    ASSERT_EQ(m_boxes.Requests().size(), 1U);
    EXPECT_EQ(m_boxes.Requests()[0].caption, QLatin1String("Application Error"));
    EXPECT_EQ(m_boxes.Requests()[0].text, SerialPortErrors::Text(QStringLiteral("read()"), EIO, 0));
    EXPECT_FALSE(m_port.IsOpen());
}

TEST_F(SerialConfigProbeTest, TheDeviceTellsItsNetworkSettings)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 1A 00 00 04")),
                      {DeviceReply(HexBytes(QStringLiteral(
                          "EA 01 1A 00 15 B7 C0 00 02 14 C0 00 02 01 FF FF FF 00 67 0D 0A")))}});
    QStringList read;
    QObject::connect(m_probe.get(), &SerialConfigProbe::netSettingsRead,
                     [&](const QString& ip, const QString& gateway, const QString& mask) {
                         read = {ip, gateway, mask};
                     });
    ASSERT_TRUE(m_probe->ReadNetSettings(m_pty.ConsoleSide(), 7));
    // ReadNetSettings returns before the reply is in; the settings arrive later through the
    // signal.
    ASSERT_TRUE(SpinEventLoop([&] { return !read.isEmpty(); }));
    EXPECT_EQ(read, (QStringList{"192.0.2.20", "192.0.2.1", "255.255.255.0"}));
    EXPECT_EQ(m_device.Frames(),
              std::vector<QByteArray>{HexBytes(QStringLiteral("E9 01 1A 00 00 04 0D 0A"))});

    // OK in serial mode hands the port back closed.
    m_probe->ClosePort();
    EXPECT_FALSE(m_port.IsOpen());
}

} // namespace

/*
 * Checks how a frame given as hex text is sent over the serial or the network link, through
 * DeviceLinkRef and directly with SendFrameTextCom. A simulated device at the far end of a pty
 * pair or a loopback socket records what really arrives. A send returns the number of bytes, 0 if
 * the link is down or the frame is too long, or kFrameTextRefused if the text does not convert
 * whole. LinkState picks the link by the connect mode, and the network must also be marked as
 * linked before it sends.
 */
#include "link/session/SendOperation.h"

#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "PtyPair.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "device/ConnectionSettings.h"
#include "link/session/DeviceLinkRef.h"
#include "link/session/LinkState.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/MemoryLink.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"
#include "shell/language/LanguageText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// The mixed letter case and the single space are there to be accepted: the text must give the same
// eight bytes as kHello.
const char* const kHelloText = "E9010100 00EB0d0a";
const QByteArray kHello = HexBytes("E9 01 01 00 00 EB 0D 0A");

// The console's serial link at 115200 on one side of a pty pair, the simulated device on the
// other, as the link in use.
struct SerialRig
{
    // Mode 1 makes the serial link the one in use.
    SerialRig() { settings.m_connectMode = 1; }

    bool Open()
    {
        // The link's Open returns a value that tests true on failure, hence the negation. The
        // caller must make sure first that the pty pair is ready.
        return device.OpenSerial(pty.DeviceSide()) &&
               !link.Open(SerialLinkSettings{pty.ConsoleSide(), 7}, {&owner, {}, {}});
    }

    // The order follows the dependencies: link is built on port, and links on settings, link and
    // unusedNet. Destruction runs backwards, so the pty pair outlives both of its users.
    PtyPair pty;
    DeviceSimulator device;
    QObject owner;
    CSerialPort port;
    SerialLink link{port};
    MemoryLink unusedNet;
    ConnectionSettings settings;
    LinkState links{settings, link, unusedNet};
};

// A network link to the simulated device on loopback; the local port is the system's choice.
bool OpenUdp(UdpLink& link, const DeviceSimulator& device)
{
    return !link.Open(UdpLinkSettings{QStringLiteral("127.0.0.1"),
                                      QString::number(device.UdpPort()), QString(), 0},
                      {});
}

// The language and message-box recorder every case shares.
class SendOperationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.Write(QStringLiteral("Languages/English.ini"),
                       "[MessageBox]\nCaption64=Information\n[MessageText]\n"
                       "COMOpenStateText=The serial port is not open!\n"
                       "NetConnectStateText=The network is not connected!\n");
        // The window given here becomes the owner of the boxes, which the first test checks.
        m_texts.SetLanguage(LanguageText::kEnglish, &m_window);
    }

    TestDataFolder m_folder;
    QObject m_window;
    LanguageText m_texts;
    RecordingMessageBox m_boxes;
};

TEST_F(SendOperationTest, ALinkThatIsDownShowsItsTextOrStaysSilentAsEachVariantSays)
{
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    CSerialPort closedPort;
    SerialLink closedSerial(closedPort);
    UdpLink closedNet;
    UdpLink openNet;
    ASSERT_TRUE(OpenUdp(openNet, device));

    struct Case
    {
        const char* name;
        int connectMode;
        bool netLinked;
        bool netOpen;
        std::vector<QString> shown;
    };
    // In serial mode a working network must not step in for the closed port. On the network a box
    // appears only if the socket is closed as well; an open socket without a linked device fails
    // silently.
    const Case cases[] = {
        {"serial mode, port closed", 1, true, true, {"COMOpenStateText"}},
        {"network, not linked, socket closed", 0, false, false, {"NetConnectStateText"}},
        {"network, not linked, socket open", 0, false, true, {}},
    };
    for (const Case& c : cases) {
        ConnectionSettings settings;
        settings.m_connectMode = c.connectMode;
        LinkState links(settings, closedSerial, c.netOpen ? openNet : closedNet);
        links.SetNetLinked(c.netLinked);
        const DeviceLinkRef link = links.Ref();
        // This recorder takes the requests of one case, which keeps them out of m_boxes; the check
        // after the loop expects just one entry there.
        RecordingMessageBox boxes;
        EXPECT_EQ(link.SendFrameText(QLatin1String(kHelloText), m_texts), 0) << c.name;
        // The quiet variant must add no box, so a case shows one text at most for its two sends.
        EXPECT_EQ(link.SendFrameTextQuiet(QLatin1String(kHelloText)), 0) << c.name;
        std::vector<QString> shown;
        for (const MessageBoxSeam::Request& request : boxes.Requests()) {
            shown.push_back(request.textKey);
            EXPECT_EQ(request.type, MessageBoxSeam::MB_ICONINFORMATION) << c.name;
            EXPECT_EQ(request.owner, &m_window) << c.name;
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    EXPECT_EQ(SendFrameTextCom(&closedPort, QLatin1String(kHelloText), 16, m_texts), 0);
    ASSERT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("COMOpenStateText")});
    EXPECT_EQ(m_boxes.Requests()[0].text, QLatin1String("The serial port is not open!"));
    // Checked after all cases, so a single frame from any of them would be found, including those
    // where the network was open.
    EXPECT_FALSE(device.WaitForFrames(1, 100)) << "nothing reached the device";
}

TEST_F(SendOperationTest, ALinkedNetworkSendsEachFrameAsOneDatagramFromAnyThread)
{
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    UdpLink net;
    ASSERT_TRUE(OpenUdp(net, device));
    // The default settings select the network, so this link only fills the serial place.
    MemoryLink unusedSerial(LinkPath::Serial);
    ConnectionSettings settings;
    LinkState links(settings, unusedSerial, net);
    links.SetNetLinked(true);
    const DeviceLinkRef link = links.Ref();

    EXPECT_EQ(link.SendFrameText(QLatin1String(kHelloText), m_texts), 8);
    EXPECT_EQ(link.SendFrameTextQuiet(QStringLiteral("E9 01 0G 00")), kFrameTextRefused)
        << "not the bytes before the bad pair";
    EXPECT_EQ(link.SendFrameTextQuiet(QStringLiteral("xx")), kFrameTextRefused)
        << "no bytes, no datagram";
    std::thread worker([&] { link.SendFrameText(QStringLiteral("0406"), m_texts); });
    // Joining before the checks keeps the order of the two frames fixed and ends the thread while
    // the objects it refers to still exist.
    worker.join();

    ASSERT_TRUE(device.WaitForFrames(2, 5000));
    const std::vector<QByteArray> expected = {kHello, HexBytes("04 06")};
    // The frames are compared one by one, as each must arrive as a datagram of its own. The two
    // refused texts in between must leave no trace.
    EXPECT_EQ(device.Frames(), expected);
    EXPECT_TRUE(m_boxes.TextKeys().empty());
}

TEST_F(SendOperationTest, TheSerialHalfQueuesFramesAndTheTestSystemSendTakesBothFormats)
{
    SerialRig rig;
    // Some systems offer no pty pair; the test is then skipped rather than failed.
    if (!rig.pty.IsReady()) {
        GTEST_SKIP() << rig.pty.Error().toStdString();
    }
    ASSERT_TRUE(rig.Open());
    DeviceSimulator& device = rig.device;
    CSerialPort& port = rig.port;
    const DeviceLinkRef link = rig.links.Ref();

    const QString spaced = QStringLiteral("E9 01 01 00 00 EB 0D 0A");
    EXPECT_EQ(link.SendFrameText(QLatin1String(kHelloText), m_texts), 8);
    EXPECT_EQ(SendFrameTextCom(&port, spaced, 16, m_texts), 8);
    // Format 16 reads the text as hex, format 0 sends its characters: 16 digits and 7 spaces make
    // 23 bytes.
    EXPECT_EQ(SendFrameTextCom(&port, spaced, 0, m_texts), 23) << "sent as the text itself";
    // Two digits make a byte, so this text is one byte over the limit. It is valid hex, so the
    // result is 0 and not kFrameTextRefused.
    EXPECT_EQ(link.SendFrameText(QString(2 * (kSerialFrameLimit + 1), QLatin1Char('A')), m_texts),
              0)
        << "a frame beyond the write buffer is refused whole";
    EXPECT_EQ(link.SendFrameTextQuiet(QStringLiteral("31")), 1);

    // A serial stream has no frame bounds, so the sends are compared as one run of bytes. Any part
    // of the frame that was too long would show up before the 31.
    const QByteArray expected = kHello + kHello + spaced.toLatin1() + HexBytes("31");
    ASSERT_TRUE(device.WaitForBytes(expected.size(), 5000));
    EXPECT_EQ(device.ReceivedBytes(), expected);
    EXPECT_TRUE(m_boxes.TextKeys().empty());
}

namespace {

// The texts a send must refuse whole: each would reach the device cut or shifted.
const char16_t* const kBrokenTexts[] = {u"E9 01 0G 00 00 EB 0D 0A", u"E9010100 00EB0d0", u"E 9",
                                        u"E9010100\t00EB0d0a"};

// Runs the send and returns the warnings logged under the send category meanwhile. The list is
// static because Qt takes a plain function pointer as handler, so the lambda cannot capture a
// local one; it is therefore cleared on each call.
QStringList CollectWarnings(const std::function<void()>& send)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Messages of other types or categories are dropped while this handler is in place.
            if (type == QtWarningMsg &&
                QLatin1String(context.category) == QLatin1String("muraline.link.send")) {
                warnings.append(text);
            }
        });
    send();
    // The earlier handler must come back before the next check, or later messages would still end
    // up in the static list.
    qInstallMessageHandler(previous);
    return warnings;
}

} // namespace

TEST_F(SendOperationTest, ANetworkSendRefusesAFrameTextThatDoesNotConvertWhole)
{
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    UdpLink net;
    ASSERT_TRUE(OpenUdp(net, device));
    MemoryLink unusedSerial(LinkPath::Serial);
    ConnectionSettings settings;
    LinkState links(settings, unusedSerial, net);
    links.SetNetLinked(true);
    const DeviceLinkRef link = links.Ref();

    // The texts hold a letter that is no hex digit, an odd number of digits, a byte split by a
    // space, and a tab.
    for (const char16_t* text : kBrokenTexts) {
        const QString frame = QString::fromUtf16(text);
        const QStringList warnings = CollectWarnings([&] {
            EXPECT_EQ(link.SendFrameText(frame, m_texts), kFrameTextRefused) << frame.toStdString();
            EXPECT_EQ(link.SendFrameTextQuiet(frame), kFrameTextRefused) << frame.toStdString();
        });
        // Both variants must log, so two sends give two warnings.
        EXPECT_EQ(warnings.size(), 2) << frame.toStdString();
    }
    EXPECT_FALSE(device.WaitForFrames(1, 100)) << "nothing reached the device";
    EXPECT_TRUE(m_boxes.TextKeys().empty()) << "a refused text is the program's fault, not the "
                                               "operator's: it is logged, not shown";
}

TEST_F(SendOperationTest, ASerialSendRefusesAFrameTextThatDoesNotConvertWhole)
{
    SerialRig rig;
    if (!rig.pty.IsReady()) {
        GTEST_SKIP() << rig.pty.Error().toStdString();
    }
    ASSERT_TRUE(rig.Open());
    DeviceSimulator& device = rig.device;
    CSerialPort& port = rig.port;
    const DeviceLinkRef link = rig.links.Ref();

    for (const char16_t* text : kBrokenTexts) {
        const QString frame = QString::fromUtf16(text);
        // The same text goes through the link and straight to the port, and each path must refuse
        // it and log it once.
        const QStringList warnings = CollectWarnings([&] {
            EXPECT_EQ(link.SendFrameText(frame, m_texts), kFrameTextRefused) << frame.toStdString();
            EXPECT_EQ(SendFrameTextCom(&port, frame, 16, m_texts), kFrameTextRefused)
                << frame.toStdString();
        });
        EXPECT_EQ(warnings.size(), 2) << frame.toStdString();
    }
    // A good frame goes last. Serial bytes keep their order, so anything let through by a refused
    // send would stand before it in the received bytes.
    EXPECT_EQ(link.SendFrameTextQuiet(QLatin1String(kHelloText)), 8);
    ASSERT_TRUE(device.WaitForBytes(kHello.size(), 5000));
    EXPECT_EQ(device.ReceivedBytes(), kHello) << "only the whole frame reached the device";
    EXPECT_TRUE(m_boxes.TextKeys().empty());
}

} // namespace

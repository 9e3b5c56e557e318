/*
 * Runs an import, an export and a two-kind FPGA upgrade end to end against a simulated device over
 * UDP. Each test gives the simulator its rules, starts the transfer on m_transfers and then runs
 * the progress window, whose event loop carries the exchange. Bytes from the device go through the
 * link's owner into m_reception, and the transfer's frames leave through m_sender. Afterwards the
 * tests compare the frames the simulator kept with the percentages, captions or file that the
 * transfer produced.
 */
#include "DeviceSimulator.h"
#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "TransferTestSupport.h"
#include "device/ConnectionSettings.h"
#include "link/frames/TransferFrames.h"
#include "link/frames/UpgradeFrames.h"
#include "link/protocol/HexText.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/LinkReplySender.h"
#include "link/session/LinkState.h"
#include "link/session/ReceptionFeed.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"
#include "maintenance/dialogs/CRealProgressDlg.h"
#include "maintenance/replies/DeviceTransfers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stalled transfer ends its window after this long with result -1, so the test fails on the IDOK
// check instead of hanging.
constexpr int kWindowTimeoutMs = 60000;

// Appends three bytes: the low byte of the sum of everything before it, then CR LF. A length field
// inside the frame has to count these three already. For EA 01 A3 00 0D EA 00 00 00 01 the sum is
// 0x286, so 86 0D 0A follows.
QByteArray Sealed(QByteArray frame)
{
    unsigned sum = 0;
    for (const char byte : frame) {
        sum += static_cast<unsigned char>(byte);
    }
    return frame.append(static_cast<char>(sum & 0xFF)).append("\r\n");
}

// 1024 * 11 is a multiple of 256, so without the i / 1024 * 3 term all 1024-byte blocks would be
// equal and a swapped or repeated block would go unnoticed. With it each block starts 3 higher
// than the one before: seed 1 gives 1, 4, 7. The pattern repeats after 256 blocks.
QByteArray Content(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 11 + i / 1024 * 3 + seed) & 0xFF);
    }
    return bytes;
}

// The file is closed, and its buffer flushed, when the function returns, so the caller can read
// the path at once.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The console's transfers on a real UDP link to the simulated device on loopback, wired as the
// session wires them, with the progress window following the run.
class TransferDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The simulator has to listen first, because the link below is opened to the port number
        // it reports.
        ASSERT_TRUE(m_device.ListenUdp());
        DeviceLinkOwner owner;
        owner.window = &m_window;
        owner.onReceived = [this](std::span<const std::uint8_t> bytes, LinkPath path) {
            FeedReception(m_reception, bytes, path);
        };
        ASSERT_FALSE(m_netLink.Open(
            UdpLinkSettings{
                QStringLiteral("127.0.0.1"), QString::number(m_device.UdpPort()), {}, 0},
            owner));
        m_links.SetNetLinked(true);
        RegisterTransferReplies(m_transfers, m_dispatcher);
        m_reception.SetBlockTransfer(m_transfers.m_blocks);
        FollowTransfer(m_dialog, m_transfers.m_run);
        // Queued, so a value is recorded when the event loop runs and not inside the emit; what is
        // emitted before exec() waits for the window's loop.
        QObject::connect(
            &m_transfers.m_run, &TransferRun::PercentChanged, &m_dialog,
            [this](int percent) { m_shown.push_back(percent); }, Qt::QueuedConnection);
        QObject::connect(
            &m_transfers.m_run, &TransferRun::StageChanged, &m_dialog,
            [this](const QString& caption) { m_stages.push_back(caption); }, Qt::QueuedConnection);
    }

    // The window modally, as the commands show it, for at most kWindowTimeoutMs.
    int RunWindow(const QString& mode)
    {
        m_dialog.m_modeText = mode;
        m_dialog.m_modelCode = 20;
        m_dialog.m_position = 0;
        QTimer::singleShot(kWindowTimeoutMs, &m_dialog, [this] { m_dialog.done(-1); });
        return m_dialog.exec();
    }

    RecordingMessageBox m_boxes;
    QObject m_window;
    DeviceSimulator m_device;
    SettableDevice m_current;
    FakeDeviceView m_view;
    // The network link is the link in use.
    ConnectionSettings m_settings;
    // Members are built in the order of declaration, and from here on they hold references to
    // earlier ones, so a member must stay below those it is given.
    CSerialPort m_port;
    SerialLink m_serialLink{m_port};
    UdpLink m_netLink;
    LinkState m_links{m_settings, m_serialLink, m_netLink};
    LinkReplySender m_sender{m_links, m_view.texts};
    ReplyDispatcher m_dispatcher{m_current};
    ReplyRefresh m_refresh{m_view.RefreshRun(), m_view.RefreshPaused()};
    ReplyReception m_reception{m_current, m_dispatcher, m_refresh, m_view, m_sender};
    DeviceTransfers m_transfers{
        [this](QByteArrayView frame) { m_sender.SendOnLinkInUse(BytesToFrameText(frame)); },
        m_current, m_view.texts};
    CRealProgressDlg m_dialog;
    std::vector<int> m_shown;
    std::vector<QString> m_stages;
};

// 4000 bytes make three blocks of 1024 and one of 928. With 10 head and 3 tail bytes the frames
// are 1037 (04 0D) and 941 (03 AD) bytes long, and each confirmed block adds a quarter to the
// percentage.
TEST_F(TransferDeviceTest, AnImportShows25Then50Then75AndClosesAt100WhenTheLastFrameIsConfirmed)
{
    QTemporaryDir dir;
    const QByteArray content = Content(4000, 1);
    const BuiltFrameList frames =
        BuildUpgradeDataFrames(WriteFile(dir, QStringLiteral("config.bin"), content), 0x5A, 0xA3);
    ASSERT_EQ(frames.frames.size(), 4);
    // The start frame is answered with EB and the data frames with 00. The second pattern leaves
    // the length open because the last block is shorter.
    m_device.AddRule(
        {FramePattern(QStringLiteral("EA 01 A3 00 0D EA")), {TransferAnswer(0xA3, 0xEB)}});
    m_device.AddRule(
        {FramePattern(QStringLiteral("EA 01 A3 ?? ?? 5A")), {TransferAnswer(0xA3, 0x00)}});

    m_transfers.m_replies.StartFrameTransfer(kImportCommand, frames.frames, {});
    EXPECT_EQ(RunWindow(QStringLiteral("Import")), IdDialog::IDOK);
    EXPECT_EQ(m_shown, (std::vector<int>{25, 50, 75, 100}));

    const std::vector<QByteArray> received = m_device.Frames();
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(HexText(received[0]), QLatin1String("EA 01 A3 00 0D EA 00 00 00 01 86 0D 0A"));
    for (int block = 0; block < 4; ++block) {
        // Frame 0 is the start frame, so block n is frame n + 1.
        const QByteArray& frame = received[static_cast<std::size_t>(block) + 1];
        EXPECT_EQ(HexText(frame.left(10)),
                  QStringLiteral("EA 01 A3 %1 5A 00 0%2 00 04")
                      .arg(block < 3 ? QStringLiteral("04 0D") : QStringLiteral("03 AD"))
                      .arg(block));
        // Strips the 10 head and 3 tail bytes; for the last block mid() yields just the 928 bytes
        // that remain.
        EXPECT_EQ(frame.mid(10, frame.size() - 13), content.mid(block * 1024, 1024));
    }
    EXPECT_TRUE(m_boxes.Requests().empty());
}

// An export block as the device sends it: EA 01 A4, the length, a byte, index and count, data.
QByteArray ExportBlock(int index, int count, const QByteArray& data)
{
    QByteArray head = HexBytes(QStringLiteral("EA 01 A4 00 00 00 00 00 00 00"));
    // The length counts the whole frame, with the three bytes Sealed adds: 10 + 1024 + 3 = 1037,
    // stored high byte first as 04 0D.
    const qsizetype length = head.size() + data.size() + 3;
    head[3] = static_cast<char>(length >> 8);
    head[4] = static_cast<char>(length & 0xFF);
    head[6] = static_cast<char>(index >> 8);
    head[7] = static_cast<char>(index & 0xFF);
    head[8] = static_cast<char>(count >> 8);
    head[9] = static_cast<char>(count & 0xFF);
    return Sealed(head + data);
}

TEST_F(TransferDeviceTest, AnExportOf2MiBWritesTheExactFileAfter2047Requests)
{
    constexpr int kBlocks = 2048;
    const QByteArray content = Content(kBlocks * 1024, 2);
    m_device.AddRule({FramePattern(QStringLiteral("EA 01 A4 00 0D 55 00 00 00 01")),
                      {ExportBlock(0, kBlocks, content.left(1024))}});
    // The request for the export brings block 0, and the acknowledgement of block n brings block n
    // + 1. The last block has no rule, as nothing follows it.
    for (int block = 0; block + 1 < kBlocks; ++block) {
        // Index as two bytes of two hex digits each, zero-filled: block 300 gives 01 2c. The
        // closing 08 00 is the count, 2048.
        const QString ack = QStringLiteral("EA 01 A4 00 0D 57 %1 %2 08 00")
                                .arg(block >> 8, 2, 16, QLatin1Char('0'))
                                .arg(block & 0xFF, 2, 16, QLatin1Char('0'));
        m_device.AddRule(
            {FramePattern(ack),
             {ExportBlock(block + 1, kBlocks, content.mid((block + 1) * 1024, 1024))}});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.bin"));

    ASSERT_TRUE(m_transfers.m_replies.StartBlockExport(path, content.size(), {}));
    EXPECT_EQ(RunWindow(QStringLiteral("Export")), IdDialog::IDOK);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 2097152);
    EXPECT_EQ(file.readAll(), content);
    const std::vector<QByteArray> received = m_device.Frames();
    // One opening request and 2047 acknowledgements, for blocks 0 to 2046 (07 FE); block 2047
    // completes the file without one.
    ASSERT_EQ(received.size(), 1u + kBlocks - 1);
    EXPECT_EQ(HexText(received.back()), QLatin1String("EA 01 A4 00 0D 57 07 FE 08 00 00 0D 0A"));
    EXPECT_EQ(m_shown.back(), 100);
}

TEST_F(TransferDeviceTest, AnFpgaUpgradeOfTwoKindsMovesFromKindToKind)
{
    QTemporaryDir dir;
    const QByteArray input = Content(2500, 3);
    const QByteArray monitor = Content(1500, 4);
    TransferReplies::UpgradeEntries entries;
    entries[0] = {1, {1, 0, 1}, WriteFile(dir, QStringLiteral("input.bin"), input)};
    entries[2] = {1, {}, WriteFile(dir, QStringLiteral("monitor.bin"), monitor)};
    entries[2].cardFlags.fill(1);
    // Three bytes suffice to match both the start frame and the data frames of a kind, so here the
    // start is answered with 00 too.
    m_device.AddRule({FramePattern(QStringLiteral("EA 01 A6")), {TransferAnswer(0xA6, 0x00)}});
    m_device.AddRule({FramePattern(QStringLiteral("EA 01 AC")), {TransferAnswer(0xAC, 0x00)}});

    ASSERT_FALSE(m_transfers.m_replies.StartUpgrade(entries, {}).IsRefused());
    EXPECT_EQ(RunWindow(QStringLiteral("Input card FPGA upgrade")), IdDialog::IDOK);

    std::vector<QString> heads;
    for (const QByteArray& frame : m_device.Frames()) {
        heads.push_back(HexText(frame.left(10)));
    }
    // 2500 bytes leave a last block of 452, a frame of 465 (01 D1); 1500 leave 476, a frame of 489
    // (01 E9). Block indexes start again at 0 for the second kind.
    EXPECT_EQ(heads, (std::vector<QString>{
                         QStringLiteral("EA 01 A6 00 21 EA 00 00 00 01"),
                         QStringLiteral("EA 01 A6 04 0D 5A 00 00 00 03"),
                         QStringLiteral("EA 01 A6 04 0D 5A 00 01 00 03"),
                         QStringLiteral("EA 01 A6 01 D1 5A 00 02 00 03"),
                         QStringLiteral("EA 01 AC 00 21 EA 00 00 00 01"),
                         QStringLiteral("EA 01 AC 04 0D 5A 00 00 00 02"),
                         QStringLiteral("EA 01 AC 01 E9 5A 00 01 00 02"),
                     }));
    EXPECT_EQ(m_stages, (std::vector<QString>{QStringLiteral("Input card FPGA upgrade"),
                                              QStringLiteral("Monitor card FPGA upgrade")}));
    // Percentages count within a kind and are rounded down: 33 and 66 of three blocks, then 50 and
    // 100 of two. The first kind's last block shows no 100, since the run moves on to the next
    // kind.
    EXPECT_EQ(m_shown, (std::vector<int>{33, 66, 50, 100}));
    // RunWindow set the input card's caption, so this text proves that the window followed the
    // change of stage.
    EXPECT_EQ(m_dialog.Control<QLabel>(CRealProgressDlg::IDC_MODE)->text(),
              QLatin1String("Monitor card FPGA upgrade"));
}

} // namespace

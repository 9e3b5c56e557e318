/*
 * Checks the file transfers to and from the device: frame lists, card upgrades by kind, exports in
 * acknowledged blocks and streamed exports. Most tests start a transfer on TransferReplies, pass
 * it hand-built device answers and compare the frames that TransferRun gives to a recording sink.
 * The run's signals and the message boxes are recorded beside them, so progress, end and failure
 * can be checked too. The last tests cover the language texts and time limits. A transfer must be
 * started before its answers count, and TakeSent empties the record between steps.
 */
#include "maintenance/replies/TransferReplies.h"

#include "HexBytes.h"
#include "ProgramFolder.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "link/frames/UpgradeFrames.h"
#include "link/protocol/BlockReceiver.h"
#include "link/protocol/ByteReader.h"
#include "link/replies/PendingReplies.h"
#include "shell/language/LanguageText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A value-initialised guard for the tests that do not depend on a time limit; those that do pass
// their own.
const TransferRun::Guard kNoGuard{};

// A device frame: the bytes given, then the low byte of their sum and 0D 0A; the length field
// (bytes 3 and 4) is filled in.
QByteArray DeviceFrame(const QByteArray& head, const QByteArray& data = QByteArray())
{
    // The head must hold at least five bytes, as the length is written into it. The length counts
    // the three closing bytes and is set before the sum is taken, because the sum covers it.
    // Answer(0xA3, 0) has six bytes, so its length is 9 and the frame is EA 01 A3 00 09 00 97 0D
    // 0A.
    QByteArray frame = head + data;
    const qsizetype length = frame.size() + 3;
    frame[3] = static_cast<char>(length >> 8);
    frame[4] = static_cast<char>(length & 0xFF);
    unsigned sum = 0;
    for (const char byte : frame) {
        sum += static_cast<unsigned char>(byte);
    }
    return frame.append(static_cast<char>(sum & 0xFF)).append("\r\n");
}

// The device's answer to a transfer frame: EA 01 command, length, operation.
QByteArray Answer(int command, int operation)
{
    QByteArray head = HexBytes(QStringLiteral("EA 01 00 00 00 00"));
    head[2] = static_cast<char>(command);
    head[5] = static_cast<char>(operation);
    return DeviceFrame(head);
}

// The i * 13 part repeats after 256 bytes, so without i / 1024 each 1024-byte block would be the
// same and a swapped or repeated block would go unnoticed. With seed 4, byte 0 is 4 and byte 1024
// is 5.
QByteArray Content(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 13 + i / 1024 + seed) & 0xFF);
    }
    return bytes;
}

// The file is closed when the function returns, so the content is on disk before a transfer reads
// it. A failed open marks the test as failed but does not stop it.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A file that cannot be opened gives "(none)", so it is not mistaken for an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The replies on a recording link, with the run's signals recorded.
class TransferRepliesTest : public testing::Test
{
protected:
    TransferRepliesTest()
    {
        // The whole sequence is kept, so the tests also notice a percent that is repeated or
        // missing.
        QObject::connect(&m_run, &TransferRun::PercentChanged,
                         [this](int percent) { m_percents.push_back(percent); });
        QObject::connect(&m_run, &TransferRun::StageChanged,
                         [this](const QString& caption) { m_stages.push_back(caption); });
        QObject::connect(&m_run, &TransferRun::Finished, [this] { ++m_finished; });
    }

    // Calls the handler directly, without a dispatcher. The span only views the frame's bytes, so
    // the frame has to live until the handler returns.
    void Reply(void (TransferReplies::*handler)(const ByteReader&), const QByteArray& frame)
    {
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(frame.constData()),
            static_cast<std::size_t>(frame.size()));
        (m_replies.*handler)(ByteReader(bytes));
    }
    // Operation 00 confirms the frame sent last; EB asks for the list from frame 0.
    void Ack(int command, int operation = 0x00)
    {
        Reply(&TransferReplies::OnTransferAck, Answer(command, operation));
    }
    // Leaves the record empty, so each check sees just the frames sent since the one before. Some
    // tests call it only to drop frames they do not check.
    std::vector<QByteArray> TakeSent() { return std::exchange(m_sent, {}); }
    // The message boxes shown once the dispatch has returned.
    std::vector<QString> Boxes()
    {
        QCoreApplication::processEvents();
        return m_boxes.TextKeys();
    }

    // Plain texts are enough here, since a frame list is sent entry by entry without a look at the
    // content.
    static QList<QByteArray> Frames(int count)
    {
        QList<QByteArray> frames;
        for (int frame = 0; frame < count; ++frame) {
            frames.append(QByteArray("frame ") + QByteArray::number(frame));
        }
        return frames;
    }

    RecordingMessageBox m_boxes;
    SettableDevice m_device;
    LanguageText m_texts;
    std::vector<QByteArray> m_sent;
    TransferRun m_run{[this](QByteArrayView frame) {
        // The view is copied because its bytes need not outlive the call.
        m_sent.push_back(frame.toByteArray());
    }};
    // Built from the run, the device and the texts, so it has to be declared after them.
    TransferReplies m_replies{m_run, m_device, m_texts};
    std::vector<int> m_percents;
    std::vector<QString> m_stages;
    int m_finished = 0;
};

TEST_F(TransferRepliesTest, AnImportGoesOneFramePerAcknowledgementAndEndsWhenTheLastIsConfirmed)
{
    m_replies.StartFrameTransfer(0xA3, Frames(4), kNoGuard);
    // Starting sends only this request; frame 0 waits until the device answers EB. The length 0D
    // is the frame's 13 bytes, and 86 is the low byte of their sum up to there.
    EXPECT_EQ(HexText(TakeSent().at(0)), QLatin1String("EA 01 A3 00 0D EA 00 00 00 01 86 0D 0A"));

    Ack(0xA3, 0xEB);
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{"frame 0"});
    EXPECT_TRUE(m_percents.empty()) << "the restart shows no progress";
    for (int frame = 1; frame <= 3; ++frame) {
        Ack(0xA3);
        EXPECT_EQ(TakeSent(), std::vector<QByteArray>{"frame " + QByteArray::number(frame)});
    }
    // Progress counts confirmed frames, not sent ones: the answer to frame 0 makes 1 of 4, or 25,
    // and at the same time sends frame 1.
    EXPECT_EQ(m_percents, (std::vector<int>{25, 50, 75}));
    EXPECT_EQ(m_finished, 0) << "frame 3 went out; the device has not confirmed it";
    Ack(0xA3);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_percents.back(), 100);
    Ack(0xA3);
    Ack(0xA3, 0xEB);
    EXPECT_TRUE(TakeSent().empty()) << "answers after the end change nothing";
}

TEST_F(TransferRepliesTest, OnlyTheExpectedAcknowledgementMovesTheImportOn)
{
    m_replies.StartFrameTransfer(0xA5, Frames(3), kNoGuard);
    TakeSent();
    QByteArray damaged = Answer(0xA5, 0x00);
    // Byte 6 is the checksum, right after the operation byte, so the rest of the answer stays
    // valid.
    damaged[6] = static_cast<char>(damaged[6] + 1);
    struct Case
    {
        const char* name;
        QByteArray frame;
    };
    const Case before[] = {
        {"an answer before the device asked for the first frame", Answer(0xA5, 0x00)},
    };
    for (const Case& c : before) {
        Reply(&TransferReplies::OnTransferAck, c.frame);
        EXPECT_TRUE(TakeSent().empty()) << c.name;
    }
    Ack(0xA5, 0xEB);
    ASSERT_EQ(TakeSent(), std::vector<QByteArray>{"frame 0"});
    // Each answer breaks one rule. Without an operation byte, the frame has a correct sum and
    // length, but its byte 5 is already the checksum. The appended byte makes ten bytes where the
    // length field says nine.
    const Case cases[] = {
        {"the import's answer during an ARM transfer", Answer(0xA3, 0x00)},
        {"a damaged checksum", damaged},
        {"no operation byte", DeviceFrame(HexBytes(QStringLiteral("EA 01 A5 00 00")))},
        {"a length that does not match", Answer(0xA5, 0x00).append('\0')},
    };
    for (const Case& c : cases) {
        Reply(&TransferReplies::OnTransferAck, c.frame);
        EXPECT_TRUE(TakeSent().empty()) << c.name;
    }
    // The rejected answers have left the transfer where it was, so a proper one still leads to
    // frame 1.
    Ack(0xA5);
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{"frame 1"});
    // A restart in the middle sends frame 0 again, without progress, and goes on from there.
    Ack(0xA5, 0xEB);
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{"frame 0"});
    Ack(0xA5);
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{"frame 1"});
    // Frame 0 was confirmed twice, before and after the restart, and both times gave 1 of 3. The
    // unchanged 33 is signalled only once.
    EXPECT_EQ(m_percents, (std::vector<int>{33}));
}

TEST_F(TransferRepliesTest, ASingleFrameEndsWhenItIsConfirmed)
{
    // With a single frame the first frame is also the last: EB sends it, and only the answer after
    // that ends the run.
    m_replies.StartFrameTransfer(0xA3, Frames(1), kNoGuard);
    Ack(0xA3, 0xEB);
    Ack(0xA3);
    EXPECT_EQ(m_finished, 1);
}

TEST_F(TransferRepliesTest, TheFpgaUpgradeMovesFromKindToKindWhenEachIsConfirmed)
{
    QTemporaryDir dir;
    TransferReplies::UpgradeEntries entries;
    // The index in entries is the card kind. This one selects the first and third card; its 2500
    // bytes make blocks of 1024, 1024 and 452.
    entries[0] = {1, {1, 0, 1}, WriteFile(dir, QStringLiteral("input.bin"), Content(2500, 1))};
    // Selected without a card: nothing to upgrade there, the monitor cards still follow.
    entries[1] = {1, {}, WriteFile(dir, QStringLiteral("output.bin"), Content(10, 2))};
    entries[2] = {1, {}, WriteFile(dir, QStringLiteral("monitor.bin"), Content(1500, 3))};
    entries[2].cardFlags.fill(1);
    const BuiltFrame start = m_replies.StartUpgrade(entries, kNoGuard);
    ASSERT_FALSE(start.IsRefused());
    std::vector<QByteArray> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 2500 is 00 00 09 C4.
    EXPECT_EQ(HexText(sent[0]), QLatin1String("EA 01 A6 00 21 EA 00 00 00 01 00 00 09 C4 0F"
                                              " 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00"
                                              " 7B 0D 0A"));
    EXPECT_EQ(m_stages, std::vector<QString>{QStringLiteral("Input card FPGA upgrade")});

    // Ten bytes reach up to the block's index and count, which is enough to tell the blocks apart.
    // The record is emptied with each call.
    const auto heads = [this] {
        std::vector<QString> result;
        for (const QByteArray& frame : TakeSent()) {
            result.push_back(HexText(frame.left(10)));
        }
        return result;
    };
    // The first answer accepts the start frame and brings block 0. A block has 13 bytes besides
    // its data, so 1024 gives the length 04 0D and the last 452 bytes give 01 D1.
    for (int block = 0; block < 3; ++block) {
        m_replies.ContinueUpgrade(0);
        EXPECT_EQ(heads(), std::vector<QString>{QStringLiteral("EA 01 A6 %1 5A 00 0%2 00 03")
                                                    .arg(block < 2 ? QStringLiteral("04 0D")
                                                                   : QStringLiteral("01 D1"))
                                                    .arg(block)});
    }
    m_replies.ContinueUpgrade(2);
    EXPECT_TRUE(TakeSent().empty()) << "the monitor kind's answer while input cards are sent";
    EXPECT_EQ(m_replies.CurrentUpgradeKind(), 0);

    // This fourth answer confirms the last input block. Kind 1 has no card flags and is skipped,
    // so the start frame of kind 2 follows at once, with command AC and 1500 as 05 DC.
    m_replies.ContinueUpgrade(0);
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(HexText(sent[0].left(30)), QLatin1String("EA 01 AC 00 21 EA 00 00 00 01 00 00 05 DC"
                                                       " 0F 01 01 01 01 01 01 01 01 01 01 01 01"
                                                       " 01 01 01"));
    EXPECT_EQ(m_stages.back(), QStringLiteral("Monitor card FPGA upgrade"));
    EXPECT_EQ(m_replies.CurrentUpgradeKind(), 2);
    EXPECT_EQ(m_finished, 0);

    m_replies.ContinueUpgrade(2);
    m_replies.ContinueUpgrade(2);
    EXPECT_EQ(heads(), (std::vector<QString>{QStringLiteral("EA 01 AC 04 0D 5A 00 00 00 02"),
                                             QStringLiteral("EA 01 AC 01 E9 5A 00 01 00 02")}));
    // Progress starts anew with each kind: 1 and 2 of 3 blocks give 33 and 66, then 1 of 2 gives
    // 50. Moving on to the next kind signals no 100.
    EXPECT_EQ(m_percents, (std::vector<int>{33, 66, 50}));
    m_replies.ContinueUpgrade(2);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_replies.CurrentUpgradeKind(), -1);
    EXPECT_EQ(m_replies.UpgradeEntriesOfRun()[2].filePath, entries[2].filePath)
        << "the choices stay for the next upgrade";
}

TEST_F(TransferRepliesTest, AnUpgradeWithoutCardsOrWithAnUnreadableFileSendsNothing)
{
    QTemporaryDir dir;
    TransferReplies::UpgradeEntries entries;
    entries[0] = {1, {}, WriteFile(dir, QStringLiteral("input.bin"), Content(100, 1))};
    // An empty text without a refusal means there was nothing to upgrade, which callers must tell
    // apart from the refusal below.
    const BuiltFrame none = m_replies.StartUpgrade(entries, kNoGuard);
    EXPECT_TRUE(none.text.isEmpty());
    EXPECT_FALSE(none.IsRefused());

    // This entry has a card, so its file is needed. The missing file refuses the upgrade before a
    // frame is sent or the run begins.
    entries[3] = {1, {1}, dir.filePath(QStringLiteral("missing.bin"))};
    const BuiltFrame refused = m_replies.StartUpgrade(entries, kNoGuard);
    EXPECT_EQ(refused.refusalKey, kUpgradeFileReadText);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_FALSE(m_run.IsRunning(TransferRun::Kind::CardKinds));
}

// An export block as the device sends it: EA 01 A4, the length, a byte, index and count, data.
QByteArray ExportBlock(int index, int count, const QByteArray& data)
{
    // Index and count go high byte first. Block 1 of 3 with 1024 bytes of data begins EA 01 A4 04
    // 0D 00 00 01 00 03.
    QByteArray head = HexBytes(QStringLiteral("EA 01 A4 00 00 00 00 00 00 00"));
    head[6] = static_cast<char>(index >> 8);
    head[7] = static_cast<char>(index & 0xFF);
    head[8] = static_cast<char>(count >> 8);
    head[9] = static_cast<char>(count & 0xFF);
    return DeviceFrame(head, data);
}

TEST_F(TransferRepliesTest, AnExportWritesExactlyItsSizeAndAcknowledgesAllButTheLastBlock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.bin"));
    const QByteArray content = Content(2500, 4);
    ASSERT_TRUE(m_replies.StartBlockExport(path, content.size(), kNoGuard));
    // Operation 55 asks for the export; the acknowledgements below use 57 and repeat the block's
    // index and count.
    EXPECT_EQ(HexText(TakeSent().at(0)), QLatin1String("EA 01 A4 00 0D 55 00 00 00 01 F2 0D 0A"));

    Reply(&TransferReplies::OnExportBlockReply, ExportBlock(0, 3, content.left(1024)));
    EXPECT_EQ(HexText(TakeSent().at(0)), QLatin1String("EA 01 A4 00 0D 57 00 00 00 03 F6 0D 0A"));
    Reply(&TransferReplies::OnExportBlockReply, ExportBlock(1, 3, content.mid(1024, 1024)));
    const QString second = QStringLiteral("EA 01 A4 00 0D 57 00 01 00 03 F7 0D 0A");
    EXPECT_EQ(HexText(TakeSent().at(0)), second);
    // The block again: the acknowledgement was lost; it is acknowledged, not collected twice.
    Reply(&TransferReplies::OnExportBlockReply, ExportBlock(1, 3, content.mid(1024, 1024)));
    EXPECT_EQ(HexText(TakeSent().at(0)), second);
    EXPECT_EQ(m_replies.ExportReceived(), 2048u);
    // The target file is not created while blocks are still due, so an export that breaks off
    // leaves no partial file under that name.
    EXPECT_FALSE(QFile::exists(path));

    Reply(&TransferReplies::OnExportBlockReply, ExportBlock(2, 3, content.mid(2048)));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(ReadFile(path), content);
    // Percents are cut, not rounded: 1024 of 2500 is 40.96 and 2048 of 2500 is 81.92. The repeated
    // block adds no second 81.
    EXPECT_EQ(m_percents, (std::vector<int>{40, 81, 100}));
}

TEST_F(TransferRepliesTest, ABadExportBlockCancelsTheExportAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("backup.bin"), QByteArray("old backup"));
    const QByteArray content = Content(3072, 5);
    QByteArray damaged = ExportBlock(1, 3, content.mid(1024, 1024));
    // The flipped bit lies in the data, so index, count and length stay right and only the
    // checksum fails.
    damaged[500] = static_cast<char>(damaged[500] ^ 0x40);
    struct Case
    {
        const char* name;
        QByteArray block;
        const char* key;
    };
    // The export is started with 3072 - 1000 = 2072 bytes, so each case fails for one reason.
    // Block 2 after block 0 would still fit, with 2048 bytes in total, but comes out of order. The
    // second case has the right index but brings 2048 bytes on top of 1024.
    const Case cases[] = {
        {"a block out of order", ExportBlock(2, 3, content.mid(2048)), "ExportBlockOrderText"},
        {"more data than the export holds", ExportBlock(1, 3, content.mid(1024)),
         "ExportOverrunText"},
        {"a damaged block", damaged, "ExportBlockDamagedText"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_replies.StartBlockExport(path, content.size() - 1000, kNoGuard));
        Reply(&TransferReplies::OnExportBlockReply, ExportBlock(0, 3, content.left(1024)));
        // Drops the request and the acknowledgement of block 0, so that the next check sees only
        // the cancel frame.
        TakeSent();
        Reply(&TransferReplies::OnExportBlockReply, c.block);
        EXPECT_EQ(TakeSent(), std::vector<QByteArray>{HexBytes("E9 01 88 00 00 72 0D 0A")})
            << c.name;
        const std::vector<QString> boxes = Boxes();
        ASSERT_FALSE(boxes.empty()) << c.name;
        EXPECT_EQ(boxes.back(), QLatin1String(c.key)) << c.name;
        // This block would have been the right next one, so its being ignored shows that the
        // export has really ended.
        Reply(&TransferReplies::OnExportBlockReply, ExportBlock(1, 3, content.mid(1024, 1024)));
        EXPECT_TRUE(TakeSent().empty()) << c.name << ": the cancelled export takes nothing more";
        EXPECT_EQ(ReadFile(path), QByteArray("old backup")) << c.name;
    }
    EXPECT_EQ(m_finished, 0);
}

// A streamed export block: EA 01 87, the length, the 24-bit index, data.
QByteArray StreamBlock(int index, const QByteArray& data)
{
    // The index takes bytes 5 to 7, high byte first, and there is no count, so a receiver knows
    // the end only by the size collected.
    QByteArray head = HexBytes(QStringLiteral("EA 01 87 00 00 00 00 00"));
    head[5] = static_cast<char>(index >> 16);
    head[6] = static_cast<char>((index >> 8) & 0xFF);
    head[7] = static_cast<char>(index & 0xFF);
    return DeviceFrame(head, data);
}

TEST_F(TransferRepliesTest, TheStreamedExportOfAModelWithASmallFileWrites8KiB)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modes.bin"));
    const QByteArray content = Content(8192, 6);
    m_device.model = 28;
    ASSERT_TRUE(m_replies.StartStreamExport(path, kNoGuard));
    EXPECT_EQ(HexText(TakeSent().at(0)), QLatin1String("E9 01 87 87 87 7F 0D 0A"));
    // 8192 bytes in steps of 400 make 21 blocks; the last one holds the remaining 192 bytes, and
    // with it the export finishes.
    for (int block = 0; block * 400 < content.size(); ++block) {
        Reply(&TransferReplies::OnExportDataReply,
              StreamBlock(block, content.mid(block * 400, 400)));
    }
    EXPECT_TRUE(TakeSent().empty()) << "the device streams without acknowledgements";
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(ReadFile(path), content);
}

// The user modes of a model without a data file go to the scenes, each only once and only after
// the console asked for them; a model with a data file asks nothing this way.
TEST_F(TransferRepliesTest, TheUserModeExportOfTheOtherModelsGoesToTheScenesWhenAsked)
{
    PendingReplies pending;
    std::vector<std::optional<ReplyHandlerId>> decoders;
    const auto mode1 = [this] {
        Reply(&TransferReplies::OnExportDataReply, StreamBlock(0, QByteArray(10, '\x01')));
    };
    // Without a receiver set by SetSceneExport, a request is turned down.
    EXPECT_FALSE(m_replies.RequestSceneExport());
    m_replies.SetSceneExport(pending, [&decoders](const ExportDataRoute& route, const ByteReader&) {
        decoders.push_back(route.decoder);
    });
    m_device.model = 0;
    // Model 0 has no data file, so it cannot stream into one; its user modes go through
    // RequestSceneExport instead.
    EXPECT_FALSE(m_replies.StartStreamExport(QStringLiteral("unused.bin"), kNoGuard));
    mode1();
    EXPECT_TRUE(decoders.empty()) << "a reply nobody asked for";

    ASSERT_TRUE(m_replies.RequestSceneExport());
    EXPECT_EQ(HexText(TakeSent().at(0)), QLatin1String("E9 01 87 87 87 7F 0D 0A"));
    // One request lets one reply through: the second is dropped, so model 0 adds a single decoder
    // to the list.
    mode1();
    mode1();
    m_device.model = 12;
    ASSERT_TRUE(m_replies.RequestSceneExport());
    mode1();
    EXPECT_EQ(decoders, (std::vector<std::optional<ReplyHandlerId>>{ReplyHandlerId::StateReply727,
                                                                    std::nullopt}));
    m_device.model = 20;
    EXPECT_FALSE(m_replies.RequestSceneExport());
    // The one frame is the request for model 12; the refused request for model 20 sent nothing.
    EXPECT_EQ(TakeSent().size(), 1u);
}

TEST(ExportDataRoute, TheModelDecidesBetweenADataFileAndAScene)
{
    struct Case
    {
        ModelCode model;
        ExportDataRoute::Kind kind;
        std::size_t size;
        std::optional<ReplyHandlerId> decoder;
    };
    using enum ExportDataRoute::Kind;
    // A data file is 2 MiB or 8 KiB depending on the model, while a scene has size 0. An empty
    // decoder on a scene is a valid result, as for model 12, and does not mean that the route is
    // missing.
    const Case cases[] = {
        {20, RawBlock, 2097152, {}},
        {27, RawBlock, 2097152, {}},
        {36, RawBlock, 2097152, {}},
        {109, RawBlock, 2097152, {}},
        {11, RawBlock, 8192, {}},
        {29, RawBlock, 8192, {}},
        {9, Scene, 0, ReplyHandlerId::StateReply727},
        {1, Scene, 0, ReplyHandlerId::StateReply402},
        {8, Scene, 0, ReplyHandlerId::StateReply713},
        {10, Scene, 0, ReplyHandlerId::StateReply301},
        {15, Scene, 0, ReplyHandlerId::StateReply705},
        {12, Scene, 0, {}},
        {31, Scene, 0, {}},
        {105, Scene, 0, {}},
    };
    for (const Case& c : cases) {
        const ExportDataRoute route = RouteExportData(c.model);
        EXPECT_EQ(route.kind, c.kind) << c.model;
        EXPECT_EQ(route.rawFileSize, c.size) << c.model;
        EXPECT_EQ(route.decoder, c.decoder) << c.model;
    }
    // 1 and 12 give a file name, while 0 and 13 give an empty string, which callers have to
    // expect.
    EXPECT_EQ(UserModeSceneFile(12), QLatin1String("/Config/UseConfig12.ini"));
    EXPECT_EQ(UserModeSceneFile(1), QLatin1String("/Config/UseConfig1.ini"));
    EXPECT_TRUE(UserModeSceneFile(0).isEmpty());
    EXPECT_TRUE(UserModeSceneFile(13).isEmpty());
}

TEST_F(TransferRepliesTest, ATransferTheDeviceStopsAnsweringFailsWithItsMessage)
{
    // No answer is ever given, so the 30 ms limit runs out. The wait of up to 5 seconds only
    // leaves room for a slow machine.
    m_replies.StartFrameTransfer(0xA3, Frames(4),
                                 {5ms, 30ms, QStringLiteral("ImportAllDataFailText")});
    ASSERT_TRUE(SpinEventLoop([this] { return !m_boxes.Requests().empty(); }, 5000));
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("ImportAllDataFailText")});
    TakeSent();
    // A late request for frame 0 must not revive the failed transfer.
    Ack(0xA3, 0xEB);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TransferRepliesTest, ACancelledExportTellsTheDeviceAndTheOperator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(m_replies.StartBlockExport(dir.filePath(QStringLiteral("b.bin")), 4096, kNoGuard));
    TakeSent();
    // The cancel goes to the run, not to the replies, and still sends the device the same frame as
    // a bad export block does.
    m_run.Cancel();
    EXPECT_EQ(HexText(TakeSent().at(0)), QLatin1String("E9 01 88 00 00 72 0D 0A"));
    EXPECT_EQ(Boxes(), std::vector<QString>{QStringLiteral("TransferCancelledText")});
}

TEST(UpgradeKindText, TheKindTextsComeFromTheLanguageFiles)
{
    TestDataFolder folder;
    // The texts are read from the data folder, so the shipped language files have to be copied
    // there before a LanguageText is used.
    ASSERT_TRUE(ProgramFolder::InstallMissingDefaults(
        ProgramFolder::ShippedResourcesFolder(QCoreApplication::applicationDirPath()),
        ProgramFolder::DataRoot()));
    struct Case
    {
        int language;
        int kind;
        const char* text;
    };
    // Kinds 0 to 3 name a card; 4 and -1 lie outside and fall back to the plain word for an
    // upgrade.
    const Case cases[] = {
        {0, 0, "Input card FPGA upgrade"},
        {0, 3, "Sync card FPGA upgrade"},
        {0, 4, "Upgrade"},
        {1, 1, "输出板卡FPGA升级"},
        {1, 2, "监视板卡FPGA升级"},
        {2, 0, "輸入板卡FPGA升級"},
        {2, -1, "升級"},
    };
    for (const Case& c : cases) {
        LanguageText texts;
        texts.SetLanguage(c.language, nullptr);
        EXPECT_EQ(GetUpgradeKindText(texts, c.kind), QString::fromUtf8(c.text))
            << c.language << "/" << c.kind;
    }
}

TEST(TransferTexts, EveryMessageOfTheTransfersHasItsTextInEachLanguage)
{
    TestDataFolder folder;
    ASSERT_TRUE(ProgramFolder::InstallMissingDefaults(
        ProgramFolder::ShippedResourcesFolder(QCoreApplication::applicationDirPath()),
        ProgramFolder::DataRoot()));
    // Guard keys are taken from the guards themselves, so a renamed key is checked under its new
    // name. The test proves that a text exists, not that its wording fits.
    const QString keys[] = {
        TransferRun::ImportGuard().failKey,
        TransferRun::ExportGuard().failKey,
        TransferRun::UpgradeGuard(true).failKey,
        BlockReceiver::kHeaderLengthText,
        BlockReceiver::kFileTooLargeText,
        kUpgradeFileReadText,
        kTransferFileSizeText,
        kTransferFileNameText,
        QStringLiteral("TransferFileWriteText"),
        QStringLiteral("TransferIncompleteText"),
        QStringLiteral("TransferCancelledText"),
        QStringLiteral("ExportBlockDamagedText"),
        QStringLiteral("ExportBlockOrderText"),
        QStringLiteral("ExportOverrunText"),
        QStringLiteral("ImportFileNotDeviceDataText"),
        QStringLiteral("UpgradeCardNotChosenText"),
    };
    for (int language = 0; language < 3; ++language) {
        LanguageText texts;
        texts.SetLanguage(language, nullptr);
        for (const QString& key : keys) {
            EXPECT_FALSE(texts.GetLangString(QStringLiteral("MessageText"), key).isEmpty())
                << key.toStdString() << " in language " << language;
        }
    }
}

TEST(TransferGuards, TheTimeOutsOfTheTransfers)
{
    using namespace std::chrono_literals;
    struct Case
    {
        const char* name;
        TransferRun::Guard guard;
        std::chrono::milliseconds period;
        std::chrono::milliseconds limit;
    };
    // The flag of UpgradeGuard stands for the serial port: it raises the limit from 180 to 600
    // seconds and leaves the period at 18.
    const Case cases[] = {
        {"import", TransferRun::ImportGuard(), 60s, 600s},
        {"export", TransferRun::ExportGuard(), 60s, 600s},
        {"upgrade over the network", TransferRun::UpgradeGuard(false), 18s, 180s},
        {"upgrade over the serial port", TransferRun::UpgradeGuard(true), 18s, 600s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.guard.period, c.period) << c.name;
        EXPECT_EQ(c.guard.limit, c.limit) << c.name;
    }
}

// The guard's limit holds for each step, not for the whole: a transfer that keeps moving outlasts
// the limit many times over, and one that stops is ended once the limit has passed.
TEST(TransferGuards, EachStepStartsTheLimitAnew)
{
    using namespace std::chrono_literals;
    TransferRun run([](QByteArrayView) {});
    QString failure;
    QObject::connect(&run, &TransferRun::Failed,
                     [&failure](const QString& key, const QString&) { failure = key; });
    // Checks come at 10 ms, far more often than the 600 ms limit, so the failure follows soon
    // after the limit has passed.
    run.Begin(TransferRun::Kind::FrameList,
              {10ms, 600ms, QStringLiteral("UpgradeSTM32FailedText")});
    QElapsedTimer moving;
    moving.start();
    int steps = 0;
    QTimer step;
    // The percent rises with each tenth tick, about every 200 ms, which is well within the limit.
    // In two seconds it only gets to about 10, so the run does not come near its end.
    QObject::connect(&step, &QTimer::timeout, [&] { run.SetPercent(++steps / 10); });
    step.start(20ms);
    ASSERT_TRUE(
        SpinEventLoop([&] { return moving.elapsed() > 2000 || !failure.isEmpty(); }, 30000));
    EXPECT_TRUE(failure.isEmpty()) << "after " << steps << " steps";
    EXPECT_EQ(run.Current(), TransferRun::Kind::FrameList);
    // From here on nothing moves the run, so the same guard that held for two seconds must now end
    // it with its own key.
    step.stop();
    ASSERT_TRUE(SpinEventLoop([&] { return !failure.isEmpty(); }, 10000));
    EXPECT_EQ(failure, QLatin1String("UpgradeSTM32FailedText"));
}

} // namespace

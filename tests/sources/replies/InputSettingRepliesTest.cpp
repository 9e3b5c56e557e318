/*
 * Drives the replies for frame sync, the echo card, EDID, SDR to HDR, EQ and VGA adjustment
 * through a ReplyDispatcher, with recorders in place of dialogs, link and message boxes. The
 * fixture's callbacks note what they were shown and return an answer that the test has set, where
 * an empty optional means Cancel. Replies that open a dialog or message box, or write a file, do
 * so after the dispatch, so a test must call RunQueued before it looks at the outcome. Frame-sync
 * and VGA replies take effect during the dispatch itself.
 */
#include "sources/replies/InputSettingReplies.h"

#include "FakeSourceTreeHost.h"
#include "FrameTestSupport.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "shell/language/LanguageText.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

namespace {

// Keeps the frames sent on the link in use, in the form FrameBytes gives them, to be compared with
// Sealed text. Answers sent through SendAnswer are discarded, so no test here can see them.
class RecordingLink : public ReplyLink
{
public:
    void SendOnLinkInUse(const QString& frameText) override { sent << FrameBytes(frameText); }
    void SendAnswer(LinkPath, const QString&) override {}

    QStringList sent;
};

class InputSettingRepliesTest : public testing::Test
{
protected:
    InputSettingRepliesTest()
    {
        // The return value steers the handler: true means an open dialog took the address, false
        // lets it go on to the monitor stream.
        m_dialogs.echoCardAddress = [this](const QString& address) {
            if (!m_echoDialogOpen) {
                return false;
            }
            m_echoAddresses << address;
            return true;
        };
        m_dialogs.startMonitorStream = [this](const QString& address) {
            m_streamStarts << address;
        };
        m_dialogs.saveEdid = [this](const QString& folder, const QString& name) {
            // Joined without a separator, so the slash seen in the expected path has to come from
            // the handler's own arguments.
            m_edidOffers << folder + name;
            return m_edidPath;
        };
        m_dialogs.sdrToHdr = [this](int language, const SdrToHdrSettings& values) {
            m_languages.push_back(language);
            m_sdrShown.push_back(values);
            return m_sdrAnswer;
        };
        m_dialogs.eqValue = [this](int language, int value) {
            m_languages.push_back(language);
            m_eqShown.push_back(value);
            return m_eqAnswer;
        };
        m_dialogs.vgaAuto = [this](int channel, const VgaValues& values) {
            m_vgaShown.push_back({channel, values.x, values.y, values.width, values.height});
            // Accepting hands the values back unchanged; refusing returns nothing, and then no
            // position may be stored.
            return m_vgaAnswer ? std::optional<VgaValues>(values) : std::nullopt;
        };
        // Comes last so that registration receives m_dialogs with its callbacks filled in. The
        // callbacks read the answers through this, so a test can still change an answer later.
        Register();
    }

    void Register()
    {
        // Language and folder are passed as functions. The 2 is an arbitrary language that the
        // dialog tests expect to get back.
        const InputReplyContext context{[] { return 2; },
                                        [this] {
                                            return m_folder.path();
                                        }};
        RegisterInputSettingReplies(m_dispatcher,
                                    std::shared_ptr<SourceTreeHost>(&m_host, [](auto*) {}), m_texts,
                                    m_link, m_positions, context, m_dialogs);
    }

    // Each reply as the answer to the console's read of its kind (echo card, EDID, SDR to HDR, EQ);
    // the replies nobody asked for are the hostile-replies table's.
    void Dispatch(const QByteArray& frame)
    {
        // Pairs the command byte, the third of a frame, with the read that it answers. Frame sync
        // (29) and VGA (24) are not listed: their replies are taken without a preceding read.
        const std::pair<std::uint8_t, ReplyHandlerId> reads[] = {
            {0x32, ReplyHandlerId::EchoCardReply},
            {0xBE, ReplyHandlerId::EdidReadReply},
            {0xBD, ReplyHandlerId::SdrToHdrReply},
            {0xB5, ReplyHandlerId::EqValueReply}};
        for (const auto& [command, reply] : reads) {
            // The size check comes first, since a shorter frame has no command byte to index.
            if (frame.size() > 2 && std::uint8_t(frame[2]) == command) {
                m_dispatcher.Pending().Expect(reply);
            }
        }
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    // No event loop runs in these tests, so work queued by a handler is carried out here. Checks
    // made before this call see the state right after the dispatch.
    static void RunQueued()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    QTemporaryDir m_folder;
    SettableDevice m_device;
    ReplyDispatcher m_dispatcher{m_device};
    FakeSourceTreeHost m_host;
    LanguageText m_texts;
    RecordingLink m_link;
    // Filled by the VGA reply and indexed directly by the channel number in the frame.
    std::array<IntRect, kVgaChannelCount> m_positions = {};
    InputReplyDialogs m_dialogs;

    QStringList m_echoAddresses;
    bool m_echoDialogOpen = true;
    QStringList m_streamStarts;
    QStringList m_edidOffers;
    // Where the EDID is to be saved; empty stands for a cancelled save dialog.
    std::optional<QString> m_edidPath;
    std::vector<int> m_languages;
    std::vector<SdrToHdrSettings> m_sdrShown;
    std::optional<SdrToHdrSettings> m_sdrAnswer;
    std::vector<int> m_eqShown;
    std::optional<int> m_eqAnswer;
    std::vector<std::array<int, 5>> m_vgaShown;
    bool m_vgaAnswer = true;
};

} // namespace

// Cards of 2 and 3 inputs: the inputs take places 1-2 and 4-6, the cards' places 0 and 3 keep
// their values; an on byte other than 1 is off.
TEST_F(InputSettingRepliesTest, FrameSyncFillsTheInputsPlacesAndRefreshesThePictures)
{
    // Marks the places that belong to the cards, so that a handler which forgot to skip them would
    // overwrite the 9.
    m_host.items[0].frameSyncSource = 9;
    m_host.items[3].frameSyncSource = 9;
    // Each card gives its input count and then three bytes per input: on, source, reference. The
    // second input, 02 07 08, thus becomes off, 7, 8 at place 2.
    Dispatch(
        SealedBytes("EA 01 29 00 1B 02 01 02 01 05 06 02 07 08 03 01 01 01 01 02 02 00 03 03"));

    const std::array<std::array<int, 4>, 7> expected = {{
        {0, 0, 9, 0},
        {1, 1, 5, 6},
        {2, 0, 7, 8},
        {3, 0, 9, 0},
        {4, 1, 1, 1},
        {5, 1, 2, 2},
        {6, 0, 3, 3},
    }};
    for (const auto& [place, on, source, reference] : expected) {
        const InputRecord& record = m_host.items[std::size_t(place)];
        EXPECT_EQ(record.frameSyncOn, on) << place;
        EXPECT_EQ(record.frameSyncSource, source) << place;
        EXPECT_EQ(record.frameSyncReference, reference) << place;
    }
    EXPECT_TRUE(m_host.frameSyncEnabled);
    EXPECT_EQ(m_host.iconRefreshes, 1);
}

TEST_F(InputSettingRepliesTest, BrokenFrameSyncRepliesChangeNothing)
{
    // Two cards of 255 inputs need 2 x (1 + 255) = 512 places, more than the tables hold.
    QByteArray tooMany = HexBytes(QStringLiteral("EA 01 29 00 00 02 01"));
    for (int card = 0; card < 2; ++card) {
        tooMany.append(char(0xFF));
        tooMany.append(QByteArray(3 * 255, '\1'));
    }
    // The first frame has one complete input before the cut. Since even that one must not be
    // stored, the reply has to be checked in full before anything is written.
    const QByteArray cases[] = {
        HexBytes(QStringLiteral("EA 01 29 00 0B 01 01 02 01 05 06 01")),
        HexBytes(QStringLiteral("EA 01 29 00 06 01")),
        tooMany,
    };
    for (const QByteArray& frame : cases) {
        Dispatch(frame);
    }
    EXPECT_EQ(m_host.iconRefreshes, 0);
    EXPECT_FALSE(m_host.frameSyncEnabled);
    for (const InputRecord& record : m_host.items) {
        // ASSERT stops at the first wrong record; EXPECT would report hundreds.
        ASSERT_EQ(record.frameSyncOn, 0);
    }
}

// No echo card: the operator is told, after the dispatch; an address goes to the address dialog
// and nowhere else.
TEST_F(InputSettingRepliesTest, TheEchoCardAddressIsShownAndNothingStarts)
{
    RecordingMessageBox boxes;
    // Four zero bytes in place of an address mean that there is no echo card.
    Dispatch(SealedBytes("EA 01 32 00 0C 00 00 00 00"));
    EXPECT_TRUE(boxes.Requests().empty());
    RunQueued();
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("EchoCardNotExistText")});
    EXPECT_TRUE(m_echoAddresses.isEmpty());

    Dispatch(SealedBytes("EA 01 32 00 0C C0 A8 01 32"));
    // Two of the four address bytes are absent. The frame yields neither an address nor a second
    // message box.
    Dispatch(HexBytes(QStringLiteral("EA 01 32 00 0C C0 A8")));
    RunQueued();
    EXPECT_EQ(m_echoAddresses, QStringList{QStringLiteral("192.168.1.50")});
    EXPECT_EQ(boxes.Requests().size(), 1U);
    // Not while the monitor dialog is open.
    EXPECT_TRUE(m_streamStarts.isEmpty());
}

// With the monitor dialog closed, the card's address starts the live preview's monitor stream,
// but only a unicast IPv4 host: broadcast and multicast are refused (0.0.0.0 says so above).
TEST_F(InputSettingRepliesTest, TheEchoCardOfAClosedDialogStartsTheMonitorStream)
{
    m_echoDialogOpen = false;
    // FF FF FF FF is broadcast and E0 opens the multicast range, so both are refused. 7F is
    // loopback, which is still unicast and therefore passes.
    for (const char* frame : {"EA 01 32 00 0C C0 A8 01 32", "EA 01 32 00 0C FF FF FF FF",
                              "EA 01 32 00 0C E0 00 00 01", "EA 01 32 00 0C 7F 00 00 01"}) {
        Dispatch(SealedBytes(frame));
        RunQueued();
    }
    EXPECT_EQ(m_streamStarts,
              (QStringList{QStringLiteral("192.168.1.50"), QStringLiteral("127.0.0.1")}));
    EXPECT_TRUE(m_echoAddresses.isEmpty());
}

// The EDID is offered as "<card + 1>_<port + 1>_EDID.bin" in the model folder; the file holds
// exactly the bytes received, at most 256 of them.
TEST_F(InputSettingRepliesTest, TheEdidSaveWritesOnlyTheBytesReceived)
{
    const QString path = m_folder.filePath(QStringLiteral("edid.bin"));
    m_edidPath = path;
    // Takes the announced length and the number of data bytes separately, so that a frame can
    // promise more than it holds. Data byte i has the value i, wrapping after 255, which ties a
    // byte in the file to its offset.
    const auto edidFrame = [](int length, int present) {
        QByteArray frame = HexBytes(QStringLiteral("EA 01 BE 00 00 00 01 02 00 00 00"));
        frame[9] = char(length >> 8);
        frame[10] = char(length & 0xFF);
        for (int i = 0; i < present; ++i) {
            frame.append(char(i));
        }
        return SealedBytes(HexText(frame));
    };
    const struct
    {
        int length;
        int present;
        int written;
    } cases[] = {{300, 300, 256}, {128, 128, 128}, {256, 256, 256}};
    for (const auto& c : cases) {
        // Removes the previous file, so that a case which writes nothing fails to open it instead
        // of reading old data.
        QFile::remove(path);
        Dispatch(edidFrame(c.length, c.present));
        RunQueued();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.length;
        const QByteArray written = file.readAll();
        ASSERT_EQ(written.size(), c.written) << c.length;
        // With 256 bytes written the last one must be 255; data that started at the wrong offset
        // would end on another value.
        EXPECT_EQ(written.at(c.written - 1), char(c.written - 1)) << c.length;
    }
    // The frame carries card 1 and port 2, both counted from 0, hence 2_3.
    EXPECT_EQ(m_edidOffers.value(0), m_folder.path() + QStringLiteral("/2_3_EDID.bin"));

    // Cut short, or cancelled: nothing is written.
    QFile::remove(path);
    // 128 bytes are announced but 100 sent, so the save dialog is not even offered and the count
    // stays at 3.
    Dispatch(edidFrame(128, 100));
    RunQueued();
    EXPECT_EQ(m_edidOffers.size(), 3);
    m_edidPath.reset();
    // A complete reply is offered, which raises the count to 4, but the empty path cancels the
    // save.
    Dispatch(edidFrame(16, 16));
    RunQueued();
    EXPECT_EQ(m_edidOffers.size(), 4);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(InputSettingRepliesTest, AnEdidThatCannotBeWrittenIsReported)
{
    RecordingMessageBox boxes;
    // QFile does not create directories, so opening a file in a folder that does not exist fails.
    m_edidPath = m_folder.filePath(QStringLiteral("missing/edid.bin"));
    Dispatch(SealedBytes("EA 01 BE 00 0F 00 00 00 00 00 01 55"));
    RunQueued();
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("TransferFileWriteText")});
}

// The dialog opens after the dispatch over the values copied from the frame, one at a time
// however often the device repeats its reply; OK sends the input's frame.
TEST_F(InputSettingRepliesTest, SdrToHdrOpensOneDialogAndSendsTheEditedValues)
{
    const QByteArray reply =
        SealedBytes("EA 01 BD 00 16 02 03 01 00 01 00 10 00 20 01 00 00 80 07");
    Dispatch(reply);
    // The repeat arrives while the first dialog is still queued and must not queue another.
    Dispatch(reply);
    EXPECT_TRUE(m_sdrShown.empty());
    SdrToHdrSettings edited;
    edited.enable = 1;
    edited.left = 0x100;
    edited.top = 0x20;
    edited.right = 0x180;
    edited.bottom = 0x60;
    edited.level = 5;
    // Set after the dispatch yet still in time, because the dialog callback runs in RunQueued.
    m_sdrAnswer = edited;
    RunQueued();

    ASSERT_EQ(m_sdrShown.size(), 1U);
    const SdrToHdrSettings& shown = m_sdrShown[0];
    EXPECT_EQ(shown.enable, 1);
    EXPECT_EQ(shown.demo, 0);
    EXPECT_EQ(shown.area, 1);
    EXPECT_EQ(shown.left, 0x10);
    EXPECT_EQ(shown.top, 0x20);
    // The frame holds width and height while the dialog works with edges: left 0x10 plus width
    // 0x100 gives right 0x110.
    EXPECT_EQ(shown.right, 0x10 + 0x100);
    EXPECT_EQ(shown.bottom, 0x20 + 0x80);
    EXPECT_EQ(shown.level, 7);
    EXPECT_EQ(m_languages, std::vector<int>{2});
    // The edges are turned back into sizes: 0x180 - 0x100 = 0x80 wide and 0x60 - 0x20 = 0x40 high.
    // The bytes 02 03 from the reply are repeated to address the same input.
    EXPECT_EQ(m_link.sent,
              QStringList{Sealed("EA 01 BD 00 1C 02 03 01 00 00 01 00 00 20 00 80 00 40"
                                 " 05 00 00 00 00 00 00")});

    // Once the dialog has closed the next reply opens it again; Cancel sends nothing.
    m_sdrAnswer.reset();
    Dispatch(reply);
    RunQueued();
    EXPECT_EQ(m_sdrShown.size(), 2U);
    EXPECT_EQ(m_link.sent.size(), 1);
}

TEST_F(InputSettingRepliesTest, TheEqValueOpensItsDialogAndSendsTheEditedValue)
{
    m_eqAnswer = 0x2A;
    Dispatch(SealedBytes("EA 01 B5 00 0B 01 04 11"));
    // Ends before the value byte, so it opens no dialog; the single 0x11 below comes from the
    // first frame.
    Dispatch(HexBytes(QStringLiteral("EA 01 B5 00 0B 01")));
    RunQueued();
    EXPECT_EQ(m_eqShown, std::vector<int>{0x11});
    // Same bytes as the reply, with the value 11 replaced by 2A.
    EXPECT_EQ(m_link.sent, QStringList{Sealed("EA 01 B5 00 0B 01 04 2A")});
}

// Channel 1 at 16, 8 with 1024 x 768 gives the position 16, 8, 1040, 776; a channel past the
// console's eight, or a reply cut short, changes nothing.
TEST_F(InputSettingRepliesTest, TheVgaResultFillsTheOpenDialogAndThePosition)
{
    // The channel is the second byte of the frame. The result is checked without RunQueued, as
    // this reply is handled at once.
    Dispatch(SealedBytes("EA 01 24 00 10 00 10 00 08 04 00 03 00"));
    EXPECT_EQ(m_positions[1], (IntRect{16, 8, 1040, 776}));
    EXPECT_EQ(m_vgaShown, (std::vector<std::array<int, 5>>{{1, 16, 8, 1024, 768}}));

    Dispatch(SealedBytes("EA 09 24 00 10 00 10 00 08 04 00 03 00"));
    Dispatch(HexBytes(QStringLiteral("EA 02 24 00 10 00 10 00 08 04")));
    m_vgaAnswer = false;
    Dispatch(SealedBytes("EA 03 24 00 10 00 10 00 08 04 00 03 00"));
    // Channels 1 and 3 reached the dialog. Channel 3 was refused there, so its position stays
    // empty like that of the cut channel 2.
    EXPECT_EQ(m_vgaShown.size(), 2U);
    EXPECT_EQ(m_positions[2], IntRect{});
    EXPECT_EQ(m_positions[3], IntRect{});
}

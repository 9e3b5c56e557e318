/*
 * Checks what a frame sender does with good frames, refused frames, a closed link and a held link.
 * The fixture gives it a link that keeps its writes in memory and a recorder for message boxes.
 * Each test then compares the returned count or refusal, the bytes on the link and the boxes asked
 * for.
 */
#include "core/FrameSender.h"

#include "RecordingMessageBox.h"
#include "link/protocol/BuiltFrame.h"
#include "link/protocol/FrameWriter.h"
#include "link/session/SendOperation.h"
#include "link/transport/MemoryLink.h"
#include "shell/language/LanguageText.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

class FrameSenderTest : public ::testing::Test
{
protected:
    FrameSenderTest() { EXPECT_FALSE(m_link.Open(UdpLinkSettings{}, {&m_context, {}, {}})); }

    std::vector<QString> WrittenHex() const
    {
        std::vector<QString> written;
        for (const QByteArray& bytes : m_link.Writes()) {
            written.push_back(QString::fromLatin1(bytes.toHex(' ').toUpper()));
        }
        return written;
    }

    QObject m_context;
    MemoryLink m_link;
    LanguageText m_texts;
    bool m_held = false;
    // The lambda reads m_held when it is called, so a test can hold the link after the sender has
    // been built.
    FrameSender m_sender{[this] { return DeviceLinkRef{&m_link, m_held}; }, m_texts};
    RecordingMessageBox m_boxes;
};

} // namespace

TEST_F(FrameSenderTest, SendsTheFramesItIsGivenAsBytes)
{
    FrameWriter writer;
    // Six bytes of values, then Seal adds three: D3, the low byte of the sum E9+12+34+0A+BC+DE =
    // 2D3, and the ending 0D 0A. That makes the 9 expected below.
    writer.U8(0xE9).U16(0x1234).U24(0x0ABCDE).Seal();
    EXPECT_EQ(m_sender.Send(writer), 9);
    EXPECT_EQ(m_sender.SendFrameText(QStringLiteral("E9 00 04 01")), 4);
    EXPECT_EQ(m_sender.Send(BuiltFrame::Frame(QStringLiteral("EA05"))), 2);
    EXPECT_EQ(WrittenHex(),
              (std::vector<QString>{QStringLiteral("E9 12 34 0A BC DE D3 0D 0A"),
                                    QStringLiteral("E9 00 04 01"), QStringLiteral("EA 05")}));
    EXPECT_TRUE(m_boxes.Requests().empty());
}

TEST_F(FrameSenderTest, ARefusedFrameNeverLeaves)
{
    FrameWriter tooWide;
    // 0x10000 is one more than 16 bits can hold, so the whole frame must be refused, not sent with
    // a cut value.
    tooWide.U8(0xE9).U16(0x10000).Seal();
    EXPECT_EQ(m_sender.Send(tooWide), kFrameTextRefused);
    EXPECT_EQ(m_sender.SendQuiet(tooWide), kFrameTextRefused);
    EXPECT_EQ(m_sender.SendFrameText(QStringLiteral("E9 0G")), kFrameTextRefused);
    EXPECT_EQ(m_sender.Send(BuiltFrame::Refused(kFrameOverflowText)), kFrameTextRefused);
    EXPECT_TRUE(m_link.Writes().empty());
    // Only the built frame carries a reason the operator can read.
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{kFrameOverflowText}));
}

TEST_F(FrameSenderTest, AClosedLinkIsToldOnlyByThePlainSends)
{
    m_link.Close();
    EXPECT_FALSE(m_sender.IsLinkOpen());
    // The quiet send goes first, so that the empty box list can be checked before the plain send
    // adds its box.
    EXPECT_EQ(m_sender.SendFrameTextQuiet(QStringLiteral("E9")), 0);
    EXPECT_TRUE(m_boxes.Requests().empty());
    EXPECT_EQ(m_sender.SendFrameText(QStringLiteral("E9")), 0);
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{QStringLiteral("NetConnectStateText")}));
    EXPECT_TRUE(m_link.Writes().empty());
}

TEST_F(FrameSenderTest, AHeldLinkSendsNothingAndSaysNothing)
{
    // The link is still open here, so the 0 comes from the hold alone.
    m_held = true;
    EXPECT_EQ(m_sender.SendFrameText(QStringLiteral("E9")), 0);
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(m_boxes.Requests().empty());
}

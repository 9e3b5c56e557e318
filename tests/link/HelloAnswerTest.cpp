#include "ConnectorRig.h"
#include "HexBytes.h"
#include "SpinEventLoop.h"
#include "link/protocol/ByteReader.h"
#include "link/transport/MemoryLink.h"
#include "models/DeviceTypes.h"

#include <gtest/gtest.h>

namespace {

// The hello handler over an open network link in memory: answers are handed to it as the
// dispatcher would, and what the console sends is the link's record.
class HelloAnswerTest : public testing::Test
{
protected:
    HelloAnswerTest() { OpenLink(); }

    // The network link open and sending, as a Connect leaves it.
    void OpenLink()
    {
        DeviceLinkOwner owner;
        owner.window = &m_rig.window;
        m_link.Open(UdpLinkSettings{QStringLiteral("127.0.0.1"), QStringLiteral("4001"), {}, 0},
                    owner);
        m_rig.links.SetNetLinked(true);
    }

    // E9 <size> 01 <model> <variant> <sum> 0D 0A, as the answer to a hello of the console's
    // unless unasked.
    void Answer(int sizeCode, int modelIndex, int variant, bool asked = true)
    {
        if (asked) {
            m_rig.dispatcher.Pending().Expect(ReplyHandlerId::HelloAnswer);
        }
        QByteArray frame = HexBytes(QStringLiteral("E9 00 01 00 00 00 0D 0A"));
        frame[1] = static_cast<char>(sizeCode);
        frame[3] = static_cast<char>(modelIndex);
        frame[4] = static_cast<char>(variant);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());
        m_rig.dispatcher.DispatchReply({bytes, static_cast<std::size_t>(frame.size())});
    }

    ConnectorRig m_rig{ConnectorRig::ShortTiming(), std::make_unique<MemoryLink>()};
    MemoryLink& m_link = static_cast<MemoryLink&>(*m_rig.netLink);
};

TEST_F(HelloAnswerTest, TheModelByteSelectsTheModel)
{
    const struct
    {
        int modelIndex;
        int variant;
        ModelCode code;
    } cases[] = {
        {0, 0, 0},   {1, 0, 3},  {4, 1, 14},  {4, 2, 13},  {4, 3, 15},  {5, 0, 1},
        {9, 0, 9},   {16, 0, 2}, {17, 2, 20}, {25, 2, 20}, {24, 2, 22}, {29, 2, 30},
        {33, 0, 36}, {34, 0, 9}, {200, 0, 9}, {255, 0, 9},
    };
    for (const auto& c : cases) {
        Answer(0, c.modelIndex, c.variant);
        EXPECT_EQ(m_rig.device.model, c.code) << c.modelIndex << " " << c.variant;
        ASSERT_NE(m_rig.view.model, nullptr);
    }
}

TEST_F(HelloAnswerTest, TheFirstAnswerSwitchesAndOffersTheReadBackOnce)
{
    Answer(3, 17, 2);
    EXPECT_EQ(m_rig.view.calls, (QStringList{"set model", "load model files", "clear pictures",
                                             "refresh model ui", "status connected"}));
    EXPECT_EQ(m_rig.settings.m_connected, 1);
    EXPECT_EQ(m_rig.ConnectConfig("Connect_State"), QLatin1String("1"));
    ASSERT_TRUE(RunPostedEvents());
    // Answered OK: the read-back goes out on the link.
    EXPECT_EQ(m_rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("SyncDeviceText")}));
    ASSERT_EQ(m_link.Writes().size(), 1U);
    EXPECT_EQ(m_link.Writes().front(), HexBytes(QStringLiteral("E9 01 05 00 00 EF 0D 0A")));

    // The answers to the watchdog's repeated hellos keep the model object and the wall.
    const DeviceType_State* model = m_rig.view.model.get();
    m_rig.view.calls.clear();
    Answer(3, 17, 2);
    Answer(3, 25, 1);
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_rig.view.model.get(), model);
    EXPECT_EQ(m_rig.view.calls, (QStringList{"status connected", "status connected"}));
    EXPECT_EQ(m_rig.boxes.TextKeys().size(), 1U) << "no second offer in the same connection";
    EXPECT_FALSE(m_rig.settings.m_echoOn) << "variant 1 switches the echo off";
    EXPECT_FALSE(m_rig.settings.m_skipAdapterCheck);
}

TEST_F(HelloAnswerTest, ALinkClosedBeforeTheOfferIsShownGetsNoOffer)
{
    Answer(3, 17, 2);
    ASSERT_EQ(m_rig.settings.m_connected, 1);
    m_rig.connector->OnDisconnect();
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_TRUE(m_rig.boxes.TextKeys().empty());
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_EQ(m_rig.ConnectConfig("Connect_State"), QLatin1String("0"));
}

TEST_F(HelloAnswerTest, AVariantOutsideTheTableKeepsTheCurrentModel)
{
    Answer(0, 0, 0);
    const DeviceType_State* model = m_rig.view.model.get();
    Answer(0, 4, 7);
    EXPECT_EQ(m_rig.view.model.get(), model);
    EXPECT_EQ(m_rig.device.model, 0);
}

TEST_F(HelloAnswerTest, TheBootLoaderGetsNoOfferAndTheSmallestTransferSize)
{
    Answer(0xFF, 17, 2);
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_TRUE(m_rig.settings.m_bootMode);
    EXPECT_EQ(m_rig.settings.m_transferSize, 2 * 1024 * 1024);
    EXPECT_TRUE(m_rig.boxes.TextKeys().empty());
    EXPECT_EQ(m_rig.device.model, 20);
}

// The boot mode lasts until the separation set-up ends it: the next connection offers the
// read-back again.
TEST_F(HelloAnswerTest, TheSeparationSetUpEndsTheBootMode)
{
    Answer(0xFF, 17, 2);
    ASSERT_TRUE(m_rig.settings.m_bootMode);
    Answer(0, 0xA0, 1);
    EXPECT_FALSE(m_rig.settings.m_bootMode);
    // A separation device that answers from its boot loader is in boot mode after the set-up.
    Answer(0xFF, 0xA0, 2);
    EXPECT_TRUE(m_rig.settings.m_bootMode);
    Answer(0, 0xA0, 3);
    ASSERT_FALSE(m_rig.settings.m_bootMode);

    m_rig.connector->OnDisconnect();
    OpenLink();
    Answer(0, 17, 2);
    ASSERT_TRUE(RunPostedEvents());
    ASSERT_FALSE(m_rig.boxes.TextKeys().empty());
    EXPECT_EQ(m_rig.boxes.TextKeys().front(), QLatin1String("SyncDeviceText"));
}

TEST_F(HelloAnswerTest, TheSeparationFamilyKeepsTheModelObject)
{
    Answer(0, 0, 0);
    const DeviceType_State* model = m_rig.view.model.get();
    m_rig.view.calls.clear();
    Answer(0, 0xA0, 4);
    EXPECT_EQ(m_rig.device.model, 104);
    EXPECT_EQ(m_rig.view.model.get(), model);
    EXPECT_EQ(m_rig.view.calls,
              (QStringList{"clear pictures", "separation wall", "status connected"}));
    m_rig.view.calls.clear();
    Answer(0, 0xA0, 4);
    EXPECT_EQ(m_rig.view.calls, QStringList{"status connected"});
}

TEST_F(HelloAnswerTest, EdgeBlendingKeepsItsModelAndStartsNoReminder)
{
    m_rig.device.kind = DeviceKind::EdgeBlending;
    m_rig.device.model = 5;
    Answer(1, 17, 2);
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_rig.device.model, 5);
    EXPECT_EQ(m_rig.view.model, nullptr);
    EXPECT_EQ(m_rig.settings.m_transferSize, 4 * 1024 * 1024);
    EXPECT_EQ(m_rig.settings.m_connected, 1);
    EXPECT_FALSE(m_rig.connector->IsReminderActive());
    EXPECT_TRUE(m_rig.boxes.TextKeys().empty());
    EXPECT_EQ(m_rig.ConnectConfig("Connect_State"), QLatin1String("1"));
}

TEST_F(HelloAnswerTest, AVideoWallConsoleSwitchesToTheProcessorKind)
{
    m_rig.device.kind = DeviceKind::VideoWall;
    Answer(0, 0, 0);
    EXPECT_EQ(m_rig.device.kind, DeviceKind::Processor);
    EXPECT_EQ(m_rig.view.calls.mid(0, 2), (QStringList{"set model", "processor kind"}));
}

TEST_F(HelloAnswerTest, AnAnswerTooShortForItsFieldsIsDropped)
{
    const std::uint8_t frame[] = {0xE9, 0x00, 0x01};
    m_rig.hello->OnHelloAnswer(ByteReader({frame, sizeof frame}));
    EXPECT_TRUE(m_rig.view.calls.isEmpty());
    EXPECT_EQ(m_rig.settings.m_connected, 0);
}

// An answer to no hello of the console's: the first one of a connection as much as one in the
// middle of it, also while a hello sent before the connection's answer is still noted. Another
// model is reported in the status bar, once however many come; the model, the connected state, the
// sizes and the wall stay as they are.
TEST_F(HelloAnswerTest, AnUnaskedAnswerChangesNothingAndReportsAnotherModel)
{
    // A hello of an attempt that timed out is still noted: the answer settles it too.
    m_rig.dispatcher.Pending().Expect(ReplyHandlerId::HelloAnswer);
    Answer(0, 17, 2);
    ASSERT_EQ(m_rig.device.model, 20);
    ASSERT_TRUE(RunPostedEvents());
    const DeviceType_State* model = m_rig.view.model.get();
    const int transferSize = m_rig.settings.m_transferSize;
    m_rig.view.calls.clear();
    const std::size_t sentBefore = m_link.Writes().size();

    const struct
    {
        int sizeCode;
        int modelIndex;
        int variant;
    } unasked[] = {{0xFF, 2, 0}, {7, 2, 0}, {0, 0xA0, 4}, {0, 200, 0}, {3, 17, 1}};
    for (const auto& u : unasked) {
        Answer(u.sizeCode, u.modelIndex, u.variant, false);
        EXPECT_EQ(m_rig.device.model, 20) << u.modelIndex;
        EXPECT_EQ(m_rig.device.kind, DeviceKind::Processor) << u.modelIndex;
    }
    EXPECT_EQ(m_rig.view.model.get(), model);
    EXPECT_EQ(m_rig.settings.m_transferSize, transferSize);
    EXPECT_FALSE(m_rig.settings.m_bootMode);
    EXPECT_TRUE(m_rig.settings.m_echoOn) << "the 729's own unasked variant changes nothing either";
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_link.Writes().size(), sentBefore);
    // One notice for each model named, none for the current model's own answer.
    EXPECT_EQ(m_rig.view.calls, (QStringList{"notice", "notice", "notice"}));
    ASSERT_FALSE(m_rig.view.notices.isEmpty());
    EXPECT_EQ(m_rig.view.notices.front(),
              m_rig.view.texts.GetLangString(QStringLiteral("MessageText"),
                                             QStringLiteral("UnaskedModelText")));

    // Unasked before any hello: the link is not taken as connected.
    m_rig.settings.m_connected = 0;
    Answer(0, 17, 2, false);
    EXPECT_EQ(m_rig.settings.m_connected, 0);
}

} // namespace

/*
 * Feeds raw input-card replies through a ReplyDispatcher and checks what they leave in the source
 * tree host, the input type names and the signal sizes. The fixture registers the handlers on its
 * own objects and seeds a known state; a test then sets the device model where the frame form
 * depends on it, dispatches a frame and compares. The model has to be set before the dispatch,
 * because the layout of the records follows it. An accepted reply rebuilds the tree and replaces
 * the seed, while a refused one must leave the seed untouched.
 */
#include "sources/replies/InputCardsReply.h"

#include "FakeSourceTreeHost.h"
#include "FrameTestSupport.h"
#include "SettableDevice.h"
#include "core/DeviceEvents.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/state/InputTypeNames.h"
#include "sources/api/InputSignals.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace {

struct TreeItem
{
    QString text;
    int image;
    int position;
};

class InputCardsReplyTest : public testing::Test
{
protected:
    InputCardsReplyTest()
    {
        // The host is a fixture member, so the shared pointer gets a deleter that does nothing;
        // the default one would delete an object that was not created with new.
        RegisterInputCardReplies(m_dispatcher, m_inputs, m_names,
                                 std::shared_ptr<SourceTreeHost>(&m_host, [](SourceTreeHost*) {}));
        // A recognisable seed: one name, not stale, card count 9. The tests for dropped replies
        // look for exactly these values afterwards.
        m_names.Set(0, QStringLiteral("DVI"));
        m_names.SetStale(false);
        m_host.layout.cardCount = 9;
    }

    void SetDevice(DeviceKind kind, ModelCode model)
    {
        m_device.kind = kind;
        m_device.model = model;
    }

    void Dispatch(const QByteArray& frame)
    {
        // The span only views the bytes of frame and holds no copy, so it is valid just for the
        // duration of this call.
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    std::vector<TreeItem> Inputs(std::size_t card) const
    {
        std::vector<TreeItem> items;
        // at() throws for a card that is not in the tree, which fails the test instead of reading
        // out of bounds.
        for (const SourceTreeInput& input : m_host.tree.at(card).inputs) {
            items.push_back({input.text, input.image, input.position});
        }
        return items;
    }

    // Members are built from the top: m_events has to precede m_inputs, and m_device has to
    // precede m_dispatcher, since the later ones take the earlier in their initializers.
    DeviceEvents m_events;
    InputSignals m_inputs{m_events};
    SettableDevice m_device;
    InputTypeNames m_names;
    FakeSourceTreeHost m_host;
    ReplyDispatcher m_dispatcher{m_device};
};

// Sits in the namespace of TreeItem so that argument-dependent lookup finds it when two vectors of
// items are compared.
bool operator==(const TreeItem& a, const TreeItem& b)
{
    return a.text == b.text && a.image == b.image && a.position == b.position;
}

// GoogleTest finds this by the same lookup and prints readable items on a mismatch.
void PrintTo(const TreeItem& item, std::ostream* out)
{
    *out << item.text.toStdString() << " image " << item.image << " at " << item.position;
}

} // namespace

// Two cards: an HDMI input with a signal and a DVI input without, then a VGA input. The cards
// take positions 0 and 3, the inputs 1, 2 and 4.
TEST_F(InputCardsReplyTest, TwoCardsRebuildTheTreeAndThePositionsTables)
{
    // The length 1C is 28: the 25 bytes written here plus three that sealing appends. Each input
    // is a type byte and two big-endian sizes, so 04 07 80 04 38 is HDMI at 1920 x 1080.
    Dispatch(SealedBytes("EA 01 15 00 1C 02 04 00"
                         " 02 04 07 80 04 38 02 00 00 00 00"
                         " 01 03 00 00 00 00"));

    ASSERT_EQ(m_host.rebuilds, 1);
    ASSERT_EQ(m_host.tree.size(), 2U);
    EXPECT_EQ(m_host.tree[0].text, QStringLiteral("C1"));
    EXPECT_EQ(m_host.tree[1].text, QStringLiteral("C2"));
    EXPECT_EQ(Inputs(0), (std::vector<TreeItem>{{QStringLiteral("S1_1"), 11, 1},
                                                {QStringLiteral("S1_2"), 1, 2}}));
    EXPECT_EQ(Inputs(1), (std::vector<TreeItem>{{QStringLiteral("S2_1"), 7, 4}}));
    // Names are indexed by position, so the cards' own places 0 and 3 hold the filler XXXX.
    EXPECT_EQ(m_names.Names(), (QStringList{"XXXX", "HDMI", "DVI", "XXXX", "VGA"}));
    EXPECT_TRUE(m_names.IsStale());
    EXPECT_EQ(m_inputs.SizeAt(1), (SignalSize{1920, 1080}));
    EXPECT_EQ(m_inputs.SizeAt(3).width, 0);
    // The owning card of each position, counted from 0: places 0 to 2 belong to the first card, 3
    // and 4 to the second.
    const std::array<int, 5> cards = {0, 0, 0, 1, 1};
    for (std::size_t p = 0; p < cards.size(); ++p) {
        EXPECT_EQ(m_host.items[p].card, cards[p]) << p;
    }
    EXPECT_EQ(m_host.layout.cardCount, 4);
    // This form carries neither a screen-group count nor work modes, so the host keeps its initial
    // values.
    EXPECT_EQ(m_host.screenGroups, -1);
    EXPECT_TRUE(m_host.dpWorkModes.empty());
}

// The second input of a NET or USB pair is folded into the first; pairs count from input 0, so
// NET inputs at 1 and 2 stay two inputs.
TEST_F(InputCardsReplyTest, NetAndUsbPairsFoldIntoOneInput)
{
    // Inputs 0 and 1 are both 0B, inputs 2 and 3 both 0F. A folded input uses up no position, so
    // the USB input sits at 2, not 3.
    Dispatch(SealedBytes("EA 01 15 00 20 01 00 00"
                         " 04 0B 00 00 00 00 0B 00 00 00 00 0F 00 00 00 00 0F 00 00 00 00"));
    EXPECT_EQ(Inputs(0), (std::vector<TreeItem>{{QStringLiteral("S1_1"), 33, 1},
                                                {QStringLiteral("S1_2"), 43, 2}}));
    EXPECT_EQ(m_names.Names(), (QStringList{"XXXX", "NET", "USB"}));

    // Here 0B stands at inputs 1 and 2, which belong to different pairs (0-1 and 2-3).
    Dispatch(SealedBytes("EA 01 15 00 1B 01 00 00"
                         " 03 02 00 00 00 00 0B 00 00 00 00 0B 00 00 00 00"));
    EXPECT_EQ(Inputs(0), (std::vector<TreeItem>{{QStringLiteral("S1_1"), 1, 1},
                                                {QStringLiteral("S1_2"), 33, 2},
                                                {QStringLiteral("S1_3"), 33, 3}}));
}

TEST_F(InputCardsReplyTest, ACompositeVideoInputGetsFourSubChannels)
{
    Dispatch(SealedBytes("EA 01 15 00 11 01 00 00 01 01 00 00 00 00"));
    ASSERT_EQ(m_host.tree.size(), 1U);
    const SourceTreeInput& input = m_host.tree[0].inputs.at(0);
    EXPECT_EQ(input.position, 1);
    EXPECT_EQ(input.subChannels, (QStringList{"CV1", "CV2", "CV3", "CV4"}));
}

// A card count of 0 is a valid reply, not a broken one: the tree is still rebuilt once and the
// seeded name goes.
TEST_F(InputCardsReplyTest, NoCardsLeaveAnEmptyTreeAndTypeTable)
{
    Dispatch(SealedBytes("EA 01 15 00 0B 00 02 00"));
    EXPECT_EQ(m_host.rebuilds, 1);
    EXPECT_TRUE(m_host.tree.empty());
    EXPECT_TRUE(m_names.Names().isEmpty());
    EXPECT_EQ(m_host.layout.cardCount, 2);
}

// The separation models 106 to 109: six-byte records with a DP work mode, no folding, the card
// values, the screen-group count and the hot-backup block (flag, card and port from 0).
TEST_F(InputCardsReplyTest, TheDpFormStoresWorkModesCardValuesAndHotBackup)
{
    SetDevice(DeviceKind::Separation, 106);
    // After the records, 01 02 are two factors whose product, 2, is the number of card values that
    // follow (05 06). Then come the group count 02 and the hot-backup block with three bytes per
    // input.
    Dispatch(SealedBytes("EA 01 15 00 26 01 06 00"
                         " 02 0B 01 07 80 04 38 0B 02 07 80 04 38"
                         " 01 02 05 06 02"
                         " FF 03 03 00 00 00 01 00 02"));

    ASSERT_EQ(m_host.rebuilds, 1);
    ASSERT_EQ(m_host.tree.at(0).inputs.size(), 2U);
    EXPECT_FALSE(m_host.tree[0].inputs[0].hotBackup);
    EXPECT_TRUE(m_host.tree[0].inputs[1].hotBackup);
    // Position 2 is the second input of the first card. Its block bytes 01 00 02 become flag 1,
    // card 1 and port 3, as card and port are stored counting from 1.
    const InputRecord& second = m_host.items[2];
    EXPECT_EQ(second.hotBackup, 1);
    EXPECT_EQ(second.backupCard, 1);
    EXPECT_EQ(second.backupPort, 3);
    // One triple per input, with card and input counted from 1 and the mode byte taken as sent.
    EXPECT_EQ(m_host.dpWorkModes, (std::vector<std::array<int, 3>>{{1, 1, 1}, {1, 2, 2}}));
    EXPECT_EQ(m_host.layout.cardValues[0], 5);
    EXPECT_EQ(m_host.layout.cardValues[1], 6);
    EXPECT_EQ(m_host.screenGroups, 2);
    EXPECT_EQ(m_host.layout.cardCount, 6);
}

// A hot-backup block of one field per input sets only the flag.
TEST_F(InputCardsReplyTest, AHotBackupBlockSetsOnlyTheFieldsItCarries)
{
    SetDevice(DeviceKind::Separation, 107);
    // Preset so that a write to the card field, which this block does not carry, would show.
    m_host.items[1].backupCard = 7;
    // The flag byte is 05 yet is stored as 1. The 00 00 before the group count 01 announces no
    // card values.
    Dispatch(SealedBytes("EA 01 15 00 19 01 06 00 01 02 01 00 00 00 00 00 00 01 FF 03 01 05"));
    ASSERT_EQ(m_host.rebuilds, 1);
    EXPECT_EQ(m_host.items[1].hotBackup, 1);
    EXPECT_EQ(m_host.items[1].backupCard, 7);
    EXPECT_EQ(m_host.screenGroups, 1);
}

TEST_F(InputCardsReplyTest, TheSeparationFormOf101TakesTheCardValues)
{
    SetDevice(DeviceKind::Separation, 101);
    Dispatch(SealedBytes("EA 01 15 00 15 01 03 00 01 02 00 00 00 00 02 01 07 08"));
    ASSERT_EQ(m_host.rebuilds, 1);
    EXPECT_EQ(m_host.layout.cardValues[0], 7);
    EXPECT_EQ(m_host.layout.cardValues[1], 8);
    EXPECT_EQ(m_host.layout.cardCount, 3);
}

namespace {

// Bytes of an input-card frame with the given data after the length, sealed.
QByteArray CardsFrame(const QByteArray& data)
{
    QByteArray frame = HexBytes(QStringLiteral("EA 01 15 00 00"));
    frame.append(data);
    // The three extra bytes are those added by sealing. For two cards of 223 inputs the data is
    // 2235 bytes, so the length is 2243, stored as 08 C3.
    const int length = int(frame.size()) + 3;
    frame[3] = char(length >> 8);
    frame[4] = char(length & 0xFF);
    return SealedBytes(HexText(frame));
}

// count cards of count inputs each, of the five-byte form.
QByteArray ManyInputs(int cards, int inputs)
{
    // Both counts go into single bytes, so neither may exceed 255. Type 02 is not folded, hence
    // each record takes a position of its own.
    QByteArray data = HexBytes(QStringLiteral("00 00 00"));
    data[0] = char(cards);
    for (int c = 0; c < cards; ++c) {
        data.append(char(inputs));
        for (int i = 0; i < inputs; ++i) {
            data.append(HexBytes(QStringLiteral("02 00 00 00 00")));
        }
    }
    return data;
}

struct DroppedCase
{
    const char* name;
    DeviceKind kind;
    ModelCode model;
    QByteArray frame;
};

} // namespace

// Truncated, oversized and out-of-table replies change nothing: no tree, no names, no layout.
TEST_F(InputCardsReplyTest, BrokenRepliesAreDroppedWhole)
{
    // No cards, then 17 times 16, that is 272 card values, all of them present: the frame is
    // refused for their number and not for being short.
    QByteArray manyValues = HexBytes(QStringLiteral("00 00 00 11 10"));
    manyValues.append(QByteArray(17 * 16, '\1'));
    const DroppedCase cases[] = {
        {"card block cut", DeviceKind::Processor, 9,
         HexBytes(QStringLiteral("EA 01 15 00 0D 01 04 00 02 04 07"))},
        {"no card count", DeviceKind::Processor, 9, HexBytes(QStringLiteral("EA 01 15 00 05"))},
        {"past 448 positions", DeviceKind::Processor, 9, CardsFrame(ManyInputs(2, 255))},
        {"card values cut", DeviceKind::Separation, 101,
         SealedBytes("EA 01 15 00 12 01 03 00 01 02 00 00 00 00 02 05")},
        {"more card values than cells", DeviceKind::Separation, 102, CardsFrame(manyValues)},
        {"no screen-group count", DeviceKind::Separation, 106,
         HexBytes(QStringLiteral("EA 01 15 00 0D 00 06 00 00 00"))},
        {"hot-backup block cut", DeviceKind::Separation, 106,
         SealedBytes("EA 01 15 00 1A 01 06 00 02 02 01 00 00 00 00 02 01 00 00 00 00"
                     " 00 00 01 FF 03 03 01 00")},
    };
    // The cases share one fixture, so a reply that slipped through would also fail the cases after
    // it; the first name reported is the one to look at.
    for (const DroppedCase& c : cases) {
        SetDevice(c.kind, c.model);
        Dispatch(c.frame);
        EXPECT_EQ(m_host.rebuilds, 0) << c.name;
        EXPECT_EQ(m_names.Names(), QStringList{"DVI"}) << c.name;
        EXPECT_FALSE(m_names.IsStale()) << c.name;
        EXPECT_EQ(m_host.layout.cardCount, 9) << c.name;
        EXPECT_EQ(m_host.screenGroups, -1) << c.name;
        EXPECT_TRUE(m_host.dpWorkModes.empty()) << c.name;
    }
}

// The largest reply the tables hold: positions 0 to 447.
TEST_F(InputCardsReplyTest, TheLastPositionOfTheTablesIsFilled)
{
    // Two cards of 223 inputs end at position 447.
    Dispatch(CardsFrame(ManyInputs(2, 223)));
    ASSERT_EQ(m_host.rebuilds, 1);
    // The limit is inclusive: 2 x (1 + 223) = 448 positions fit, whereas the 512 of the dropped
    // case do not.
    EXPECT_EQ(m_host.tree[1].inputs.back().position, kInputTableSize - 1);
    EXPECT_EQ(m_host.items[kInputTableSize - 1].card, 1);
}

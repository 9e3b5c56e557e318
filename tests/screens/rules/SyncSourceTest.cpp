#include "screens/rules/SyncSource.h"

#include "link/protocol/HexText.h"

#include <gtest/gtest.h>

namespace {

QStringList Ports(int count)
{
    QStringList ports;
    for (int port = 1; port <= count; ++port) {
        ports.append(QStringLiteral("S%1").arg(port));
    }
    return ports;
}

} // namespace

TEST(SyncSourceTest, TheCardsAreTheTreeItemsWithSources)
{
    // Position 2 has no sources; position 3 has twelve.
    const SyncSource::Cards cards = SyncSource::CardsOf({Ports(2), {}, Ports(12)});
    EXPECT_EQ(cards.count, 2);
    EXPECT_EQ(SyncSource::CardEntries(cards),
              (QStringList{QStringLiteral("None"), QStringLiteral("1"), QStringLiteral("3")}));
    const QStringList ports = SyncSource::PortEntries(cards, QStringLiteral("3"));
    ASSERT_EQ(ports.size(), 12);
    // A stored port 1 opens on "1", not on "10".
    EXPECT_EQ(SyncSource::EntryOf(ports, SyncSource::Text(1)), 0);
    EXPECT_EQ(SyncSource::EntryOf(ports, QStringLiteral("10")), 9);
    for (const char* card : {"None", "none", "2", "65", "x"}) {
        EXPECT_EQ(SyncSource::PortEntries(cards, QLatin1String(card)),
                  QStringList{QStringLiteral("None")})
            << card;
    }
    // A stored card that has no sources any more is not listed: "None" is selected.
    EXPECT_EQ(SyncSource::EntryOf(SyncSource::CardEntries(cards), QStringLiteral("2")), 0);

    std::vector<QStringList> many(70, Ports(1));
    EXPECT_EQ(SyncSource::CardsOf(many).count, SyncSource::kCardPositions);
}

TEST(SyncSourceTest, TheFrameCarriesTheSwitchCardAndPort)
{
    EXPECT_EQ(SyncSource::Number(QStringLiteral("NONE")), 0);
    EXPECT_EQ(SyncSource::Number(QStringLiteral("12")), 12);
    EXPECT_EQ(SyncSource::Text(0), QStringLiteral("None"));
    EXPECT_EQ(FrameTextToBytes(SyncSource::Frame({2, 3, 12})),
              QByteArray::fromHex("E9022D030C270D0A"));
    EXPECT_EQ(FrameTextToBytes(SyncSource::Frame({1, 0, 0})),
              QByteArray::fromHex("E9012D0000170D0A"));
    // No switch entry selected, or a card or port that does not fit: nothing to send.
    EXPECT_TRUE(SyncSource::Frame({-1, 0, 0}).isEmpty());
    EXPECT_TRUE(SyncSource::Frame({0, -1, 1}).isEmpty());
    EXPECT_TRUE(SyncSource::Frame({0, 1, 256}).isEmpty());
}

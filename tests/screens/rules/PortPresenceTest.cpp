/*
 * Checks how PortPresenceReply::Read turns a reply block into card counts and port flags. The
 * block opens with the number of cards and the ports per card, then carries one flag byte per
 * port. Either count can claim more than was sent, so the cases pin how both shrink to fit.
 */
#include "screens/rules/PortPresence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PresenceCase
{
    const char* what;
    std::vector<std::uint8_t> block;
    int cards;
    int portsPerCard;
    std::vector<int> firstFlags;
};

TEST(PortPresenceTest, CountsAreHeldToTheFlagsTheBlockCarries)
{
    // The cards are held to the flags sent, then the ports to flags / cards: 2 x 6 with 5 flags
    // gives 5 / 2 = 2 ports, and the fifth flag is dropped.
    const std::vector<PresenceCase> cases = {
        {"two cards of three", {2, 3, 1, 1, 0, 1, 0, 1}, 2, 3, {1, 1, 0, 1, 0, 1}},
        {"a short block: 2 x 6 claimed, 5 flags sent",
         {2, 6, 1, 1, 1, 1, 1},
         2,
         2,
         {1, 1, 1, 1, 0}},
        {"more cards than flags", {9, 1, 1, 0, 1}, 3, 1, {1, 0, 1, 0}},
        {"no flags at all", {4, 6}, 0, 0, {0}},
        {"counts only half there", {4}, 0, 0, {0}},
        {"no ports per card", {3, 0, 1, 1, 1}, 0, 0, {0}},
    };
    for (const PresenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PortPresence presence = PortPresenceReply::Read(c.block);
        EXPECT_EQ(presence.cards, c.cards);
        EXPECT_EQ(presence.portsPerCard, c.portsPerCard);
        for (std::size_t flag = 0; flag < c.firstFlags.size(); ++flag) {
            EXPECT_EQ(presence.flags[flag], c.firstFlags[flag]) << flag;
        }
    }
}

TEST(PortPresenceTest, AnInflatedReplyKeepsToTheTable)
{
    // 255 cards of 255 ports in a long block: at most 32 flags are kept.
    std::vector<std::uint8_t> block(2 + 300, 1);
    block[0] = 255;
    block[1] = 255;
    const PortPresence presence = PortPresenceReply::Read(block);
    EXPECT_LE(presence.FlagCount(), PortPresence::kMostFlags);
    EXPECT_EQ(presence.cards, 32);
    EXPECT_EQ(presence.portsPerCard, 1);

    // 4 x 6 = 24 flags fit the table, so flag 23 is the last one kept; flag 24 stays 0 although
    // the block holds a 1 there.
    block[0] = 4;
    block[1] = 6;
    const PortPresence four = PortPresenceReply::Read(block);
    EXPECT_EQ(four.cards, 4);
    EXPECT_EQ(four.portsPerCard, 6);
    EXPECT_EQ(four.flags[23], 1);
    EXPECT_EQ(four.flags[24], 0);
}

} // namespace

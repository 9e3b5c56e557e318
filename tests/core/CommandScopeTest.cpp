/*
 * Checks that a scope puts command handlers into a registry it is given and takes exactly those
 * out again when it is destroyed. Each test ends a scope by closing an inner block, then asks the
 * registry, declared first so that it outlives the scope, what is left.
 */
#include "core/CommandScope.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandScope, HoldsItsCommandsUntilItGoes)
{
    CommandRegistry registry;
    std::vector<int> ran;
    {
        CommandScope scope(registry);
        EXPECT_TRUE(scope.Add(100, [&ran](int command) { ran.push_back(command); }));
        // The handler negates the id, so the -102 in ran shows that this one ran for 102, not the
        // handler of 100.
        scope.Add(
            {101, 102}, [&ran](int command) { ran.push_back(-command); },
            [](int) {
                return CommandState{false, true, {}};
            });
        EXPECT_EQ(scope.Commands(), (std::vector<int>{100, 101, 102}));
        EXPECT_TRUE(registry.Dispatch(100));
        EXPECT_TRUE(registry.Dispatch(102));
        EXPECT_EQ(registry.State(101), (CommandState{false, true, {}}));
    }
    EXPECT_EQ(ran, (std::vector<int>{100, -102}));
    for (const int command : {100, 101, 102}) {
        EXPECT_FALSE(registry.IsRegistered(command)) << command;
    }
}

// Both ends of a range are its own, and one-id ranges sit beside longer ones.
TEST(CommandScope, RangesHoldEveryIdFromFirstToLast)
{
    CommandRegistry registry;
    std::vector<int> ran;
    const auto record = [&ran](int command) {
        ran.push_back(command);
    };
    {
        CommandScope scope(registry);
        scope.Add({{200, 202, record, {}}, {300, 300, record, {}}});
        EXPECT_EQ(scope.Commands(), (std::vector<int>{200, 201, 202, 300}));
        // 199 and 203 lie just outside the range 200 to 202, so dispatching them must add nothing
        // to ran.
        for (const int command : {199, 200, 202, 203, 300}) {
            registry.Dispatch(command);
        }
    }
    EXPECT_EQ(ran, (std::vector<int>{200, 202, 300}));
    EXPECT_FALSE(registry.IsRegistered(201));
}

TEST(CommandScope, AnIdHeldElsewhereStaysWithItsOwner)
{
    CommandRegistry registry;
    int first = 0;
    CommandScope owner(registry);
    ASSERT_TRUE(owner.Add(7, [&first](int) { ++first; }));
    {
        CommandScope other(registry);
        EXPECT_FALSE(other.Add(7, [](int) { FAIL() << "the second handler ran"; }));
        // A refused id must not be recorded, or this scope would unregister the owner's command 7
        // at the closing brace.
        EXPECT_TRUE(other.Commands().empty());
    }
    // The second scope going must not take the first owner's command with it.
    EXPECT_TRUE(registry.Dispatch(7));
    EXPECT_EQ(first, 1);
}

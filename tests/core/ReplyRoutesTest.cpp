/*
 * Checks who owns the handler of a reply and for how long. Routes are taken through ReplyRoutes,
 * singly or in a set, and frames given to the dispatcher show which handler is really in place. In
 * each test the routes are declared after the ReplyRoutes and the dispatcher they rest on, so they
 * are destroyed first.
 */
#include "core/ReplyRoutes.h"

#include "SettableDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// A setting result: a short frame with command 0x04.
constexpr std::array<std::uint8_t, 8> kSettingResult = {0xE9, 0x00, 0x04, 0x01,
                                                        0x02, 0x03, 0x0D, 0x0A};

} // namespace

TEST(ReplyRoutes, ATokenRoutesUntilItGoesAndMovesWithItsOwner)
{
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    ReplyRoutes routes(dispatcher);
    int calls = 0;
    // Declared outside the block so that it outlives the token it is moved from; the handler must
    // survive the end of that block.
    ReplyRoute kept;
    {
        ReplyRoute route =
            routes.Route(ReplyHandlerId::SettingResult, [&calls](const ByteReader&) { ++calls; });
        ASSERT_TRUE(route.IsRouted());
        kept = std::move(route);
        // The moved-from token must hold nothing, or its destructor would take away the route that
        // kept now owns.
        EXPECT_FALSE(route.IsRouted());
    }
    dispatcher.DispatchReply(kSettingResult);
    EXPECT_EQ(calls, 1);
    kept.Reset();
    EXPECT_FALSE(routes.IsRouted(ReplyHandlerId::SettingResult));
    // The same frame again: calls stays at 1 because Reset removed the handler.
    dispatcher.DispatchReply(kSettingResult);
    EXPECT_EQ(calls, 1);
}

TEST(ReplyRoutes, AReplyHasOneOwner)
{
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    ReplyRoutes routes(dispatcher);
    int first = 0;
    ReplyRouteSet owner(routes);
    owner.Add(ReplyHandlerId::SettingResult, [&first](const ByteReader&) { ++first; });
    {
        ReplyRoute second = routes.Route(ReplyHandlerId::SettingResult, [](const ByteReader&) {
            ADD_FAILURE() << "the second handler ran";
        });
        EXPECT_FALSE(second.IsRouted());
        // HelloAnswer is free, so this refusal is due to the empty handler and not to another
        // owner.
        EXPECT_FALSE(routes.Route(ReplyHandlerId::HelloAnswer, {}).IsRouted());
    }
    // The refused route going must leave the owner's route in place.
    dispatcher.DispatchReply(kSettingResult);
    EXPECT_EQ(first, 1);
}

TEST(ReplyRoutes, ARegistrationsRoutesGoWithTheirOwner)
{
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    ReplyRoutes routes(dispatcher);
    ReplyRouteSet other(routes);
    other.Add(ReplyHandlerId::HelloAnswer, [](const ByteReader&) {});
    {
        ReplyRouteSet owner(routes);
        // The function sets its handlers on the dispatcher itself, not through the set; AddAll
        // must still find both and make them the set's own, so that they go when the block ends.
        owner.AddAll([](ReplyDispatcher& registered) {
            registered.SetHandler(ReplyHandlerId::SettingResult, [](const ByteReader&) {});
            registered.SetHandler(ReplyHandlerId::UserModeSaveResult, [](const ByteReader&) {});
        });
        EXPECT_TRUE(routes.IsRouted(ReplyHandlerId::SettingResult));
        EXPECT_TRUE(routes.IsRouted(ReplyHandlerId::UserModeSaveResult));
    }
    EXPECT_FALSE(routes.IsRouted(ReplyHandlerId::SettingResult));
    EXPECT_FALSE(routes.IsRouted(ReplyHandlerId::UserModeSaveResult));
    // A route held before the registration is not the registration's to take away.
    EXPECT_TRUE(routes.IsRouted(ReplyHandlerId::HelloAnswer));
}

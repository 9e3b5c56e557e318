/*
 * Checks how the command line of wallfeed is read: socket name, local port, local address and
 * remote address by position, with an optional leading "-debug". Parsing and defaults are two
 * steps, and only the second one fills the blanks of a debug run. The number reader is tested on
 * its own.
 */
#include "WallfeedArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(WallfeedArguments, AsTheMainProgramStartsIt)
{
    const WallfeedArguments parsed =
        ParseWallfeedArguments(Args{"muraline-42-00ff", "6868", "192.168.1.2", "192.168.1.10"});
    EXPECT_FALSE(parsed.debug);
    EXPECT_EQ(parsed.socketName, "muraline-42-00ff");
    EXPECT_EQ(parsed.localPort, 6868);
    EXPECT_EQ(parsed.localAddress, "192.168.1.2");
    EXPECT_EQ(parsed.remoteAddress, "192.168.1.10");
}

TEST(WallfeedArguments, DebugAloneLooksForMessageReceiverOnPort1002)
{
    WallfeedArguments parsed = ParseWallfeedArguments(Args{"-debug"});
    EXPECT_TRUE(parsed.debug);
    parsed.ApplyDefaults();
    EXPECT_EQ(parsed.socketName, "MessageReceiver");
    EXPECT_EQ(parsed.localPort, 1002);
    EXPECT_FALSE(parsed.localAddress.empty());
    EXPECT_FALSE(parsed.remoteAddress.empty());
}

// Both "0" and a missing argument mean no name, and ApplyDefaults leaves it empty: the name
// MessageReceiver is filled in for debug runs alone.
TEST(WallfeedArguments, ANormalRunWithoutANameLooksForNone)
{
    WallfeedArguments parsed = ParseWallfeedArguments(Args{"0", "6868", "1.2.3.4", "5.6.7.8"});
    parsed.ApplyDefaults();
    EXPECT_TRUE(parsed.socketName.empty());
    parsed = ParseWallfeedArguments(Args{});
    parsed.ApplyDefaults();
    EXPECT_TRUE(parsed.socketName.empty());
}

TEST(WallfeedArguments, TheSwitchInCapitalsIsTheSocketNameAndShiftsNothing)
{
    const WallfeedArguments parsed =
        ParseWallfeedArguments(Args{"-DEBUG", "7000", "1.2.3.4", "5.6.7.8"});
    EXPECT_FALSE(parsed.debug);
    EXPECT_EQ(parsed.socketName, "-DEBUG");
    EXPECT_EQ(parsed.localPort, 7000);
    EXPECT_EQ(parsed.remoteAddress, "5.6.7.8");
}

// Leading spaces are skipped and reading stops at the first character that is no digit, so text
// without a leading number gives 0. A value too large for an int is held at the int maximum, a
// case std::atoi leaves undefined.
TEST(WallfeedArguments, NumbersAreReadLikeAtoi)
{
    EXPECT_EQ(AtoiLike("6868"), 6868);
    EXPECT_EQ(AtoiLike("  12ab"), 12);
    EXPECT_EQ(AtoiLike("x12"), 0);
    EXPECT_EQ(AtoiLike(""), 0);
    EXPECT_EQ(AtoiLike("-5"), -5);
    EXPECT_EQ(AtoiLike("99999999999"), 2147483647);
}

} // namespace

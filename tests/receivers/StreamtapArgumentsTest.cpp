/*
 * Checks how the command line of streamtap turns into a socket name and an address. The arguments
 * are read by position first, and ApplyDefaults then fills in what a debug run left out, while a
 * normal run keeps its blanks. The address shown can differ from the one to be played.
 */
#include "StreamtapArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(StreamtapArguments, AsTheMainProgramStartsItTheGivenAddressIsShownAndPlayed)
{
    StreamtapArguments parsed =
        ParseStreamtapArguments(Args{"muraline-42-00ff", "rtsp://127.0.0.1:8554/live"});
    parsed.ApplyDefaults();
    EXPECT_FALSE(parsed.debug);
    EXPECT_EQ(parsed.socketName, "muraline-42-00ff");
    EXPECT_EQ(parsed.url, "rtsp://127.0.0.1:8554/live");
    EXPECT_EQ(parsed.ShownUrl(), parsed.url);
}

// The sample address belongs to a device network of its own: it is only shown, so it must never
// become the address that is played.
TEST(StreamtapArguments, DebugAloneLooksForMessageReceiverAndOnlyShowsTheSampleAddress)
{
    StreamtapArguments parsed = ParseStreamtapArguments(Args{"-debug"});
    parsed.ApplyDefaults();
    EXPECT_TRUE(parsed.debug);
    EXPECT_EQ(parsed.socketName, "MessageReceiver");
    EXPECT_TRUE(parsed.url.empty());
    EXPECT_EQ(parsed.ShownUrl(), "rtsp://192.168.1.10:8554/live");
}

// A leading "-debug" moves the name and the address one place on. In capitals or in second place
// it is an ordinary name or address, and a name of "0" reads as empty.
TEST(StreamtapArguments, TheSwitchShiftsTheOthersAndCountsOnlyFirstAndInSmallLetters)
{
    const struct
    {
        Args given;
        bool debug;
        const char* socketName;
        const char* url;
    } cases[] = {
        {{"-debug", "name", "rtsp://127.0.0.1/a"}, true, "name", "rtsp://127.0.0.1/a"},
        {{"-DEBUG", "rtsp://127.0.0.1/a"}, false, "-DEBUG", "rtsp://127.0.0.1/a"},
        {{"name", "-debug"}, false, "name", "-debug"},
        {{"0", "rtsp://127.0.0.1/a"}, false, "", "rtsp://127.0.0.1/a"},
        {{}, false, "", ""},
    };
    for (const auto& c : cases) {
        StreamtapArguments parsed = ParseStreamtapArguments(c.given);
        parsed.ApplyDefaults();
        // The expected socket name is printed with a failure to tell which row it came from.
        EXPECT_EQ(parsed.debug, c.debug) << c.socketName;
        EXPECT_EQ(parsed.socketName, c.socketName);
        EXPECT_EQ(parsed.url, c.url);
    }
}

} // namespace

/*
 * Checks what a MemoryLink promises its owner: bytes and errors put in from outside are queued and
 * reach the owner in order on its own thread, a broken link is reported once, and a close by the
 * owner silences it. Because delivery goes through the event loop, the tests run the loop before
 * they look at what the fixture recorded. The write tests cover the blocking side, where a stalled
 * write holds its caller until a bound, a release or a close.
 */
#include "link/transport/MemoryLink.h"

#include "SpinEventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A MemoryLink open towards a recording owner on this thread.
class MemoryLinkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DeviceLinkOwner owner;
        owner.window = &m_window;
        owner.onReceived = [this](std::span<const std::uint8_t> bytes, LinkPath path) {
            // Gathered with |= so that a single delivery on a wrong thread stays visible after
            // later good ones.
            m_offOwnerThread |= QThread::currentThread() != m_window.thread();
            // Copied, because the records are compared long after this callback has returned.
            m_deliveries.emplace_back(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<qsizetype>(bytes.size()));
            m_paths.push_back(path);
        };
        owner.onDisconnected = [this](const LinkError& error) {
            ++m_disconnects;
            m_error = error;
        };
        // A false result means that the link opened; otherwise Open hands back the error.
        ASSERT_FALSE(m_link.Open(SerialLinkSettings{QStringLiteral("memory"), 7}, owner));
    }

    // Its thread is the one deliveries are checked against. Declared before m_link, it is
    // destroyed after it.
    QObject m_window;
    MemoryLink m_link{LinkPath::Serial};
    std::vector<QByteArray> m_deliveries;
    std::vector<LinkPath> m_paths;
    bool m_offOwnerThread = false;
    int m_disconnects = 0;
    LinkError m_error;
};

TEST_F(MemoryLinkTest, BytesFedFromAnotherThreadArriveInOrderOnTheOwnersThread)
{
    std::vector<QByteArray> fed;
    for (int i = 0; i < 50; ++i) {
        // Sizes run from 1 to 7 and start over, and each piece is filled with its own index, so a
        // lost, swapped or merged piece shows: i = 6 gives seven bytes of 06, i = 7 one byte of
        // 07.
        fed.push_back(QByteArray(1 + i % 7, static_cast<char>(i)));
    }
    std::thread feeder([&] {
        for (const QByteArray& bytes : fed) {
            m_link.Feed(bytes);
        }
    });
    // The whole series is queued before the owner's loop runs for the first time.
    feeder.join();
    ASSERT_TRUE(SpinEventLoop([&] { return m_deliveries.size() >= fed.size(); }));
    EXPECT_EQ(m_deliveries, fed);
    EXPECT_EQ(m_paths, std::vector<LinkPath>(fed.size(), LinkPath::Serial));
    EXPECT_FALSE(m_offOwnerThread);
}

// One way for a link to end, with the number of disconnects the owner must hear of and the call
// named in the error it gets.
struct LinkEnd
{
    const char* name;
    std::function<void(MemoryLink&)> end;
    int disconnects;
    const char* call;
};

// Where several errors follow one another, the first is the one reported: read() wins over the
// later recv(). In the last two rows the owner's close comes before the loop runs, so an error is
// dropped whether it was put in before the close or after it.
const LinkEnd kEnds[] = {
    {"AReadErrorReportedTwice",
     [](MemoryLink& link) {
         link.InjectError({"read()", EIO});
         link.InjectError({"recv()", ECONNREFUSED});
     },
     1, "read()"},
    {"AWriteErrorOnEveryWrite",
     [](MemoryLink& link) {
         link.FailWrites({"write()", EIO});
         EXPECT_FALSE(link.Write("a"));
         EXPECT_FALSE(link.Write("b"));
     },
     1, "write()"},
    {"ACloseByTheOwnerThenAnError",
     [](MemoryLink& link) {
         link.Close();
         link.InjectError({"read()", EIO});
     },
     0, ""},
    {"AnErrorThatTheOwnerClosesBeforeItArrives",
     [](MemoryLink& link) {
         link.InjectError({"read()", EIO});
         link.Close();
     },
     0, ""},
};

class MemoryLinkEndTest : public MemoryLinkTest, public testing::WithParamInterface<LinkEnd>
{};

TEST_P(MemoryLinkEndTest, TheOwnerHearsOfADeathOnceAndOfItsOwnCloseNever)
{
    m_link.Feed("before");
    GetParam().end(m_link);
    m_link.Feed("after");
    // Only now are the queued pieces handed out. A close made above therefore discards even
    // "before", which was fed while the link was open.
    ASSERT_TRUE(RunPostedEvents());

    EXPECT_EQ(m_disconnects, GetParam().disconnects);
    EXPECT_STREQ(m_error.call, GetParam().call);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_FALSE(m_link.Write("late"));
    // What came before a death is delivered before it; nothing comes after a close.
    const std::vector<QByteArray> before{"before"};
    EXPECT_EQ(m_deliveries, GetParam().disconnects == 1 ? before : std::vector<QByteArray>{});
}

INSTANTIATE_TEST_SUITE_P(Ends, MemoryLinkEndTest, testing::ValuesIn(kEnds),
                         [](const testing::TestParamInfo<LinkEnd>& row) {
                             // Becomes part of the test's name, for which GoogleTest accepts only
                             // letters, digits and underscores.
                             return std::string(row.param.name);
                         });

TEST_F(MemoryLinkTest, AStalledWriteGivesUpAtItsBoundAndTheLinkLivesOn)
{
    m_link.StallWrites(50ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(m_link.Write("stalled"));
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_TRUE(m_link.IsOpen());
    EXPECT_EQ(m_disconnects, 0);

    m_link.ReleaseWrites();
    EXPECT_TRUE(m_link.Write("released"));
    // The write that gave up is not on record, only the one after the release.
    EXPECT_EQ(m_link.Writes(), std::vector<QByteArray>{"released"});
}

TEST_F(MemoryLinkTest, AWriteStalledOnAnotherThreadLeavesTheOwnerFreeAndEndsWithTheClose)
{
    // Far longer than the test should take, so that the close and not the bound ends the wait.
    m_link.StallWrites(30s);
    std::future<bool> writer = std::async(std::launch::async, [&] { return m_link.Write("a"); });
    m_link.Feed("meanwhile");
    ASSERT_TRUE(SpinEventLoop([&] { return !m_deliveries.empty(); }));
    EXPECT_EQ(writer.wait_for(0s), std::future_status::timeout) << "the writer still waits";

    m_link.Close();
    // Five seconds is well under the 30 second bound, so a result in that time comes from the
    // close.
    ASSERT_EQ(writer.wait_for(5s), std::future_status::ready);
    EXPECT_FALSE(writer.get());
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_EQ(m_disconnects, 0);
}

TEST_F(MemoryLinkTest, AHandlerThatClosesTheLinkGetsNothingMore)
{
    DeviceLinkOwner owner;
    owner.window = &m_window;
    owner.onReceived = [this](std::span<const std::uint8_t>, LinkPath) {
        m_deliveries.emplace_back();
        m_link.Close();
    };
    // Opens the fixture's link again, with this owner in place of the recording one.
    ASSERT_FALSE(m_link.Open(SerialLinkSettings{}, owner));
    m_link.Feed("one");
    // Already queued when the handler closes the link on "one", and still not delivered.
    m_link.Feed("two");
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_deliveries.size(), 1U);
}

} // namespace

#include "WindowMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using WindowMessage::MessagePort;

namespace {

// Runs the event loop until done() holds or five seconds pass.
template <class Predicate>
bool SpinUntil(Predicate done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

} // namespace

TEST(MessagePort, SendRunsInTheReceiverThreadAndWaits)
{
    QObject receiver;
    MessagePort port(&receiver);
    std::atomic<bool> ran{false};
    Qt::HANDLE ranOn = nullptr;
    std::future<bool> sent = std::async(std::launch::async, [&] {
        int value = 41;
        const bool ok = port.Send([&] {
            ranOn = QThread::currentThreadId();
            ++value; // the sender's stack is valid: it waits
        });
        ran = ok && value == 42;
        return ok;
    });
    ASSERT_TRUE(SpinUntil([&] { return ran.load(); }));
    EXPECT_TRUE(sent.get());
    EXPECT_EQ(ranOn, QThread::currentThreadId());
}

TEST(MessagePort, CloseReleasesABlockedSenderAndSkipsItsCall)
{
    QObject receiver;
    MessagePort port(&receiver);
    bool called = false;
    std::future<bool> sent =
        std::async(std::launch::async, [&] { return port.Send([&] { called = true; }); });
    // Give the sender time to queue and block; the receiver thread does not spin meanwhile.
    QThread::msleep(50);
    port.Close();
    ASSERT_EQ(sent.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(sent.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_FALSE(port.Send([&] { called = true; }));
    EXPECT_FALSE(called);
}

TEST(MessagePort, PostQueuesAndReopenAllowsCallsAgain)
{
    QObject receiver;
    MessagePort port(&receiver);
    int calls = 0;
    ASSERT_TRUE(port.Post([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    port.Close();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0) << "a post queued before Close must not run";
    port.Reopen();
    ASSERT_TRUE(port.Post([&] { ++calls; }));
    EXPECT_TRUE(SpinUntil([&] { return calls == 1; }));
    EXPECT_TRUE(port.Send([&] { ++calls; })) << "same thread: runs directly";
    EXPECT_EQ(calls, 2);
}

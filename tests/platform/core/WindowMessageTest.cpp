#include "WindowMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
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

// A receiver that runs beforeCall when a queued call reaches it, before the call runs: the
// moment a sender has queued its call and waits for it.
class InterceptingReceiver : public QObject
{
public:
    std::function<void()> beforeCall;
    bool reached = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && !reached) {
            reached = true;
            if (beforeCall) {
                beforeCall();
            }
        }
        return QObject::event(event);
    }
};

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
    InterceptingReceiver receiver;
    MessagePort port(&receiver);
    // The sender has queued its call and blocks on it when the call reaches the receiver; the
    // port closes before the call can run.
    receiver.beforeCall = [&] {
        port.Close();
    };
    bool called = false;
    std::future<bool> sent =
        std::async(std::launch::async, [&] { return port.Send([&] { called = true; }); });
    ASSERT_TRUE(SpinUntil([&] { return receiver.reached; }));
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

/*
 * Pushes byte blocks into a queue that hands them to a callback in batches, and checks order,
 * limits and closing. Push() only stores a block and reports what became of it; delivery waits for
 * the event loop, which SpinUntil() runs in the test's thread. Blocks pushed before that therefore
 * all wait together, which makes each answer of Push() predictable. The receiver and the list of
 * delivered blocks are declared before the queue, so they outlive it.
 */
#include "BatchedQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

using WindowMessage::BatchedQueue;

namespace {

constexpr BatchedQueue::Limits kSmall{4, std::chrono::seconds(10), 8, 64};

// Pads to four digits, so 7 becomes "0007" and each block used here counts as 4 bytes towards the
// byte limit.
QByteArray Block(int n)
{
    return QByteArray::number(n).rightJustified(4, '0');
}

// Runs the event loop until done() holds or five seconds pass.
template <class Predicate>
bool SpinUntil(Predicate done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Asks once more, so a condition met in the last pass still counts.
    return done();
}

} // namespace

// A call queued behind the first batch runs before the second: the loop gets its turn.
TEST(BatchedQueue, EachTurnDeliversOneBatchInOrderThenTheLoopRunsWhatWaits)
{
    QObject receiver;
    std::vector<QByteArray> delivered;
    BatchedQueue queue(&receiver, [&](const QByteArray& block) { delivered.push_back(block); },
                       QStringLiteral("test blocks"), {4, std::chrono::seconds(10), 100, 1 << 20});
    std::thread worker([&] {
        for (int n = 0; n < 10; ++n) {
            queue.Push(Block(n));
        }
    });
    // All ten blocks wait before the loop gets its first turn.
    worker.join();
    std::size_t deliveredBeforeInput = 0;
    // Goes in behind the delivery already posted, so it runs after one batch and sees 4 blocks; a
    // queue that emptied itself in one turn would show 10.
    QMetaObject::invokeMethod(
        &receiver, [&] { deliveredBeforeInput = delivered.size(); }, Qt::QueuedConnection);
    ASSERT_TRUE(SpinUntil([&] { return delivered.size() == 10; }));
    EXPECT_EQ(deliveredBeforeInput, 4u);
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(delivered[std::size_t(n)], Block(n));
    }
}

// Limits: 8 blocks, 64 bytes; repeats are dropped once more than a batch (4) waits.
TEST(BatchedQueue, BeyondItsLimitsABlockIsDroppedAndARepeatCoalescedAndCounted)
{
    QObject receiver;
    std::vector<QByteArray> delivered;
    BatchedQueue queue(
        &receiver, [&](const QByteArray& block) { delivered.push_back(block); },
        QStringLiteral("test blocks"), kSmall);
    struct Row
    {
        QByteArray block;
        BatchedQueue::Offer offer;
    };
    // The first five rows put 20 bytes in the queue; the second Block(0) gets in because only one
    // block waits. The next Block(0) finds five waiting, more than a batch, and is coalesced.
    // Block(4) makes it 24 bytes, so 41 more would be 65, one over the limit. Blocks 5 and 6 fill
    // the eight places, and Block(7) finds none.
    const Row rows[] = {
        {Block(0), BatchedQueue::Offer::Queued},
        {Block(0), BatchedQueue::Offer::Queued},
        {Block(1), BatchedQueue::Offer::Queued},
        {Block(2), BatchedQueue::Offer::Queued},
        {Block(3), BatchedQueue::Offer::Queued},
        {Block(0), BatchedQueue::Offer::Coalesced},
        {Block(4), BatchedQueue::Offer::Queued},
        {QByteArray(41, 'x'), BatchedQueue::Offer::Dropped},
        {Block(5), BatchedQueue::Offer::Queued},
        {Block(6), BatchedQueue::Offer::Queued},
        {Block(7), BatchedQueue::Offer::Dropped},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(queue.Push(row.block), row.offer) << row.block.toStdString();
    }
    EXPECT_EQ(queue.TotalCounts().dropped, 2);
    EXPECT_EQ(queue.TotalCounts().coalesced, 1);
    ASSERT_TRUE(SpinUntil([&] { return delivered.size() == 8; }));
    EXPECT_EQ(delivered.back(), Block(6));
    EXPECT_EQ(queue.Push(Block(0)), BatchedQueue::Offer::Queued) << "room again once handled";
}

TEST(BatchedQueue, AClosedQueueDeliversNothingMoreAlsoFromInsideADelivery)
{
    QObject receiver;
    std::vector<QByteArray> delivered;
    // Optional, so that the callback can name the queue before it is constructed and close it from
    // inside a delivery.
    std::optional<BatchedQueue> queue;
    queue.emplace(
        &receiver,
        [&](const QByteArray& block) {
            delivered.push_back(block);
            queue->Close();
        },
        QStringLiteral("test blocks"), kSmall);
    queue->Push(Block(0));
    queue->Push(Block(1));
    ASSERT_TRUE(SpinUntil([&] { return !delivered.empty(); }));
    // Gives the second block, waiting when the queue closed, a chance to show up wrongly.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, std::vector<QByteArray>{Block(0)});
    EXPECT_EQ(queue->Push(Block(2)), BatchedQueue::Offer::Closed);
}

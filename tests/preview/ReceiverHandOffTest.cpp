/*
 * Checks which frames the hand-off takes by sender, tag and size, with a real child process
 * standing as the started receiver.
 */
#include "preview/ReceiverHandOff.h"

#include "preview/MonitorReceiver.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

TEST(ReceiverHandOffTest, OnlyTheStartedReceiversTaggedFrameThatFitsIsTaken)
{
    // The limit is inclusive: 1920 * 1080 * 3 is 6220800 bytes, so a frame of 6220800 is taken and
    // one of 6220801 refused.
    constexpr qsizetype kCapacity = 1920 * 1080 * 3;
    MonitorReceiver receiver;
    // Before a process is adopted even sender 0 is refused, though tag and size are good.
    EXPECT_FALSE(AcceptReceiverFrame(receiver, 0, kReceiverFrameTag, 16, kCapacity));

    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(process->waitForStarted(5000));
    const qint64 pid = process->processId();
    receiver.Adopt(std::move(process));

    struct Case
    {
        const char* what;
        qint64 sender;
        int tag;
        qsizetype size;
        bool taken;
    } const cases[] = {
        {"a whole frame", pid, kReceiverFrameTag, kCapacity, true},
        {"a smaller one", pid, kReceiverFrameTag, 16, true},
        {"one byte more than the buffer", pid, kReceiverFrameTag, kCapacity + 1, false},
        {"another process", pid + 1, kReceiverFrameTag, 16, false},
        {"another tag", pid, 2, 16, false},
        {"a negative size", pid, kReceiverFrameTag, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AcceptReceiverFrame(receiver, c.sender, c.tag, c.size, kCapacity), c.taken)
            << c.what;
    }
    // The pid accepted in the table loses its standing with the stop.
    receiver.Stop();
    EXPECT_FALSE(AcceptReceiverFrame(receiver, pid, kReceiverFrameTag, 16, kCapacity));
}

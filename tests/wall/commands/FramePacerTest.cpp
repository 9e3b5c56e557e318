/*
 * Checks that frames handed over in one go leave in order, with a frame's pause delaying those
 * behind it, while the caller carries on without blocking.
 */
#include "wall/commands/FramePacer.h"

#include "SpinEventLoop.h"

#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <vector>

TEST(FramePacerTest, FramesKeepTheirOrderAndWaitForThePausesBeforeThem)
{
    QObject context;
    std::vector<QString> sent;
    FramePacer pacer(&context, [&](const QString& frame) { sent.push_back(frame); });
    QElapsedTimer clock;
    clock.start();
    // The pause follows its frame: A leaves at once, B and C after 100 ms, D after 200 ms at the
    // earliest.
    pacer.Send(QStringLiteral("A"), 100);
    pacer.Send(QStringLiteral("B"));
    pacer.Send(QStringLiteral("C"), 100);
    pacer.Send(QStringLiteral("D"));
    // The first goes at once; the UI thread is not held.
    EXPECT_EQ(sent, std::vector<QString>{QStringLiteral("A")});
    EXPECT_FALSE(pacer.IsIdle());
    ASSERT_TRUE(SpinEventLoop([&] { return sent.size() == 4; }));
    EXPECT_EQ(sent, (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B"),
                                          QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_GE(clock.elapsed(), 200);
    ASSERT_TRUE(SpinEventLoop([&] { return pacer.IsIdle(); }));
}

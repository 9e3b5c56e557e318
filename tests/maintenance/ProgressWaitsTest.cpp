/*
 * Checks that a tick of either tested wait stops its timer and asks for the dialog once, with
 * language, position, minimum and maximum in that order. The rig replaces the dialog by a callback
 * that records the four numbers and then runs what the test put in whileOpen, still inside the
 * call. That lets a second tick of the same timer arrive while the first is being handled.
 */
#include "maintenance/ProgressWaits.h"

#include "SessionStack.h"
#include "TestDataFolder.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// A session over a plain widget with the waits, whose dialog records what it was asked to show
// and, while it is "open", lets the test deliver another tick.
class WaitsRig : private WallRefresh
{
public:
    WaitsRig()
        : stack(ViewEnvironment{}, *this, ViewWindow{&window, &window}),
          waits(session.Device().Timers(), session.Device().Texts(), &window,
                [this](int language, int position, int minimum, int maximum) {
                    shown.push_back({language, position, minimum, maximum});
                    if (whileOpen) {
                        whileOpen();
                    }
                })
    {}

    // The members are built in this order: the stack takes the window's address, and the waits
    // take the timers and texts of the stack's session.
    QWidget window;
    SessionStack stack;
    WallSession& session = stack.wall;
    std::vector<std::array<int, 4>> shown;
    std::function<void()> whileOpen;
    ProgressWaits waits;

private:
    void RefreshWall(int, int) override {}
};

TEST(ProgressWaits, EachWaitStopsItsTimerAndShowsItsStepsOnceEvenWhenItsTimerComesAgain)
{
    TestDataFolder folder;
    WaitsRig r;
    r.session.Device().SetLanguage(2);
    struct Case
    {
        int timer;
        int steps;
    };
    for (const Case c :
         {Case{ViewTimers::kScreenGroupsWait, 90}, Case{ViewTimers::kFactoryResetWait, 120}}) {
        r.shown.clear();
        r.session.Device().Timers().Start(c.timer, 100);
        // Were this inner tick shown too, the callback would deliver it again and recurse without
        // end.
        r.whileOpen = [&r, c] {
            r.waits.OnTimer(c.timer);
        };
        r.waits.OnTimer(c.timer);
        EXPECT_FALSE(r.session.Device().Timers().IsActive(c.timer)) << c.timer;
        EXPECT_EQ(r.shown, (std::vector<std::array<int, 4>>{{2, 0, 0, c.steps}})) << c.timer;
    }
    r.shown.clear();
    r.waits.OnTimer(ViewTimers::kScheduleTick);
    EXPECT_TRUE(r.shown.empty());
}

} // namespace

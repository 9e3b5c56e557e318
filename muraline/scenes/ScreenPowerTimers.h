#pragma once

#include "core/ControllerContext.h"
#include "link/frames/ScreenPowerSequence.h"

#include <QMetaObject>
#include <QString>

class CurrentDevice;
class QObject;
class WallFrames;
class ViewTimers;
struct SceneParts;

// The displays' power sequences on the view's timers 100 (open) and 101 (close): each tick sends
// the next line of the sequence in "Config/ScrConfig.ini" of the model's folder over the open
// link, and the tick after the last line stops the timer. The screen power commands start them.
// UI thread only.
class ScreenPowerTimers
{
public:
    // The parts must outlive the timers; of the wall's frames only the notice of a closed link
    // is used. The context is the owner of the connection.
    ScreenPowerTimers(const ControllerContext& controls, const SceneParts& parts, QObject* context);
    ~ScreenPowerTimers();

    ScreenPowerTimers(const ScreenPowerTimers&) = delete;
    ScreenPowerTimers& operator=(const ScreenPowerTimers&) = delete;

    // The sequence of the action in the model's folder.
    ScreenPowerSequence Sequence(ScreenPowerAction action) const;
    // Starts the action's timer at the sequence's "Delay".
    void Start(ScreenPowerAction action);

    // The expiry of a view timer; other ids are left to their owners.
    void OnTimer(int id);

private:
    void Step(ScreenPowerAction action, int timerId);

    const WallFrames& m_frames;
    ControllerContext m_controls;
    const CurrentDevice& m_profile;
    ViewTimers& m_timers;
    // A refused line's message is open: the ticks under it pass.
    bool m_busy = false;
    QMetaObject::Connection m_timerConnection;
};

#pragma once

#include "link/transport/LinkWorker.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// The pace of the connection watchdog.
struct WatchdogTiming
{
    // Pause before each repeated hello; the time-out follows the last repeat.
    std::chrono::milliseconds helloInterval{900};
    int helloRepeats = 3;
    // Pause between the last repeat and the time-out: the time the link needs to send it.
    std::chrono::milliseconds timeOutDelay{0};
    // Pause between the state query and the offer to read the device back.
    std::chrono::milliseconds syncDelay{200};
};

// What the watchdog does at each point. Every step runs on the owner's thread, so the link flags,
// the sends and the message boxes are the owner's alone; the worker only keeps the time.
struct WatchdogSteps
{
    std::function<bool()> isAnswered; // the device answered the hello frame
    std::function<void()> sendHello;
    // No answer after the last repeat; returns whether the device answered after all.
    std::function<bool()> timedOut;
    // The device answered; returns whether the offer to read the device back is to follow.
    std::function<bool()> answered;
    std::function<void()> offerSync;
};

// The worker that waits for the device's hello answer after Connect: it repeats the hello, reports
// the time-out, and once answered sends the state query and offers to read the device back. One
// runs at a time: starting another ends the one before. Its owner stops and joins it.
class ConnectWatchdog
{
public:
    explicit ConnectWatchdog(QObject* owner);
    ~ConnectWatchdog(); // stops
    ConnectWatchdog(const ConnectWatchdog&) = delete;
    ConnectWatchdog& operator=(const ConnectWatchdog&) = delete;

    void Start(WatchdogSteps steps, const WatchdogTiming& timing);
    // Ends the running watchdog; no step runs after it returns. Call on the owner's thread.
    void Stop();

private:
    static void Run(LinkWorker& worker, const WatchdogSteps& steps, const WatchdogTiming& timing);

    QObject* m_owner;
    std::unique_ptr<LinkWorker> m_worker;
    StoppedWorkers m_stopped;
};

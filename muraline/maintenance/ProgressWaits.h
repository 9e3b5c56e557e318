#pragma once

#include <QMetaObject>

#include <functional>

class LanguageText;
class QObject;
class ViewTimers;

// Shows the self-filling progress window modally in the language given, from position to
// maximum (one step per 100 ms); returns when it has closed.
using ProgressWaitDialog =
    std::function<void(int language, int position, int minimum, int maximum)>;

// The waits the device needs after some commands, on the view's one-shot timers: 11 after the
// screen groups and the live mode were sent (90 steps, 9 s) and 12 after the factory defaults
// (120 steps, 12 s). Each stops its timer and shows the progress window in the language of the
// texts; a tick that comes while the window is open is let pass. UI thread only.
class ProgressWaits
{
public:
    static constexpr int kScreenGroupsSteps = 90;
    static constexpr int kFactoryResetSteps = 120;

    // The timers, the texts and the context must outlive the waits; an empty dialog shows
    // nothing.
    ProgressWaits(ViewTimers& timers, const LanguageText& texts, QObject* context,
                  ProgressWaitDialog dialog);
    ~ProgressWaits();

    ProgressWaits(const ProgressWaits&) = delete;
    ProgressWaits& operator=(const ProgressWaits&) = delete;

    // The expiry of a view timer; other ids are left to their owners.
    void OnTimer(int id);

private:
    void Wait(int timerId, int steps);

    ViewTimers& m_timers;
    const LanguageText& m_texts;
    ProgressWaitDialog m_dialog;
    bool m_showing = false;
    QMetaObject::Connection m_timerConnection;
};

#pragma once

#include "link/replies/ReplyHandlerId.h"

#include <chrono>
#include <functional>
#include <vector>

// The replies the console still waits for, by what it asked. A command that sends a request notes
// the reply it expects (the reply's handler and a key, such as the mode the request names); a
// handler that opens a dialog, shows a result or writes one takes the note first, and without one
// changes nothing: anyone who can reach the console's port can send a reply, but only an answer
// to a request opens anything. A note is taken once; the notes end with the connection (Clear),
// after kLifetime, and beyond kMaxNotes the oldest goes. UI thread only.
class PendingReplies
{
public:
    using Clock = std::chrono::steady_clock;

    // A key that any reply of the kind matches: a request that names nothing.
    static constexpr int kAnyKey = -1;
    static constexpr std::chrono::seconds kLifetime{30};
    static constexpr std::size_t kMaxNotes = 64;

    // now gives the time; the steady clock unless a test sets another.
    explicit PendingReplies(std::function<Clock::time_point()> now = Clock::now);

    void Expect(ReplyHandlerId reply, int key = kAnyKey);
    // Takes the oldest note of the reply whose key is the reply's (or any); false without one.
    bool Take(ReplyHandlerId reply, int key = kAnyKey);
    // Drops every note of the reply, taken or not: one answer settles them all.
    void Forget(ReplyHandlerId reply);
    void Clear() { m_notes.clear(); }

private:
    struct Note
    {
        ReplyHandlerId reply;
        int key;
        Clock::time_point expires;
    };
    void DropExpired();

    std::function<Clock::time_point()> m_now;
    std::vector<Note> m_notes;
    // The replies dropped since the count was last logged, and when that was.
    long long m_unasked = 0;
    Clock::time_point m_lastCount{};
};

/*
 * Keeps a time-limited list of expected replies, which Expect fills and Take consumes. Both drop
 * expired notes first, so an old request cannot admit a late reply; the refusals are counted and
 * logged in batches.
 */
#include "link/replies/PendingReplies.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {

// Each drop is a debug line, off unless asked for (QT_LOGGING_RULES): anyone can send replies, a
// line for each would flood the log. Their count is a warning, at most this often.
Q_LOGGING_CATEGORY(lcPending, "muraline.link.pending", QtInfoMsg)
constexpr std::chrono::seconds kCountInterval{10};

} // namespace

PendingReplies::PendingReplies(std::function<Clock::time_point()> now) : m_now(std::move(now))
{}

void PendingReplies::Expect(ReplyHandlerId reply, int key)
{
    DropExpired();
    if (m_notes.size() >= kMaxNotes) {
        m_notes.erase(m_notes.begin());
    }
    m_notes.push_back({reply, key, m_now() + kLifetime});
}

bool PendingReplies::Take(ReplyHandlerId reply, int key)
{
    DropExpired();
    // The wildcard works on the note's side only: a note with kAnyKey accepts key 3, but taking
    // with kAnyKey does not match a note for key 3.
    const auto note = std::find_if(m_notes.begin(), m_notes.end(), [&](const Note& n) {
        return n.reply == reply && (n.key == kAnyKey || n.key == key);
    });
    if (note == m_notes.end()) {
        qCDebug(lcPending)
            << "a reply that no request of the console's waits for is dropped: handler"
            << static_cast<int>(reply) << "key" << key;
        ++m_unasked;
        const Clock::time_point now = m_now();
        // The default time means no warning yet, so the first drop is reported at once. With
        // further drops 3 and 11 seconds later, the next warning comes at 11 seconds and counts 2.
        if (m_lastCount == Clock::time_point{} || now - m_lastCount >= kCountInterval) {
            qCWarning(lcPending).noquote()
                << QStringLiteral("%1 replies that no request of the console's waited for dropped")
                       .arg(m_unasked);
            m_unasked = 0;
            m_lastCount = now;
        }
        return false;
    }
    m_notes.erase(note);
    return true;
}

void PendingReplies::Forget(ReplyHandlerId reply)
{
    std::erase_if(m_notes, [reply](const Note& note) { return note.reply == reply; });
}

void PendingReplies::DropExpired()
{
    const Clock::time_point now = m_now();
    std::erase_if(m_notes, [now](const Note& note) { return note.expires <= now; });
}

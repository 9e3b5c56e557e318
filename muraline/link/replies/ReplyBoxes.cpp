#include "link/replies/ReplyBoxes.h"

#include "MessageBoxSeam.h"
#include "shell/language/LanguageText.h"

#include <QLoggingCategory>

namespace {

// Off unless asked for (QT_LOGGING_RULES): a device may repeat a reply without end.
Q_LOGGING_CATEGORY(lcBoxes, "muraline.link.boxes", QtInfoMsg)

// A box of a key that this object asks for while its own box of the key is open waits for it, up
// to this many; beyond, or while another object's box of the key is open, it is dropped.
constexpr std::size_t kMaxWaiting = 4;

// The keys of the boxes that replies asked for and that are not closed yet, whoever asked: a
// device that repeats a reply gets one box of the kind at a time, never a stack of them.
QSet<QString>& KeysInUse()
{
    static QSet<QString> keys;
    return keys;
}

} // namespace

ReplyBoxes::ReplyBoxes(const LanguageText& texts) : m_texts(texts)
{}

ReplyBoxes::~ReplyBoxes()
{
    // Their queued calls end with the context: they never release their keys.
    for (const QString& key : m_claimed) {
        KeysInUse().remove(key);
    }
}

void ReplyBoxes::Queue(const QString& key, std::function<void()> show)
{
    if (m_claimed.contains(key)) {
        std::deque<std::function<void()>>& waiting = m_waiting[key];
        if (waiting.size() < kMaxWaiting) {
            waiting.push_back(std::move(show));
            return;
        }
    }
    if (KeysInUse().contains(key)) {
        qCDebug(lcBoxes) << "a reply box" << key << "while one of its kind is open is dropped";
        return;
    }
    KeysInUse().insert(key);
    m_claimed.insert(key);
    Post(key, std::move(show));
}

void ReplyBoxes::Post(const QString& key, std::function<void()> show)
{
    QMetaObject::invokeMethod(
        &m_context,
        [this, key, show = std::move(show)] {
            show();
            // The next box of the key that waited opens once this one is closed.
            const auto waiting = m_waiting.find(key);
            if (waiting != m_waiting.end() && !waiting->second.empty()) {
                std::function<void()> next = std::move(waiting->second.front());
                waiting->second.pop_front();
                Post(key, std::move(next));
                return;
            }
            KeysInUse().remove(key);
            m_claimed.remove(key);
        },
        Qt::QueuedConnection);
}

void ReplyBoxes::ShowInformation(const QString& key, const QString& insert)
{
    Queue(key, [this, key, insert] {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key, insert);
    });
}

void ReplyBoxes::Ask(const QString& key, const QString& insert,
                     std::function<void(bool ok)> answered)
{
    Queue(key, [this, key, insert, answered = std::move(answered)] {
        const int answer = m_texts.LangMessageBox(
            MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION, key, insert);
        answered(answer == MessageBoxSeam::IDOK);
    });
}

#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <deque>
#include <functional>
#include <map>

class LanguageText;

// The message boxes that reply handlers raise. A box is modal: opened inside the dispatch, its
// loop would receive and handle further replies before the handler is done. So each box is shown
// by a queued call on the UI thread once the dispatch has returned, in the order the boxes were
// asked for. One box of a language key is asked for or open at a time, whichever object asked:
// a further one of the key from this object waits until it is closed (a few at most), one from
// another object is dropped. Boxes still pending when this object goes are never shown. UI thread
// only.
class ReplyBoxes
{
public:
    // The language object gives the texts and owns the boxes; it must outlive this object.
    explicit ReplyBoxes(const LanguageText& texts);
    ~ReplyBoxes();
    ReplyBoxes(const ReplyBoxes&) = delete;
    ReplyBoxes& operator=(const ReplyBoxes&) = delete;

    // An information box (MB_ICONINFORMATION) of the language key, with its insert.
    void ShowInformation(const QString& key, const QString& insert = QString());

    // A question box (MB_OKCANCEL | MB_ICONINFORMATION) of the language key, with its insert;
    // answered then learns whether the user chose OK.
    void Ask(const QString& key, const QString& insert, std::function<void(bool ok)> answered);

private:
    void Queue(const QString& key, std::function<void()> show);
    void Post(const QString& key, std::function<void()> show);

    const LanguageText& m_texts;
    QSet<QString> m_claimed;
    std::map<QString, std::deque<std::function<void()>>> m_waiting;
    // The queued calls' context: they end with it.
    QObject m_context;
};

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class LanguageText;

// The message boxes that reply handlers raise. A box is modal: opened inside the dispatch, its
// loop would receive and handle further replies before the handler is done. So each box is shown
// by a queued call on the UI thread once the dispatch has returned, in the order the boxes were
// asked for. Boxes still pending when this object goes are never shown. UI thread only.
class ReplyBoxes
{
public:
    // The language object gives the texts and owns the boxes; it must outlive this object.
    explicit ReplyBoxes(const LanguageText& texts);

    // An information box (MB_ICONINFORMATION) of the language key, with its insert.
    void ShowInformation(const QString& key, const QString& insert = QString());

    // A question box (MB_OKCANCEL | MB_ICONINFORMATION) of the language key, with its insert;
    // answered then learns whether the user chose OK.
    void Ask(const QString& key, const QString& insert, std::function<void(bool ok)> answered);

private:
    const LanguageText& m_texts;
    // The queued calls' context: they end with it.
    QObject m_context;
};

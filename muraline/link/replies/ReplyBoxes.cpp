#include "link/replies/ReplyBoxes.h"

#include "MessageBoxSeam.h"
#include "shell/language/LanguageText.h"

ReplyBoxes::ReplyBoxes(const LanguageText& texts) : m_texts(texts)
{}

void ReplyBoxes::ShowInformation(const QString& key, const QString& insert)
{
    QMetaObject::invokeMethod(
        &m_context,
        [this, key, insert] {
            m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key, insert);
        },
        Qt::QueuedConnection);
}

void ReplyBoxes::Ask(const QString& key, const QString& insert,
                     std::function<void(bool ok)> answered)
{
    QMetaObject::invokeMethod(
        &m_context,
        [this, key, insert, answered = std::move(answered)] {
            const int answer = m_texts.LangMessageBox(
                MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION, key, insert);
            answered(answer == MessageBoxSeam::IDOK);
        },
        Qt::QueuedConnection);
}

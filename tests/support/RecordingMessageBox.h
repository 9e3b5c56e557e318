#pragma once

#include "MessageBoxSeam.h"

#include <vector>

// Replaces the message-box seam for the life of the object: every box is recorded and answered
// with the chosen result instead of being shown.
class RecordingMessageBox
{
public:
    explicit RecordingMessageBox(int answer = MessageBoxSeam::IDOK)
        : m_previous(MessageBoxSeam::SetHandler([this](const MessageBoxSeam::Request& request) {
              m_requests.push_back(request);
              return m_answer;
          })),
          m_answer(answer)
    {}
    ~RecordingMessageBox() { MessageBoxSeam::SetHandler(std::move(m_previous)); }
    RecordingMessageBox(const RecordingMessageBox&) = delete;
    RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

    const std::vector<MessageBoxSeam::Request>& Requests() const { return m_requests; }
    // The result of the boxes shown from now on.
    void SetAnswer(int answer) { m_answer = answer; }

    // The language-file keys of the boxes shown so far, in order.
    std::vector<QString> TextKeys() const
    {
        std::vector<QString> keys;
        for (const MessageBoxSeam::Request& request : m_requests) {
            keys.push_back(request.textKey);
        }
        return keys;
    }

private:
    MessageBoxSeam::Handler m_previous;
    int m_answer;
    std::vector<MessageBoxSeam::Request> m_requests;
};

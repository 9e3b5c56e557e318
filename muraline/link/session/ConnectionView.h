#pragma once

struct CommunicationChoice;
class LanguageText;
class QString;

// What connecting and disconnecting need of the main view. The view implements it; tests use a
// recording fake. UI thread only.
class ConnectionView
{
public:
    virtual ~ConnectionView() = default;

    // The view's language object: the texts and owner of the message boxes.
    virtual const LanguageText& ViewTexts() const = 0;

    // Shows the communication dialog modally with the view's serial port and choice. True on OK,
    // with choice edited; anything else leaves choice as it was.
    virtual bool ShowCommunicationDialog(CommunicationChoice& choice) = 0;

    // Status-bar elements 33261 and 33262 in their connected (icon 230, caption 79) or
    // disconnected (icon 229, caption 80) forms.
    virtual void ShowLinkStatus(bool connected) = 0;

    // A line in the status bar for what the operator should know but need not answer.
    virtual void ShowStatusNotice(const QString& text) = 0;

    // Forgets the reply being received and the replies that requests wait for.
    virtual void ResetReception() = 0;
};

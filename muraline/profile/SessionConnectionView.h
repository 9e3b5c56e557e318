#pragma once

#include "core/ViewWindow.h"
#include "link/session/ConnectionView.h"

#include <functional>

class CSerialPort;
class CommandRegistry;
class DeviceChannel;
class DeviceEvents;
class LanguageText;
struct CommunicationChoice;

// Runs the communication dialog modally over the session's serial port; true on OK with the
// choice edited.
using CommunicationDialog = std::function<bool(int language, CSerialPort& serialPort,
                                               CommunicationChoice& choice, QWidget* parent)>;

// What the session's connection asks of the console while it connects and disconnects: the
// texts, the communication dialog over the channel's serial port, the status line with the
// connection events, and the reception reset. A part of its own, apart from DeviceSession, so that
// the connection calls into nothing that builds the connection. UI thread only.
class SessionConnectionView final : public ConnectionView
{
public:
    struct Parts
    {
        const LanguageText& texts;
        // The operator's language as the session changes it.
        const int& language;
        DeviceChannel& channel;
        CommandRegistry& commands;
        DeviceEvents& events;
        ViewWindow window;
        // Empty: Connect goes on with the stored settings as if confirmed.
        CommunicationDialog dialog;
        // The status bar's link elements; empty shows nothing.
        std::function<void(bool connected)> showLinkStatus;
        // The status bar's message line; empty shows nothing.
        std::function<void(const QString& text)> showStatusNotice;
    };

    // Everything the parts point to must outlive the view.
    explicit SessionConnectionView(Parts parts) : m_parts(std::move(parts)) {}

    const LanguageText& ViewTexts() const override { return m_parts.texts; }
    bool ShowCommunicationDialog(CommunicationChoice& choice) override;
    // The status line, the registry's refresh, the channel's connected state and the connected
    // or disconnected event, in that order.
    void ShowLinkStatus(bool connected) override;
    void ShowStatusNotice(const QString& text) override;
    void ResetReception() override;

private:
    Parts m_parts;
};

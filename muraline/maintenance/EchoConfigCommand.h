#pragma once

#include "core/CommandScope.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FrameSender;
class LanguageText;
class ReplyRoutes;
struct ControllerContext;

// The dialog "Echo Config" opens, which app/ provides.
struct EchoConfigDialogs
{
    // Runs the monitor card's address dialog modally in the language: the four address bytes,
    // first field first, on OK; nothing on Cancel.
    std::function<std::optional<std::array<std::uint8_t, 4>>(int language)> address;

    // The names of the seams left empty.
    std::vector<const char*> MissingSeams() const;
};

// "Echo Config" (32742): asks the device for its monitor (echo) card's address, which the reply
// shows in the open dialog, then sets the address the operator confirms. With the link down the
// dialog opens all the same, empty, and a confirmed address is not sent (the link-down text says
// so). UI thread only.
class EchoConfigCommand
{
public:
    static constexpr int ID_ECHO_CONFIG = 32742;

    // What the context points to must outlive the command.
    EchoConfigCommand(const ControllerContext& context, EchoConfigDialogs dialogs);

private:
    void Run();

    ReplyRoutes& m_routes;
    const FrameSender& m_sender;
    const LanguageText& m_texts;
    EchoConfigDialogs m_dialogs;
    CommandScope m_commands;
};
